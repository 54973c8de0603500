#include "runtime/blocks/Numbers.h"

#include <string>

#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"

namespace {

bool AlleenCijfers(const std::string& tekst) {
    for (char c : tekst) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Sum of the first count digits weighted count + 1 down to 2 (the eleven test without its check
// digit). The text holds ASCII digits only.
long GewogenSom(const std::string& cijfers, std::size_t count) {
    long som = 0;
    for (std::size_t i = 0; i < count; ++i)
        som += static_cast<long>(count + 1 - i) * (cijfers[i] - '0');
    return som;
}

// The display form of a citizen service number: nine characters as 1234.56.789, others as
// they are.
std::string SoFiWeergave(const std::string& nr) {
    if (nr.size() != 9) return nr;
    return nr.substr(0, 4) + "." + nr.substr(4, 2) + "." + nr.substr(6, 3);
}

// A long account number (more than nine characters) passes the international check: spaces
// left out, two letters, two digits, then letters and digits, and the number with its first four
// characters moved to the end, each letter read as 10..35, leaves 1 after division by 97.
bool IbanKlopt(const std::string& nummer) {
    std::string nr;
    for (char c : nummer) {
        if (c != ' ') nr += c;
    }
    if (nr.size() < 5) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto cijfer = [](char c) { return c >= '0' && c <= '9'; };
    if (!letter(nr[0]) || !letter(nr[1]) || !cijfer(nr[2]) || !cijfer(nr[3])) return false;
    const std::string gedraaid = nr.substr(4) + nr.substr(0, 4);
    int rest = 0;
    for (char c : gedraaid) {
        if (cijfer(c)) {
            rest = (rest * 10 + (c - '0')) % 97;
        } else if (letter(c)) {
            const int waarde = (c >= 'a' ? c - 'a' : c - 'A') + 10;
            rest = (rest * 100 + waarde) % 97;
        } else {
            return false;
        }
    }
    return rest == 1;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CSoFiNp and its variants

bool VoldoetAanElfProef(const std::string& nr) {
    return nr.size() == 9 && AlleenCijfers(nr) && GewogenSom(nr, 8) % 11 == nr[8] - '0';
}

bool CSoFiNp::ValtInRange(long number, BaseController*) {
    return (number >= 10000000L && number <= 699999999L) ||
           (number >= 780000000L && number <= 799999999L);
}

bool CSoFiNnp::ValtInRange(long number, BaseController*) {
    return (number >= 1000000L && number <= 9999999L) ||
           (number >= 800000000L && number <= 999999999L);
}

bool CSoFiNpEnNnp::ValtInRange(long number, BaseController* controller) {
    return CSoFiNp::ValtInRange(number, controller) || CSoFiNnp::ValtInRange(number, controller);
}

bool CSoFiNp::Beantwoord() {
    return Valid() && !Nr().IsNil();
}

bool CSoFiNp::Validate(MemberFn member, const EVariant& value, BaseController* controller) {
    if (!Nr_CMP(member) || value.IsNil()) return Component::Validate(member, value, controller);
    const std::string nr = kit::TekstVan(value);
    // Exactly nine ASCII digits: a blank or a sign in front must not pass for a digit.
    bool ok = VoldoetAanElfProef(nr);
    ok = ok && ValtInRange(std::stol(nr), controller);
    if (!ok) {
        ModelHost::get().CreateMessage(3, ModelHost::get().GetMelding(MELDING_ONJUIST, nullptr),
                                       controller, 0);
        return false;
    }
    return Component::Validate(member, value, controller);
}

EVariant CSoFiNp::TXTNr(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(SoFiWeergave(kit::TekstVan(Nr())).c_str());
}

EVariant CSoFiNp::VISIsOpgeslagen(const EVariant&, bool, bool) {
    if (!Valid() || Nr().IsNil()) return EVariant(false);
    return EVariant(!CTransaction::HasChanged(Item(), MethodID("sNr"), false));
}

// ---------------------------------------------------------------------------------------------
// CBecon

bool CBecon::Beantwoord() {
    return Valid();
}

EVariant CBecon::ERRBeconNrNietOK(const EVariant&, bool, bool) {
    const std::string nr = kit::TekstVan(sBeconNr);
    if (nr.empty()) return EVariant(false);
    const bool ok = nr.size() == 6 && AlleenCijfers(nr) && nr != "000000" &&
                    GewogenSom(nr, 5) % 11 == nr[5] - '0';
    return EVariant(!ok);
}

// ---------------------------------------------------------------------------------------------
// CRekening

bool CRekening::Beantwoord() {
    return Valid() && !Nr().IsNil();
}

EVariant CRekening::WRNRekeningNummerNietOk(const EVariant&, bool, bool) {
    const std::string nr = kit::TekstVan(sNr);
    const std::size_t n = nr.size();
    if (n == 0) return EVariant(false);
    // Only a long account field holds more than nine characters: it warns when the
    // international check fails.
    if (n > 9) return EVariant(!IbanKlopt(nr));
    // Digits only, and not all zeros.
    if (!AlleenCijfers(nr) || nr.find_first_not_of('0') == std::string::npos) return EVariant(true);
    if (n <= 7) return EVariant(false);
    if (n != 9) return EVariant(true);
    // Nine digits: weights 9 down to 1, the sum divisible by 11.
    const long som = GewogenSom(nr, 8) + (nr[8] - '0');
    return EVariant(som % 11 != 0);
}

EVariant CRekening::BERRekNr(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    std::string nr = kit::TekstVan(Nr());
    if (nr.empty()) return EVariant(AD_STRING);
    if (nr.size() < static_cast<std::size_t>(BER_LENGTE))
        nr.insert(0, static_cast<std::size_t>(BER_LENGTE) - nr.size(), '0');
    return EVariant(nr.c_str());
}
