/*
 * Decides whether the real-estate wizard applies and whether its screens are shown, and fills its
 * property list from the pre-filled data. Valid gates most of the answers; visibility then follows
 * the saved choice and, while that is open, the situations of the properties. The take-over runs
 * through ACT_VI_VIWOZ, which adds the declarant's properties and then, under conditions, the
 * partner's, both with one shared row counter. The other methods tell the return and the screens
 * about that same list: whether it was declined, changed or completed, and which properties are to
 * be placed.
 */
#include "form/wizards/OnrZakenWizard.h"

#include <string>
#include <vector>

#include "form/prefill/Ovix.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/wizards/OnrZakenMeldingen.h"
#include "form/wizards/WizardBasis.h"
#include "runtime/blocks/RegelKit.h"

namespace {

// The cast is unchecked, so aangifte must not be null and its Ovix must really be a ZQCOvix. A
// null Ovix stays null, which VoegOnroerendeZakenToe tests for.
ZQCOvix* OvixVan(ZQCAangifte* aangifte) {
    return static_cast<ZQCOvix*>(aangifte->Ovix());
}

}  // namespace

bool ZQCOnroerendeZaken::Valid() {
    return Memo(
        [&] { return wizard::VanToepassing(Base(), "onroerendeZaken", wizard::VolleRegel); });
}

// m_wasAlDone is a plain member and not one of the declared saved members, so it is cleared here
// by hand.
void ZQCOnroerendeZaken::ResetDataHook() {
    m_wasAlDone = false;
    CWizardSectie::ResetDataHook();
}

EVariant ZQCOnroerendeZaken::VISOnrZakenWizardZichtbaar(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return false;
        const char keuze = static_cast<char>(GebruikWizard().Byte());
        if (keuze == 'J') return true;
        if (keuze == 'N') return false;
        // Before the wizards are filled the answer is hidden, but nothing is stored. The choice
        // stays open and is decided at a later evaluation, when there are situations to judge.
        if (!wizard::WizardsGevuld()) return false;
        // Decided once, straight into the member: no undo-log entry, no notification.
        const bool gebruikt = SchermWordtGebruikt();
        // From here on the 'J' and 'N' tests above answer, so later edits to the situations do not
        // change the visibility. A list with nothing but main residences stores 'N'; one other
        // situation stores 'J'.
        cGebruikWizard = EVariant(gebruikt ? 'J' : 'N');
        return gebruikt;
    });
}

// Looks for one situation that needs the user's attention and stops at the first. Properties and
// situations that do not apply are passed over, so an empty list gives false.
bool ZQCOnroerendeZaken::SchermWordtGebruikt() {
    return Memo([&] {
        if (!Valid()) return false;
        ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
        const EVariant hoofd(static_cast<int>(eBewoning::kHoofdverblijf));
        for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
            ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
            if (!pand->Valid()) continue;
            for (unsigned short j = 0; j < 2; ++j) {
                ZQCBoxBepRegelOZSituatie* s = pand->Situaties()->regels(j);
                if (!s->Valid()) continue;
                const EVariant code = s->Bewoning();
                // A valid situation without a code counts as not being a main residence. A
                // property with a main residence in row 0 and a valid row 1 without a code
                // therefore brings the screens into use.
                if (code.IsNil() || !(code == hoofd)) return true;
            }
        }
        return false;
    });
}

// One finished property is enough, even while the wizard as a whole is not done.
EVariant ZQCOnroerendeZaken::PRTme(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    if (Bool(Done())) return EVariant(true);
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        if (Bool(lijst->Regel(i)->Situaties()->bDone)) return EVariant(true);
    }
    return EVariant(false);
}

EVariant ZQCOnroerendeZaken::ACTOverschrijfWaarschuwing(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return EVariant(true);
    return EVariant(wizard::OpnieuwOvernemenToegestaan(this, OvixVan(root->Aangever()),
                                                       onrzaken::kMeldingOverschrijven));
}

// Declined only where the screens are in use: a wizard without them is answered "Nee" by its
// visibility rule, and the take-over places its main residences itself.
bool ZQCOnroerendeZaken::HulpAfgewezen() {
    // The last test separates a real refusal from an 'N' that the visibility rule stored itself:
    // that rule stores 'N' when SchermWordtGebruikt is false.
    return Valid() && static_cast<char>(GebruikWizard().Byte()) == 'N' && SchermWordtGebruikt();
}

std::vector<std::string> ZQCOnroerendeZaken::TePlaatsen() {
    std::vector<std::string> panden;
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* pand = lijst->Regel(i);
        if (pand->IsVol()) panden.push_back(pand->PostcodeGemeenteWoningWOZ().Get());
    }
    return panden;
}

EVariant ZQCOnroerendeZaken::VISTaakInMenu(const EVariant&, bool, bool) {
    return EVariant(TaakInMenu());
}

EVariant ZQCOnroerendeZaken::VISUitkomstenOvernemen(const EVariant&, bool, bool) {
    // An 'N' stored by the visibility rule still gives true here, so the outcomes are placed
    // although the screens were not shown.
    return EVariant(Valid() && !HulpAfgewezen());
}

EVariant ZQCOnroerendeZaken::ACTOnthoudGebruik(const EVariant&, bool, bool) {
    OnthoudAfgewezen();
    return EVariant(true);
}

// Checks both situations of each property and stops at the first change. The property's own
// validity is not tested here.
bool ZQCOnroerendeZaken::GewijzigdHoofdverblijf() {
    if (!Valid()) return false;
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        for (unsigned short j = 0; j < 2; ++j) {
            if (lijst->Regel(i)->Situaties()->regels(j)->GewijzigdHoofdverblijf()) return true;
        }
    }
    return false;
}

