// Placing the real-estate wizard's outcomes in the own home: clearing what an earlier placing
// wrote, the dispatcher of the five placing steps, the main residences and the special
// own-home situations.
//
// The targets lie in sections above this library (own home, box 1, box 3): they are reached by
// model path and written by member name through their accessors, raw and without notification
// (so each write sits in the undo log of the screen's transaction). A row is written only below
// its list's maximum: the index is checked here, never left to the row array, which would hand
// out its last row.

#include "form/wizards/OnrZakenPlaatsen.h"

#include <algorithm>
#include <string>

#include "form/prefill/Overnemen.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/wizards/OnrZakenWizard.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"

namespace onrzaken::plaatsen {

// Callers use the null result as their end-of-list test. Valid indexes run from 0 to the maximum
// minus 1, so with a maximum of 3, k = 3 gives null.
Component* Rij(CBlok* blok, int k) {
    if (!blok || k < 0 || k >= blok->MaxAantalRegels()) return nullptr;
    return blok->regels(static_cast<unsigned short>(k));
}

// The caller feeds the returned index back in for the next property, so the rows of successive
// properties follow each other without gaps.
int PlaatsHoofdverblijf(CBlok* hoofd, Component* eigenWoningen, ZQCBoxBepRegelOnroerendeZaken* pand,
                        int k) {
    ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
    // Taken separately, the property's situation rows 0 and 1 each give a row; otherwise one row
    // spans the whole main-residence period.
    const bool apart = s->HulpSituatiesAfzonderlijkOvernemen();
    for (int j = 0; j < (apart ? 2 : 1); ++j) {
        Component* rij = Rij(hoofd, k);
        // With no room left k stays as it is, so a later property runs into the same full list and
        // writes nothing either.
        if (!rij) {
            modelpad::Zet(eigenWoningen, "bMeldingGeenOVIX", EVariant(true));
            break;
        }
        modelpad::Zet(rij, "bVooringevuld", EVariant(true));
        modelpad::Zet(rij, "sAdres", pand->WozAdres());
        modelpad::Zet(rij, "sWozObjectNummer", pand->WozObjectNummer());
        modelpad::Zet(rij, "sAdresOvix", pand->WozAdres());
        ZQCBoxBepRegelOZSituatie* sit = s->regels(static_cast<unsigned short>(j));
        // A separate row takes the dates of its own situation. With 1 January to 31 March and 1
        // July to 31 December, the first row ends on 31 March and the second begins on 1 July.
        modelpad::Zet(rij, "dmVan",
                      apart ? sit->BERBeginDagMnd() : s->BeginPeriode(eBewoning::kHoofdverblijf));
        modelpad::Zet(rij, "dmTot",
                      apart ? sit->BEREindDagMnd() : s->EindPeriode(eBewoning::kHoofdverblijf));
        // The call on the next line fills this string, so the object number can only be written
        // after the WOZ value.
        std::string aanhorigheid;
        modelpad::Zet(rij, "wWoz", s->HulpWozWaardeIncluisEvtAanhorigheden(aanhorigheid));
        modelpad::Zet(rij, "sWozObjectNrAanhorigheid", EVariant(aanhorigheid.c_str()));
        ++k;
    }
    return k;
}

// With minimum 1 and maximum 3: k = 0 gives 0, k = 2 gives 3 (two placed and one empty), and k = 3
// stays at 3.
int ZichtbareRegels(int k, int minimum, int maximum) {
    if (k < minimum) return 0;
    return k >= maximum ? maximum : k + 1;
}

// A nil date counts as not bought, and so does a period that begins exactly on 1 January.
bool Gekocht(const EVariant& begin) {
    return !begin.IsNil() && !(begin == kit::Dm0101());
}

bool Verkocht(const EVariant& eind) {
    return !eind.IsNil() && !(eind == kit::Dm3112());
}

// The order of the tests is the priority: a property that is both for sale and left on a posting
// goes to kLeegEnTeKoop. If no test holds, the defaults are returned, with kGeen and both flags
// false.
BijzSitKeuze KiesBijzSit(const BijzSitTests& t) {
    BijzSitKeuze k;
    if (t.teKoop)
        k.lijst = BijzSitLijst::kLeegEnTeKoop;
    else if (t.toekomstig || t.bouwterrein)
        k.lijst = BijzSitLijst::kToekomstigLeeg;
    else if (t.vroegerePartner)
        k.lijst = BijzSitLijst::kBewoondDoorPartner;
    else if (t.verzorgingshuis)
        k.lijst = BijzSitLijst::kVerzorgingshuis;
    else if (t.uitzending)
        k.lijst = BijzSitLijst::kOnbewoond;
    else
        return k;
    // The building-plot test is left out on purpose: with bouwterrein alone the list is
    // kToekomstigLeeg but this stays false, while toekomstig beside it makes it true.
    k.vooringevuld =
        t.teKoop || t.toekomstig || t.vroegerePartner || t.verzorgingshuis || t.uitzending;
    // Relies on the numbering of BijzSitLijst: values 2, 3 and 4 carry a share, 0 and 1 do not. A
    // list inserted or moved in the enum changes this outcome.
    k.eigendom = static_cast<int>(k.lijst) >= static_cast<int>(BijzSitLijst::kBewoondDoorPartner);
    return k;
}

}  // namespace onrzaken::plaatsen

