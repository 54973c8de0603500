#pragma once

// A household for the health-insurance contribution tests: the box 1 household of the box 1
// tests (a declarant born in 1960, with or without a married partner) and writers for the
// section "zvw" and the income it depends on.

#include "form/computation/assessment/Overzicht.h"
#include "form/computation/zvw/Zvw.h"
#include "form/computation/zvw/ZvwOverzicht.h"
#include "tests/support/Box1Fixture.h"

class ZvwTest : public Box1Test {
protected:
    CZvw* Z(ZQCAangifte* a) const { return a->zvw(0); }
    CZvw* ZA() const { return Z(A()); }
    COverzichtZvw* OA() const { return A()->overzicht(0)->overzichtZvw(0); }

    static void Vraag(CVraag* v, char c) { Zet(v, "cAntwoord", EVariant(c)); }
    static EVariant Dm(const char* ddmm) { return EVariant(ddmm, AD_DAGMND); }

    // Periodic benefits received (a figure that makes the section apply).
    void Uitkering(long bedrag) {
        Vink(BA()->perUitkeringVraag(0));
        Bedrag(BA()->perUitkering(0), "wOverige", B(bedrag));
    }
    // Current domestic wages of one employer.
    void LoonNederland(long bedrag) {
        Vink(BA()->binnenlandVraag(0));
        Bedrag(BA()->loon(0)->binnenland(0)->loonTegenwoordig(0)->regels(0), "wLoon", B(bedrag));
    }
    // Current foreign wages of one employer.
    void LoonBuitenland(long bedrag) {
        Vink(BA()->buitenlandVraag(0));
        Bedrag(BA()->loon(0)->buitenland(0)->loonTegenwoordig(0)->regels(0), "wLoon", B(bedrag));
    }
    // Alimony received.
    void Alimentatie(long bedrag) {
        Vink(BA()->perAlimentVraag(0));
        Bedrag(BA()->perAliment(0), "wOntvangen", B(bedrag));
    }
    // Domestic wages with the contribution levied on `levied` of them, and military service
    // from `van` to `tot` (day-months "ddmm").
    void Militair(long levied, const char* van, const char* tot) {
        LoonNederland(30000);
        Vraag(ZA()->loonZvwVraag(0), 'N');
        Bedrag(ZA()->loonZvw(0), "wBedrag", B(levied));
        Vraag(ZA()->militairZvwVraag(0), 'J');
        Zet(ZA()->militairPeriodeZvw(0), "dmVan", Dm(van));
        Zet(ZA()->militairPeriodeZvw(0), "dmTot", Dm(tot));
    }
    // The partner was married to the declarant from 1 January until death on that day.
    void PartnerOverleden(int dag, int maand) {
        Huishouden(true);
        auto* staat = A()->burgerlijkeStaat(0);
        Vraag(staat->getrouwd(0)->heleJaarVraag(0), 'N');
        Zet(staat->getrouwd(0)->getrouwdPeriode(0), "dmVan", Dm("0101"));
        Zet(staat->getrouwd(0)->getrouwdPeriode(0), "dmTot", EVariant(dag, maand));
        Vraag(staat->getrouwd(0)->heleJaarAdresVraag(0), 'N');
        Vraag(staat->getrouwd(0)->deelJaarAdresVraag(0), 'N');
        Vraag(staat->getrouwd(0)->scheidingsVerzoek(0), 'N');
        Vraag(staat->getrouwd(0)->overlijdensVraag(0), 'J');
        Zet(staat->getrouwd(0)->overlijdensDatum(0), "dDatum", EVariant(dag, maand, 2012));
        Vraag(staat->getrouwd(0)->keuzeFiscalePartnerVraag(0), 'J');
        Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Vraag(A()->partnerAangifteVraag(0), 'J');
        Vraag(A()->gezamenlijkeAangifteVraag(0), 'J');
    }

    static std::string Tekst(const EVariant& v) { return v.IsNil() ? "" : v.Get(); }
};
