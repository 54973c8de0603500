#pragma once

// The whole return model with the pre-filled records of both persons at hand, and small writers
// for filling records as an import does.

#include "form/prefill/Gegevens.h"
#include "form/prefill/Ovix.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

class PrefillTest : public ReturnModelTest<> {
protected:
    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }
    ZQCGegevens* G() const { return A()->gegevens(0); }
    // Writes members of one component: {name, value} pairs.
    static void Vul(Component* c, std::initializer_list<std::pair<const char*, EVariant>> waarden) {
        for (const auto& [naam, waarde] : waarden)
            Zet(c, naam, waarde);
        Cache::Reset();
    }
    // A person's own number in the record.
    static void Nummer(ZQCOvix* o, const char* nr) { Vul(o, {{"sSoFiNummer", EVariant(nr)}}); }
    // A relation that applies, with its code.
    static void Relatie(ZQCOvix* o, int i, const char* bsn, int code, const char* naam = "Kind") {
        Vul(o->relaties(static_cast<unsigned short>(i)),
            {{"sBSN", EVariant(bsn)},
             {"sNaam", EVariant(naam)},
             {"dGeboorteDatum", EVariant(1, 6, 2005)},
             {"wRelatieCode", EVariant(code)},
             {"dRelatieBegin", EVariant(1, 6, 2005)},
             {"dRelatieEind", EVariant(31, 12, 2012)}});
    }

    ValutaClass valuta;
};
