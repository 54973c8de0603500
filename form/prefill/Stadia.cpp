// The wizard and fiscal stages of taking the pre-filled data over. The wizard stage hands the
// pre-filled properties and debts to the two wizards; the fiscal stage clears what an earlier
// take-over placed, takes each person's own values over, places the wizards' outcomes and takes
// over what both persons share. Each stage runs once; its done flag is cleared when the user
// resets the application-specific screens, resets the partner's tasks or lets a wizard overwrite
// its results.
//
// The done flags are written through their accessors (raw, no notification), so they sit in the
// undo log of the screen's transaction with the values taken over: a cancelled screen rolls both
// back together and the next confirmation takes the data over again, instead of never.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "form/prefill/GezamenlijkeOvername.h"
#include "form/prefill/Ovix.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/Messages.h"

namespace {

// The partner's return applies while the declarant's return is not done yet: the stages wait.
bool WachtOpAangever(ZQCGOM* root) {
    return root->Partner()->Valid() && !Bool(root->VISPersoonlijkeGegevensPartnerTonen());
}

// A wizard that applies and whose screen is in use, but which does not show yet; a wizard the
// user declined waits for nothing.
bool VerborgenInGebruik(CWizardSectie* wizard) {
    return wizard->Valid() && wizard->WizardInGebruik() && !wizard->WizardZichtbaar() &&
           !wizard->HulpAfgewezen();
}

// Tells that the take-over waits for the wizards' tasks; %s names them. On the task's screen
// the tasks are in the menu already.
constexpr int kMeldingEerstHulp = 1907;
// The same, told when the confirmation has just handed the data to the wizards: their tasks come
// into the menu once the message is closed. The first %s names the tasks that come, the second
// those of which one is to be finished.
constexpr int kMeldingEerstHulpNieuw = 1908;

// The take-over waits for the personal data; %s names their tasks.
constexpr int kMeldingEerstPersoonlijk = 16340;
// The debts, resp. properties, of a declined wizard that the take-over left out; %s names them.
constexpr int kMeldingSchuldenNietGeplaatst = 16341;
constexpr int kMeldingPandenNietGeplaatst = 16342;
// The ways to the tasks where the user enters them, each a line after those messages: to the own
// home, to the result of other work, to the assets made available, to box 3's debts, to box 3's
// real estate.
constexpr int kWegEigenWoning = 16343;
constexpr int kWegOverigWerk = 16344;
constexpr int kWegTerBeschikking = 16345;
constexpr int kWegSchulden = 16346;
constexpr int kWegOnroerendeZaken = 16347;

// A pre-filled property not placed because its situations leave out how or when it was used;
// %s names the properties.
constexpr int kMeldingNietGeplaatst = 16310;

// A pre-filled premium that is not complete (a disability premium without its code) is not taken
// over; %s names the premiums.
constexpr int kMeldingPremieNietOvergenomen = 16311;

// Tells once, when the wizards are filled, which pre-filled properties the take-over leaves out
// and where to enter them: the declarant's, and the partner's when the wizards take them; a
// property in both persons' data is named once.
void MeldNietGeplaatst(ZQCGOM* root) {
    std::vector<std::string> panden =
        ovix::RecordAangever()->onroerendeZaken(0)->NietGeplaatstePanden();
    ZQCOvix* p = ovix::RecordPartner();
    if (p && Bool(root->HeleJaarFiscalePartner()) &&
        root->Partner()->HLPPartnerIsOVIXDownloadpartner())
        for (const std::string& pand : p->onroerendeZaken(0)->NietGeplaatstePanden())
            if (std::find(panden.begin(), panden.end(), pand) == panden.end())
                panden.push_back(pand);
    gezamenlijk::MeldNietOvergenomen(kMeldingNietGeplaatst, panden);
}

// The premiums of the record that the take-over leaves out, each named as the user reads it;
// "van uw partner" after the partner's.
void PremiesNietOvergenomen(ZQCOvix* record, bool partner, std::vector<std::string>& premies) {
    const std::pair<COVIXBlokLijfrenteEnAovPremies*, const char*> blokken[] = {
        {record->lijfrentepremies(0), "de lijfrentepremie"},
        {record->premiesAov(0), "de premie voor een arbeidsongeschiktheidsverzekering"}};
    for (const auto& [blok, soort] : blokken)
        for (const std::string& premie : blok->NietOvergenomen())
            premies.push_back(std::string(soort) + " " + premie +
                              (partner ? " van uw partner" : ""));
}

// The tasks of the personal data that the take-over waits for, as de taak "..." joined with
// "en"; empty when both persons' are done. A single declarant without pre-filled properties or
// debts waits for nothing: the take-over needs no partner stage and no help.
std::string PersoonlijkeGegevensOpen(ZQCGOM* root) {
    ZQCAangifte* aangifte = root->Aangever();
    if (!Bool(root->HeeftFiscalePartner()) && !aangifte->OnrZakenWizard()->Valid() &&
        !aangifte->SchuldWizard()->Valid())
        return {};
    std::vector<std::string> taken;
    if (!Bool(aangifte->Done())) taken.push_back("de taak \"Persoonlijke gegevens\"");
    if (Bool(root->HeeftFiscalePartner()) && !Bool(root->Partner()->Done()))
        taken.push_back("de taak \"Gegevens van uw partner\"");
    return gezamenlijk::Opsomming(taken);
}

// Places the outcomes of each wizard the user did not decline; of a declined one, names in a
// message what was left out and where the user enters it.
void PlaatsHulpen(ZQCAangifte* aangifte) {
    const struct {
        CWizardSectie* wizard;
        int melding;
        std::vector<int> wegen;
    } hulpen[] = {{aangifte->OnrZakenWizard(),
                   kMeldingPandenNietGeplaatst,
                   {kWegEigenWoning, kWegTerBeschikking, kWegOnroerendeZaken}},
                  {aangifte->SchuldWizard(),
                   kMeldingSchuldenNietGeplaatst,
                   {kWegEigenWoning, kWegOverigWerk, kWegTerBeschikking, kWegSchulden}}};
    for (const auto& hulp : hulpen) {
        if (hulp.wizard->HulpAfgewezen())
            gezamenlijk::MeldNietOvergenomen(hulp.melding, hulp.wizard->TePlaatsen(), hulp.wegen);
        else
            hulp.wizard->PlaatsUitkomsten();
    }
}

std::string EerstHulpTekst(const std::string& taken) {
    const char* tekst = ModelHost::get().GetMelding(kMeldingEerstHulp, nullptr);
    return FormatMeldingText(tekst ? tekst : "", taken.c_str());
}

std::string EerstHulpNieuwTekst(const std::string& komen, const std::string& afmaken) {
    const char* tekst = ModelHost::get().GetMelding(kMeldingEerstHulpNieuw, nullptr);
    return FormatMeldingText(FormatMeldingText(tekst ? tekst : "", komen.c_str()).c_str(),
                             afmaken.c_str());
}

}  // namespace

