/*
 * Holds the rules for itemised foreign income and assets: which countries count, when a row is
 * empty or full, when withholding tax is asked, and when a block's total calls for a warning. The
 * chosen country drives much of it: its letters in the country table switch on a row's questions,
 * the answers and the amount decide whether the tax part is valid, and the blocks split their
 * income on that. Rows and blocks reach their surroundings by casting Base(), so each class works
 * only under the parent type it expects. Create() runs from the most derived class up to the base.
 */
#include "form/foreign/BuitenlandRegels.h"

#include <cstring>
#include <string>

#include "form/box1/Box1.h"
#include "form/box1/Loon.h"
#include "form/box1/Resultaat.h"
#include "form/foreign/DubbelBel.h"
#include "form/foreign/Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"

namespace {

// The letter that marks a row of landenTabel as offered here. The pick list and the lookup by code
// both test it, so a code outside the list is not found either.
constexpr char kRelief = 'D';

// The first offered (relief) row of the country table with the code; null when none.
const CKeuzeRegel* ReliefLand(const char* code) {
    // strcmp may not be given a null pointer, so an absent code is answered before the loop.
    if (!code) return nullptr;
    // The table ends at the row whose code is null; without that closing row the loop would run
    // past the end.
    for (const CKeuzeRegel* r = landenTabel; r->code; ++r)
        if (LandHeeftVlag(*r, kRelief) && std::strcmp(r->code, code) == 0) return r;
    return nullptr;
}

// Empty means nil, not equal to zero: the row tests below ask whether something was entered, not
// how much.
bool Leeg(const EVariant& v) {
    return v.IsNil();
}

// The cast is unchecked, so only a part created directly under a withholding-tax row may be passed
// in.
ZQCRegelBronBuitenland* RegelVan(Component* deel) {
    return static_cast<ZQCRegelBronBuitenland*>(deel->Base());
}

// A pre-filled block's total of one amount over its applying rows, read by model path (the
// pre-filled data are a section of their own); empty when the block is missing or empty.
EVariant OvixTotaal(ZQCACAangifte* aangifte, const char* blok, const char* lid) {
    EVariant totaal = kit::LeegBedrag();
    auto* b = dynamic_cast<CBlok*>(modelpad::Kind(aangifte, {"ovix", blok}));
    // The cast yields null both when nothing is found on the path and when what is found is not a
    // block; either way the total stays empty.
    if (!b) return totaal;
    for (int i = 0; i < b->AantalZichtbaar(); ++i)
        totaal += modelpad::Lees(b->regels(static_cast<unsigned short>(i)), lid);
    return totaal;
}

// A missing block counts as zero full rows, so a caller testing for more than 0 needs no separate
// check that the block exists.
int VolleOvixRegels(ZQCACAangifte* aangifte, const char* blok) {
    auto* b = dynamic_cast<CBlok*>(modelpad::Kind(aangifte, {"ovix", blok}));
    return b ? b->AantalVolleRegels() : 0;
}

}  // namespace

// ---- The country field ----

bool ZQCDubbelBelastLand::NextIsInFilter() {
    const CKeuzeRegel* r = HuidigeRegel();
    return r && LandHeeftVlag(*r, kRelief);
}

// Gives the letters of the chosen country, or an empty string when the field is invalid,
// unanswered or not on the offered list. The result is never null, which LandCodeIs relies on when
// it hands it to strchr.
const char* ZQCDubbelBelastLand::Filter() {
    if (!Valid() || !Bool(Beantwoord())) return "";
    const CKeuzeRegel* r = ReliefLand(Antwoord().Text());
    return r && r->extra ? r->extra : "";
}

bool ZQCDubbelBelastLand::LandCodeIs(char letter) {
    // strchr also finds the closing zero of a string, so without the second test the letter '\0'
    // would match every country. With the letters "SC", 'S' gives true and 'L' gives false.
    return std::strchr(Filter(), letter) != nullptr && letter != '\0';
}

// Also true while no country has been answered, because Filter() is then empty.
bool ZQCDubbelBelastLand::LandCodeIsNiet(char letter) {
    return !LandCodeIs(letter);
}

// ---- Itemised rows and blocks ----

void ZQCRegelSpecBuitenland::Create() {
    land.Create(this, "land", 1);
}

