/*
 * Computes one person's assessment as a chain of rules that read each other on demand. The taxable
 * box 1 income is cut into four brackets and taxed per bracket, while the premiums and the
 * flat-rate taxes of box 2 and box 3 are worked out beside it, with incomes read from the sibling
 * overviews through the owner. Virtual hooks supply the tax per box and the amounts after credits
 * and withholdings. The provisional refund, the no-assessment band and the provisional assessment
 * then follow in that fixed order. Results held by Memo last until the evaluation cache is reset.
 */
#include "form/computation/assessment/OverzichtAanslag.h"

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/computation/credits/ZQCKorting.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/values/Valuta.h"

using overzicht::Geldt;
using overzicht::Kind;
using overzicht::LeegBedrag;
using overzicht::Lees;
using overzicht::LeesBedrag;
using overzicht::NietNegatief;

namespace {

// Persons born in this year or earlier have the longer second bracket.
constexpr int kLaatsteGeboortejaarLangeSchijf2 = 1945;

// A rate as a plain number (not an amount), with the decimals that the rates of the table need:
// a number's text keeps only its own decimals, and without them 0.0195 read as 0.
constexpr unsigned char kTariefDecimalen = 4;
// Serves only the rates that are shown. The tax itself is computed from the plain double in
// Belasting.
EVariant Tarief(double waarde) {
    EVariant tarief(waarde);
    tarief.SetSubtype(WS_GETAL);
    tarief.SetDecimals(kTariefDecimalen);
    return tarief;
}

// The amount times the rate, rounded down to whole euros; empty for an empty amount.
EVariant Belasting(const EVariant& bedrag, double tarief) {
    // Empty stays empty instead of becoming 0, so a bracket without income remains distinct from
    // one with a tax of 0. An income of 1000 at 0.0195 gives 19.5 and so 19.
    if (bedrag.IsNil()) return LeegBedrag();
    return kit::NaarBeneden(bedrag * EVariant(tarief));
}

}  // namespace

// ---- CDefinitieveAanslag ----

bool CDefinitieveAanslag::Valid() {
    // Both ends belong to the band: with bounds 45 and 14, the amounts -14 and 45 lead to no
    // assessment, while -15 and 46 do. The lower bound is stored as a positive number and negated
    // here. The test must read the amount before rounding, because AanslagVerschZQNaAfronding
    // itself asks this component whether it is valid and would otherwise call itself.
    return Memo([&] {
        if (!Base()->Valid()) return false;
        const EVariant x = static_cast<COverzichtAanslag*>(Base())->AanslagVerschZQNaTeruggaaf();
        return x <= EVariant(theValuta->NoAssessmentUpperBound()) &&
               x >= EVariant(-theValuta->NoAssessmentLowerBound());
    });
}

// Ignores a passed value. The 0 is what AanslagVerschZQNaAfronding puts in place of the real
// amount inside the band.
EVariant CDefinitieveAanslag::WaardeNul(const EVariant&, bool, bool) {
    return Valid() ? EVariant(0) : LeegBedrag();
}

// ---- COverzichtAanslag: frame ----

COverzicht* COverzichtAanslag::Overzicht() const {
    // The cast is unchecked, so this component may only be created directly under a COverzicht.
    return static_cast<COverzicht*>(Base());
}

ZQCACAangifte* COverzichtAanslag::Aangifte() const {
    return Overzicht()->Aangifte();
}

// These children must exist before a rule runs: PVBelasting adds up the three premiums, and the
// rounding and interest rules ask the band whether it applies.
void COverzichtAanslag::Create() {
    definitieveAanslag.Create(this, "definitieveAanslag", 1);
    premieAOW.Create(this, "premieAOW", 1);
    premieANW.Create(this, "premieANW", 1);
    premieAWBZ.Create(this, "premieAWBZ", 1);
}

// Reads and writes through one call: the none value only reads, and any other value is stored
// first. Without raw, an assessment that is not valid returns an empty boolean and leaves the
// stored flag untouched, even when a value is passed.
EVariant COverzichtAanslag::Done(const EVariant& value, bool raw, bool) {
    if (!raw && !Valid()) return EVariant(AD_BOOLEAN);
    if (!value.IsNone()) mDone = value;
    return mDone;
}

EVariant COverzichtAanslag::BelastbaarInkomenBox1() {
    return Overzicht()->overzichtBox1(0)->BelastbaarInkomenGeminimaliseerd();
}

