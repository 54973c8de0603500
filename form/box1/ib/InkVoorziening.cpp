// The income-provision section: its total, the ceilings of the annual-margin rows, its
// warnings, texts and print test, and the values of the outgoing message.

#include <string>
#include <string_view>

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/box1/ib/InkVoorziening.h"
#include "form/return/Persoon.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/Valuta.h"

using box1::LeegBedrag;

namespace {

// From this age on 31 December the higher maximum of an earlier year's margin applies.
constexpr int kLeeftijdHogerMaximum = 56;

// The screens showed one of the reserve-margin warnings: it is not given again until the next
// reset. The rules themselves only read the flag, so a path query or a check pass changes
// nothing.
void ReserveWaarschuwingGegeven(Component* object, int member) {
    // The listener is registered with ModelHost and not with one section, so messages of other
    // component types can arrive here. The cast gives null for those and they are passed over. The
    // name is read only after MemberInfo has succeeded.
    auto* sectie = dynamic_cast<CInkVoorziening*>(object);
    GomRefType soort = GRT_NONE;
    const char* naam = nullptr;
    if (!sectie || !Component::MemberInfo(object, member, &soort, &naam) || !naam) return;
    const std::string_view rule(naam);
    if (rule == "WRNWelReserveringsruimteGeenGrondslagTot65" ||
        rule == "WRNWelReserveringsruimteGeenGrondslag65Plus")
        sectie->ReserveringsWaarschuwingGetoond();
}

// The comma expression makes the registration a side effect of initialising this constant, so no
// other code has to call it. AddRuleMessageShownListener must therefore be usable during static
// initialisation, when globals of other source files may not exist yet.
const bool kReserveWaarschuwingAangemeld =
    (ModelHost::AddRuleMessageShownListener(&ReserveWaarschuwingGegeven), true);

}  // namespace

// The cast is unchecked: the section must have been created as a child of a CBox1.
CBox1* CInkVoorziening::Box1() const {
    return static_cast<CBox1*>(Base());
}

void CInkVoorziening::Create() {
    betaaldeLijfrente.Create(this, "betaaldeLijfrente", 1);
    // One block of rows; 2 and 8 go to its constructor as the minimum and maximum number of rows.
    // The maximum equals CBlokJaarruimte::kJaren, one row for each selectable year.
    blokJaarruimte.Create(this, "blokJaarruimte", 1, 2, 8);
    premieGrondslag.Create(this, "premieGrondslag", 1);
    premiesVrijBijdragenANW.Create(this, "premiesVrijBijdragenANW", 1);
    specPremiesAOV.Create(this, "specPremiesAOV", 1);
    berichtJaarruimteJaren.Create(this, "berichtJaarruimteJaren", 8);
    // Row 0 keeps its default index 0, the tax year itself. Rows 1 to 7 count back from it: in tax
    // year 2011, row 3 stands for 2008.
    for (unsigned short i = 1; i < 8; ++i)
        berichtJaarruimteJaren(i)->SetTminIndex(i);
}

// Builds the income-tax variants under the same names and sizes as the base class, then leaves the
// rest to the base Create. The order matters: it relies on a second Create of the same array
// keeping the objects already there, so a new variant belongs above the base call.
void ZQCInkVoorziening::Create() {
    betaaldeLijfrente.Create<ZQCBetaaldeLijfrente>(this, "betaaldeLijfrente", 1);
    specPremiesAOV.Create<ZQCSpecPremiesAOV>(this, "specPremiesAOV", 1);
    blokJaarruimte.Create<ZQCBlokJaarruimte>(this, "blokJaarruimte", 1, 2, 8);
    premieGrondslag.Create<ZQCPremieGrondslag>(this, "premieGrondslag", 1);
    CInkVoorziening::Create();
}

// A reset clears the shown flag, so a reserve-margin warning can be given again. The flag is a
// plain member and not one of the saved ones.
void CInkVoorziening::InitData() {
    Component::InitData();
    m_reserveGetoond = false;
}

// Combines the person's tick box with the household question through the box's DeelGeldt. Most
// rules below test this first and give an empty value or false when the section does not apply.
bool CInkVoorziening::Valid() {
    return Memo([&] {
        CBox1* box = Box1();
        return box->DeelGeldt(box->inkVoorzieningCheck(0), box->inkVoorzieningVraag(0));
    });
}

// Rows are searched from the top, so when two rows hold the same year the upper one wins. The
// empty test comes before the conversion, so that a row without a year is never compared as a
// number.
CRegelJaarruimte* CInkVoorziening::EersteRegelVan(int jaar) {
    CBlokJaarruimte* blok = blokJaarruimte(0);
    const int zichtbaar = blok->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CRegelJaarruimte* regel = blok->regels(static_cast<unsigned short>(i));
        const EVariant gekozen = regel->Jaar();
        if (!gekozen.IsNil() && Int(gekozen) == jaar) return regel;
    }
    return nullptr;
}