// SpecLeeg and SpecVol are not opposites: a row with an amount but no country is neither empty nor
// full.
bool ZQCRegelSpecBuitenland::SpecLeeg() {
    return Leeg(Omschrijving()) && Leeg(Bedrag()) && Leeg(land(0)->Antwoord());
}

bool ZQCRegelSpecBuitenland::SpecVol() {
    return !Leeg(Omschrijving()) && !Leeg(Bedrag()) && !Leeg(land(0)->Antwoord());
}

// An invalid row is neither empty nor full, so both tests start with Valid().
bool ZQCRegelSpecBuitenland::IsLeeg() {
    return Valid() && SpecLeeg();
}

bool ZQCRegelSpecBuitenland::IsVol() {
    return Valid() && SpecVol();
}

EVariant ZQCRegelSpecBuitenland::TXTGekozenLand(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(buitenland::LandNaamKort(land(0)->Tekst().Text(), kLandNaamMax).c_str());
}

void ZQCBlokSpecBuitenland::Create() {
    // Derived blocks make rows of their own type before calling this, so the design depends on
    // rows already made staying in place.
    MaakRegels<ZQCRegelSpecBuitenland>();
    CBlok::Create();
}

EVariant ZQCBlokSpecBuitenland::Bedrag() {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // Runs over the maximum number of rows, not only the visible ones as Optellen does.
        for (int i = 0; i < MaxAantalRegels(); ++i)
            totaal += regels(static_cast<unsigned short>(i))->Bedrag();
        return totaal;
    });
}

EVariant ZQCBlokSpecBuitenland::BelgieIngevuld() {
    return Memo([&] {
        // The visible count can be nil, which is ruled out before it is used as a loop limit.
        if (!Valid() || AantalZichtbareRegels().IsNil()) return EVariant(false);
        for (int i = 0; i < AantalZichtbaar(); ++i)
            if (regels(static_cast<unsigned short>(i))->land(0)->Antwoord() == EVariant("BEL"))
                return EVariant(true);
        return EVariant(false);
    });
}

// This general block knows no limit and does not warn; the blocks for particular incomes bring
// their own comparison.
EVariant ZQCBlokSpecBuitenland::WRNBedragNietOK(const EVariant&, bool, bool) {
    return EVariant(false);
}

bool ZQCBlokSpecBuitenlandBox1::Valid() {
    return Memo([&] {
        auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
        return box1->Valid() && Bool(box1->OverigGeselecteerd());
    });
}

EVariant ZQCBlokSpecBuitenlandBox1::WRNBedragNietOK(const EVariant&, bool, bool) {
    auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
    if (!Valid() || !box1->IetsIngevuld()) return EVariant(false);
    const EVariant maximum = box1->Sectie()->Aangifte()->box1(0)->MaxInkVerminderingPV();
    return EVariant(vrijstelling::BovenMaximum(Bedrag(), maximum));
}

// ---- Withholding tax ----

bool ZQCBronbelasting::Valid() {
    ZQCRegelBronBuitenland* regel = RegelVan(this);
    // With a zero or negative income there is no tax part, and the row can then be full without
    // any tax entered.
    return regel->Valid() && regel->Bedrag() > EVariant(0);
}

bool ZQCSportBronbelasting::Valid() {
    return Memo([&] {
        auto* regel = static_cast<ZQCRegelSportBronBuitenland*>(Base());
        if (!regel->Valid()) return false;
        ZQCHoudtBuitenlandBelastingInVraag* vraag = regel->houdtBuitenlandBelastingInVraag(0);
        // Tax applies after a yes, or when the question is not asked at all and the income is
        // positive. With an income of 1000, a country without the letter 'S' makes the question
        // invalid and the tax valid; a country with 'S' and the answer no leaves the tax out.
        return vraag->Ja() || (!vraag->Valid() && regel->Bedrag() > EVariant(0));
    });
}

bool ZQCLoonBronbelasting::Valid() {
    return Memo([&] {
        auto* regel = static_cast<ZQCRegelLoonBronBuitenland*>(Base());
        if (!regel->Valid()) return false;
        // One yes out of the two questions is enough. Unlike sport income, there is no fallback on
        // a positive amount when neither question is asked.
        return regel->pensioenOfUitkeringUitLandVraag(0)->Ja() ||
               regel->werknemerOpSchipOfVliegtuigVraag(0)->Ja();
    });
}