EVariant ZQCOnroerendeZaken::WRNGewijzigdHoofdverblijf(const EVariant&, bool, bool) {
    return EVariant(GewijzigdHoofdverblijf());
}

EVariant ZQCOnroerendeZaken::TXTPartnerLangerIngeschrevenVolgensGBA(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!Valid() || !root) return EVariant(AD_STRING);
    CBurgerlijkeStaat* staat = root->Aangever()->burgerlijkeStaat(0);
    if (!staat || !Bool(staat->HeleJaarFiscalePartner())) return EVariant(AD_STRING);
    return EVariant(
        "\n\nStond uw partner volgens de GBA langer op dit adres ingeschreven dan u? Dan mag u "
        "uitgaan van die langere periode.");
}

EVariant ZQCOnroerendeZaken::TXTInOfBuitenNederland(const EVariant&, bool, bool) {
    return EVariant(AD_STRING);
}

EVariant ZQCOnroerendeZaken::ACTResetWasDoneFlag(const EVariant&, bool, bool) {
    m_wasAlDone = false;
    return EVariant(true);
}

// Keeps the done mark as it is at this moment, so WasAlDone can still tell it after bDone has
// changed. ACTResetWasDoneFlag and a data reset clear it again.
EVariant ZQCOnroerendeZaken::ACTSaveValues(const EVariant&, bool, bool) {
    m_wasAlDone = Bool(Done());
    return EVariant(true);
}

// The take-over of the pre-filled properties.

void ZQCOnroerendeZaken::ACT_VI_VIWOZ() {
    // The counter is shared: with 3 properties from the declarant and 2 from the partner, the
    // first fill rows 0 to 2 and the others rows 3 and 4. The partner's data are read just for a
    // whole-year fiscal partner with an own download. Filling starts at row 0 and does not clear
    // older rows, so the list must be empty beforehand.
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !Valid()) return;
    int teller = 0;
    VoegOnroerendeZakenToe(root->Aangever(), &teller);
    if (Bool(root->HeleJaarFiscalePartner()) && root->Partner()->HLPPartnerIsOVIXDownloadpartner())
        VoegOnroerendeZakenToe(root->Partner(), &teller);
}

// On entry *teller is the first free row, and on return the next one. Without a pre-filled block
// it is left as it was.
void ZQCOnroerendeZaken::VoegOnroerendeZakenToe(ZQCAangifte* aangifte, int* teller) {
    ZQCOvix* ovix = OvixVan(aangifte);
    ZQCOvixBlokOnroerendeZaken* bron = ovix ? ovix->onroerendeZaken(0) : nullptr;
    if (!bron) return;
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    const bool isAangever = Bool(aangifte->IsAangever());
    for (int i = 0; i < bron->MaxAantalRegels(); ++i) {
        // Stops at the wizard's maximum: no row beyond it is written.
        if (*teller >= lijst->MaxAantalRegels()) return;
        ZQCOvixRegelOnroerendeZaken* oz = bron->regels(static_cast<unsigned short>(i));
        // A skipped property does not move the counter, so the wizard's rows stay contiguous.
        if (!Bool(oz->IsUniekeOnroerendeZaak())) continue;
        bool bronAangever = isAangever;
        bool bronPartner = !isAangever;
        // A property from the partner's data starts as false for the declarant and true for the
        // partner; one that belongs to both gets true twice. The box 1 ticks are later set from
        // these two flags.
        if (oz->HulpOnroerendeZaakZowelAangeverAlsPartner()) bronAangever = bronPartner = true;
        ZQCBoxBepRegelOnroerendeZaken* doel = lijst->Regel(*teller);
        doel->OvixBronAangever(EVariant(bronAangever), true);
        doel->OvixBronPartner(EVariant(bronPartner), true);
        doel->WozWaarde(oz->WozWaarde(), true);
        doel->WozObjectNummer(oz->WozObjectNummer(), true);
        doel->WozAdres(oz->WozAdres(), true);
        doel->GemeenteNaam(oz->GemeenteNaam(), true);
        doel->IsVoorgekwalificeerdBox3(EVariant(oz->HulpTMinEenWoning()), true);
        doel->IsVoorgekwalificeerdHoofdverblijf(EVariant(oz->HulpTMinEenSituatieOnrZaak()), true);
        ZQCOvixBlokOZSituatie* situaties = oz->situaties();
        ZQCBoxBepBlokOZSituatie* org = doel->situatieOrg(0);
        ZQCBoxBepBlokOZSituatie* live = doel->Situaties();
        int k = 0;
        // j walks the source and k the target, so gaps close up: valid source rows 0 and 2 become
        // rows 0 and 1. Each valid situation is written to both blocks, so org and live start out
        // equal. The loop ends when live is full.
        for (int j = 0; j < situaties->MaxAantalRegels() && k < live->MaxAantalRegels(); ++j) {
            ZQCOvixRegelOZSituatie* s = situaties->regels(static_cast<unsigned short>(j));
            if (!s->Valid()) continue;
            for (ZQCBoxBepBlokOZSituatie* blok : {org, live}) {
                ZQCBoxBepRegelOZSituatie* r = blok->regels(static_cast<unsigned short>(k));
                r->BeginDagMnd(s->HulpBeginDagMnd(), true);
                r->EindDagMnd(s->HulpEindDagMnd(), true);
                r->Bewoning(s->Bewoning(), true);
            }
            ++k;
        }
        org->AantalZichtbareRegels(EVariant(k), true);
        live->AantalZichtbareRegels(EVariant(k), true);
        // Moves on after the property and its situations are complete; the limit test at the top
        // of the loop relies on this count.
        ++*teller;
    }
}
