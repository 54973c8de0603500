// libFuzzer target: the reader of the connection preferences file on arbitrary bytes. A read
// either fails or leaves eleven terminated fields; it never reads past the input.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "submission/prefs/HttpPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy, so that AddressSanitizer sees any read past the end.
    auto* copy = static_cast<unsigned char*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(copy, data, size);
    CHttpPrefs prefs;
    const bool ok = prefs.ReadPrefData(copy, size);
    std::free(copy);
    if (ok != prefs.good()) std::abort();
    if (ok) {
        const char* fields[] = {
            prefs.GetHttpStartUrl(),   prefs.GetServiceUserID(), prefs.GetServicePassword(),
            prefs.GetConnectTimeout(), prefs.GetSendTimeout(),   prefs.GetRecvTimeout(),
            prefs.GetPemFile(),        prefs.GetTargetDomain(),  prefs.GetSourceDomain(),
            prefs.GetSmtpUser(),       prefs.GetDigidStartUrl()};
        for (const char* field : fields) {
            if (strnlen(field, CHttpPrefs::kFieldSize) >= CHttpPrefs::kFieldSize) std::abort();
        }
    }
    return 0;
}
