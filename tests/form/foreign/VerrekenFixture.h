#pragma once

// The whole model with the amounts to set off and the special situations: the exemption
// fixture's household and box-1 helpers, typed access to both sections, and writes as the
// take-over of pre-filled data makes them.

#include <string>
#include <vector>

#include "form/foreign/BijzondereSituaties.h"
#include "form/foreign/Verrekenen.h"
#include "tests/form/foreign/VrijstellingFixture.h"

class VerrekenTest : public VrijstellingTest {
protected:
    static ZQCTeVerrekenenBedragen* S(ZQCACAangifte* a) { return VerrekenenVan(a); }
    static CBijzondereSituaties* BS(ZQCACAangifte* a) { return BijzondereSituatiesVan(a); }
    static ZQCTeVerrekenenDividendOfKansspelbelasting* Deel(ZQCACAangifte* a) {
        return static_cast<ZQCTeVerrekenenDividendOfKansspelbelasting*>(
            S(a)->teVerrekenenDividendOfKansspelbelasting(0));
    }
    static ZQCDividendbelasting* Dividend(ZQCACAangifte* a) { return Deel(a)->Blok(); }
    // A dividend row as the user fills it in.
    static void DividendRegel(ZQCACAangifte* a, unsigned short i, const char* omschrijving,
                              const char* rekening, long bedrag) {
        ZQCRegelDividendbelasting* r = Dividend(a)->regels(i);
        Zet(r, "sOmschrijving", EVariant(omschrijving));
        Zet(r->Rekening(), "sNr", EVariant(rekening));
        Zet(r, "wBedrag", EVariant(bedrag));
    }
    // Reads a member or rule by its name, as screens and the message templates do.
    static EVariant Lid(Component* c, const char* naam,
                        const EVariant& arg = EVariant::NULLVariant) {
        const int m = c->MethodID(naam);
        EXPECT_GE(m, 0) << naam;
        return m < 0 ? EVariant::NULLVariant : c->Method(m, arg, false);
    }
    static bool Geldt(Component* c) {
        Cache::Reset();
        return c->Valid();
    }
};

// The member table of c: "name kind" per entry, in index order.
inline std::vector<std::string> VerrekenLeden(const Component* c) {
    std::vector<std::string> tabel;
    GomRefType soort = GRT_NONE;
    const char* naam = nullptr;
    for (int i = 0; Component::MemberInfo(c, i, &soort, &naam) && naam; ++i) {
        tabel.push_back(std::string(naam) + " " + std::to_string(static_cast<int>(soort)));
    }
    return tabel;
}