namespace {

using modelpad::KindOp;
using modelpad::Zet;
namespace pl = onrzaken::plaatsen;

// The own-home section of the household, reached from the declarant's box 1.
constexpr const char* kEigenWoningen = "box1.eigenwoningen";
// Indexed by the value of BijzSitLijst, so the order here must stay equal to that of the enum.
// ACTPoetsen walks the same table to clear every list.
constexpr const char* kBijzSitLijsten[pl::kBijzSitLijsten] = {
    "vroegerHoofdLeegEnTeKoop", "toekomstigHoofdLeeg", "vroegerHoofdBewoondDoorPartner",
    "vroegerHoofdAWBZ", "woningOnbewoond"};

ZQCAangifte* Aangever() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever() : nullptr;
}

Component* EigenWoningen() {
    return KindOp(Aangever(), kEigenWoningen);
}

void ResetOp(Component* start, const char* pad) {
    if (Component* c = KindOp(start, pad)) c->Reset();
}

// The bought and sold answers, each given once per action.
struct GekochtVerkocht {
    bool gekocht = false;
    bool verkocht = false;

    void Noteer(ZQCBoxBepBlokOZSituatie* s, Component* bijleen) {
        // Looks at all situations of the property, not only the main residence: a home let from 1
        // January and lived in from 1 April was not bought this year.
        if (!gekocht && pl::Gekocht(s->BeginPeriode(eBewoning::kAlle))) {
            overname::Antwoord(bijleen, "eigenWoningGekochtVraag", EVariant('J'));
            gekocht = true;
        }
        if (!verkocht && pl::Verkocht(s->EindPeriode(eBewoning::kAlle))) {
            // Unlike the bought answer, which is a question component, this one is a plain
            // character field on bijleen; that is why ACTPoetsen resets the one and blanks the
            // other.
            Zet(bijleen, "cEigenWoningVerkocht", EVariant('J'));
            verkocht = true;
        }
    }
};

// The property's address and WOZ object number with the pre-filled mark.
void MerkVooringevuld(Component* rij, ZQCBoxBepRegelOnroerendeZaken* pand) {
    Zet(rij, "bVooringevuld", EVariant(true));
    Zet(rij, "sAdresOvix", pand->WozAdres());
    Zet(rij, "sWozObjectNummer", pand->WozObjectNummer());
}

void VinkEigenWoning(ZQCAangifte* aangifte) {
    overname::Vink(aangifte, "box1.eigenWoningVraag");
}

}  // namespace

// Has to run before a renewed placing: ACT_VI_OZB does not call it, and the own-home steps fill
// from row 0 without emptying rows they do not reach, so rows of an earlier, longer outcome would
// remain.
void ZQCOnroerendeZaken::ACTPoetsen() {
    ZQCAangifte* aangifte = Aangever();
    if (!aangifte) return;
    Component* ew = EigenWoningen();
    Component* woning = KindOp(ew, "eigenwoning");
    ResetOp(woning, "woningHoofd");
    ResetOp(ew, "bijleen.eigenWoningGekochtVraag");
    Zet(KindOp(ew, "bijleen"), "cEigenWoningVerkocht", EVariant(' '));
    Component* bijzSit = KindOp(woning, "bijzSit");
    for (const char* lijst : kBijzSitLijsten)
        ResetOp(bijzSit, lijst);
    ResetOp(woning, "bijzSitVraag");
    modelpad::NietDone(ew);
    modelpad::NietDone(bijzSit);
    Component* onrzaken = KindOp(aangifte, "box3.onrzaken");
    ResetOp(onrzaken, "tweedeWoningen");
    ResetOp(onrzaken, "overigeOnroerendeZaken");
    // The lists now hold placed rows whose details are still to be confirmed: the real-estate
    // screen of box 3 is open again, so that it asks for them (a done mark left set would skip
    // the screen and leave the placed properties out of box 3 unnoticed).
    modelpad::NietDone(onrzaken);
    Component* box1 = KindOp(aangifte, "box1");
    Zet(box1, "bTaskDoneWerk", EVariant(false));
    Zet(box1, "bTaskDoneOverig", EVariant(false));
    modelpad::NietDone(KindOp(aangifte, "box3"));
    // The writes above give no notification, so memoised rules would keep answering from the old
    // contents without this.
    Cache::Reset();
}

// Nothing is placed while the wizard is not valid.
void ZQCOnroerendeZaken::ACT_VI_OZB() {
    if (!Valid()) return;
    ACTVoorinvullenHoofdverblijven();
    ACTVoorinvullenBijzondereSituaties();
    ACTVoorinvullenBox12AndereInkomsten();
    ACTVoorinvullenBox3OnroerendeZaken();
    ACTVoorinvullenBox3SparenEnBeleggen();
    Cache::Reset();
}

