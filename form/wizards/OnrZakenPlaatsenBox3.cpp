// Placing the real-estate wizard's outcomes outside the own home: the box 1 tick of results from
// assets made available (a building of the person's own business), the second homes and other
// real estate of box 3 with their calculation aids partly filled in, and box 3's opening
// questions. Written as in OnrZakenPlaatsen.cpp: by path, raw, unannounced, each row index
// checked against its list's maximum.

#include "form/prefill/Overnemen.h"
#include "form/return/Secties.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/wizards/OnrZakenPlaatsen.h"
#include "form/wizards/OnrZakenWizard.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"

namespace {

using modelpad::KindOp;
using modelpad::Zet;

// The four values every placed box-3 row carries.
void Box3Rij(Component* rij, ZQCBoxBepRegelOnroerendeZaken* pand) {
    Zet(rij, "bVooringevuld", EVariant(true));
    Zet(rij, "sOmschrijving", pand->WozAdres());
    Zet(rij, "sWozObjectNummer", pand->WozObjectNummer());
    Zet(rij, "sAdresOvix", pand->WozAdres());
}

// k is the number of rows that were filled. ZichtbareRegels turns it into a visible count, given
// the block's minimum and maximum. When that answer is 0 nothing is written and the block keeps
// the count it has. A missing block is skipped without an error.
void ZetZichtbaar(CBlok* blok, int k) {
    if (!blok) return;
    if (const int n = onrzaken::plaatsen::ZichtbareRegels(k, blok->MinAantalRegels(),
                                                          blok->MaxAantalRegels()))
        Zet(blok, "iAantalZichtbareRegels", EVariant(n));
}

}  // namespace

// Runs through the whole list before it writes, because the ticks depend on all properties
// together: whether one is used for the person's own business, and from whose pre-filled data it
// came. The question itself is ticked in the declarant's box 1, also when the property comes from
// the partner alone; in that case the check goes to the partner's box 1 and the declarant's check
// is left as it was.
void ZQCOnroerendeZaken::ACTVoorinvullenBox12AndereInkomsten() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    bool ergens = false;
    bool aangever = false;
    bool partner = false;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        if (!kit::Ja(pand->pandGebruiktVoorEigenOnderneming(0))) continue;
        ergens = true;
        aangever = aangever || Bool(pand->OvixBronAangever());
        partner = partner || Bool(pand->OvixBronPartner());
    }
    // Without such a property nothing is written, so ticks that are already there stay.
    if (!ergens) return;
    Component* box1D = KindOp(root->Aangever(), "box1");
    overname::Vink(box1D, "resultaatVermogenVraag");
    if (aangever) overname::Vink(box1D, "resultaatVermogenCheck");
    if (partner) overname::Vink(KindOp(root->Partner(), "box1"), "resultaatVermogenCheck");
}

// Spreads the properties over two lists, each with its own row counter. A kind whose maximum
// warning holds is left out entirely, while the other kind is still placed. The second-home test
// comes first, so a property that meets both tests lands among the second homes while that kind is
// open.
void ZQCOnroerendeZaken::ACTVoorinvullenBox3OnroerendeZaken() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    const bool tweede = !Bool(lijst->WRNMaxAantalWoningTweedeWoning());
    const bool overig = !Bool(lijst->WRNMaxAantalOverigeOnroerendeZaak());
    if (!tweede && !overig) return;
    Component* onrzaken = KindOp(root->Aangever(), "box3.onrzaken");
    CBlok* tweedeWoningen = overname::Blok(onrzaken, "tweedeWoningen");
    CBlok* overige = overname::Blok(onrzaken, "overigeOnroerendeZaken");
    int nTweede = 0;
    int nOverig = 0;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        if (!pand->Valid()) continue;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!s->HulpOverneembaar()) continue;
        if (tweede &&
            (s->HulpTweedeWoning() || Bool(s->VISTXTVoorgekwalWoningBox3TweedeWoning()))) {
            // Rij gives null past the block's maximum. The counter still goes up, so with room for
            // 3 rows and 4 second homes the fourth is not written and nTweede ends at 4;
            // ZetZichtbaar receives that 4 together with the maximum.
            if (Component* rij = onrzaken::plaatsen::Rij(tweedeWoningen, nTweede)) {
                Box3Rij(rij, pand);
                Zet(KindOp(rij, "rekenhulp.blkWoningInNederland"), "wWozWaarde", pand->WozWaarde());
                overname::Antwoord(rij, "rekenhulp.bevindZichInBuitenlandVraag", EVariant('N'));
            }
            ++nTweede;
            // Ends the handling of this property, so it cannot be placed in the other list as
            // well.
            continue;
        }
        if (!overig ||
            !(s->HulpOverigeOnroerendeZaken() || Bool(s->VISTXTVoorgekwalWoningBox3OverigeOZ())))
            continue;
        if (Component* rij = onrzaken::plaatsen::Rij(overige, nOverig)) {
            Box3Rij(rij, pand);
            Component* hulp = KindOp(rij, "rekenhulp");
            // The first situation alone decides how the calculation aid is filled, even if the
            // property has a second one.
            ZQCBoxBepRegelOZSituatie* eerste = s->regels(0);
            const bool ander = Bool(eerste->WoningBewoondAnder());
            const bool grond = Bool(eerste->WoningTerrein()) || Bool(eerste->WoningGeen());
            // In the neither case the row keeps just the four values of Box3Rij and the aid stays
            // untouched. If both are true, the amount is written and the home question is still
            // answered 'J', since ander decides that answer.
            if (ander || grond) {
                Zet(KindOp(hulp, "blkWoningInNederland"), "wWozWaarde", pand->WozWaarde());
                if (grond)
                    Zet(KindOp(hulp, "blkWaarde.invoer"), "wBedrag",
                        pand->waardeOnroerendeZaak(0)->Bedrag());
                overname::Antwoord(hulp, "betreftWoningVraag", EVariant(ander ? 'J' : 'N'));
                overname::Antwoord(hulp, "bevindZichInBuitenlandVraag", EVariant('N'));
            }
        }
        ++nOverig;
    }
    ZetZichtbaar(tweedeWoningen, nTweede);
    ZetZichtbaar(overige, nOverig);
}

// Looks for the first applicable property with one of the two box 3 flags, calls the box 3 section
// once and stops. More such properties would not change the result. The test does not depend on
// whether a row was placed.
void ZQCOnroerendeZaken::ACTVoorinvullenBox3SparenEnBeleggen() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        if (!pand->Valid()) continue;
        ZQCBoxBepBlokOZSituatie* s = pand->Situaties();
        if (!s->HulpOverigeOnroerendeZaken() && !s->HulpTweedeWoning()) continue;
        if (CBox3Sectie* box3 = root->Aangever()->Box3Sectie()) box3->OnroerendeZakenVoorinvullen();
        return;
    }
}
