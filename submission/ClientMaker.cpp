/*
 * Calls the installed maker for a new client, or the submission's own factory while no maker is
 * set.
 */
#include "submission/ClientMaker.h"

#include "submission/VexaWebserviceClient.h"

namespace {

VexaClientMaker gMaker = nullptr;

}  // namespace

WebserviceClient* MakeVexaClient() {
    return gMaker ? gMaker() : CreateVexaWebserviceClient();
}

VexaClientMaker SetVexaClientMaker(VexaClientMaker maker) {
    const VexaClientMaker previous = gMaker;
    gMaker = maker;
    return previous;
}
