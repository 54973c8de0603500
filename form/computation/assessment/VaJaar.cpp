/*
 * Creates two questions about a provisional assessment and derives from both persons' answers
 * whether a note shows and whom its texts name. The local helpers start at the root return and
 * look up the declarant's and the partner's section there, so the wording doesn't depend on whose
 * section asks. Validity runs in a chain: the section's Valid() gates the texts and the note, and
 * the second question also needs a yes to the first.
 */
#include "form/computation/assessment/VaJaar.h"

#include <string>

#include "form/return/ZQCGOM.h"
#include "runtime/model/ModelHost.h"

namespace {

// The declarant's and the partner's sections, whichever person's section asks.
CVaJaar1* SectieAangever() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever()->vaJaar1(0) : nullptr;
}

CVaJaar1* SectiePartner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    // Null without a partner; KloppenNee and GekregenNee read a null section as "not answered no",
    // so callers need no check of their own.
    return root && root->Partner() ? root->Partner()->vaJaar1(0) : nullptr;
}

bool KloppenNee(CVaJaar1* sectie) {
    return sectie && sectie->vaKloppenGegevensVraag(0)->Nee();
}

bool GekregenNee(CVaJaar1* sectie) {
    return sectie && sectie->vaGekregenVraag(0)->Nee();
}

bool PartnerLeeft() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && !root->Aangever()->burgerlijkeStaat(0)->IsPartnerOverleden();
}

std::string NaamPartner() {
    CGOM* root = CGOM::getGOM();
    return root ? root->txt(0)->NaamFiPa().Get() : std::string();
}

}  // namespace

void CVaJaar1::Create() {
    vaGekregenVraag.Create(this, "vaGekregenVraag", 1);
    vaKloppenGegevensVraag.Create(this, "vaKloppenGegevensVraag", 1);
}

bool CVaJaar1::Valid() {
    return Memo([&] {
        auto* aangifte = static_cast<ZQCACAangifte*>(Base());
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!aangifte->Valid() || !root || !root->AangeverPartnerAanwezig()) return false;
        if (Bool(aangifte->IsAangever())) return true;
        if (!Bool(aangifte->GezamenlijkeAangifte())) return false;
        // A partner who died after the third quarter still gets the question.
        CBurgerlijkeStaat* staat = aangifte->burgerlijkeStaat(0);
        // The comparison is strict: a death on 30 September of Jaar() drops the section, one on 1
        // October keeps it.
        return !staat->IsPartnerOverleden() ||
               staat->OverlijdensDatumPartner() > EVariant(30, 9, ModelHost::get().Jaar());
    });
}

bool CVaKloppenGegevensVraag::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CVaJaar1*>(Base());
        return sectie->Valid() && sectie->vaGekregenVraag(0)->Ja();
    });
}

EVariant CVaJaar1::TXTUUofNaamFiPaNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_STRING);
        const bool aangever = KloppenNee(SectieAangever());
        const bool partner = KloppenNee(SectiePartner()) && PartnerLeeft();
        if (aangever && partner) return EVariant(("u of " + NaamPartner()).c_str());
        if (partner) return EVariant(NaamPartner().c_str());
        // Also the result when neither person answered no, unlike TXTUUofNaamFiPaNaamFiPa2, which
        // is then empty.
        return EVariant("u");
    });
}

EVariant CVaJaar1::TXTUUofNaamFiPaNaamFiPa2(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    std::string tekst;
    if (GekregenNee(SectieAangever())) tekst = "u";
    if (GekregenNee(SectiePartner()) && PartnerLeeft()) {
        // The separator is added only after a "u": both answering no gives "u of " plus the name,
        // the partner alone just the name.
        if (!tekst.empty()) tekst += " of ";
        tekst += NaamPartner();
    }
    return tekst.empty() ? EVariant(AD_STRING) : EVariant(tekst.c_str());
}

EVariant CVaJaar1::VISControleerVAMelding(const EVariant&, bool, bool) {
    return EVariant(Valid() && (KloppenNee(SectieAangever()) || KloppenNee(SectiePartner())));
}
