// The box overviews of the assessment overview: the box 1 income from work and home with the losses
// of earlier years, the box 2 and box 3 taxable income, and the set-off of the personal deductions
// against box 1, then box 3, then box 2.

#include "form/box1/Box1.h"
#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/return/ZQCGOM.h"

using overzicht::Geldt;
using overzicht::Kind;
using overzicht::Kleinste;
using overzicht::LeegBedrag;
using overzicht::Lees;
using overzicht::LeesBedrag;
using overzicht::NietNegatief;

namespace {

// The nine personal deductions: the child of the shared "aftrek" (undivided "Totaal") and of the
// person's "verdeling" (divided "Bedrag"), which have the same name.
constexpr const char* kAftrekposten[] = {
    "levensOnderhoud",  "weekendBezoek", "specZorgKosten", "scholing",   "giften",
    "monumentenPanden", "alimentatie",   "durfKapitaal",   "restantPGA",
};

// The person's losses of earlier years asked to be set off, of box 1 or box 2; empty while the
// losses item does not apply.
EVariant TeVerrekenenVerliezen(ZQCACAangifte* aangifte, CTeVerrekenenSectie::Verlies soort) {
    return aangifte->TeVerrekenenSectie()->TeVerrekenenVerlies(soort);
}

}  // namespace

// ---- COverzichtPGA ----

COverzicht* COverzichtPGA::Overzicht() const {
    // The cast is unchecked, so this component must sit directly under a COverzicht.
    return static_cast<COverzicht*>(Base());
}

ZQCACAangifte* COverzichtPGA::Aangifte() const {
    return Overzicht()->Aangifte();
}

// Adds up the nine deductions of kAftrekposten. Whether the division applies is decided once for
// the whole list, so divided and undivided amounts are not mixed: with an applying division, an
// item missing there counts as empty and does not fall back to its undivided total.
EVariant COverzichtPGA::PersoonsgebondenAftrek(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = LeegBedrag();
        if (!Valid()) return totaal;
        ZQCACAangifte* aangifte = Aangifte();
        Component* verdeling = aangifte->verdeling(0);
        const bool verdeeld = Geldt(verdeling);
        for (const char* item : kAftrekposten) {
            totaal += verdeeld ? LeesBedrag(Kind(verdeling, {item}), "Bedrag")
                               : LeesBedrag(Kind(aangifte->aftrek(0), {item}), "Totaal");
        }
        return totaal;
    });
}

// Gathers the five inputs of the set-off and works out the four parts together. PGABox1, PGABox3,
// PGABox2 and RestantVerrekening each take one field of the same calculation, so a change to an
// input here shifts all four. The incomes passed in are those before the deduction:
// BelastbaarInkomen of each box asks for its part here, so passing that result in would make the
// rules call each other in a circle.
overzicht::Verrekening COverzichtPGA::Verreken() {
    ZQCACAangifte* aangifte = Aangifte();
    COverzicht* overzicht = Overzicht();
    return overzicht::VerrekenPersoonsgebondenAftrek(
        PersoonsgebondenAftrek(), overzicht->overzichtBox1(0)->InkomstenUitWerkEnWoning(),
        overzicht->overzichtBox3(0)->PercVanGrondslag(),
        Bool(Lees(aangifte->Box2Sectie(), "VISWelAanmerkelijkBelang")),
        LeesBedrag(Kind(aangifte->verdeling(0), {"box2"}), "Bedrag"));
}

EVariant COverzichtPGA::PGABox1(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Verreken().box1 : LeegBedrag(); });
}

EVariant COverzichtPGA::PGABox3(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Verreken().box3 : LeegBedrag(); });
}

EVariant COverzichtPGA::PGABox2(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Verreken().box2 : LeegBedrag(); });
}

EVariant COverzichtPGA::RestantVerrekening(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Verreken().restant : LeegBedrag(); });
}