// Shared by the three warnings below, which differ only in the fraction they pass. The tax is
// judged against the income of its own row, not against the block total.
EVariant ZQCBronbelasting::BronbelastingTeHoog(double factor) {
    if (!Valid()) return EVariant(false);
    return EVariant(buitenland::BronbelastingTeHoog(Bedrag(), RegelVan(this)->Bedrag(), factor));
}

EVariant ZQCBronbelasting::WRNBronbelastingTeHoog(const EVariant&, bool, bool) {
    return BronbelastingTeHoog(0.5);
}

EVariant ZQCBronbelasting::WRNBronbelasting03TeHoog(const EVariant&, bool, bool) {
    return BronbelastingTeHoog(0.3);
}

EVariant ZQCBronbelasting::WRNBronbelasting025TeHoog(const EVariant&, bool, bool) {
    return BronbelastingTeHoog(0.25);
}

EVariant ZQCBronbelasting::ERRRegelOK(const EVariant&, bool, bool) {
    // The qualified call runs the version of CRegel itself, even if a row class overrides it. The
    // row's error is thus repeated at the tax part, but only while that part is valid.
    return EVariant(Valid() && Bool(RegelVan(this)->CRegel::ERRRegelOK()));
}

// ---- The questions of sport and wage rows ----

bool ZQCRegelBronBuitenland::PositiefMetVlag(char letter) {
    // Common condition of the three questions below, each with its own letter. It needs a valid
    // row, a country carrying that letter and an income above zero, so clearing the country or the
    // amount also withdraws the question.
    return Valid() && land(0)->LandCodeIs(letter) && Bedrag() > EVariant(0);
}

bool ZQCHoudtBuitenlandBelastingInVraag::Valid() {
    return Memo([&] { return RegelVan(this)->PositiefMetVlag('S'); });
}

bool ZQCPensioenOfUitkeringUitLandVraag::Valid() {
    return Memo([&] { return RegelVan(this)->PositiefMetVlag('C'); });
}

bool ZQCWerknemerOpSchipOfVliegtuigVraag::Valid() {
    return Memo([&] { return RegelVan(this)->PositiefMetVlag('L'); });
}

// ---- Rows with withholding tax ----

void ZQCRegelBronBuitenland::Create() {
    // Sport and wage rows have by now created this part with their own class. That earlier part
    // must remain, since its Valid() decides when tax is asked.
    bronbelasting.Create(this, "bronbelasting", 1);
    ZQCRegelSpecBuitenland::Create();
}

void ZQCRegelSportBronBuitenland::Create() {
    // Must come before the base Create(), which creates a part of the same name with the general
    // class.
    bronbelasting.Create<ZQCSportBronbelasting>(this, "bronbelasting", 1);
    houdtBuitenlandBelastingInVraag.Create(this, "houdtBuitenlandBelastingInVraag", 1);
    ZQCRegelBronBuitenland::Create();
}

void ZQCRegelLoonBronBuitenland::Create() {
    bronbelasting.Create<ZQCLoonBronbelasting>(this, "bronbelasting", 1);
    pensioenOfUitkeringUitLandVraag.Create(this, "pensioenOfUitkeringUitLandVraag", 1);
    werknemerOpSchipOfVliegtuigVraag.Create(this, "werknemerOpSchipOfVliegtuigVraag", 1);
    ZQCRegelBronBuitenland::Create();
}

bool ZQCRegelBronBuitenland::IsLeeg() {
    if (!Valid() || !SpecLeeg()) return false;
    ZQCBronbelasting* deel = bronbelasting(0);
    // Tax counts only while its part is valid, so a tax amount left under an invalid part does not
    // stop the row from being empty.
    return !deel->Valid() || Leeg(deel->Bedrag());
}

bool ZQCRegelBronBuitenland::IsVol() {
    if (!Valid() || !SpecVol()) return false;
    ZQCBronbelasting* deel = bronbelasting(0);
    // A valid tax part must be filled in too: description, country and an income of 1000 without
    // tax is not yet full, and with a tax of 150 it is.
    return !deel->Valid() || !Leeg(deel->Bedrag());
}