// Unlike EersteRegelVan, this search goes on past a tax-year row whose aid is not filled. With two
// tax-year rows of which only the second has a filled aid, it returns the second row's aid.
CJaarruimteRekenhulp* CInkVoorziening::GevuldeHulpVanBelastingjaar() {
    CBlokJaarruimte* blok = blokJaarruimte(0);
    const int zichtbaar = blok->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CRegelJaarruimte* regel = blok->regels(static_cast<unsigned short>(i));
        const EVariant gekozen = regel->Jaar();
        CJaarruimteRekenhulp* hulp = regel->jaarruimteRekenhulp(0);
        if (!gekozen.IsNil() && Int(gekozen) == kit::Jaar() && Bool(hulp->IsGevuld())) return hulp;
    }
    return nullptr;
}

// The comparison is strict, so the tax year itself stays out. In tax year 2011, rows of 500 for
// 2011, 300 for 2010 and 200 for 2009 give 500. The parameter is a plain function pointer, so a
// lambda passed here cannot capture anything.
EVariant CInkVoorziening::SomVoorgaandeJaren(EVariant (*bedrag)(CRegelJaarruimte*)) {
    EVariant som = LeegBedrag();
    if (!Valid()) return som;
    CBlokJaarruimte* blok = blokJaarruimte(0);
    const int zichtbaar = blok->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CRegelJaarruimte* regel = blok->regels(static_cast<unsigned short>(i));
        const EVariant gekozen = regel->Jaar();
        if (!gekozen.IsNil() && Int(gekozen) < kit::Jaar()) som += bedrag(regel);
    }
    return som;
}

// ---- Totals and ceilings ----

EVariant CInkVoorziening::Totaal(const EVariant&, bool, bool) {
    EVariant totaal = LeegBedrag();
    if (!Valid()) return totaal;
    // The annuity premiums paid are not added as such; they have no term of their own beside the
    // deductible amount of the margin rows. Deductible 1000, disability insurance 200 and
    // voluntary contributions 50 make 1250.
    totaal = HLPTotAftrekbareBedragen();
    totaal += specPremiesAOV(0)->Bedrag();
    totaal += wLijfrenteInvalideKind;
    totaal += premiesVrijBijdragenANW(0)->Bedrag();
    return totaal;
}

EVariant CInkVoorziening::HLPTotAftrekbareBedragen() {
    return Valid() ? blokJaarruimte(0)->AftrekbaarBedrag() : LeegBedrag();
}

EVariant CInkVoorziening::HLPNormBedrag() {
    return Memo([&] {
        CPremieGrondslag* grondslag = premieGrondslag(0);
        // Once the premium basis applies, its answer is final, even when empty; the aid of a
        // tax-year row is consulted only when it does not apply. An empty result here is one of
        // the conditions of the reserve-margin warnings.
        if (grondslag->Valid()) return grondslag->HLPNormBedrag();
        CJaarruimteRekenhulp* hulp = GevuldeHulpVanBelastingjaar();
        return hulp ? hulp->HLPNormbedrag() : LeegBedrag();
    });
}

EVariant CInkVoorziening::MaxNGJaarruimte(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant leeftijd = static_cast<ZQCACAangifte*>(Box1()->Base())->LeeftijdOp(31, 12);
        // The age on 31 December decides: 55 still gives the younger maximum, 56 the older one.
        const bool jonger = leeftijd < EVariant(static_cast<long>(kLeeftijdHogerMaximum));
        return box1::Bedrag(jonger ? theValuta->ReserveMarginMaximumYounger()
                                   : theValuta->ReserveMarginMaximumOlder());
    });
}

// The helper compares two amounts at a time, hence the nesting. A maximum of 7000, premiums paid
// of 5000 and a norm amount of 6000 give 5000.
EVariant CInkVoorziening::HLPKleinsteBedragNGJ() {
    return Memo([&] {
        return kit::KleinsteNietLeeg(
            MaxNGJaarruimte(),
            kit::KleinsteNietLeeg(betaaldeLijfrente(0)->Bedrag(), HLPNormBedrag()));
    });
}

// What is left of the premiums paid after the deductions of earlier years: 5000 paid and 1800
// deducted leave 3200. The difference is not clamped here, so a caller must allow for a negative
// amount.
EVariant CInkVoorziening::HLPRestantVoorJaarruimteVanBetPremies() {
    return Memo([&] {
        return betaaldeLijfrente(0)->Bedrag() -
               blokJaarruimte(0)->EerderAfgetrokkenBedragen(kit::Jaar());
    });
}

