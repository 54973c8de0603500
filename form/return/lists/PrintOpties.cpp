#include "form/return/lists/PrintOpties.h"

#include <cstring>

#include "form/return/ZQCGOM.h"

namespace {

bool IsSleutel(const CKeuzeRegel* rij, const char* sleutel) {
    return rij && rij->extra && std::strcmp(rij->extra, sleutel) == 0;
}

}  // namespace

const CKeuzeRegel* CPrintOpties::Lijst() {
    static const CKeuzeRegel kOpties[] = {
        {" ", " ", ""},
        {"B", "Gedownloade gegevens", "OVIX"},
        {"A", "Hele aangifte@@22</txt.VanNaamAangeverGezamenlijk()>", "AANGaangifte"},
        {"Y", "Overzicht@@22</txt.VanNaamAangeverGezamenlijk()>", "AANGoverzicht"},
        {"P", "Hele aangifte van @@17</txt.NaamFiPa()>", "PARTaangifte"},
        {"Z", "Overzicht van @@17</txt.NaamFiPa()>", "PARToverzicht"},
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
            ZQCOvix* ovix = aangever->ovix(0);
            const EVariant sofi = ovix->SoFiNummer();
            if (Bool(ovix->HasOVIX()) && !sofi.IsNil()) return true;
        }
    }
    return CPrintOpties::NextIsInFilter();
}
