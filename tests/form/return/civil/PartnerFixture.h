#pragma once

// Households for the partner's income, the credits of a partner without income and the
// compensation for specific healthcare costs. The figures these rules take from other parts of
// the return (credits, assessment overviews, deductions, division) are given per person by
// model path, in place of those parts' own computations.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/blocks/ModelPad.h"
#include "runtime/values/Valuta.h"
#include "tests/form/return/civil/CivilFixture.h"
#include "tests/support/RecordingHost.h"

// Answers the figures of other parts from a table per person (model path below that person's
// return, member or rule included); leaves every other read to the model.
class CijferLezer : public modelpad::PadLezer {
public:
    EVariant Lid(Component* start, const std::string& pad, const std::string& lid) override {
        const auto it = cijfers.find({start, pad.empty() ? lid : pad + "." + lid});
        return it == cijfers.end() ? EVariant() : it->second;
    }
    std::map<std::pair<Component*, std::string>, EVariant> cijfers;
};

class PartnerTest : public ReturnModelTest<> {
protected:
    void SetUp() override {
        ReturnModelTest<>::SetUp();
        Huishouden(true);
    }
    void TearDown() override {
        meldingen.reset();
        ModelHost::install(&host);
        ReturnModelTest<>::TearDown();
    }
    // Messages shown at once are answered by this host from now on.
    RecordingHost& Meldingen() {
        if (!meldingen) meldingen = std::make_unique<RecordingHost>(2012);
        return *meldingen;
    }
    std::unique_ptr<RecordingHost> meldingen;
    ValutaClass valuta;  // the tax-year parameters the rules read

    CijferLezer lezer;
    modelpad::ZetPadLezer zetLezer{&lezer};
    // A figure of the given person ('A' declarant, 'P' partner); a new evaluation pass follows.
    void Cijfer(char wie, const char* pad, const EVariant& waarde) {
        lezer.cijfers[{wie == 'A' ? static_cast<Component*>(A()) : P(), pad}] = waarde;
        Cache::Reset();
    }
    static void Vraag(CVraag* v, char c) { Zet(v, "cAntwoord", EVariant(c)); }

    // The partner files too, and the two file jointly (or not).
    void PartnerDoetAangifte(bool gezamenlijk) {
        Vraag(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
        Vraag(A()->partnerAangifteVraag(0), 'J');
        Vraag(A()->gezamenlijkeAangifteVraag(0), gezamenlijk ? 'J' : 'N');
    }
    // The partner does not file; has income or not.
    void PartnerDoetGeenAangifte(bool inkomen) {
        Vraag(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
        Vraag(A()->partnerAangifteVraag(0), 'N');
        Vraag(A()->partnerInkomenVraag(0), inkomen ? 'J' : 'N');
    }
    // Married to nobody, living with nobody: no fiscal partner.
    void Alleenstaand() {
        Vraag(A()->burgerlijkeStaat(0)->getrouwdVraag(0), 'N');
        Vraag(A()->burgerlijkeStaat(0)->samenwonendVraag(0), 'N');
    }
};