// True while the item has an undivided total but the person's own divided item does not apply.
// Unlike PersoonsgebondenAftrek, this looks at the division per item and not as a whole.
bool COverzichtPGA::ToonOngedeeld(const char* item) {
    ZQCACAangifte* aangifte = Aangifte();
    return Valid() && !Geldt(Kind(aangifte->verdeling(0), {item})) &&
           !LeesBedrag(Kind(aangifte->aftrek(0), {item}), "Totaal").IsNil();
}

// This rule and the eight after it differ only in the child name passed to ToonOngedeeld. The name
// must be spelled as in kAftrekposten, since a name without a child reads as empty and gives
// false.
EVariant COverzichtPGA::VISAliment(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("alimentatie")); });
}
EVariant COverzichtPGA::VISLevendh(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("levensOnderhoud")); });
}
EVariant COverzichtPGA::VISSpecZorgKstn(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("specZorgKosten")); });
}
EVariant COverzichtPGA::VISBezoekgk(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("weekendBezoek")); });
}
EVariant COverzichtPGA::VISScholing(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("scholing")); });
}
EVariant COverzichtPGA::VISGiften(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("giften")); });
}
EVariant COverzichtPGA::VISMonupand(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("monumentenPanden")); });
}
EVariant COverzichtPGA::VISDurfkap(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("durfKapitaal")); });
}
EVariant COverzichtPGA::VISRespga(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(ToonOngedeeld("restantPGA")); });
}

// The total of the base rule without the care costs. They are read from the same side, divided or
// undivided, as the base rule read them, so exactly the amount that was added comes off again:
// 1200 with 500 of care costs gives 700.
EVariant CTSZOverzichtPGA::PersoonsgebondenAftrek(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        ZQCACAangifte* aangifte = Aangifte();
        Component* verdeling = aangifte->verdeling(0);
        const EVariant zorgkosten =
            Geldt(verdeling) ? LeesBedrag(Kind(verdeling, {"specZorgKosten"}), "Bedrag")
                             : LeesBedrag(Kind(aangifte->aftrek(0), {"specZorgKosten"}), "Totaal");
        // The qualified call is needed, as an unqualified one would come back to this method.
        return COverzichtPGA::PersoonsgebondenAftrek() - zorgkosten;
    });
}

// ---- COverzichtBox1 ----

COverzicht* COverzichtBox1::Overzicht() const {
    return static_cast<COverzicht*>(Base());
}

ZQCACAangifte* COverzichtBox1::Aangifte() const {
    return Overzicht()->Aangifte();
}

// Makes the one child that InkomstenUitWerkEnWoning reads at index 0. It gets this component as
// its parent, which AangifteVanAftrekGeringeEWS relies on when it climbs two levels to the
// overview.
void COverzichtBox1::Create() {
    overzichtAftrekGeringeEWS.Create(this, "overzichtAftrekGeringeEWS", 1);
}

// Adds the income parts of box 1 without the home, before any deduction or loss. Domestic present
// wages come in as two separate amounts, the foreign ones as a single total.
EVariant COverzichtBox1::SubInkomstenUitArbeid(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant som = LeegBedrag();
        if (!Valid()) return som;
        CBox1* box1 = Aangifte()->box1(0);
        CBinnenland* binnenland = box1->loon(0)->binnenland(0);
        CBuitenland* buitenland = box1->loon(0)->buitenland(0);
        som += binnenland->loonTegenwoordig(0)->Loon();
        som += binnenland->loonTegenwoordig(0)->AndereInkomsten();
        som += binnenland->UitkeringenLoonVroeger();
        som += binnenland->afkoopsommenLijfrenteHoog(0)->Afkoopsom();
        som += buitenland->loonTegenwoordig(0)->Totaal();
        som += buitenland->loonVroeger(0)->Totaal();
        som += box1->perUitkering(0)->Totaal();
        som += box1->perAliment(0)->Totaal();
        som += box1->resultaatArbeid(0)->Totaal();
        som += box1->resultaatVermogen(0)->Totaal();
        // These three are read by member name, so one that does not exist counts as an empty
        // amount and leaves the sum usable.
        som += LeesBedrag(box1->overig(0), "HulpOverigeInkomsten");
        som += LeesBedrag(box1->terugInk(0), "Totaal");
        som += LeesBedrag(box1->terugPGA(0), "Totaal");
        return som;
    });
}