// The provisional assessment and the provisional refund are two fields of the same component, but
// they enter the chain at different points. The refund is added before the no-assessment band is
// tested, the assessment is subtracted after it.
EVariant COverzichtAanslag::VoorlopigeAanslag() {
    Component* vat =
        Kind(Aangifte()->teVerrekenenBedragen.Item(0), {"teVerrekenenVAT", "teVerrekenenVATZQPV"});
    return LeesBedrag(vat, "wBedragVA");
}

EVariant COverzichtAanslag::VoorlopigeTeruggaaf() {
    Component* vat =
        Kind(Aangifte()->teVerrekenenBedragen.Item(0), {"teVerrekenenVAT", "teVerrekenenVATZQPV"});
    return LeesBedrag(vat, "wBedragVT");
}

// ---- Period of liability ----

EVariant COverzichtAanslag::BeginZQPlicht() {
    return Memo([&] { return Aangifte()->BeginBelastingplicht(); });
}

EVariant COverzichtAanslag::EindeZQPlicht() {
    return Memo([&] { return Aangifte()->EindeBelastingplicht(); });
}

EVariant COverzichtAanslag::ZQPlichtDagen() {
    return Memo([&] { return ZQCAGOM::AantalDagenPeriode(BeginZQPlicht(), EindeZQPlicht()); });
}

// ---- Brackets ----

EVariant COverzichtAanslag::ZQ2eSchijfStart() {
    if (!Valid()) return LeegBedrag();
    const EVariant geboorte = Aangifte()->GeboorteDatum();
    const int jaar = geboorte.IsNil() ? 0 : geboorte.Year();
    // An empty birth date counts as year 0 and therefore gets the longer bracket. A person born in
    // 1945 still has it, one born in 1946 has not.
    return EVariant(jaar <= kLaatsteGeboortejaarLangeSchijf2
                        ? theValuta->Bracket2EndBornBefore1946()
                        : theValuta->Bracket2End());
}

EVariant COverzichtAanslag::MaximumPremieInkomen() {
    return Memo([&] { return ZQ2eSchijfStart(); });
}

// There is no lower limit: a negative income passes through unchanged. With a ceiling of 30000, an
// income of 40000 gives 30000 and an income of 20000 stays 20000.
EVariant COverzichtAanslag::PremieInkomenGemaximaliseerd(EVariant inkomen) {
    if (!Valid() || inkomen.IsNone()) return LeegBedrag();
    if (inkomen.IsNil()) inkomen = EVariant(0);
    const EVariant maximum = MaximumPremieInkomen();
    return maximum < inkomen ? maximum : inkomen;
}

// Cuts one bracket's slice out of an income, which is the taxable box 1 income unless a value is
// passed. With bracket ends at 100, 200 and 300, an income of 250 gives 100, 100, 50 and an empty
// fourth slice. The slices add up to the income as long as the ends rise.
EVariant COverzichtAanslag::SchijfInkomen(int schijf, const EVariant& value) {
    if (!Valid()) return LeegBedrag();
    const EVariant inkomen = value.IsNone() ? BelastbaarInkomenBox1() : value;
    if (inkomen.IsNil()) return LeegBedrag();
    const EVariant eind1(theValuta->Bracket1End());
    const EVariant eind2 = ZQ2eSchijfStart();
    const EVariant eind3(theValuta->Bracket3End());
    const EVariant nul(0);
    switch (schijf) {
        case 1:
            // The first bracket gives 0 where the higher ones give empty, so an income of 0 still
            // produces a filled line. The taxable income is never below 0, so a negative amount
            // can only come from a passed value.
            if (inkomen <= nul) return nul;
            return inkomen > eind1 ? eind1 : inkomen;
        case 2:
            // An income exactly at the end of bracket 1 leaves bracket 2 empty, not 0.
            // VISAlleenSchijf1Gevuld depends on this difference.
            if (!(inkomen - eind1 > nul)) return LeegBedrag();
            return inkomen > eind2 ? eind2 - eind1 : inkomen - eind1;
        case 3:
            if (!(inkomen - eind2 > nul)) return LeegBedrag();
            return inkomen > eind3 ? eind3 - eind2 : inkomen - eind2;
        default:
            // The top bracket has no end, so everything above bracket 3 falls here.
            return inkomen > eind3 ? inkomen - eind3 : LeegBedrag();
    }
}

// Each bracket is rounded down before the subtotal is made: taxes of 10.6 and 20.7 count as 10 and
// 20, together 30, although the unrounded sum would give 31.
EVariant COverzichtAanslag::SchijfBelasting(int schijf) {
    return Belasting(SchijfInkomen(schijf, EVariant::NULLVariant), theValuta->BracketRate(schijf));
}

