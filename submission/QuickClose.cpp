#include "submission/QuickClose.h"

#include <openssl/ssl.h>

#include "submission/ToolkitHook.h"

namespace {

const char kQuickCloseId[] = "VELMORA-QUICKCLOSE/1.0";

using CloseHook = int (*)(struct soap*);

int QuickCloseConnection(struct soap* soap) {
    const CloseHook toolkitClose = ReplacedToolkitHook<CloseHook>(soap, kQuickCloseId);
    // No close notice on a failed call: the connection ends without waiting for the server's.
    if (soap->error != SOAP_OK && soap->ssl) SSL_set_quiet_shutdown(soap->ssl, 1);
    return toolkitClose ? toolkitClose(soap) : SOAP_OK;
}

}  // namespace

int RegisterQuickClose(struct soap* soap) {
    return ReplaceToolkitHook<CloseHook>(soap, kQuickCloseId, &soap::fclose, QuickCloseConnection);
}