bool ZQCOvix::MagVoorinvullenWizards() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !Valid() || !Bool(HasOVIX()) || !ovix::IsVanAangever(this)) return false;
    return !WachtOpAangever(root);
}

bool ZQCOvix::MagVoorinvullenAlleFiscaleSchermen() {
    if (!MagVoorinvullenWizards()) return false;
    ZQCGOM* root = ZQCGOM::Root();
    CWizardSectie* onr = root->Aangever()->OnrZakenWizard();
    CWizardSectie* schuld = root->Aangever()->SchuldWizard();
    if (VerborgenInGebruik(onr) || VerborgenInGebruik(schuld)) return false;
    const bool onrZichtbaar = onr->WizardZichtbaar();
    const bool schuldZichtbaar = schuld->WizardZichtbaar();
    // The take-over waits until every wizard that shows is done: an outcome placed after it could
    // only come in through the wizard's overwrite warning, which clears the own home, box 3 and
    // the credits and asks for every screen again. Where both show, either one done suffices (the
    // other's outcome comes in through its warning); where none shows, it runs at once.
    if (onrZichtbaar && schuldZichtbaar) return onr->WizardDone(false) || schuld->WizardDone(false);
    if (onrZichtbaar) return onr->WizardDone(false);
    if (schuldZichtbaar) return schuld->WizardDone(false);
    return true;
}

std::string ZQCOvix::WachtOpHulpen(const char* voegwoord) {
    if (!MagVoorinvullenWizards() || MagVoorinvullenAlleFiscaleSchermen()) return {};
    ZQCAangifte* aangifte = ZQCGOM::Root()->Aangever();
    CWizardSectie* onr = aangifte->OnrZakenWizard();
    CWizardSectie* schuld = aangifte->SchuldWizard();
    // A wizard in use that does not show cannot be finished from the menu: nothing to name.
    if (VerborgenInGebruik(onr) || VerborgenInGebruik(schuld)) return {};
    const std::pair<CWizardSectie*, const char*> taken[] = {{schuld, "(Hypotheek)schulden"},
                                                            {onr, "Onroerende zaken"}};
    std::string tekst;
    for (const auto& [wizard, taak] : taken) {
        if (!wizard->WizardZichtbaar() || wizard->WizardDone(false)) continue;
        if (!tekst.empty()) tekst += std::string(" ") + voegwoord + " ";
        tekst += std::string("de taak \"") + taak + "\"";
    }
    return tekst;
}

