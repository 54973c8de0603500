/*
 * Decides which partner questions apply, from the model around each question and from earlier
 * answers. The shared questions look at the partner's message question or at the return that owns
 * them. Follow-up questions form a chain through Decessor: each asks its predecessor's MagVerder,
 * which tests that answer or looks further back. The specialised follow-ups add their own
 * condition to that chain test.
 */
#include "form/return/PartnerVragen.h"

#include "form/return/ZQCGOM.h"

namespace {

// Null when the question hangs directly under another class; callers then treat the question as
// not applying.
ZQCACAangifte* EigenAangifte(Component* question) {
    return dynamic_cast<ZQCACAangifte*>(question->Base());
}

}  // namespace

bool CPartnerAangifteVraag::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Base()->Valid() || !root) return false;
        auto* persoon = static_cast<ZQCACAangifte*>(root->partner(0))->persoon(0);
        return persoon->berichtKorvandelVraag(0)->Nee();
    });
}

bool CGezamenlijkeAangifteVraag::Valid() {
    return Memo([&] {
        ZQCACAangifte* owner = EigenAangifte(this);
        return owner && owner->Valid() && Bool(owner->PartnerDoetAangifte());
    });
}

bool CPartnerInkomenVraag::Valid() {
    return Memo([&] {
        ZQCACAangifte* owner = EigenAangifte(this);
        return owner && owner->Valid() && owner->partnerAangifteVraag(0)->Nee();
    });
}

// The links must not form a loop, since MagVerder follows them back until a question applies or
// none is left.
void CVolgVraag::Decessor(CVolgVraag* previous, char answer) {
    pVorigeVraag = previous;
    cVerderAntwoord = answer;
}

CVolgVraag* CVolgVraag::VorigeVraag() {
    return pVorigeVraag;
}

// An unanswered question that applies blocks its successor. With A, B, C linked and A not given
// its continue answer, B does not apply, so C's test passes through B to A and also gets false.
bool CVolgVraag::MagVerder() {
    if (Valid()) {
        const EVariant antwoord = Antwoord();
        return !antwoord.IsNil() && Char(antwoord) == cVerderAntwoord;
    }
    if (CVolgVraag* vorige = VorigeVraag()) return vorige->MagVerder();
    return true;
}

bool CVolgVraag::VolgVraagValid() {
    if (!Base()->Valid()) return false;
    CVolgVraag* vorige = VorigeVraag();
    return !vorige || vorige->MagVerder();
}

bool CVolgVraag::Valid() {
    return Memo([&] { return VolgVraagValid(); });
}

bool CNotarielContractVraag::Valid() {
    return Memo([&] {
        auto* criteria = dynamic_cast<CContractLeeftijd*>(Base());
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Base()->Valid() || !criteria || !root) return false;
        return criteria->IsOudGenoegVoorContract(root->Aangever()->GeboorteDatum()) &&
               VolgVraagValid();
    });
}

bool CEerderFipaVraag::Valid() {
    return Memo([&] {
        if (!Base()->Valid()) return false;
        // Criteria, cohabiting relation, civil status.
        Component* burgerlijkeStaat = Base()->Base() ? Base()->Base()->Base() : nullptr;
        // A missing relation or question leaves naHuwelijk null, which does not block this
        // question; only an actual yes does.
        Component* getrouwd = KindVan<Component>(burgerlijkeStaat, "getrouwd");
        auto* naHuwelijk = KindVan<CVraag>(getrouwd, "partnerNaHuwelijkVraag");
        return !(naHuwelijk && naHuwelijk->Ja()) && VolgVraagValid();
    });
}

bool CKeuzeFiscalePartnerVraag::Valid() {
    return Memo([&] {
        auto* relatie = dynamic_cast<CKeuzeRelatie*>(Base());
        return Base()->Valid() && relatie && relatie->keuzeFiscalePartnerVraagADB() &&
               relatie->HulpDeelFiscalePartner();
    });
}
