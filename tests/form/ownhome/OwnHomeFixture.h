#pragma once

// The whole income-tax model with the own home reachable: a declarant alone or married, the
// own-home tick box, the questions on additional borrowing answered no, and helpers to fill the
// main-residence rows, debts and costs. The host answers messages shown at once from a script
// and records the messages queued with their help topic.

#include <functional>
#include <string>
#include <vector>

#include "form/box1/Box1.h"
#include "form/ownhome/EigenWoningen.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

class OwnHomeHost : public ReturnHost {
public:
    const char* GetMelding(int number, bool*) override {
        text = "M" + std::to_string(number);
        if (number == 5475)
            text = "Wilt u de WOZ-waarde wijzigen%s? De vooringevulde waarde is %s.";
        return text.c_str();
    }
    int ShowMessage(int, const char* t, int style, const char*) override {
        shown.push_back(t ? t : "");
        styles.push_back(style);
        if (tijdensMelding) tijdensMelding();
        if (replies.empty()) return msg::kAntwoordOk;
        const int reply = replies.front();
        replies.erase(replies.begin());
        return reply;
    }
    void HostCreateMessageMetHulp(int severity, const char* t, BaseController*, int,
                                  int helpTopic) override {
        queued.push_back({severity, t ? t : "", helpTopic});
    }
    struct Queued {
        int severity;
        std::string text;
        int helpTopic;
    };
    std::vector<Queued> queued;
    std::vector<std::string> shown;
    std::vector<int> styles;
    std::vector<int> replies;
    // Runs while a message is open (a screen event that arrives meanwhile).
    std::function<void()> tijdensMelding;
    std::string text;
};

class OwnHomeTest : public ReturnModelTest<ZQCGOM, OwnHomeHost> {
protected:
    ValutaClass valuta;

    CBox1* BA() const { return A()->box1(0); }
    ZQCEigenWoningen* L() const { return static_cast<ZQCEigenWoningen*>(BA()->eigenwoningen(0)); }
    ZQCEigenWoning* W() const { return static_cast<ZQCEigenWoning*>(L()->eigenwoning(0)); }
    CBijleen* Bij() const { return L()->bijleen(0); }
    CWoningHoofdBlok* Hoofd() const { return W()->woningHoofd(0); }
    CRenteEnFinanKstn* Rente() const { return W()->renteEnFinanKstn(0); }

    // A household with an own home whose borrowing questions are all answered no.
    void MetWoning(bool partner = false) {
        Huishouden(partner);
        Zet(BA()->eigenWoningVraag(0), "bGeselecteerd", EVariant(true));
        Zet(Bij(), "cEigenWoningVerkocht", EVariant('N'));
        Zet(Bij()->eigenWoningGekochtVraag(0), "cAntwoord", EVariant('N'));
        Zet(Bij()->eigenWoningSchuldVerhoogdVraag(0), "cAntwoord", EVariant('N'));
    }
    // Main-residence row i: period, WOZ value, address.
    void Rij(int i, const char* van, const char* tot, long woz, const char* adres = nullptr) {
        CWoningHoofdRegel* r = Hoofd()->regels(static_cast<unsigned short>(i));
        if (i + 1 > Int(Hoofd()->AantalZichtbareRegels(EVariant::NULLVariant, true)))
            Zet(Hoofd(), "iAantalZichtbareRegels", EVariant(i + 1));
        Zet(r, "dmVan", EVariant(van, AD_DAGMND));
        Zet(r, "dmTot", EVariant(tot, AD_DAGMND));
        Zet(r, "wWoz", EVariant(woz));
        if (adres) Zet(r, "sAdres", EVariant(adres));
    }
    // Debt row i: description, debt, interest.
    void Schuld(int i, long schuld, long rente, const char* omschrijving = "hypotheek") {
        CEigenWoningSchuld* blok = Rente()->eigenWoningSchuld(0);
        if (i + 1 > Int(blok->AantalZichtbareRegels(EVariant::NULLVariant, true)))
            Zet(blok, "iAantalZichtbareRegels", EVariant(i + 1));
        CRegelEigenWoningSchuld* r = blok->regels(static_cast<unsigned short>(i));
        Zet(r, "sOmschrijving", EVariant(omschrijving));
        Zet(r, "wBedrag", EVariant(schuld));
        Zet(r, "wAftrekbareRente", EVariant(rente));
    }
    void Kosten(int i, long bedrag, const char* omschrijving = "afsluitkosten") {
        CAftrekbareFinanKstn* blok = Rente()->aftrekbareFinanKstn(0);
        if (i + 1 > Int(blok->AantalZichtbareRegels(EVariant::NULLVariant, true)))
            Zet(blok, "iAantalZichtbareRegels", EVariant(i + 1));
        CRegelOmschrBedrag* r = blok->regels(static_cast<unsigned short>(i));
        Zet(r, "sOmschrijving", EVariant(omschrijving));
        Zet(r, "wBedrag", EVariant(bedrag));
    }
    static std::string T(const EVariant& v) { return v.IsNil() ? "<leeg>" : v.Get(); }
};