void ZQCRegelBronBuitenland::evtAfterSetValue(MemberFn member) {
    ZQCRegelSpecBuitenland::evtAfterSetValue(member);
    // Only a change of the income matters here. The tax is written back through its own part, not
    // through this row's amount, so this step does not trigger itself.
    if (!Valid() || !Bedrag_CMP(member)) return;
    ZQCBronbelasting* deel = bronbelasting(0);
    // The tax is copied first because the next write empties it. Writing it empty and then back
    // sends the unchanged tax through its setter again, now against the new income.
    const EVariant bron = deel->Bedrag();
    if (Leeg(bron)) return;
    deel->Bedrag(kit::LeegBedrag(), true, false);
    deel->Bedrag(bron, true, false);
}

// ---- Blocks with withholding tax ----

void ZQCBlokBronBuitenland::Create() {
    MaakRegels<ZQCRegelBronBuitenland>();
    ZQCBlokSpecBuitenland::Create();
}

void ZQCBlokSportBronBuitenland::Create() {
    // The most specific row type is made first; the base calls that follow each ask for a more
    // general type.
    MaakRegels<ZQCRegelSportBronBuitenland>();
    ZQCBlokBronBuitenland::Create();
}

void ZQCBlokLoonBronBuitenland::Create() {
    MaakRegels<ZQCRegelLoonBronBuitenland>();
    ZQCBlokBronBuitenland::Create();
}

// By default the block follows its parent; the derived blocks also require that their kind of
// income is ticked.
bool ZQCBlokBronBuitenland::Valid() {
    return Base()->Valid();
}

// Adds one of three sums over the visible rows. Each row's income falls in exactly one of the two
// income sums, depending on whether its tax part is valid. Take a row of 1000 with a valid tax of
// 150 and a row of 400 without a tax part or tax: kBron gives 150, kVerrekenbaar 1000 and
// kVrijgesteld 400.
EVariant ZQCBlokBronBuitenland::Optellen(Som som) {
    EVariant totaal = kit::LeegBedrag();
    if (!Valid() || AantalZichtbareRegels().IsNil()) return totaal;
    for (int i = 0; i < AantalZichtbaar(); ++i) {
        ZQCRegelBronBuitenland* regel = regels(static_cast<unsigned short>(i));
        ZQCBronbelasting* deel = regel->bronbelasting(0);
        switch (som) {
            case Som::kBron:
                totaal += deel->Bedrag();
                break;
            case Som::kVerrekenbaar:
                if (deel->Valid()) totaal += regel->Bedrag();
                break;
            case Som::kVrijgesteld:
                if (!deel->Valid()) totaal += regel->Bedrag();
                break;
        }
    }
    return totaal;
}

EVariant ZQCBlokBronBuitenland::Bronbelasting() {
    return Memo([&] { return Optellen(Som::kBron); });
}

EVariant ZQCBlokBronBuitenland::SomVerrekenbareInkomsten() {
    return Memo([&] { return Optellen(Som::kVerrekenbaar); });
}

EVariant ZQCBlokBronBuitenland::SomVrijstellingsInkomsten() {
    return Memo([&] { return Optellen(Som::kVrijgesteld); });
}

// One visible row with a valid tax part is enough to answer true for the whole block.
EVariant ZQCBlokBronBuitenland::VISBronbelasting(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || AantalZichtbareRegels().IsNil()) return EVariant(false);
        for (int i = 0; i < AantalZichtbaar(); ++i)
            if (regels(static_cast<unsigned short>(i))->bronbelasting(0)->Valid())
                return EVariant(true);
        return EVariant(false);
    });
}

ZQCACAangifte* ZQCBlokBronBuitenland::Aangifte() {
    // Holds only for blocks whose parent is a ZQCDubbelBelBox1. The box 3 block below has another
    // parent type, so code shared with it must not call this.
    return static_cast<ZQCDubbelBelBox1*>(Base())->Sectie()->Aangifte();
}

