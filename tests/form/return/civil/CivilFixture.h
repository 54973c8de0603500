#pragma once

// A household for the civil-status scenarios: a declarant born in 1960 with the personal
// questions answered, so that the civil-status section applies, and short writers for answers,
// periods and dates the way the screens write them.

#include <string>

#include "form/return/civil/BurgerlijkeStaat.h"
#include "tests/support/ReturnFixture.h"

class CivilTest : public ReturnModelTest<> {
protected:
    void SetUp() override {
        ReturnModelTest<>::SetUp();
        Zet(A()->soFi(0), "sNr", EVariant("111222333"));
        Zet(A()->geboorte(0), "dGeboorte", EVariant(15, 3, 1960));
        Zet(A()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(A()->persoon(0)->rekNieuwVraag(0), "cAntwoord", EVariant('N'));
    }

    ZQCBurgerlijkeStaat* S() const {
        return static_cast<ZQCBurgerlijkeStaat*>(A()->burgerlijkeStaat(0));
    }
    CGetrouwd* G() const { return S()->getrouwd(0); }
    CSamenwonend* W() const { return S()->samenwonend(0); }
    CPartnerCriterium* K() const { return W()->partnerCriterium(0); }

    static void Vraag(CVraag* v, char c) { Zet(v, "cAntwoord", EVariant(c)); }
    static EVariant Dm(const char* ddmm) { return EVariant(ddmm, AD_DAGMND); }
    static void Periode(Component* p, const char* van, const char* tot) {
        Zet(p, "dmVan", Dm(van));
        Zet(p, "dmTot", Dm(tot));
    }
    // 'J', 'N' or '-' for the empty character.
    static char Teken(const EVariant& v) { return v.IsNil() ? '-' : Char(v); }
    static std::string Tekst(const EVariant& v) { return v.IsNil() ? "" : v.Get(); }

    // Not married, living together the whole year.
    void HeleJaarSamen() {
        Vraag(S()->getrouwdVraag(0), 'N');
        Vraag(S()->samenwonendVraag(0), 'J');
        Vraag(W()->heleJaarAdresVraag(0), 'J');
    }

    // Married part of the year: married period and (when given) the shared address period.
    void GetrouwdDeelJaar(const char* van, const char* tot, const char* adresVan = nullptr,
                          const char* adresTot = nullptr) {
        Vraag(S()->getrouwdVraag(0), 'J');
        Vraag(G()->heleJaarVraag(0), 'N');
        Periode(G()->getrouwdPeriode(0), van, tot);
        Vraag(G()->heleJaarAdresVraag(0), 'N');
        Vraag(G()->deelJaarAdresVraag(0), adresVan ? 'J' : 'N');
        if (adresVan) Periode(G()->adresPeriode(0), adresVan, adresTot);
    }
};
