/*
 * Supplies the rows of the print choice list and decides row by row which are offered. The third
 * field of a row is a key that ties it to its test in NextIsInFilter, so a key changed in the
 * table must change in the filter too; a row whose key has no test is left out.
 */
#include "form/return/lists/PrintOpties.h"

#include <cstring>

#include "form/return/ZQCGOM.h"

namespace {

bool IsSleutel(const CKeuzeRegel* rij, const char* sleutel) {
    return rij && rij->extra && std::strcmp(rij->extra, sleutel) == 0;
}

}  // namespace

const CKeuzeRegel* CPrintOpties::Lijst() {
    // The names stand whole (references without a width): a name cut to "..." leaves the user
    // guessing whose return prints.
    static const CKeuzeRegel kOpties[] = {
        {" ", " ", ""},
        {"B", "Gedownloade gegevens", "OVIX"},
        {"A", "Hele aangifte@@</txt.VanNaamAangeverGezamenlijk()>", "AANGaangifte"},
        {"Y", "Overzicht@@</txt.VanNaamAangeverGezamenlijk()>", "AANGoverzicht"},
        {"P", "Hele aangifte van @@</txt.NaamFiPa()>", "PARTaangifte"},
        {"Z", "Overzicht van @@</txt.NaamFiPa()>", "PARToverzicht"},
        {nullptr, nullptr, nullptr},
    };
    return kOpties;
}

bool CPrintOpties::NextIsInFilter() {
    const CKeuzeRegel* rij = HuidigeRegel();
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!rij || !root) return false;
    ZQCACAangifte* aangever = root->Aangever();
    ZQCACAangifte* partner = root->Partner();
    if (IsSleutel(rij, "AANGaangifte")) return Bool(aangever->Done()) || aangever->WasAlDone();
    if (IsSleutel(rij, "AANGoverzicht")) return aangever->OverzichtSectie()->Valid();
    // The joint-return test is put to the declarant, so this row does not need the partner's
    // object; the overview row below does, and checks it for null first.
    if (IsSleutel(rij, "PARTaangifte")) return Bool(aangever->GezamenlijkeAangifte());
    if (IsSleutel(rij, "PARToverzicht")) return partner && partner->OverzichtSectie()->Valid();
    return false;
}

bool ZQCPrintOpties::NextIsInFilter() {
    const CKeuzeRegel* rij = HuidigeRegel();
    ZQCAGOM* root = ZQCAGOM::Root();
    if (root && IsSleutel(rij, "OVIX")) {
        auto* aangever = dynamic_cast<ZQCAangifte*>(root->Aangever());
        if (aangever) {
            COvixSectie* ovix = aangever->Ovix();
            const EVariant sofi = ovix->OvixSoFiNummer();
            if (Bool(ovix->OvixAanwezig()) && !sofi.IsNil()) return true;
        }
    }
    // The shared filter has no test for "OVIX", so a downloaded-data row that failed above is
    // refused there; the other keys get their normal test.
    return CPrintOpties::NextIsInFilter();
}