// The four income rules pass their argument on, so a caller can have another income split. Their
// result depends on that argument and is not held by Memo.
EVariant COverzichtAanslag::InkSchijf1(const EVariant& value, bool, bool) {
    return SchijfInkomen(1, value);
}
EVariant COverzichtAanslag::InkSchijf2(const EVariant& value, bool, bool) {
    return SchijfInkomen(2, value);
}
EVariant COverzichtAanslag::InkSchijf3(const EVariant& value, bool, bool) {
    return SchijfInkomen(3, value);
}
EVariant COverzichtAanslag::InkSchijf4(const EVariant& value, bool, bool) {
    return SchijfInkomen(4, value);
}

// The tax rules ignore a passed value and work from the person's own taxable income, so one
// remembered result per bracket is enough.
EVariant COverzichtAanslag::BelSchijf1(const EVariant&, bool, bool) {
    return Memo([&] { return SchijfBelasting(1); });
}
EVariant COverzichtAanslag::BelSchijf2(const EVariant&, bool, bool) {
    return Memo([&] { return SchijfBelasting(2); });
}
EVariant COverzichtAanslag::BelSchijf3(const EVariant&, bool, bool) {
    return Memo([&] { return SchijfBelasting(3); });
}
EVariant COverzichtAanslag::BelSchijf4(const EVariant&, bool, bool) {
    return Memo([&] { return SchijfBelasting(4); });
}

// The rates depend only on validity, so a rate is also given for a bracket that holds no income.
EVariant COverzichtAanslag::PercSchijf1(const EVariant&, bool, bool) {
    return Valid() ? Tarief(theValuta->BracketRate(1)) : LeegBedrag();
}
EVariant COverzichtAanslag::PercSchijf2(const EVariant&, bool, bool) {
    return Valid() ? Tarief(theValuta->BracketRate(2)) : LeegBedrag();
}
EVariant COverzichtAanslag::PercSchijf3(const EVariant&, bool, bool) {
    return Valid() ? Tarief(theValuta->BracketRate(3)) : LeegBedrag();
}
EVariant COverzichtAanslag::PercSchijf4(const EVariant&, bool, bool) {
    return Valid() ? Tarief(theValuta->BracketRate(4)) : LeegBedrag();
}
EVariant COverzichtAanslag::PercBox2(const EVariant&, bool, bool) {
    return Valid() ? Tarief(theValuta->Box2Rate()) : LeegBedrag();
}
EVariant COverzichtAanslag::PercBox3(const EVariant&, bool, bool) {
    return Valid() ? Tarief(theValuta->Box3Rate()) : LeegBedrag();
}

// The sum starts empty rather than at 0, because VISInkBelBox1 tests it for empty to decide
// whether there is box 1 tax to show.
EVariant COverzichtAanslag::BelBox1SubTotaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        som += BelSchijf1();
        som += BelSchijf2();
        som += BelSchijf3();
        som += BelSchijf4();
        return som;
    });
}

// Without reliefs this is just the subtotal, kept at 0 or above. The income-tax class overrides it
// to take the double-taxation reliefs off first.
EVariant COverzichtAanslag::InkBelBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(BelBox1SubTotaal());
    });
}

// A subtotal of 0 still counts as present. Only an empty one, or a box 1 section that does not
// apply, hides the line.
EVariant COverzichtAanslag::VISInkBelBox1(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Valid() && Aangifte()->box1(0)->Valid() && !BelBox1SubTotaal().IsNil());
    });
}

// ---- Premiums and the flat-rate boxes ----

EVariant COverzichtAanslag::PVBelasting(const EVariant&, bool, bool) {
    // The unrounded premiums are added before the single rounding: 10.6, 20.7 and 5.9 make 37.2
    // and so 37, where rounding each apart would give 35. VISWaarschuwingAfronding detects that
    // difference.
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        som += premieAOW(0)->PVBelastingOnafgerond();
        som += premieANW(0)->PVBelastingOnafgerond();
        som += premieAWBZ(0)->PVBelastingOnafgerond();
        return kit::NaarBeneden(som);
    });
}

EVariant COverzichtAanslag::BelNormaalTariefBox2(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return Belasting(Overzicht()->overzichtBox2(0)->BelastbaarInkomenGeminimaliseerd(),
                         theValuta->Box2Rate());
    });
}

// This is the tax before any relief for income taxed elsewhere. AanslagInkBox3 takes the reliefs
// off and keeps the result from going below 0.
EVariant COverzichtAanslag::AanslagBox3VoorEldersBelast(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return Belasting(Overzicht()->overzichtBox3(0)->BelastbaarInkomen(), theValuta->Box3Rate());
    });
}

