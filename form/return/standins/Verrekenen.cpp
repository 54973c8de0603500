#include "form/return/standins/Verrekenen.h"

#include "form/return/ZQCGOM.h"

namespace {

// The section's owner applies and the model root reports the declarant (and a partner where
// there is one) identified.
bool OwnerEnPersonenAanwezig(Component* sectie) {
    ZQCAGOM* root = ZQCAGOM::Root();
    return sectie->Base()->Valid() && root && root->AangeverPartnerAanwezig();
}

}  // namespace

bool CBijzondereSituaties::Valid() {
    return Memo([&] { return OwnerEnPersonenAanwezig(this); });
}

bool CTeVerrekenenBedragen::Valid() {
    return Memo([&] { return OwnerEnPersonenAanwezig(this); });
}

// ---- The names of the sections to come that other sections already read ----

std::span<const char* const> CBijzondereSituaties::KomendeNamen() const {
    return {};
}

std::span<const char* const> CTeVerrekenenBedragen::KomendeNamen() const {
    static constexpr const char* kNamen[] = {
        "teVerrekenenVerliezen.wVerliezenBox1",
        "teVerrekenenVerliezen.wVerliezenBox2",
        "teVerrekenenVerliezen.wBelastingkortingBox2In2001",
        "teVerrekenenBronheffing.Totaal",
        "teVerrekenenBronheffing.bDone",
        "teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVA",
        "teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVT",
        "teVerrekenenVAT.teVerrekenenVATZVW.wBedrag",
        "teVerrekenenDividendOfKansspelbelasting.dividendbelasting.Bedrag",
        "teVerrekenenDividendOfKansspelbelasting.bDone",
        "bronheffingCheck",
    };
    return kNamen;
}
