// libFuzzer target: the submission service's reply, on arbitrary bytes. The bytes are what the
// connection delivers: the generated proxy's receive path reads them (HTTP status and headers,
// the SOAP envelope with its addressing and security headers, the response or a fault) with the
// plugins a send registers; then the checks the send makes on a reply that was read: its
// required elements and the values it copies (message, signing address, time, message id). The
// same bytes are also read as a reply document from text, as the bindings' reader does.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>

#include "submission/BindingRules.h"
#include "submission/TremloBindings.h"

namespace {

// What a send reads of a reply that passed its checks.
void LeesAntwoord(const kzb__KlaarzettenBerichtResponseType& antwoord) {
    std::size_t lengte = 0;
    if (const meld__MeldingType* melding = antwoord.kzb__Melding) {
        if (melding->meld__Tekst) lengte += std::strlen(melding->meld__Tekst);
        if (melding->meld__Classificatie)
            lengte += static_cast<std::size_t>(*melding->meld__Classificatie);
        if (melding->meld__Code) lengte += static_cast<std::size_t>(*melding->meld__Code);
    }
    if (antwoord.kzb__OndertekenURL) lengte += std::strlen(antwoord.kzb__OndertekenURL);
    if (antwoord.kzb__BerichtID) lengte += std::strlen(antwoord.kzb__BerichtID);
    if (antwoord.kzb__DatumTijdKlaargezet) {
        const time_t wanneer = *antwoord.kzb__DatumTijdKlaargezet;
        struct tm lokaal {};
        char tijd[64];
        if (localtime_r(&wanneer, &lokaal))
            lengte += std::strftime(tijd, sizeof tijd, "%Y-%m-%d %H:%M:%S", &lokaal);
    }
    static volatile std::size_t gezien;
    gezien = lengte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        OndertekenServiceSOAP proxy;
        soap_register_plugin(proxy.soap, soap_wsa);
        soap_register_plugin(proxy.soap, soap_wsse);
        LimitReplyLength(proxy.soap);
        std::istringstream verbinding(bytes);
        proxy.soap->is = &verbinding;
        kzb__KlaarzettenBerichtResponseType antwoord;
        if (proxy.recv_KlaarzettenBericht(&antwoord) == SOAP_OK &&
            CheckRequiredElements(proxy.soap, antwoord) == SOAP_OK)
            LeesAntwoord(antwoord);
        proxy.soap->is = nullptr;
        proxy.destroy();
    }
    {
        soap* ctx = soap_new();
        kzb__KlaarzettenBerichtResponseType antwoord;
        // The reader takes a text: up to the first NUL.
        if (ReadDocumentText(ctx, bytes.c_str(), antwoord) == SOAP_OK) LeesAntwoord(antwoord);
        soap_destroy(ctx);
        soap_end(ctx);
        soap_free(ctx);
    }
    return 0;
}
