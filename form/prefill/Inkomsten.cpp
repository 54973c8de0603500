/*
 * Decides whether a pre-filled income row applies, totals the rows of a block and interprets a
 * provisional assessment. Valid rests on the IsVol of each row class, and the totals and the
 * country name build on Valid.
 */
#include "form/prefill/Inkomsten.h"

#include <cctype>
#include <cstring>

#include "form/prefill/Ovix.h"

bool COVIXRegel::Valid() {
    return Memo([&] { return IsVol(); });
}

bool COVIXRegel::QueryValidateValue(int member, const char* text) {
    return ovix::ToetsLid(this, member, text);
}

EVariant COVIXRegelEldersBelast::HulpLandESRR(const EVariant&, bool, bool) {
    // A row that does not apply gives its stored code back without a lookup.
    if (!Valid()) return sLand;
    return ovix::LandNaam(Land());
}

namespace {

// The total of one amount over the applicable rows of a block, empty while it does not apply.
template <class Blok, class Lid>
EVariant BlokTotaal(Blok* blok, Lid lid) {
    EVariant totaal(WS_BEDRAG);
    if (!blok->Valid()) return totaal;
    // From here the total is a number: a block that applies but has no applicable row gives 0, not
    // empty.
    totaal = EVariant(0);
    for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
        auto* r = blok->regels(static_cast<unsigned short>(i));
        if (r->Valid()) totaal += (r->*lid)(EVariant::NULLVariant, false, false);
    }
    return totaal;
}

}  // namespace

EVariant COVIXBlokBuitlndPensioen::Bedrag() {
    return Memo([&] { return BlokTotaal(this, &COVIXRegelBuitlndPensioen::Loon); });
}

EVariant COVIXBlokEldersBelast::Bedrag() {
    return Memo([&] { return BlokTotaal(this, &COVIXRegelEldersBelast::Bedrag); });
}

bool COVIXVAVT::CompareNoCaseMiddel(const char* code) {
    const char* middel = sMiddel.Text();
    if (sMiddel.IsNil() || !middel) return false;
    // Equal lengths are required first, so "zvw" matches "ZVW" but "ZVW1" does not, and the loop
    // stays within both texts.
    const std::size_t n = std::strlen(code);
    if (std::strlen(middel) != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(middel[i])) !=
            std::tolower(static_cast<unsigned char>(code[i])))
            return false;
    }
    return true;
}

EVariant COVIXVAVT::VISIsZQPV(const EVariant&, bool, bool) {
    return EVariant(CompareNoCaseMiddel("ZQPV"));
}

EVariant COVIXVAVT::VISIsZvW(const EVariant&, bool, bool) {
    return EVariant(CompareNoCaseMiddel("ZVW"));
}

EVariant COVIXVAVT::VISIsAanslag(const EVariant&, bool, bool) {
    // A balance of exactly zero does not count.
    return EVariant(wSaldo > EVariant(0));
}

EVariant COVIXVAVT::SaldoPositief(const EVariant&, bool, bool) {
    // Drops the sign: -250 gives 250.
    if (wSaldo < EVariant(0)) return -wSaldo;
    return wSaldo;
}
