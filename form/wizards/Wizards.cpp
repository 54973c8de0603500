#include "form/wizards/Wizards.h"

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"

namespace {

bool VolleRegel(CRegel* regel) {
    return regel->IsVol();
}

bool GeldendeRegel(CRegel* regel) {
    return regel->Valid();
}

// Whether a row of the block called blok in a person's pre-filled data counts; none while the
// pre-filled data hold no such block.
bool BlokHeeftRegel(ZQCAangifte* aangifte, const char* blok, bool (*telt)(CRegel*)) {
    auto* b = dynamic_cast<CBlok*>(modelpad::Kind(aangifte->Ovix(), {blok}));
    for (int i = 0; b && i < b->regels.Count(); ++i) {
        if (telt(b->regels(static_cast<unsigned short>(i)))) return true;
    }
    return false;
}

// A wizard over the pre-filled block called blok applies: its owner (the declarant's return)
// applies, pre-filled data were imported, and a row of the block counts in the declarant's data
// or in those of a whole-year fiscal partner whose own data the partner's are.
bool WizardVanToepassing(Component* eigenaar, const char* blok, bool (*telt)(CRegel*)) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !eigenaar->Valid()) return false;
    ZQCAangifte* aangever = root->Aangever();
    if (!Bool(aangever->Ovix()->OvixAanwezig())) return false;
    if (BlokHeeftRegel(aangever, blok, telt)) return true;
    ZQCPartner* partner = root->Partner();
    return Bool(root->HeleJaarFiscalePartner()) && partner->HLPPartnerIsOVIXDownloadpartner() &&
           BlokHeeftRegel(partner, blok, telt);
}

// Both returns are done and the wizards were filled from the declarant's pre-filled data.
bool WizardsGevuld() {
    ZQCGOM* root = ZQCGOM::Root();
    return root && Bool(root->VISAangeverEnPartnerDone()) &&
           root->Aangever()->Ovix()->OvixWizardsGevuld();
}

}  // namespace

bool ZQCOnroerendeZaken::Valid() {
    return Memo([&] { return WizardVanToepassing(Base(), "onroerendeZaken", VolleRegel); });
}

EVariant ZQCOnroerendeZaken::VISOnrZakenWizardZichtbaar(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && WizardsGevuld(); });
}

bool ZQCSchulden::Valid() {
    return Memo([&] { return WizardVanToepassing(Base(), "schulden", GeldendeRegel); });
}

EVariant ZQCSchulden::VISSchuldWizardZichtbaar(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() && WizardsGevuld(); });
}