// The home comes from the person's division, not from the box 1 section, and may lower the sum:
// 30000 from work and -5000 from the home gives 25000.
EVariant COverzichtBox1::SubInkomstenUitWerkEnWoning(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return SubInkomstenUitArbeid() +
               LeesBedrag(Kind(Aangifte()->verdeling(0), {"eigenwoning"}), "BedragRekenkundig");
    });
}

// The income against which the personal deductions and then the losses are set off. Three
// deductions come off first: 25000 less 0, 500 and 1000 leaves 23500. There is no floor, so the
// result can be negative, and later rules must allow for that.
EVariant COverzichtBox1::InkomstenUitWerkEnWoning(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        CBox1* box1 = Aangifte()->box1(0);
        return SubInkomstenUitWerkEnWoning() -
               overzichtAftrekGeringeEWS(0)->BedragOverzichtAftrekGeringeEWS() -
               box1->reisAftrek(0)->Totaal() - LeesBedrag(box1->inkVoorziening(0), "Totaal");
    });
}

// The room for losses is what the personal deductions leave, so those go before the losses. It is
// negative when the income is, which Verliezen catches.
EVariant COverzichtBox1::MaxVerliezen() {
    return Memo(
        [&] { return InkomstenUitWerkEnWoning() - Overzicht()->overzichtPGA(0)->PGABox1(); });
}

// The losses asked for, held between 0 and the room. Income 10000 with 4000 of personal deductions
// leaves 6000, so losses of 8000 count for 6000. With an empty income the result is empty and not
// 0.
EVariant COverzichtBox1::Verliezen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || InkomstenUitWerkEnWoning().IsNil()) return LeegBedrag();
        EVariant verliezen = TeVerrekenenVerliezen(Aangifte(), CTeVerrekenenSectie::Verlies::kBox1);
        const EVariant ruimte = MaxVerliezen();
        if (verliezen > ruimte) verliezen = ruimte;
        // The floor must come after the cap: an income of -2000 gives a room of -2000, and the cap
        // alone would turn the losses into a negative amount that raises the taxable income.
        if (verliezen < EVariant(0)) verliezen = EVariant(0);
        return verliezen;
    });
}

// Both subtracted parts are capped by the income, so together they bring a positive income down to
// 0 at the lowest. A negative income stays negative here; BelastbaarInkomenGeminimaliseerd gives
// the floored amount.
EVariant COverzichtBox1::BelastbaarInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return InkomstenUitWerkEnWoning() - Overzicht()->overzichtPGA(0)->PGABox1() - Verliezen();
    });
}

EVariant COverzichtBox1::BelastbaarInkomenGeminimaliseerd() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(BelastbaarInkomen());
    });
}

