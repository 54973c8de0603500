/*
 * Implements the rules behind the send screen: checks on a PIN typed twice, flags telling whether
 * a return was sent, version strings for the outgoing message and a test of the signing address.
 * The checks and visibility rules answer false while their section does not apply. Edition data
 * and the send itself go through the virtual ApplicatieEditie and ApplicatieVerzend, so a derived
 * section changes the results without touching the rules. Whether the return counts as sent is
 * decided over both persons together, while the time stamp is looked up per person.
 */
#include "runtime/model/Verzend.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/model/Aangifte.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

// The length of a text member's value (0 when empty).
std::size_t Lengte(const EVariant& text) {
    return text.IsNil() ? 0 : text.Format(nullptr).size();
}

// The first limit characters of text, printf-formatted into a buffer of 128.
template <class... Args>
std::string Afgekapt(std::size_t limit, const char* format, Args... args) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, args...);
    // Writing the terminator at index limit leaves exactly limit characters. In a shorter text the
    // terminator from snprintf comes first, so this write changes nothing.
    buffer[limit < sizeof buffer ? limit : sizeof buffer - 1] = '\0';
    return buffer;
}

// The declarant's or the partner's send section, null when there is none.
CVerzend* VerzendVan(bool partner) {
    CGOM* gom = CGOM::getGOM();
    // The inner call passes a return pointer and needs the overload that takes one. A pointer also
    // converts to bool, so without that overload the call would resolve to this function again.
    return gom ? VerzendVan(partner ? gom->partner(0) : gom->aangever(0)) : nullptr;
}

// The longest signing address that is opened in the browser.
constexpr std::size_t kMaxUrl = 2048;

