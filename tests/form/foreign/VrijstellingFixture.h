#pragma once

// The whole model with the exemption section: a household, foreign wages and results from other
// work in box 1, a pre-filled block of income taxed elsewhere in each person's pre-filled data,
// and a host that answers its questions from a script.

#include <deque>
#include <string>
#include <vector>

#include "form/box1/Loon.h"
#include "form/box1/Resultaat.h"
#include "form/foreign/Vrijstelling.h"
#include "form/prefill/Ovix.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/Box1Fixture.h"

// The root of the whole model; the pre-filled block "eldersBelast" is the pre-filled data's own.
using EldersRoot = ZQCGOM;

// Answers shown questions from a script (Yes when it runs out) and records each as the message
// numbers it was made of ("M5751.M2404.").
class VraagHost : public ReturnHost {
public:
    int ShowMessage(int, const char* text, int, const char*) override {
        getoond.push_back(text ? text : "");
        if (antwoorden.empty()) return msg::kAntwoordJa;
        const int a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        texts.push_back("M" + std::to_string(number) + ".");
        return texts.back().c_str();
    }
    std::deque<int> antwoorden;
    std::vector<std::string> getoond;

private:
    std::deque<std::string> texts;
};

class VrijstellingTest : public ReturnModelTest<EldersRoot, VraagHost> {
protected:
    ValutaClass valuta;

    static ZQCVrijstVerm* V(ZQCACAangifte* a) { return VrijstVermVan(a); }
    static ZQCVrijstVermPV* PV(ZQCACAangifte* a) { return V(a)->PV(); }
    static void Vink(CBool* vinkje, bool aan = true) {
        Zet(vinkje, "bGeselecteerd", EVariant(aan));
    }
    static void Ja(CVraag* vraag, char c = 'J') { Zet(vraag, "cAntwoord", EVariant(c)); }
    static EVariant B(long euro) { return EVariant(euro); }
    static EVariant Dm(const char* dm) { return EVariant(dm, AD_DAGMND); }
    static bool Regel(Component* c, const char* naam) {
        const int m = c->MethodID(naam);
        EXPECT_GE(m, 0) << naam;
        return Bool(c->Method(m, EVariant::NULLVariant, false));
    }

    void Alleen() { Huishouden(false); }
    // Married, with or without a joint return.
    void Partners(bool gezamenlijk) {
        Huishouden(true);
        Zet(P()->persoon(0)->berichtKorvandelVraag(0), "cAntwoord", EVariant('N'));
        Zet(A()->partnerAangifteVraag(0), "cAntwoord", EVariant('J'));
        Zet(A()->gezamenlijkeAangifteVraag(0), "cAntwoord", EVariant(gezamenlijk ? 'J' : 'N'));
    }
    // Current (or earlier) foreign wages of a person in the first row.
    void BuitenlandsLoon(ZQCACAangifte* a, long euro, bool vroeger = false) {
        Vink(A()->box1(0)->buitenlandVraag(0));
        Vink(a->box1(0)->loonBuitenlandCheck(0));
        CBuitenland* b = a->box1(0)->loon(0)->buitenland(0);
        Zet((vroeger ? b->loonVroeger(0) : b->loonTegenwoordig(0))->regels(0), "wLoon", B(euro));
    }
    // Costs of other work: a result of minus that amount.
    void WerkKosten(ZQCACAangifte* a, long euro) {
        Vink(A()->box1(0)->resultaatArbeidVraag(0));
        Vink(a->box1(0)->resultaatArbeidCheck(0));
        Zet(a->box1(0)->resultaatArbeid(0)->kosten(0)->invoer(0), "wBedrag", B(euro));
    }
    void OvixElders(ZQCACAangifte* a) {
        auto* blok =
            dynamic_cast<COVIXBlokEldersBelast*>(modelpad::Kind(a, {"ovix", "eldersBelast"}));
        ASSERT_NE(blok, nullptr);
        auto* regel = blok->regels(0);
        Zet(regel, "sOmschrijving", EVariant("Loon Duitsland"));
        Zet(regel, "wBedrag", B(1000));
    }
};