// ---- Hooks of the income-tax class ----

EVariant COverzichtAanslag::AanslagInkBox1(const EVariant&, bool, bool) {
    return LeegBedrag();
}
EVariant COverzichtAanslag::AanslagInkBox2(const EVariant&, bool, bool) {
    return LeegBedrag();
}
EVariant COverzichtAanslag::AanslagInkBox3(const EVariant&, bool, bool) {
    return LeegBedrag();
}
EVariant COverzichtAanslag::AanslagVerschZQ(const EVariant&, bool, bool) {
    return LeegBedrag();
}
EVariant COverzichtAanslag::AanslagVerschZQNaInhoudingen(const EVariant&, bool, bool) {
    return LeegBedrag();
}
EVariant COverzichtAanslag::PremieInkomen() {
    return LeegBedrag();
}
EVariant COverzichtAanslag::InkomenVerzekerd() {
    return LeegBedrag();
}
EVariant COverzichtAanslag::InkomenVermindering() {
    return LeegBedrag();
}
EVariant COverzichtAanslag::VISWaarschuwingAfronding(const EVariant&, bool, bool) {
    return EVariant(false);
}

// ---- From the total assessment to the amount due ----

EVariant COverzichtAanslag::AanslagInkTotaal(const EVariant&, bool, bool) {
    // The three calls are virtual, so the total follows whatever the derived class computes per
    // box. The credits are not in it yet; AanslagVerschZQ subtracts them.
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        som += AanslagInkBox1();
        som += AanslagInkBox2();
        som += AanslagInkBox3();
        return som;
    });
}

// More than wage tax is gathered here: the dividend and gambling tax from the set-off section is
// added too, so AanslagVerschZQNaInhoudingen can subtract these withholdings as one amount.
EVariant COverzichtAanslag::AanslagLoonheffing(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        ZQCACAangifte* aangifte = Aangifte();
        CBox1* box1 = aangifte->box1(0);
        CBinnenland* binnenland = box1->loon(0)->binnenland(0);
        som += binnenland->loonTegenwoordig(0)->Loonheffing();
        som += binnenland->loonVroeger(0)->Loonheffing();
        som += binnenland->afkoopsommenLijfrenteHoog(0)->Loonheffing();
        som += box1->resultaatArbeid(0)->LoonhArtiest();
        som += aangifte->TeVerrekenenSectie()->HLPTeVerrekenenDividendEnKansspelbelasting();
        return som;
    });
}

// A refund already received is added back, because it no longer has to be paid out. With -500
// after withholdings and a provisional refund of 480, -20 remains.
EVariant COverzichtAanslag::AanslagVerschZQNaTeruggaaf(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return AanslagVerschZQNaInhoudingen() + VoorlopigeTeruggaaf();
    });
}

// Inside the band the amount becomes exactly 0, outside it nothing changes: 30 becomes 0, while 60
// and -20 stay as they are.
EVariant COverzichtAanslag::AanslagVerschZQNaAfronding() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        CDefinitieveAanslag* band = definitieveAanslag(0);
        return band->Valid() ? band->WaardeNul() : AanslagVerschZQNaTeruggaaf();
    });
}

// The subtraction comes after the band has been applied. With 30 after refunds and a provisional
// assessment of 200, the result is 0 - 200 = -200, so the full 200 comes back and not 170.
EVariant COverzichtAanslag::AanslagVerschZQNaVoorlAanslag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return AanslagVerschZQNaAfronding() - VoorlopigeAanslag();
    });
}

// Drops only the sign; TXTTeBetalenTerugTeOntvangen tells the direction. An amount of exactly 0
// reads there as to be paid.
EVariant COverzichtAanslag::BedragAbsoluutVerschuldigdeZQnaVA(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant bedrag = AanslagVerschZQNaVoorlAanslag();
        return bedrag < EVariant(0) ? -bedrag : bedrag;
    });
}

EVariant COverzichtAanslag::TXTTeBetalenTerugTeOntvangen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(AanslagVerschZQNaVoorlAanslag() >= EVariant(0) ? "Te betalen"
                                                                   : "Terug te krijgen");
}

// VISUitsluitendAOW is virtual, so the stricter test of the income-tax class also decides here.
EVariant COverzichtAanslag::VISHeffingsrente(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Valid() && !definitieveAanslag(0)->Valid() && !Bool(VISUitsluitendAOW()));
    });
}

