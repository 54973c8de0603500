#pragma once

// The income-tax layer of box 1 over the whole model: a host that answers the questions it asks
// from a script and records their texts, and helpers to fill the income provisions.

#include <deque>
#include <string>
#include <vector>

#include "form/box1/ib/InkVoorziening.h"
#include "runtime/text/MessageKinds.h"
#include "tests/support/Box1Fixture.h"

// Answers the next shown messages from a script (Yes when it runs out), records their texts
// and words each message number as "M<number>.".
struct IbVragen {
    std::deque<int> antwoorden;
    std::vector<std::string> getoond;
};

class IbVraagHost : public ReturnHost {
public:
    explicit IbVraagHost(IbVragen& v) : vragen(v) {}
    int ShowMessage(int, const char* text, int, const char*) override {
        vragen.getoond.push_back(text ? text : "");
        if (vragen.antwoorden.empty()) return msg::kAntwoordJa;
        const int a = vragen.antwoorden.front();
        vragen.antwoorden.pop_front();
        return a;
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        texts.push_back("M" + std::to_string(number) + ".");
        return texts.back().c_str();
    }

private:
    std::deque<std::string> texts;
    IbVragen& vragen;
};

class IbTest : public Box1Test {
protected:
    IbVragen vragen;
    IbVraagHost vraagHost{vragen};

    ZQCBox1* ZA() const { return static_cast<ZQCBox1*>(BA()); }
    ZQCBox1* ZP() const { return static_cast<ZQCBox1*>(BP()); }
    CInkVoorziening* IV() const { return BA()->inkVoorziening(0); }
    CBlokJaarruimte* Blok() const { return IV()->blokJaarruimte(0); }
    CRegelJaarruimte* Regel(unsigned short i) const { return Blok()->regels(i); }
    CJaarruimteRekenhulp* Hulp(unsigned short i) const { return Regel(i)->jaarruimteRekenhulp(0); }

    // A declarant alone with income provisions ticked, born on 1 January of the year given.
    void Voorzieningen(int geboortejaar = 1960) {
        Alleen();
        Geboren(A(), 1, 1, geboortejaar);
        Vink(BA()->inkVoorzieningVraag(0));
    }
    // Annuity premiums paid in the first payment row.
    void Betaald(long euro) {
        Bedrag(IV()->betaaldeLijfrente(0)->betaaldInBeljaar(0)->regels(0), "wBedrag", B(euro));
    }
    // Chooses a row's year as a screen does (the change events around the write).
    void KiesJaar(unsigned short rij, const char* jaar) {
        CJaarruimteJaar* j = Regel(rij)->jaar(0);
        const int m = j->MethodID("sAntwoord");
        j->evtValueSet(true, m);
        Zet(j, "sAntwoord", EVariant(jaar));
        j->evtValueSet(false, m);
    }
    static void Ja(CVraag* v) { Zet(v, "cAntwoord", EVariant('J')); }
    static void Nee(CVraag* v) { Zet(v, "cAntwoord", EVariant('N')); }
    // Fills a row's aid: enterprise question no, the given pension accrual (0: none) and
    // present wages; earlier years also answer the two later questions no. Confirms it.
    void VulHulp(unsigned short rij, long loon, long aangroei, bool bevestig = true) {
        CJaarruimteRekenhulp* h = Hulp(rij);
        Nee(h->wiaVraag(0));
        if (aangroei) {
            Ja(h->pensioenAangroeiVraag(0));
            Bedrag(h->pensioenAangroei(0), "wBedrag", B(aangroei));
        } else {
            Nee(h->pensioenAangroeiVraag(0));
        }
        Nee(h->reedsAfgetrokkenLijfrenteVraag(0));
        Nee(h->werknemersSpaarregelingVraag(0));
        Bedrag(h->blkJaarruimte(0), "wHuidigeDienst", B(loon));
        if (bevestig) h->ACTOkay();
    }
};