// ---- Warnings ----

EVariant CInkVoorziening::WRNWelBetaaldeBedragenGeenAftrek(const EVariant&, bool, bool) {
    // Tests for an empty deductible amount, not for zero: a calculated deduction of 0 does not
    // raise this warning.
    return EVariant(Valid() && betaaldeLijfrente(0)->Bedrag() > EVariant(0L) &&
                    blokJaarruimte(0)->AftrekbaarBedrag().IsNil());
}

// Does not test Valid; both callers do that first. They share one flag, so showing either warning
// silences the other as well.
bool CInkVoorziening::WelReserveringsruimteGeenGrondslag() {
    return HLPNormBedrag().IsNil() &&
           blokJaarruimte(0)->EerderAfgetrokkenBedragen(kit::Jaar()) > EVariant(0L) &&
           !m_reserveGetoond;
}

// This rule and the 65Plus one test Ouder65 in opposite ways, so at most one of them holds for a
// person.
EVariant CInkVoorziening::WRNWelReserveringsruimteGeenGrondslagTot65(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* aangifte = static_cast<ZQCACAangifte*>(Box1()->Base());
    return EVariant(!Bool(aangifte->persoon(0)->Ouder65()) && WelReserveringsruimteGeenGrondslag());
}

EVariant CInkVoorziening::WRNWelReserveringsruimteGeenGrondslag65Plus(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* aangifte = static_cast<ZQCACAangifte*>(Box1()->Base());
    return EVariant(Bool(aangifte->persoon(0)->Ouder65()) && WelReserveringsruimteGeenGrondslag());
}

EVariant CInkVoorziening::WRNAlleenBelJaarEnBetalingenTeVeel(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    bool resultaat = false;
    CBlokJaarruimte* blok = blokJaarruimte(0);
    const int zichtbaar = blok->AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        const EVariant gekozen = blok->regels(static_cast<unsigned short>(i))->Jaar();
        if (gekozen.IsNil()) continue;
        // One row of another year settles the answer as false, even after an earlier row set the
        // result to true, so the loop must run to the end. With 3000 paid and 2500 deductible,
        // tax-year rows alone give true; adding a row for an earlier year gives false.
        if (Int(gekozen) != kit::Jaar()) return EVariant(false);
        if (betaaldeLijfrente(0)->Bedrag() > blok->AftrekbaarBedrag()) resultaat = true;
    }
    return EVariant(resultaat);
}

EVariant CInkVoorziening::WRNGeenAftrekMogelijk(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    CPremieGrondslag* grondslag = premieGrondslag(0);
    // When the premium basis applies it alone decides and the rows are not looked at. Both
    // branches require Done, so the warning waits until the aid is confirmed, and both look for
    // empty income rather than zero.
    if (grondslag->Valid()) {
        return EVariant(Bool(grondslag->Done()) && grondslag->wiaVraag(0)->Beantwoord() &&
                        grondslag->blkPremieGrondslag(0)->HLPTotaalInkomsten().IsNil());
    }
    CRegelJaarruimte* regel = EersteRegelVan(kit::Jaar());
    if (!regel) return EVariant(false);
    CJaarruimteRekenhulp* hulp = regel->jaarruimteRekenhulp(0);
    return EVariant(Bool(hulp->Done()) && Bool(hulp->IsGevuld()) && hulp->HLPInkomsten().IsNil());
}

// ---- Texts and the print test ----

EVariant CInkVoorziening::TXTUwDeJaarruimteBeljaarVanNaamFipa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    const std::string jaar = std::to_string(kit::Jaar());
    // The declarant is addressed directly, as in "uw jaarruimte 2011"; otherwise the text is "de
    // jaarruimte 2011 van " followed by the partner's name, so the trailing space is needed.
    if (Bool(static_cast<ZQCACAangifte*>(Box1()->Base())->IsAangever()))
        return EVariant(("uw jaarruimte " + jaar).c_str());
    EVariant tekst(("de jaarruimte " + jaar + " van ").c_str());
    tekst += CGOM::getGOM()->NaamPartner();
    return tekst;
}

EVariant CInkVoorziening::TXTUwDeMaximaleAftrekVanNaamFipa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (Bool(static_cast<ZQCACAangifte*>(Box1()->Base())->IsAangever()))
        return EVariant("uw maximale aftrek");
    EVariant tekst("de maximale aftrek van ");
    tekst += CGOM::getGOM()->NaamPartner();
    return tekst;
}

