/*
 * Answers conditions for the screens by reading the declarant's sending state and each person's
 * joint-filing questions.
 */
#include "form/return/civil/Afsluiting.h"

#include "form/return/ZQCGOM.h"

bool CAfsluiting::Valid() {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root || !Base()->Valid()) return false;
        CVerzend* verzend = root->Aangever()->verzend(0);
        return verzend && Bool(verzend->VISVerzendenDone());
    });
}

bool CAangifteTekst::Valid() {
    return Memo([&] {
        // The rules below cast Base() statically but dereference it only after Valid() holds,
        // because this dynamic_cast is what proves the type.
        auto* aangifte = dynamic_cast<ZQCACAangifte*>(Base());
        return aangifte && aangifte->Valid() && aangifte->toonVolgorde.Display(this);
    });
}

EVariant CAangifteTekst::VISGeenGezamenlijkeAangifte(const EVariant&, bool, bool) {
    auto* aangifte = static_cast<ZQCACAangifte*>(Base());
    return EVariant(Valid() && aangifte->gezamenlijkeAangifteVraag(0)->Nee());
}

EVariant CAangifteTekst::VISGezamenlijkeAangifteMogelijk(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    // Asks the declarant's return, even when this text belongs to the partner.
    return EVariant(Valid() && root && Bool(root->Aangever()->GezamenlijkeAangifte()));
}

EVariant CAangifteTekst::VISPartnerGeenAangifte(const EVariant&, bool, bool) {
    auto* aangifte = static_cast<ZQCACAangifte*>(Base());
    return EVariant(Valid() && aangifte->partnerAangifteVraag(0)->Nee());
}