// Shown on the task's screen once the wizard stage has run and the fiscal stage waits for a
// wizard; before the first confirmation the wizards are not filled yet, so the confirmation
// itself tells it (ACTDoVoorinvullenAlleFiscaleSchermen).
EVariant ZQCOvix::VISEerstHulpAfmaken(const EVariant&, bool, bool) {
    return Memo([&] {
        return Bool(VoorinvullenWizardsDone()) && !Bool(VoorinvullenAlleFiscaleSchermenDone()) &&
               !WachtOpHulpen().empty();
    });
}

EVariant ZQCOvix::TXTEerstHulpAfmaken(const EVariant&, bool, bool) {
    return Memo([&] {
        const std::string taken = WachtOpHulpen();
        if (taken.empty()) return EVariant(AD_STRING);
        return EVariant(EerstHulpTekst(taken).c_str());
    });
}

// Offered on the declarant's record while the declarant uses pre-filled data and the fiscal stage
// has not run.
EVariant ZQCOvix::VISGegevensOvernemen(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        return root && Valid() && Bool(HasOVIX()) && ovix::IsVanAangever(this) &&
               root->Aangever()->Gegevens()->AangeverGebruiktOvix() &&
               !Bool(VoorinvullenAlleFiscaleSchermenDone());
    });
}

EVariant ZQCOvix::ACTDoVoorinvullenWizards(const EVariant&, bool, bool) {
    // Confirmed before the personal data are done: nothing can be taken over yet, and the user
    // is told what to finish first; the screen stays.
    ZQCGOM* root = ZQCGOM::Root();
    if (root && Valid() && Bool(HasOVIX()) && ovix::IsVanAangever(this) &&
        !Bool(VoorinvullenAlleFiscaleSchermenDone())) {
        const std::string taken = PersoonlijkeGegevensOpen(root);
        if (!taken.empty()) {
            const char* tekst = ModelHost::get().GetMelding(kMeldingEerstPersoonlijk, nullptr);
            ModelHost::get().CreateMessage(
                msg::kInformatie, FormatMeldingText(tekst ? tekst : "", taken.c_str()).c_str(),
                nullptr, msg::kStijlOk);
            return EVariant(false);
        }
    }
    if (!MagVoorinvullenWizards() || Bool(VoorinvullenWizardsDone())) return EVariant(true);
    ZQCAangifte* aangifte = ZQCGOM::Root()->Aangever();
    PoetsWizards();
    aangifte->OnrZakenWizard()->VulWizardVoor();
    aangifte->SchuldWizard()->VulWizardVoor();
    MeldNietGeplaatst(ZQCGOM::Root());
    VoorinvullenWizardsDone(EVariant(true), true, false);
    Cache::Reset();
    return EVariant(true);
}

EVariant ZQCOvix::ACTDoVoorinvullenAlleFiscaleSchermen(const EVariant&, bool, bool) {
    if (Bool(VoorinvullenAlleFiscaleSchermenDone())) return EVariant(true);
    if (!MagVoorinvullenAlleFiscaleSchermen()) {
        // The user confirmed and nothing was taken over: say which task comes first. The
        // menu shows the wizards' tasks only after this screen's action, so the message says
        // where they will be rather than sending the user to a task not yet to be seen.
        const std::string taken = WachtOpHulpen();
        if (!taken.empty())
            ModelHost::get().CreateMessage(msg::kInformatie,
                                           EerstHulpNieuwTekst(WachtOpHulpen("en"), taken).c_str(),
                                           nullptr, msg::kStijlOk);
        return EVariant(true);
    }
    ZQCGOM* root = ZQCGOM::Root();
    ZQCAangifte* aangifte = root->Aangever();
    PoetsAlleFiscaleSchermen();
    // What a clearing emptied is read afresh by the take-overs' guards.
    Cache::Reset();
    ovix::RecordAangever()->NeemOvixGegevensOverInIndividueleGom();
    std::vector<std::string> premies;
    PremiesNietOvergenomen(ovix::RecordAangever(), false, premies);
    ZQCOvix* p = ovix::RecordPartner();
    if (p && Bool(aangifte->GezamenlijkeAangifte()) &&
        root->Partner()->HLPPartnerIsOVIXDownloadpartner()) {
        p->NeemOvixGegevensOverInIndividueleGom();
        PremiesNietOvergenomen(p, true, premies);
    }
    // A premium left out is not left out in silence: the user is told which, and where to enter.
    gezamenlijk::MeldNietOvergenomen(kMeldingPremieNietOvergenomen, premies);
    PlaatsHulpen(aangifte);
    NeemOvixGegevensOverInGezamenlijkeGom();
    VoorinvullenAlleFiscaleSchermenDone(EVariant(true), true, false);
    Cache::Reset();
    return EVariant(true);
}

// The joint step NeemOvixGegevensOverInGezamenlijkeGom is in GezamenlijkeOvername.cpp.