// Common part of the dividend and sport warnings; the caller supplies the income to compare with.
// It stays silent when the parent's WRNGeenVrijstVerm already applies, when nothing is entered, or
// when the maximum reduction is empty.
bool ZQCBlokBronBuitenland::BedragBovenVergelijking(ZQCDubbelBelBox1* box1,
                                                    const EVariant& vergelijking) {
    if (!Valid() || Bool(box1->WRNGeenVrijstVerm())) return false;
    const EVariant totaal = Bedrag();
    if (Leeg(totaal) || Leeg(Aangifte()->box1(0)->MaxInkVerminderingPV())) return false;
    return buitenland::BovenVergelijking(totaal, vergelijking);
}

bool ZQCBlokBronBuitenlandBox1::Valid() {
    return Memo([&] {
        auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
        return box1->Valid() && Bool(box1->DividendGeselecteerd());
    });
}

EVariant ZQCBlokBronBuitenlandBox1::WRNBedragNietOK(const EVariant&, bool, bool) {
    CBox1* box1 = Aangifte()->box1(0);
    // The foreign amounts are held against the results from assets and from work together, as
    // entered in box 1.
    EVariant vergelijking = box1->resultaatVermogen(0)->Totaal();
    vergelijking += box1->resultaatArbeid(0)->Totaal();
    return EVariant(BedragBovenVergelijking(static_cast<ZQCDubbelBelBox1*>(Base()), vergelijking));
}

bool ZQCBlokBronBuitenlandBox3::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<ZQCDubbelBelBox3*>(Base());
        return box3->Valid() && Bool(box3->AandelenGeselecteerd());
    });
}

bool ZQCBlokSportBronBuitenland::Valid() {
    return Memo([&] {
        auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
        return box1->Valid() && Bool(box1->SportGeselecteerd());
    });
}

EVariant ZQCBlokSportBronBuitenland::WRNBedragNietOK(const EVariant&, bool, bool) {
    CBox1* box1 = Aangifte()->box1(0);
    // Sport income may have been entered as domestic wages, foreign wages or a result from work,
    // so all three totals form the comparison.
    EVariant vergelijking = box1->loon(0)->binnenland(0)->loonTegenwoordig(0)->Totaal();
    vergelijking += box1->loon(0)->buitenland(0)->loonTegenwoordig(0)->Totaal();
    vergelijking += box1->resultaatArbeid(0)->Totaal();
    return EVariant(BedragBovenVergelijking(static_cast<ZQCDubbelBelBox1*>(Base()), vergelijking));
}

// ---- Foreign wages and pensions ----

bool ZQCBlokLoonBronBuitenland::Valid() {
    return Memo([&] {
        auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
        return box1->Valid() && Bool(box1->loonCheck(0)->Geselecteerd());
    });
}

// Returns the code unchanged when it is on the offered list, and otherwise an empty text, so the
// result can be written straight back as the answer.
EVariant ZQCBlokLoonBronBuitenland::CheckLandLijst(const EVariant& code) {
    if (code.IsNil()) return EVariant(AD_STRING);
    const CKeuzeRegel* r = ReliefLand(code.Text());
    return r ? code : EVariant(AD_STRING);
}

// Cleans up pre-filled countries: a visible row whose code is not offered gets an empty answer.
// The result is true in every case, also after codes were cleared, so it says nothing about what
// was found.
EVariant ZQCBlokLoonBronBuitenland::CheckOvixLanden(const EVariant&, bool, bool) {
    if (!Valid() || !Bool(Vooringevuld())) return EVariant(true);
    for (int i = 0; i < AantalZichtbaar(); ++i) {
        ZQCDubbelBelastLand* land = regels(static_cast<unsigned short>(i))->land(0);
        land->Antwoord(CheckLandLijst(land->Antwoord(EVariant::NULLVariant, true)), true, false);
    }
    // Clearing the mark makes this a one-time step: the next call stops at the first test and
    // leaves countries chosen since then alone.
    Vooringevuld(EVariant(false), true, false);
    return EVariant(true);
}

