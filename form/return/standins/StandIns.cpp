/*
 * Ties a section's validity to its base and to the persons known at the model root, and names the
 * members that other sections read from sections to come.
 */
#include "form/return/standins/StandIns.h"

#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"

namespace {

bool PersonenAanwezig() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root && root->AangeverPartnerAanwezig();
}

}  // namespace

bool CAanwezigSectie::Valid() {
    // The base is asked first; the root is consulted once the base applies, and a missing root
    // counts as not applying.
    return Memo([&] { return Base()->Valid() && PersonenAanwezig(); });
}

// ---- The names of the sections to come that other sections already read ----

std::span<const char* const> CBijzondereSituaties::KomendeNamen() const {
    return {};
}

std::span<const char* const> CTeVerrekenenBedragen::KomendeNamen() const {
    // The array is static because the returned span only points at it and must outlive the call.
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