EVariant COverzichtBox1::BedragEigenWoning(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant COverzichtBox1::TXTInkomsten(const EVariant&, bool, bool) {
    return EVariant("Inkomsten");
}

// ---- COverzichtAftrekGeringeEWS ----

namespace {

// Climbs from the component over the box 1 overview to the COverzicht. Both casts and levels are
// fixed, so it works only for a child placed directly under the box 1 overview.
ZQCACAangifte* AangifteVanAftrekGeringeEWS(Component* c) {
    return static_cast<COverzicht*>(c->Base()->Base())->Aangifte();
}

Component* AftrekGeringeEWS(ZQCACAangifte* aangifte) {
    return Kind(aangifte->box1(0), {"eigenwoningen", "aftrekGeringeEWS"});
}

EVariant AftrekbaarVerdeel(ZQCACAangifte* aangifte) {
    return LeesBedrag(Kind(aangifte->verdeling(0), {"eigenwoning"}), "AftrekbaarVerdeel");
}

}  // namespace

// Applies while the box 1 overview and the deduction itself apply. If the division applies too,
// its divided amount must be filled; an empty one makes this item drop out instead of showing the
// undivided total.
bool COverzichtAftrekGeringeEWS::Valid() {
    return Memo([&] {
        ZQCACAangifte* aangifte = AangifteVanAftrekGeringeEWS(this);
        return Base()->Valid() && Geldt(AftrekGeringeEWS(aangifte)) &&
               (!Geldt(aangifte->verdeling(0)) || !AftrekbaarVerdeel(aangifte).IsNil());
    });
}

// The divided amount goes first. Because of Valid, the undivided total is reached only while the
// division does not apply.
EVariant COverzichtAftrekGeringeEWS::BedragOverzichtAftrekGeringeEWS(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        ZQCACAangifte* aangifte = AangifteVanAftrekGeringeEWS(this);
        const EVariant verdeeld = AftrekbaarVerdeel(aangifte);
        if (!verdeeld.IsNil()) return verdeeld;
        return LeesBedrag(AftrekGeringeEWS(aangifte), "Totaal");
    });
}

// ---- ZQCOverzichtBox1 ----

void ZQCOverzichtBox1::InitData() {
    COverzichtBox1::InitData();
    // Off at the start, so InkomstenUitWerkEnWoning equals the base rule until the flag is set.
    bMetVrijgesteldInkomen = false;
}

EVariant ZQCOverzichtBox1::VrijgesteldInkomenAmbtenaren() {
    return LeesBedrag(Kind(Aangifte()->box1(0), {"vrijfunc"}), "Totaal");
}

// With a base of 40000 and 10000 exempt this gives 40000, or 50000 once bMetVrijgesteldInkomen is
// set.
EVariant ZQCOverzichtBox1::InkomstenUitWerkEnWoning(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant basis = COverzichtBox1::InkomstenUitWerkEnWoning();
        return bMetVrijgesteldInkomen ? basis + VrijgesteldInkomenAmbtenaren() : basis;
    });
}

// Includes the exempt income whatever the flag says. It starts from the base class rule on
// purpose: the rule of this class may already hold the exempt income, which would then count
// twice.
EVariant ZQCOverzichtBox1::InkomstenUitWerkEnWoningVrijFunc() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return COverzichtBox1::InkomstenUitWerkEnWoning() + VrijgesteldInkomenAmbtenaren();
    });
}

// ---- COverzichtBox2 ----

ZQCACAangifte* COverzichtBox2::Aangifte() const {
    return static_cast<COverzicht*>(Base())->Aangifte();
}

EVariant COverzichtBox2::PGABox2() {
    return static_cast<COverzicht*>(Base())->overzichtPGA(0)->PGABox2();
}

// The box 2 losses that can really be set off: the lower of the losses and the share left after
// the personal deductions. A share of 9000 less 1000 leaves 8000, so losses of 10000 count for
// 8000. No losses on file gives empty; no room gives 0.
EVariant COverzichtBox2::MaxVerlies(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant verliezen =
            TeVerrekenenVerliezen(Aangifte(), CTeVerrekenenSectie::Verlies::kBox2);
        if (verliezen.IsNil()) return LeegBedrag();
        EVariant resultaat(0);
        if (verliezen > EVariant(0)) {
            const EVariant ruimte =
                LeesBedrag(Kind(Aangifte()->verdeling(0), {"box2"}), "Bedrag") - PGABox2();
            // Only a positive room counts, so a negative share does not produce a negative loss.
            if (ruimte > EVariant(0)) resultaat = Kleinste(verliezen, ruimte);
        }
        return resultaat;
    });
}

