// The other person's threshold income and its parts for the outgoing message.

#include "form/deductions/DrempelInkomen.h"

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

// clang-format off
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kLoon = {"box1.loon.binnenland.loonTegenwoordig", "Loon", "wLoon"};
// The path goes one component deeper than that of kLoon, so wages and tips are read from different
// places and reported separately.
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kFooien = {"box1.loon.binnenland.loonTegenwoordig.andereInkomsten", "wBedrag", "wFooien"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kPensioen = {"box1.loon.binnenland", "UitkeringenLoonVroeger", "wPensioen"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kAfkoopsommen = {"box1.loon.binnenland.afkoopsommenLijfrenteHoog", "Afkoopsom", "wAfkoopLijfrente"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kFunctionaris = {"box1.vrijfunc.tegenwoordig", "Bedrag", "wInkFunctionaris"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kFunctionarisVroeger = {"box1.vrijfunc.vroeger", "Bedrag", "wInkFunctionarisVroeger"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kBuitenland = {"box1.loon.buitenland.loonTegenwoordig", "Totaal", "wBuitenland"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kBuitenlandVroeger = {"box1.loon.buitenland.loonVroeger", "Totaal", "wBuitenlandVroeger"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kResWerkzaamheden = {"box1.resultaatArbeid", "Totaal", "wResWerkzaamheden"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kInkVermogen = {"box1.resultaatVermogen", "Totaal", "wInkVermogen"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kInkAlimentatie = {"box1.perAliment", "Totaal", "wInkAlimentatie"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kPerUitk = {"box1.perUitkering", "Totaal", "wPerUitk"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kOverigInk = {"box1.overig", "HulpOverigeInkomsten", "wOverigInk"};
// Deelwaarde passes a value on with the sign it finds, also for this part and for kNegInk and
// kReisAftrek; nothing is negated on the way.
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kNegPGA = {"box1.terugPGA", "Totaal", "wNegPGA"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kNegInk = {"box1.terugInk", "Totaal", "wNegInk"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kReisAftrek = {"box1.reisAftrek", "Totaal", "wReisaftrek"};
const ZQCDrempelInkomen::Deel ZQCDrempelInkomen::kInkVoorz = {"box1.inkVoorziening", "Totaal", "wInkVoorz"};
// clang-format on

namespace {

// The home, box 2 and box 3 paths are read from the other person's return even while the help
// section applies. The box 1 overview is used only when it does not.
constexpr const char* kEigenWoning = "verdeling.eigenwoning";
constexpr const char* kBox2 = "verdeling.box2";
constexpr const char* kGrondslagBox3 = "verdeling.box3.grondslagBox3";
constexpr const char* kOverzichtBox1 = "overzicht.overzichtBox1";
constexpr const char* kOverzichtBox3 = "overzicht.overzichtBox3";

// Who counts as "the other" follows the person selected in the model host at the moment of the
// call, so the same rule gives another person's figures after the selection changes.
bool AangeverGekozen() {
    return !ModelHost::get().IsSelectedPartner();
}

// The value read as an amount: empty when nothing is there.
EVariant AlsBedrag(const EVariant& v) {
    EVariant bedrag = kit::LeegBedrag();
    bedrag += v;
    return bedrag;
}

EVariant Rendement(const EVariant& grondslag) {
    // A missing base is answered before multiplying, so that it yields an empty amount. The
    // product is deliberately left unrounded here: BERBox3Ander rounds it by itself, while
    // BERdrempelinkomenAnder first adds it to the rest.
    if (grondslag.IsNil() || grondslag.IsNone()) return kit::LeegBedrag();
    return grondslag * EVariant(theValuta->Box3YieldRate());
}

}  // namespace

// The result is null when there is no model root, and the callers test for that before they follow
// a path below it.
ZQCACAangifte* ZQCDrempelInkomen::AnderePersoon() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return nullptr;
    return AangeverGekozen() ? root->Partner() : root->Aangever();
}

bool ZQCDrempelInkomen::HulpsectieGeldt() {
    ZQCAGOM* root = ZQCAGOM::Root();
    // The help section counts only from the declarant's side. Seen from the partner's return, the
    // other person is the declarant, whose figures come from the return itself. The root is tested
    // first, so a true answer also guarantees that it exists.
    return root && AangeverGekozen() &&
           root->Aangever()->hulpInkomenPartner(0)->aftrekposten(0)->Valid();
}

EVariant ZQCDrempelInkomen::Deelwaarde(const Deel& deel) {
    ZQCACAangifte* ander = AnderePersoon();
    // The other person's return must exist even when the figure will come from the help section.
    if (!Valid() || !ander) return kit::LeegBedrag();
    EVariant waarde = kit::LeegBedrag();
    // The source is chosen once for the whole part: while the help section applies, a figure left
    // blank there stays empty and is not replaced by the one from the other return. Root() needs
    // no new null test, since HulpsectieGeldt has just required it.
    if (HulpsectieGeldt()) {
        waarde += modelpad::Lees(ZQCAGOM::Root()->Aangever()->hulpInkomenPartner(0)->box1(0),
                                 deel.hulpLid);
    } else {
        waarde += modelpad::LeesOp(ander, deel.pad, deel.lid);
    }
    return waarde;
}

// clang-format off
EVariant ZQCDrempelInkomen::BERLoonAnder(const EVariant&, bool, bool) { return Deelwaarde(kLoon); }
// The one-line rules around here differ only in the descriptor they hand over. To change where a
// part comes from, edit its constant; the two lookups in Deelwaarde then follow.
EVariant ZQCDrempelInkomen::BERFooienAnder(const EVariant&, bool, bool) { return Deelwaarde(kFooien); }
EVariant ZQCDrempelInkomen::BERPensioenAnder(const EVariant&, bool, bool) { return Deelwaarde(kPensioen); }
EVariant ZQCDrempelInkomen::BERAfkoopsommenLijfrenteAnder(const EVariant&, bool, bool) { return Deelwaarde(kAfkoopsommen); }
EVariant ZQCDrempelInkomen::BERInkFunctionarisAnder(const EVariant&, bool, bool) { return Deelwaarde(kFunctionaris); }
EVariant ZQCDrempelInkomen::BERInkFunctionarisVroegerAnder(const EVariant&, bool, bool) { return Deelwaarde(kFunctionarisVroeger); }
EVariant ZQCDrempelInkomen::BERBuitenlandAnder(const EVariant&, bool, bool) { return Deelwaarde(kBuitenland); }
EVariant ZQCDrempelInkomen::BERBuitenlandVroegerAnder(const EVariant&, bool, bool) { return Deelwaarde(kBuitenlandVroeger); }
EVariant ZQCDrempelInkomen::BERResWerkzaamhedenAnder(const EVariant&, bool, bool) { return Deelwaarde(kResWerkzaamheden); }
EVariant ZQCDrempelInkomen::BERInkVermogenAnder(const EVariant&, bool, bool) { return Deelwaarde(kInkVermogen); }
EVariant ZQCDrempelInkomen::BERInkAlimentatieAnder(const EVariant&, bool, bool) { return Deelwaarde(kInkAlimentatie); }
EVariant ZQCDrempelInkomen::BERPerUitkAnder(const EVariant&, bool, bool) { return Deelwaarde(kPerUitk); }
EVariant ZQCDrempelInkomen::BEROverigInkAnder(const EVariant&, bool, bool) { return Deelwaarde(kOverigInk); }
EVariant ZQCDrempelInkomen::BERNegPGAAnder(const EVariant&, bool, bool) { return Deelwaarde(kNegPGA); }
EVariant ZQCDrempelInkomen::BERNegInkAnder(const EVariant&, bool, bool) { return Deelwaarde(kNegInk); }
EVariant ZQCDrempelInkomen::BERReisAftrekAnder(const EVariant&, bool, bool) { return Deelwaarde(kReisAftrek); }
EVariant ZQCDrempelInkomen::BERInkVoorzAnder(const EVariant&, bool, bool) { return Deelwaarde(kInkVoorz); }
// clang-format on

EVariant ZQCDrempelInkomen::BERWinstOndernemingAnder(const EVariant&, bool, bool) {
    // Business profit has no descriptor because it has a single source, the help section. Outside
    // it the rule stays empty, whatever the other return holds.
    if (!Valid() || !HulpsectieGeldt()) return kit::LeegBedrag();
    Component* hulp = ZQCAGOM::Root()->Aangever()->hulpInkomenPartner(0)->box1(0);
    EVariant winst = kit::LeegBedrag();
    // The help section keeps profit in two members, reported as one figure: 500 and 200 give 700.
    winst += modelpad::Lees(hulp, "wWinstOnderneming");
    winst += modelpad::Lees(hulp, "wWinstMedegerechtigdheid");
    return winst;
}

EVariant ZQCDrempelInkomen::BEREigenWoningAnder(const EVariant&, bool, bool) {
    ZQCACAangifte* ander = AnderePersoon();
    if (!Valid() || !ander) return kit::LeegBedrag();
    return AlsBedrag(modelpad::LeesOp(ander, kEigenWoning, "BedragRekenkundig"));
}

// The deduction is reported with the sign it has in the return; BERdrempelinkomenAnder is where it
// gets subtracted.
EVariant ZQCDrempelInkomen::BERAftrekGeringeEWSAnder(const EVariant&, bool, bool) {
    ZQCACAangifte* ander = AnderePersoon();
    if (!Valid() || !ander) return kit::LeegBedrag();
    return AlsBedrag(modelpad::LeesOp(ander, kEigenWoning, "AftrekbaarVerdeel"));
}

EVariant ZQCDrempelInkomen::BERBox2Ander(const EVariant&, bool, bool) {
    ZQCACAangifte* ander = AnderePersoon();
    if (!Valid() || !ander) return kit::LeegBedrag();
    return AlsBedrag(modelpad::LeesOp(ander, kBox2, "Bedrag"));
}

EVariant ZQCDrempelInkomen::BERBox3Ander(const EVariant&, bool, bool) {
    ZQCACAangifte* ander = AnderePersoon();
    if (!Valid() || !ander) return kit::LeegBedrag();
    // Either condition is enough: the base component applies, or the overview shows box 3. With
    // neither, the result is empty even if a base could be read.
    const bool telt = modelpad::GeldigOp(ander, kGrondslagBox3) ||
                      Bool(modelpad::LeesOp(ander, kOverzichtBox3, "VISBox3"));
    if (!telt) return kit::LeegBedrag();
    return kit::NaarBeneden(Rendement(modelpad::LeesOp(ander, kGrondslagBox3, "Bedrag")));
}

// Adds up the other person's income from box 1 and the home, then box 2, then the yield on the box
// 3 base. Only the first part depends on the source; the last two are added the same way in both
// cases.
EVariant ZQCDrempelInkomen::BERdrempelinkomenAnder(const EVariant&, bool, bool) {
    ZQCACAangifte* ander = AnderePersoon();
    if (!Valid() || !ander) return kit::LeegBedrag();
    EVariant inkomen = kit::LeegBedrag();
    if (HulpsectieGeldt()) {
        // With the help section the home is not part of the typed total and is added separately. A
        // total of 30000, a home amount of -4000 and a deduction of 500 give 25500.
        inkomen += ZQCAGOM::Root()->Aangever()->hulpInkomenPartner(0)->aftrekposten(0)->Totaal();
        inkomen += modelpad::LeesOp(ander, kEigenWoning, "BedragRekenkundig");
        const EVariant aftrek =
            AlsBedrag(modelpad::LeesOp(ander, kEigenWoning, "AftrekbaarVerdeel"));
        // An empty deduction is skipped, so negation is applied only to a real amount.
        if (!aftrek.IsNil()) inkomen += -aftrek;
    } else {
        // An operation outside the member tables: called, never read by name.
        inkomen += modelpad::RoepOp(ander, kOverzichtBox1, "InkomstenUitWerkEnWoningVrijFunc", [&] {
            return ander->OverzichtSectie()->InkomstenUitWerkEnWoningVrijFunc();
        });
    }
    inkomen += modelpad::LeesOp(ander, kBox2, "Bedrag");
    inkomen += Rendement(modelpad::LeesOp(ander, kGrondslagBox3, "Bedrag"));
    // Rounding happens once, over the sum, so fractions of the separate parts still count
    // together. The result can therefore differ from a sum of parts that were each rounded down.
    return kit::NaarBeneden(inkomen);
}