EVariant CInkVoorziening::TXTJaarruimtePremiegrondslag(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    auto* aangifte = static_cast<ZQCACAangifte*>(Box1()->Base());
    return EVariant(Bool(aangifte->persoon(0)->Ouder65()) ? "premiegrondslag" : "jaarruimte");
}

EVariant CInkVoorziening::PRTme(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // The payments are tested at their own blocks, besides the total, so entered payments are
    // enough to print the section even when no deduction results. An amount of 0 counts as
    // present.
    return EVariant(!betaaldeLijfrente(0)->betaaldInBeljaar(0)->Bedrag().IsNil() ||
                    !specPremiesAOV(0)->betaaldInBeljaar(0)->Bedrag().IsNil() ||
                    !premieGrondslag(0)->HLPNormBedrag().IsNil() || !Totaal().IsNil());
}

// ---- Values of the outgoing message ----

EVariant CInkVoorziening::MargeVoorBericht(CRegelJaarruimte* regel) {
    if (Bool(regel->jaarruimteRekenhulp(0)->IsGevuld())) return regel->HLPJaarruimte();
    return regel->jaarruimteInvoer(0)->Bedrag();
}

EVariant CInkVoorziening::BERAftrekbaarBedragBelJaar(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    CRegelJaarruimte* regel = EersteRegelVan(kit::Jaar());
    return regel ? regel->AftrekbaarBedrag() : LeegBedrag();
}

EVariant CInkVoorziening::BERSomVanAftrekbaarBedragenVoorgaandeJaren(const EVariant&, bool, bool) {
    return SomVoorgaandeJaren([](CRegelJaarruimte* regel) { return regel->AftrekbaarBedrag(); });
}

EVariant CInkVoorziening::BERPremieGrondslag(const EVariant&, bool, bool) {
    CPremieGrondslag* grondslag = premieGrondslag(0);
    // Follows the same precedence as HLPNormBedrag, so that the basis and the norm amount come
    // from the same source.
    if (grondslag->Valid()) return grondslag->HLPPremiegrondslag();
    CJaarruimteRekenhulp* hulp = GevuldeHulpVanBelastingjaar();
    return hulp ? hulp->HLPPremiegrondslag() : LeegBedrag();
}

EVariant CInkVoorziening::BERJaarruimte(const EVariant&, bool, bool) {
    CRegelJaarruimte* regel = EersteRegelVan(kit::Jaar());
    if (!regel) return LeegBedrag();
    // The direct entry applies only while the row's aid is untouched. When it applies, its amount
    // is returned even if empty, and the aid is not consulted.
    if (regel->jaarruimteInvoer(0)->Valid()) return regel->jaarruimteInvoer(0)->Bedrag();
    CJaarruimteRekenhulp* hulp = regel->jaarruimteRekenhulp(0);
    if (Bool(hulp->IsGevuld())) return hulp->HLPJaarruimte();
    return LeegBedrag();
}

EVariant CInkVoorziening::BERPensioenaangroeiFactorA(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    CRegelJaarruimte* regel = EersteRegelVan(kit::Jaar());
    return regel ? regel->jaarruimteRekenhulp(0)->pensioenAangroei(0)->Bedrag() : LeegBedrag();
}

EVariant CInkVoorziening::BEROpgebouwdeReserveringsruimte(const EVariant&, bool, bool) {
    // The helper already tests Valid and skips the tax year, so neither is repeated here.
    return SomVoorgaandeJaren(&MargeVoorBericht);
}

EVariant CInkVoorziening::BERNietGebruikteJaarruimteInJaar(const EVariant& terug, bool, bool) {
    if (!Valid() || terug.IsNil()) return LeegBedrag();
    // The argument counts years back: in tax year 2011, 3 selects the first visible row of 2008
    // and 0 that of the tax year.
    CRegelJaarruimte* regel = EersteRegelVan(kit::Jaar() - Int(terug));
    return regel ? MargeVoorBericht(regel) : LeegBedrag();
}

EVariant CBerichtJaarruimteJaar::BERNietGebruikt(const EVariant&, bool, bool) {
    return static_cast<CInkVoorziening*>(Base())->BERNietGebruikteJaarruimteInJaar(
        EVariant(static_cast<long>(m_tMin)), false, false);
}

EVariant CBerichtJaarruimteJaar::BERJaar(const EVariant&, bool, bool) {
    // Only an empty margin suppresses the year; a margin of 0 keeps it. In tax year 2011 the row
    // with index 1 gives "2010".
    if (BERNietGebruikt().IsNil()) return EVariant(AD_STRING);
    return EVariant(std::to_string(kit::Jaar() - m_tMin).c_str());
}