EVariant ZQCBlokLoonBronBuitenland::WRNBedragNietOK(const EVariant&, bool, bool) {
    auto* box1 = static_cast<ZQCDubbelBelBox1*>(Base());
    if (!Valid() || Bool(box1->WRNGeenVrijstVerm())) return EVariant(false);
    const EVariant totaal = Bedrag();
    if (Leeg(totaal)) return EVariant(false);
    ZQCACAangifte* aangifte = Aangifte();
    // The total must first exceed all foreign wages of box 1; only then do the pre-filled data
    // matter.
    if (!buitenland::BovenVergelijking(totaal, aangifte->box1(0)->loon(0)->buitenland(0)->Totaal()))
        return EVariant(false);
    // The excess is accepted when the pre-filled data show it too: both blocks have full rows and
    // the total of "eldersBelast" exceeds that of "buitlndPensioen". Requiring full rows on both
    // sides prevents a comparison with a block that is missing or not filled in.
    if (VolleOvixRegels(aangifte, "buitlndPensioen") > 0 &&
        VolleOvixRegels(aangifte, "eldersBelast") > 0 &&
        buitenland::BovenVergelijking(OvixTotaal(aangifte, "eldersBelast", "wBedrag"),
                                      OvixTotaal(aangifte, "buitlndPensioen", "wLoon")))
        return EVariant(false);
    // Without a maximum reduction there is no warning, even though the amount is too high by the
    // tests above.
    return EVariant(!Leeg(aangifte->box1(0)->MaxInkVerminderingPV()));
}

// ---- Foreign assets of box 3 ----

void ZQCRegelBuitenland::Create() {
    land.Create(this, "land", 1);
}

EVariant ZQCRegelBuitenland::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return buitenland::NettoBezit(Bezittingen(), Schulden());
    });
}

bool ZQCRegelBuitenland::IsLeeg() {
    return Valid() && Leeg(Omschrijving()) && Leeg(land(0)->Antwoord()) && Leeg(Bezittingen()) &&
           Leeg(Schulden());
}

bool ZQCRegelBuitenland::IsVol() {
    // One of the two amounts is enough, so a possession without debt makes a full row; description
    // and country remain required.
    return Valid() && !Leeg(Omschrijving()) && !Leeg(land(0)->Antwoord()) &&
           (!Leeg(Bezittingen()) || !Leeg(Schulden()));
}

void ZQCBlokBuitenland::Create() {
    MaakRegels<ZQCRegelBuitenland>();
    CBlok::Create();
}

bool ZQCBlokBuitenland::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<ZQCDubbelBelBox3*>(Base());
        return box3->Valid() && Bool(box3->OnroerendGeselecteerd());
    });
}

EVariant ZQCBlokBuitenland::Totaal() {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid() || AantalZichtbareRegels().IsNil()) return totaal;
        // Only visible rows count, and each contributes its net value, so the debts are already
        // taken into account.
        for (int i = 0; i < AantalZichtbaar(); ++i)
            totaal += regels(static_cast<unsigned short>(i))->Totaal();
        return totaal;
    });
}

// Tells whether a visible row meets the test, stopping at the first that does. An invalid block or
// a nil row count gives false, so the three rules below need no checks of their own.
template <class Test>
bool ZQCBlokBuitenland::EenRegel(Test test) {
    if (!Valid() || AantalZichtbareRegels().IsNil()) return false;
    for (int i = 0; i < AantalZichtbaar(); ++i)
        if (test(regels(static_cast<unsigned short>(i)))) return true;
    return false;
}

// Catches a row that has a description and a country but neither amount; such a row is neither
// empty nor full.
EVariant ZQCBlokBuitenland::ERRGeenBedragIngevuld(const EVariant&, bool, bool) {
    return EVariant(EenRegel([](ZQCRegelBuitenland* r) {
        return !Leeg(r->Omschrijving()) && !Leeg(r->land(0)->Antwoord()) &&
               Leeg(r->Bezittingen()) && Leeg(r->Schulden());
    }));
}

// Does not look at description or country. Assets of 50000 with nil debts trigger this rule, the
// reverse triggers the next one, and a row with both amounts or neither triggers neither.
EVariant ZQCBlokBuitenland::WRNGeenSchuldenIngevuld(const EVariant&, bool, bool) {
    return EVariant(EenRegel(
        [](ZQCRegelBuitenland* r) { return !Leeg(r->Bezittingen()) && Leeg(r->Schulden()); }));
}

EVariant ZQCBlokBuitenland::WRNGeenBezittingenIngevuld(const EVariant&, bool, bool) {
    return EVariant(EenRegel(
        [](ZQCRegelBuitenland* r) { return Leeg(r->Bezittingen()) && !Leeg(r->Schulden()); }));
}