// c must not be 0, because strchr also finds the terminator of its list. IsOndertekenAdres stays
// within strlen and so keeps to this.
bool IsUrlTeken(unsigned char c) {
    // Unreserved and reserved characters of an address, and "%" of an escape.
    return std::isalnum(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

// A host name: labels of letters, digits and "-" separated by ".", none empty and none
// beginning or ending with "-".
bool IsHostNaam(const std::string& host) {
    if (host.empty()) return false;
    std::size_t begin = 0;
    // The test includes begin == size so that a trailing dot is seen as an empty label: for "a."
    // the second round starts at 2, finds end 2 and fails.
    while (begin <= host.size()) {
        std::size_t end = host.find('.', begin);
        if (end == std::string::npos) end = host.size();
        // The empty label is tested first; otherwise host[end - 1] could read before the start of
        // the string.
        if (end == begin || host[begin] == '-' || host[end - 1] == '-') return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CHandtekening

EVariant CHandtekening::ResetPin(const EVariant&, bool, bool) {
    Pin1(EVariant(AD_STRING), true);
    Pin2(EVariant(AD_STRING), true);
    return EVariant(true);
}

// Any length other than 5 is reported, so a PIN that is too long fails as well, and an empty field
// counts as length 0.
EVariant CHandtekening::ERRPinTeKort(const EVariant&, bool, bool) {
    return EVariant(Valid() && Lengte(Pin1()) != kPinLengte);
}

EVariant CHandtekening::ERRPinTeKortPin2(const EVariant&, bool, bool) {
    return EVariant(Valid() && Lengte(Pin2()) != kPinLengte);
}

EVariant CHandtekening::ERRPinOngelijk(const EVariant&, bool, bool) {
    // A second PIN of the wrong length is reported by its own check only.
    if (!Valid() || Lengte(Pin2()) != kPinLengte) return EVariant(false);
    // "12345" against "12354" is reported here. With "123" against "12345" both this check and
    // ERRPinTeKort answer true.
    return EVariant(Pin1().Format(nullptr) != Pin2().Format(nullptr));
}

void CHandtekening::evtAfterSetValue(MemberFn member) {
    if (!HandtekeningType_CMP(member) || !Valid()) return;
    const EVariant type = HandtekeningType();
    if (type.IsNil() || type.Format(nullptr) != "P") return;
    ModelHost& host = ModelHost::get();
    host.ShowMessage(msg::kInformatie, host.GetMelding(kMeldingPinGekozen, nullptr), msg::kStijlOk,
                     nullptr);
}

// ---------------------------------------------------------------------------------------------
// CVerzend

void CVerzend::Create() {
    handtekening.Create(this, "handtekening", 1);
}

bool CVerzend::Valid() {
    return Component::Valid();
}

EVariant CVerzend::Akkoord() {
    return EVariant(0);
}

EVariant CVerzend::ACTInitVerzenden(const EVariant&, bool, bool) {
    return EVariant(true);
}

EVariant CVerzend::ACTAangifteVerzonden(const EVariant&, bool, bool) {
    // The rule answers true even when the section does not apply and nothing was handed over.
    if (Valid()) ModelHost::get().HostAcceptValue(true, Bool(Done()));
    return EVariant(true);
}

CVerzend::Editie CVerzend::ApplicatieEditie() {
    const ModelHost& host = ModelHost::get();
    Editie editie;
    // A null code is replaced because a std::string cannot be built from a null pointer. The
    // build, revision and supplier fields keep the defaults of Editie here.
    editie.programmaCode = host.ProgrammaCode() ? host.ProgrammaCode() : "";
    editie.jaar = host.Jaar();
    editie.major = host.MajorVersie();
    editie.minor = host.MinorVersie();
    return editie;
}

EVariant CVerzend::ACTVerzend(const EVariant&, bool, bool) {
    // The send is not attempted when the section does not apply, because && stops at Valid.
    return EVariant(Valid() && ApplicatieVerzend());
}

EVariant CVerzend::VISViaInternet(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(VerzendOk()));
}

EVariant CVerzend::VISVerzendenIsOK(const EVariant&, bool, bool) {
    return VISViaInternet();
}

EVariant CVerzend::VISIsVerzonden(const EVariant&, bool, bool) {
    // VISVerzendenDone can be true through the other person's send, so this section's own time
    // stamp decides whose send is shown.
    return EVariant(Valid() && Bool(VISVerzendenDone()) && !VerzendTijdstip().IsNil());
}

EVariant CVerzend::VISVerzendenDone(const EVariant&, bool, bool) {
    CGOM* gom = CGOM::getGOM();
    // The shared Done flag alone is not enough: the general VDone must hold too, and at least one
    // of the two persons must have a successful send.
    if (!Valid() || !gom || !Bool(gom->VDone()) || !Bool(Done())) return EVariant(false);
    CVerzend* aangever = VerzendVan(false);
    CVerzend* partner = VerzendVan(true);
    return EVariant((aangever && Bool(aangever->VerzendOk())) ||
                    (partner && Bool(partner->VerzendOk())));
}

EVariant CVerzend::BERSoftwareLeverancier(const EVariant&, bool, bool) {
    return EVariant(("TAMQO" + ApplicatieEditie().ediLeverancierCode).c_str());
}

std::string CVerzend::SoftwareVersie(const Editie& e) {
    // The minor version is padded to two digits: code "ZQ", year 2013 and version 2.5 give
    // "ZQ2013205". Wider numbers lose their last digits to the cut, so 12.345 in that year ends as
    // "ZQ20131234".
    return Afgekapt(10, "%.2s%04i%01.1d%02.2d", e.programmaCode.c_str(), e.jaar, e.major, e.minor);
}

std::string CVerzend::ProductVersie(const Editie& e) {
    // With version 1.10.1406.843 the part before the supplier code takes 21 characters and the
    // code at most 4, which stays under 32. Longer numbers push the supplier code out first.
    return Afgekapt(32, "%.2s%04i-%d.%d.%d.%d-%.4s", e.programmaCode.c_str(), e.jaar, e.major,
                    e.minor, e.build, e.revision, e.leverancierCode.c_str());
}

EVariant CVerzend::BERSoftwareVersie(const EVariant&, bool, bool) {
    return EVariant(SoftwareVersie(ApplicatieEditie()).c_str());
}

EVariant CVerzend::BEROperatingSystem(const EVariant&, bool, bool) {
    return EVariant(ApplicatieEditie().operatingSystem);
}

EVariant CVerzend::BERProductVersie(const EVariant&, bool, bool) {
    return EVariant(ProductVersie(ApplicatieEditie()).c_str());
}

EVariant CVerzend::ACTResetVerzendScherm(const EVariant&, bool, bool) {
    if (CGOM* gom = CGOM::getGOM()) {
        // Either person, or that person's section or signature, may be absent; the other one is
        // still cleared.
        for (CAangifte* aangifte : {gom->aangever(0), gom->partner(0)}) {
            CVerzend* verzend = aangifte ? aangifte->verzend(0) : nullptr;
            CHandtekening* handtekening = verzend ? verzend->handtekening(0) : nullptr;
            if (handtekening) handtekening->ResetPin();
        }
    }
    return EVariant(true);
}

bool CVerzend::IsOndertekenAdres(const char* url) {
    if (!url) return false;
    const std::size_t length = std::strlen(url);
    constexpr std::size_t kScheme = 8;  // "https://"
    // This also guarantees the 8 characters that are copied for the scheme comparison below.
    if (length <= kScheme || length > kMaxUrl) return false;
    std::string scheme(url, kScheme);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "https://") return false;

    // The host name (no user name), an optional port.
    std::size_t i = kScheme;
    const std::size_t hostBegin = i;
    while (i < length &&
           (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '-' || url[i] == '.')) {
        ++i;
    }
    if (!IsHostNaam(std::string(url + hostBegin, i - hostBegin))) return false;
    if (i < length && url[i] == ':') {
        const std::size_t portBegin = ++i;
        while (i < length && std::isdigit(static_cast<unsigned char>(url[i])))
            ++i;
        // The port needs one to five digits; they are counted, not evaluated.
        if (i == portBegin || i - portBegin > 5) return false;
    }
    // Host and port must end the address or be followed by a path, query or fragment. A user name
    // fails here, since "@" stops the host scan, or at the port check when a colon without digits
    // precedes it.
    if (i < length && url[i] != '/' && url[i] != '?' && url[i] != '#') return false;
    for (; i < length; ++i) {
        if (!IsUrlTeken(static_cast<unsigned char>(url[i]))) return false;
    }
    return true;
}