void ZQCOnroerendeZaken::ACTVoorinvullenHoofdverblijven() {
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    // Too many main residences means that none is placed, rather than the first few.
    if (Bool(lijst->WRNMaxAantalWoningHoofdverblijf()) ||
        lijst->AantalWoning(eBewoning::kHoofdverblijf) == 0)
        return;
    Component* ew = EigenWoningen();
    CBlok* hoofd = overname::Blok(ew, "eigenwoning.woningHoofd");
    if (!hoofd) return;
    Component* bijleen = KindOp(ew, "bijleen");
    GekochtVerkocht gv;
    int k = 0;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!s->HulpOverneembaar() || !s->SituatieHoofdverblijfAanwezig()) continue;
        // k runs on over all properties, as one property can take two rows.
        k = pl::PlaatsHoofdverblijf(hoofd, ew, pand, k);
        gv.Noteer(s, bijleen);
    }
    if (const int n = pl::ZichtbareRegels(k, hoofd->MinAantalRegels(), hoofd->MaxAantalRegels()))
        Zet(hoofd, "iAantalZichtbareRegels", EVariant(n));
    VinkEigenWoning(Aangever());
}

void ZQCOnroerendeZaken::ACTVoorinvullenBijzondereSituaties() {
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    if (Bool(lijst->WRNMaxAantalWoningBijzondereSituatie())) return;
    Component* ew = EigenWoningen();
    Component* woning = KindOp(ew, "eigenwoning");
    Component* bijzSit = KindOp(woning, "bijzSit");
    Component* bijleen = KindOp(ew, "bijleen");
    GekochtVerkocht gv;
    // One counter per list, as each list has its own rows: for sale, posting, for sale gives row 0
    // of list 0, row 0 of list 4 and row 1 of list 0.
    int teller[pl::kBijzSitLijsten] = {};
    bool geschreven = false;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!s->HulpOverneembaar() || !s->HulpWoningBijzondereSituatie()) continue;
        // The values are matched to the fields of BijzSitTests by position, and all are bool, so a
        // swapped pair would compile and send properties to the wrong list.
        const pl::BijzSitKeuze keuze = pl::KiesBijzSit(
            {s->HulpWoningTeKoopHoofdverblijf(), s->HulpWoningToekomstigHoofdverblijf(),
             s->HulpWoningBouwterrein(), s->HulpWoningVroegerePartner(),
             s->HulpWoningVerzorgingshuis(), s->HulpWoningUitzending()});
        // Must come before the table is indexed, since kGeen is -1.
        if (keuze.lijst == pl::BijzSitLijst::kGeen) continue;
        const int l = static_cast<int>(keuze.lijst);
        CBlok* blok = overname::Blok(bijzSit, kBijzSitLijsten[l]);
        Component* rij = pl::Rij(blok, teller[l]++);
        // A property that finds its list full is skipped whole: it selects no list and gives no
        // bought or sold answer.
        if (!rij) continue;
        Zet(blok, "bGeselecteerd", EVariant(true));
        Zet(rij, "sAdres", pand->WozAdres());
        std::string aanhorigheid;
        Zet(rij, "wWoz", s->HulpWozWaardeIncluisEvtAanhorigheden(aanhorigheid));
        Zet(rij, "dmVan", s->HulpPeriodeBox1BijzondereSituatie(ZQCBlokOZSituatie::kBegin));
        Zet(rij, "dmTot", s->HulpPeriodeBox1BijzondereSituatie(ZQCBlokOZSituatie::kEind));
        // A plot that only meets the building-plot test keeps its address, value and period, but
        // gets no pre-filled mark or object numbers.
        if (keuze.vooringevuld) {
            MerkVooringevuld(rij, pand);
            Zet(rij, "sWozObjectNrAanhorigheid", EVariant(aanhorigheid.c_str()));
        }
        if (keuze.eigendom) Zet(KindOp(rij, "eigendom"), "pcWaarde", s->HulpEigendomspercentage());
        gv.Noteer(s, bijleen);
        geschreven = true;
    }
    // Without a written row the own-home tick and the special-situation question keep their
    // present answers.
    if (!geschreven) return;
    VinkEigenWoning(Aangever());
    overname::Antwoord(woning, "bijzSitVraag", EVariant('J'));
}

// ---- What box 1's tests of pre-filled data read ----

bool ZQCOnroerendeZaken::EigenWoningTePlaatsen() {
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    return lijst->AantalWoning(eBewoning::kHoofdverblijf) >= 1 ||
           lijst->AantalHulpBijzondereSituaties() >= 1;
}

bool ZQCOnroerendeZaken::PandUitVoorinvulling() {
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    // Only visible rows count, and the maximum bounds the index passed to Regel.
    const int n = std::min(lijst->AantalZichtbaar(), lijst->MaxAantalRegels());
    for (int i = 0; i < n; ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        if (Bool(pand->OvixBronAangever()) || Bool(pand->OvixBronPartner())) return true;
    }
    return false;
}
