#pragma once

// Shared helpers of the credit section's rules and questions: empty values, the tax year, the
// person's return and the civil status. Other sections are read by model path through ModelPad.

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EVariant.h"
#include "runtime/values/EWaarde.h"

class CKorting;

namespace korting {

using kit::LeegBedrag;
using kit::LeegTekst;
inline EVariant LegeDatum() {
    return EVariant(AD_DATUM);
}
inline EVariant LeegTeken() {
    return EVariant(AD_CHAR);
}
inline EVariant Bedrag(double euro) {
    return EVariant(euro);
}

using kit::Jaar;

using kit::NaarBeneden;
using kit::NietNegatief;
// 0 for an empty amount.
inline EVariant LeegIsNul(EVariant bedrag) {
    return bedrag.IsNil() ? Bedrag(0) : bedrag;
}

// The model root; null when the model is not the income-tax model.
inline ZQCAGOM* Wortel() {
    return ZQCAGOM::Root();
}

// Where the credits read other sections (modelpad::LeesOp, GeldigOp, RoepOp), below a person's
// return; a test that answers for those sections names them by these paths.
namespace pad {
inline constexpr const char* kAanslag = "overzicht.overzichtAanslag";
inline constexpr const char* kPremieAOW = "overzicht.overzichtAanslag.premieAOW";
inline constexpr const char* kPremieANW = "overzicht.overzichtAanslag.premieANW";
inline constexpr const char* kPremieAWBZ = "overzicht.overzichtAanslag.premieAWBZ";
inline constexpr const char* kVerzamelInkomen = "overzicht.overzichtVerzamelInkomen";
inline constexpr const char* kHulpInkomenPartner = "hulpInkomenPartner";
inline constexpr const char* kHulpInkomenPartnerBox1 = "hulpInkomenPartner.box1";
inline constexpr const char* kHulpInkomenPartnerAftrek = "hulpInkomenPartner.aftrekposten";
inline constexpr const char* kVrijfunc = "box1.vrijfunc";
inline constexpr const char* kVrijfuncTegenwoordig = "box1.vrijfunc.tegenwoordig";
inline constexpr const char* kEigenWoningen = "box1.eigenwoningen";
inline constexpr const char* kBox2 = "box2";
inline constexpr const char* kBox3 = "box3";
inline constexpr const char* kMaatsch = "box3.beleg.blkBelegMetVrijstelling.rekMaatschBelegging";
inline constexpr const char* kDurfkap = "box3.beleg.blkBelegMetVrijstelling.rekDurfkapBelegging";
inline constexpr const char* kVerdeling = "verdeling";
inline constexpr const char* kVerdelingEigenWoning = "verdeling.eigenwoning";
inline constexpr const char* kVerdelingBox2 = "verdeling.box2";
inline constexpr const char* kVerdelingBox3 = "verdeling.box3";
inline constexpr const char* kVerdelingGrondslagBox3 = "verdeling.box3.grondslagBox3";
inline constexpr const char* kVerdelingMaatsch = "verdeling.box3.maatschBel";
inline constexpr const char* kVerdelingDurfkap = "verdeling.box3.durfkapBel";
// The partner's divided deductions (the gifts among them).
inline constexpr const char* kVerdeeldeGiften = "verdeling.giften";
inline constexpr const char* kVerdeeldeAftrek[] = {
    "verdeling.alimentatie",      "verdeling.levensOnderhoud", "verdeling.weekendBezoek",
    "verdeling.specZorgKosten",   "verdeling.scholing",        kVerdeeldeGiften,
    "verdeling.monumentenPanden", "verdeling.durfKapitaal",    "verdeling.restantPGA"};
inline constexpr const char* kVoorlopigeTeruggaaf =
    "teVerrekenenBedragen.teVerrekenenVAT.teVerrekenenVATZQPV";
inline constexpr const char* kOvix = "ovix";
inline constexpr const char* kOvixCombinatie = "ovix.kindInkAfhankCombKorting";
inline constexpr const char* kOvixAlleenstaand = "ovix.alleenstaandeOuderKorting";
inline constexpr const char* kSoFi = "soFi";
}  // namespace pad

// The return of the section (its owner).
ZQCACAangifte* AangifteVan(const CKorting* k);
// The shared civil-status section.
CBurgerlijkeStaat* StaatVan(const CKorting* k);

// The return has a fiscal partner for more than six months for the general credit.
bool FiscalePartnerSituatieGeldigVoorAHK(ZQCACAangifte* aangifte);
// The return cannot know the partner's income from its own data: no joint return, or the
// partner-income question answered yes.
bool PartnerInkomenOnbekend(ZQCACAangifte* aangifte);

}  // namespace korting
