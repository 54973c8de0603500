#include "form/wizards/WizardBasis.h"

#include "form/prefill/Ovix.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace wizard {

bool VolleRegel(CRegel* regel) {
    return regel->IsVol();
}

bool GeldendeRegel(CRegel* regel) {
    return regel->Valid();
}

namespace {

// Whether a row of the block called blok in a person's pre-filled data counts; none while the
// pre-filled data hold no such block.
bool BlokHeeftRegel(ZQCAangifte* aangifte, const char* blok, bool (*telt)(CRegel*)) {
    auto* b = dynamic_cast<CBlok*>(modelpad::Kind(aangifte->Ovix(), {blok}));
    for (int i = 0; b && i < b->regels.Count(); ++i) {
        if (telt(b->regels(static_cast<unsigned short>(i)))) return true;
    }
    return false;
}

}  // namespace

bool VanToepassing(Component* eigenaar, const char* blok, bool (*telt)(CRegel*)) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !eigenaar->Valid()) return false;
    ZQCAangifte* aangever = root->Aangever();
    if (!Bool(aangever->Ovix()->OvixAanwezig())) return false;
    if (BlokHeeftRegel(aangever, blok, telt)) return true;
    ZQCPartner* partner = root->Partner();
    return Bool(root->HeleJaarFiscalePartner()) && partner->HLPPartnerIsOVIXDownloadpartner() &&
           BlokHeeftRegel(partner, blok, telt);
}

bool WizardsGevuld() {
    ZQCGOM* root = ZQCGOM::Root();
    return root && Bool(root->VISAangeverEnPartnerDone()) &&
           root->Aangever()->Ovix()->OvixWizardsGevuld();
}

// The task of "Gegevens overnemen" (its screen script).
constexpr const char* kTaakOvernemen = "OVERNEM";

bool OpnieuwOvernemenToegestaan(CWizardSectie* wizard, ZQCOvix* ovix, int melding) {
    if (!ovix || !wizard->OpnieuwOvernemen(
                     Bool(ovix->VoorinvullenAlleFiscaleSchermenDone(EVariant::NULLVariant, true))))
        return true;
    ModelHost& host = ModelHost::get();
    if (host.ShowMessage(msg::kWaarschuwing, host.GetMelding(melding, nullptr), msg::kStijlJaNee,
                         nullptr) != msg::kAntwoordJa)
        return false;
    ovix->VoorinvullenAlleFiscaleSchermenDone(EVariant(false), true, false);
    host.VolgendeTaak(kTaakOvernemen);
    return true;
}

}  // namespace wizard