// Uses the same share and PGABox2 as MaxVerlies, which keeps the cap there in step with this
// subtraction. Only a negative share can make the result negative.
EVariant COverzichtBox2::BelastbaarInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return LeesBedrag(Kind(Aangifte()->verdeling(0), {"box2"}), "Bedrag") - PGABox2() -
               MaxVerlies();
    });
}

EVariant COverzichtBox2::BelastbaarInkomenGeminimaliseerd(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return NietNegatief(BelastbaarInkomen());
    });
}

EVariant COverzichtBox2::VoordeelUitAanmerkelijkBelang(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant COverzichtBox2::VrijgesteldInkomen(const EVariant&, bool, bool) {
    return EVariant(0);
}

// ---- COverzichtBox3 ----

ZQCACAangifte* COverzichtBox3::Aangifte() const {
    return static_cast<COverzicht*>(Base())->Aangifte();
}

// Read from the undivided box 3 section. The rules below use it mainly as a test: while it is
// empty, they give an empty amount.
EVariant COverzichtBox3::TotaalVermogen() {
    return LeesBedrag(Aangifte()->Box3Sectie(), "TotaalVermogen");
}

// The deemed yield as the person's division has worked it out; no percentage is applied here.
// Verreken uses this same value as the cap for the box 3 part.
EVariant COverzichtBox3::PercVanGrondslag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return Aangifte()->verdeling(0)->box3(0)->grondslagBox3(0)->Voordeel();
    });
}

// PGABox3 is at most the yield, so a yield of 1200 with 2000 still to set off ends at 0 and the
// other 800 moves on to box 2 or the remainder.
EVariant COverzichtBox3::BelastbaarInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return PercVanGrondslag() - static_cast<COverzicht*>(Base())->overzichtPGA(0)->PGABox3();
    });
}

// Looks at the undivided base amount, so the person's own share being empty does not hide box 3.
EVariant COverzichtBox3::VISBox3(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(
            Valid() &&
            !LeesBedrag(Aangifte()->Box3Sectie(), "GrondslagVoordeelSparenBeleggen").IsNil());
    });
}

EVariant COverzichtBox3::VISUwHetDeel(const EVariant&, bool, bool) {
    return EVariant(Geldt(Kind(Aangifte()->verdeling(0), {"box3"})));
}

EVariant COverzichtBox3::EDIheffingvrijVermogen(const EVariant&, bool, bool) {
    if (!Valid() || TotaalVermogen().IsNil()) return LeegBedrag();
    return LeesBedrag(Kind(Aangifte()->Box3Sectie(), {"heffingvrijVermogen"}), "Bedrag");
}

// Takes the person's part of the base while the division of box 3 applies, and otherwise the
// undivided base.
EVariant COverzichtBox3::BERTussensaldoRendementsgrondslagOuderentoeslag(const EVariant&, bool,
                                                                         bool) {
    if (TotaalVermogen().IsNil()) return LeegBedrag();
    Component* verdeeld = Kind(Aangifte()->verdeling(0), {"box3"});
    if (Geldt(verdeeld)) return LeesBedrag(Kind(verdeeld, {"grondslagBox3"}), "Bedrag");
    return LeesBedrag(Aangifte()->Box3Sectie(), "GrondslagVoordeelSparenBeleggen");
}

// The section holds a separate allowance for each of the two persons; whose return this is decides
// which child is read.
EVariant COverzichtBox3::BEROuderentoeslag(const EVariant&, bool, bool) {
    if (TotaalVermogen().IsNil()) return LeegBedrag();
    const char* toeslag =
        Bool(Aangifte()->IsAangever()) ? "ouderenToeslagAangever" : "ouderenToeslagPartner";
    return LeesBedrag(Kind(Aangifte()->Box3Sectie(), {toeslag}), "Bedrag");
}
