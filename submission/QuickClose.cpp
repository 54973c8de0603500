#include "submission/QuickClose.h"

#include <openssl/ssl.h>

#include <new>

namespace {

const char kQuickCloseId[] = "VELMORA-QUICKCLOSE/1.0";

struct QuickCloseData {
    int (*toolkitClose)(struct soap*);
};

int QuickCloseConnection(struct soap* soap) {
    const auto* data = static_cast<const QuickCloseData*>(soap_lookup_plugin(soap, kQuickCloseId));
    // No close notice on a failed call: the connection ends without waiting for the server's.
    if (soap->error != SOAP_OK && soap->ssl) SSL_set_quiet_shutdown(soap->ssl, 1);
    return data && data->toolkitClose ? data->toolkitClose(soap) : SOAP_OK;
}

void DeleteQuickClose(struct soap* soap, struct soap_plugin* plugin) {
    auto* data = static_cast<QuickCloseData*>(plugin->data);
    // A close after this (the context's own end) is the toolkit's again.
    if (data && soap->fclose == QuickCloseConnection) soap->fclose = data->toolkitClose;
    delete data;
    plugin->data = nullptr;
}

int QuickClosePlugin(struct soap* soap, struct soap_plugin* plugin, void*) {
    auto* data = new (std::nothrow) QuickCloseData{soap->fclose};
    if (!data) return SOAP_EOM;
    plugin->id = kQuickCloseId;
    plugin->data = data;
    plugin->fcopy = nullptr;
    plugin->fdelete = DeleteQuickClose;
    soap->fclose = QuickCloseConnection;
    return SOAP_OK;
}

}  // namespace

int RegisterQuickClose(struct soap* soap) {
    if (soap_lookup_plugin(soap, kQuickCloseId)) return SOAP_OK;
    return soap_register_plugin(soap, QuickClosePlugin);
}
