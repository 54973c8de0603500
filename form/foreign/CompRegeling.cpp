/*
 * Decides when the follow-up questions and the amount of one person's compensation scheme apply.
 * Each of these parts reaches the scheme through its base, tests that first and then the answer
 * before it, so a scheme that does not apply closes the chain behind it.
 */
#include "form/foreign/CompRegeling.h"

#include "form/foreign/Vrijstelling.h"
#include "form/return/ZQCGOM.h"

namespace {

ZQCCompRegeling* RegelingVan(Component* kind) {
    return static_cast<ZQCCompRegeling*>(kind->Base());
}

}  // namespace

void ZQCCompRegeling::Create() {
    compAlgemeenVraag.Create(this, "compAlgemeenVraag", 1);
    compBijzonderVraag.Create(this, "compBijzonderVraag", 1);
    compRegelingBedrag.Create(this, "compRegelingBedrag", 1);
    compAndereWerkgeverVraag.Create(this, "compAndereWerkgeverVraag", 1);
}

bool ZQCCompRegeling::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<ZQCVrijstVerm*>(Base());
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!root || !sectie->Valid()) return false;
        if (Bool(root->Aangever()->GezamenlijkeAangifte()))
            return sectie->compRegelingCheck(0)->Ja();
        return sectie->compRegelingVraag(0)->Ja();
    });
}

EVariant ZQCCompRegeling::VISNietVanToepassing(const EVariant&, bool, bool) {
    // A No to the first question is enough; in other cases the outcome rests on the amount being
    // 0, also while the scheme does not apply.
    if (Valid() && compAlgemeenVraag(0)->Nee()) return EVariant(true);
    return EVariant(compRegelingBedrag(0)->Bedrag() == EVariant(0));
}

bool ZQCCompBijzonderVraag::Valid() {
    ZQCCompRegeling* regeling = RegelingVan(this);
    return regeling->Valid() && regeling->compAlgemeenVraag(0)->Ja();
}

bool ZQCCompAndereWerkgeverVraag::Valid() {
    ZQCCompRegeling* regeling = RegelingVan(this);
    return regeling->Valid() && regeling->compBijzonderVraag(0)->Ja();
}

bool ZQCCompRegelingBedrag::Valid() {
    ZQCCompRegeling* regeling = RegelingVan(this);
    if (!regeling->Valid()) return false;
    // After a No the amount follows at once; after a Yes it waits for the third answer, whichever
    // that is.
    return regeling->compBijzonderVraag(0)->Nee() ||
           regeling->compAndereWerkgeverVraag(0)->Beantwoord();
}

EVariant ZQCCompRegelingBedrag::VIScompensatieregeling(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag() > EVariant(0));
}