// Works by elimination: the person turns 65, has exactly one filled line of income from former
// employment, and no other source may contribute. The first condition that fails ends the test,
// and only a person who passes them all and has to pay more than the band allows gets true.
EVariant COverzichtAanslag::VISUitsluitendAOW(const EVariant&, bool, bool) {
    return EVariant(Memo([&] {
        if (!Valid()) return false;
        ZQCACAangifte* aangifte = Aangifte();
        if (!Bool(aangifte->persoon(0)->Wordt65())) return false;
        CBox1* box1 = aangifte->box1(0);
        CBinnenland* binnenland = box1->loon(0)->binnenland(0);
        if (binnenland->loonVroeger(0)->AantalVolleRegels() != 1) return false;
        if (!binnenland->loonTegenwoordig(0)->Totaal().IsNil()) return false;
        if (!box1->loon(0)->buitenland(0)->Totaal().IsNil()) return false;
        if (!box1->reisAftrek(0)->Totaal().IsNil()) return false;
        Component* verdeling = aangifte->verdeling(0);
        const EVariant eigenWoning =
            LeesBedrag(Kind(verdeling, {"eigenwoning"}), "BedragRekenkundig");
        // Own-home income is allowed only when the deduction cancels it exactly: 900 against a
        // deduction of 900 passes, 900 against 899 does not. An empty amount skips the comparison.
        if (!eigenWoning.IsNil()) {
            const EVariant aftrek = Overzicht()
                                        ->overzichtBox1(0)
                                        ->overzichtAftrekGeringeEWS(0)
                                        ->BedragOverzichtAftrekGeringeEWS();
            if (!(eigenWoning - aftrek == EVariant(0))) return false;
        }
        if (!box1->perAliment(0)->Totaal().IsNil()) return false;
        if (!box1->perUitkering(0)->Totaal().IsNil()) return false;
        if (!box1->resultaatArbeid(0)->Totaal().IsNil()) return false;
        if (!box1->resultaatVermogen(0)->Totaal().IsNil()) return false;
        if (!LeesBedrag(box1->overig(0), "HulpOverigeInkomsten").IsNil()) return false;
        if (!LeesBedrag(box1->terugPGA(0), "Totaal").IsNil()) return false;
        if (!LeesBedrag(box1->inkVoorziening(0), "Totaal").IsNil()) return false;
        if (!LeesBedrag(box1->terugInk(0), "Totaal").IsNil()) return false;
        // Box 2 is tested differently from the sources above: a filled amount of 0 or less does
        // not rule the person out, only a positive one does.
        if (LeesBedrag(Kind(verdeling, {"box2"}), "Bedrag") > EVariant(0)) return false;
        const EVariant grondslag = LeesBedrag(Kind(verdeling, {"box3", "grondslagBox3"}), "Bedrag");
        if (!grondslag.IsNil() && !(grondslag == EVariant(0))) return false;
        // A provisional refund may not exceed the general credit for the months before 65. With a
        // credit of 2000 and 6 months the limit is 2000 * 6 / 12 = 1000, and a refund of exactly
        // 1000 still passes.
        const EVariant teruggaaf = VoorlopigeTeruggaaf();
        if (!teruggaaf.IsNil()) {
            const EVariant maanden = aangifte->persoon(0)->AantalMaandenJongerDan65();
            const EVariant grens = EVariant(static_cast<double>(theValuta->GeneralTaxCredit())) *
                                   maanden / EVariant(12);
            if (!(teruggaaf <= grens)) return false;
        }
        // Strictly above the upper bound, so a person who gets money back or falls inside the band
        // never counts here.
        return AanslagVerschZQNaVoorlAanslag() > EVariant(theValuta->NoAssessmentUpperBound());
    }));
}

// The income may be empty or 0, but the provisional amounts are tested for empty alone. An
// assessment that is not valid gives false, not empty.
EVariant COverzichtAanslag::GeenPremieVolksVerzekeringen() {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        const EVariant inkomen = BelastbaarInkomenBox1();
        return EVariant((inkomen.IsNil() || inkomen == EVariant(0)) &&
                        VoorlopigeAanslag().IsNil() && VoorlopigeTeruggaaf().IsNil());
    });
}

// Takes the tax due from the other person's assessment, only after the answer 'J' on the right to
// payment of the credit. A negative amount counts as 0, so the other person's surplus of credits
// does not show up here.
EVariant COverzichtAanslag::EDIAanslagVerschZQAnder(const EVariant&, bool, bool) {
    const EVariant recht = Lees(Aangifte()->korting(0), "BERRechtOpUitbetalingAHK");
    if (recht.IsNil() || !(recht == EVariant('J'))) return LeegBedrag();
    return NietNegatief(static_cast<COverzichtAanslag*>(Component::Ander())->AanslagVerschZQ());
}
