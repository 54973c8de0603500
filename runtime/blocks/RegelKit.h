#pragma once

// The vocabulary the rules of every section of the return share: the tax year, empty amounts and
// texts, filled values, floors, the smaller or larger of two amounts, rounding to whole euros, the
// first and last day of the year, texts to and from values, and yes/no answers. Sections use these
// and keep no copies of their own (form/return/KitAangifte.h adds the household of the return).

#include <string>

#include "runtime/blocks/Vraag.h"
#include "runtime/model/Component.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

namespace kit {

// The tax year of the return.
inline int Jaar() {
    return ModelHost::get().Jaar();
}

// Refuses a typed value: the message of that number as an error on the field being typed in.
inline void Weiger(int melding, BaseController* controller) {
    ModelHost& host = ModelHost::get();
    host.CreateMessage(msg::kFout, host.GetMelding(melding, nullptr), controller,
                       msg::kStijlStandaard);
}

// An empty amount.
inline EVariant LeegBedrag() {
    return EVariant(WS_BEDRAG);
}

// An empty text.
inline EVariant LeegTekst() {
    return EVariant(AD_STRING);
}

// The value holds something: neither empty nor the none value.
inline bool Gevuld(const EVariant& waarde) {
    return !waarde.IsNil();
}

// A text value of the characters of tekst.
inline EVariant Tekst(const std::string& tekst) {
    return EVariant(tekst.c_str());
}
inline EVariant Tekst(const char* tekst) {
    return EVariant(tekst);
}
// The characters of a value as text; "" for an empty or none value (and for a null text).
inline std::string TekstVan(const EVariant& waarde) {
    return waarde.IsNone() || waarde.IsNil() ? std::string() : std::string(waarde.Get());
}
inline std::string TekstVan(const char* tekst) {
    return tekst ? tekst : "";
}

// The amount, or 0 when it is below 0 (an empty amount stays empty).
inline EVariant NietNegatief(EVariant bedrag) {
    return bedrag < EVariant(0) ? EVariant(0) : bedrag;
}

// The smaller / larger of two filled amounts; a when they are equal. With an empty side the
// comparison is false, so the result is b.
inline EVariant Kleinste(const EVariant& a, const EVariant& b) {
    return a <= b ? a : b;
}
inline EVariant Grootste(const EVariant& a, const EVariant& b) {
    return a >= b ? a : b;
}
// The smaller / larger of two values where an empty (or none) side gives the other side (empty
// only when both are); b when they are equal or have no order (texts), with its kind and decimals.
inline EVariant KleinsteNietLeeg(const EVariant& a, const EVariant& b) {
    if (a.IsNil()) return b;
    if (b.IsNil()) return a;
    return a < b ? a : b;
}
inline EVariant GrootsteNietLeeg(const EVariant& a, const EVariant& b) {
    if (a.IsNil()) return b;
    if (b.IsNil()) return a;
    return a > b ? a : b;
}

// Rounded up to whole euros, as the runtime rounds up: a fraction below a cent is dropped. The
// amount is first taken to whole cents (toward zero, after the runtime's snap of a product to
// the nearest double that a cent amount can be), then rounded up: a product meant as k.01 whose
// double lies just below it (17.009999999999998) gives k + 1, 70.007 gives 70. A negative amount
// loses its fraction.
inline double NaarBoven(double waarde) {
    return etconvert::Round(etconvert::Round(waarde, AFR_NUL, 2), AFR_BOVEN, 0);
}
inline EVariant NaarBoven(EVariant bedrag) {
    EWaarde::Round(bedrag, AFR_NUL, 2);
    EWaarde::Round(bedrag, AFR_BOVEN, 0);
    return bedrag;
}
// Rounded down to whole euros (taxes and premiums where a rate is applied).
inline EVariant NaarBeneden(EVariant bedrag) {
    EWaarde::Round(bedrag, AFR_BENEDEN, 0);
    return bedrag;
}
// Rounded to the nearest whole euro, half away from zero.
inline EVariant Afgerond(EVariant bedrag) {
    EWaarde::Round(bedrag, AFR_HALF, 0);
    return bedrag;
}

// 1 January and 31 December as day-month values.
inline const EVariant& Dm0101() {
    static const EVariant dm("0101", AD_DAGMND);
    return dm;
}
inline const EVariant& Dm3112() {
    static const EVariant dm("3112", AD_DAGMND);
    return dm;
}

// The component is a yes/no question that applies and is answered yes / no; false for anything
// else (CVraag::Ja and CVraag::Nee read the answer only while the question applies).
inline bool Ja(Component* c) {
    auto* vraag = dynamic_cast<CVraag*>(c);
    return vraag && vraag->Ja();
}
inline bool Nee(Component* c) {
    auto* vraag = dynamic_cast<CVraag*>(c);
    return vraag && vraag->Nee();
}

}  // namespace kit
