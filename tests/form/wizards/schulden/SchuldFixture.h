#pragma once

// The whole return model with the debts wizard at hand: a household with pre-filled debts of
// the declarant and of the partner, and a host that answers the model's messages as told.

#include <string>
#include <vector>

#include "form/prefill/Ovix.h"
#include "form/prefill/Schulden.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/return/civil/Relaties.h"
#include "form/wizards/SchuldWizard.h"
#include "runtime/model/Cache.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"
#include "tests/support/ReturnFixture.h"

// Answers the model's messages with the answer set by the test; a message's text is "M" and its
// number.
class SchuldHost : public ReturnHost {
public:
    int ShowMessage(int, const char* text, int style, const char*) override {
        getoond.push_back(text ? text : "");
        stijlen.push_back(style);
        return antwoord;
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        melding = "M" + std::to_string(number);
        return melding.c_str();
    }
    // The task the model asked to open after the screen's Verder.
    void VolgendeTaak(const char* script) override { volgendeTaak = script ? script : ""; }
    int antwoord = msg::kAntwoordJa;
    std::string volgendeTaak;
    std::vector<std::string> getoond;
    std::vector<int> stijlen;
    std::string melding;
};

class SchuldTest : public ReturnModelTest<ZQCGOM, SchuldHost> {
protected:
    static constexpr const char* kA = "111222333";
    static constexpr const char* kP = "444555666";

    ZQCSchulden* W() const { return A()->schuldWizard(0); }
    ZQCSchuldSpecificatie* S(int i) const {
        return W()->schuldSpecificatie(static_cast<unsigned short>(i));
    }
    ZQCOvix* OA() const { return A()->ovix(0); }
    ZQCOvix* OP() const { return P()->ovix(0); }

    // Pre-filled data imported for the declarant (and, with partner, for a whole-year fiscal
    // partner whose own data the partner's are).
    void Import(bool partner) {
        Huishouden(partner);
        Zet(OA(), "bHasOVIX", EVariant(true));
        Zet(OA(), "sSoFiNummer", EVariant(kA));
        if (partner) Zet(OP(), "sSoFiNummer", EVariant(kP));
        Cache::Reset();
    }
    // Row i of a person's pre-filled debts: account, description, kind ("51" a mortgage),
    // balances and interest; volgendJaar makes it a next-year debt for the own home.
    ZQCOVIXSchuld* Schuld(ZQCOvix* o, int i, const char* nr, const char* omschrijving,
                          const char* soort, double begin, double einde, double rente,
                          const char* indicatie = "01") {
        ZQCOVIXSchuld* s = o->schulden(0)->regels(static_cast<unsigned short>(i));
        Zet(s, "sRekeningNummer", EVariant(nr));
        Zet(s, "sOmschrijving", EVariant(omschrijving));
        Zet(s, "sSoort", EVariant(soort));
        Zet(s, "sBSN", EVariant(o == OA() ? kA : kP));
        Zet(s, "sRecordType", EVariant("06"));
        Zet(s, "sIndicatieGezamenlijkBelang", EVariant(indicatie));
        Zet(s, "wRenteBedragInEuro", EVariant(rente));
        Zet(s->beginStand(0), "wSaldo", EVariant(begin));
        Zet(s->eindStand(0), "wSaldo", EVariant(einde));
        Cache::Reset();
        return s;
    }
    // A next-year debt: both balances of the year before given (own home), or only the
    // beginning's (box 3).
    void VolgendJaar(ZQCOVIXSchuld* s, bool eigenWoning) {
        Zet(s->beginStand(0), "wSaldoTMinEen", EVariant(1000));
        if (eigenWoning) Zet(s->eindStand(0), "wSaldoTMinEen", EVariant(1000));
        Cache::Reset();
    }
    void Overnemen() {
        W()->ACT_VI_VIWLENEN();
        Cache::Reset();
    }
    static void Antw(CVraag* v, char c) {
        Zet(v, "cAntwoord", EVariant(c));
        Cache::Reset();
    }
    static void Bedrag(CBedrag* b, double w) {
        Zet(b, "wBedrag", EVariant(w));
        Cache::Reset();
    }
    static std::string T(const EVariant& v) { return v.IsNil() ? "" : v.Get(); }

    ValutaClass valuta;
};
