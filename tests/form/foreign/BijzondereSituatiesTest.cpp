// The special situations over the whole model: tables and children, when the section and its
// situations apply, the errors of a Yes ticked for nobody, the revision interest due or asked
// with its warnings, and the chain of questions about separated private assets with its block,
// message value, country-code check and box warnings.

#include <string>
#include <vector>

#include "form/box1/ib/Overig.h"
#include "runtime/model/Transaction.h"
#include "tests/form/foreign/VerrekenFixture.h"

namespace {

// Each component's member table is compared as a list of strings, name and number together, so a
// missing, extra, renamed or reordered member fails, as does a changed number. A deliberate change
// to one of these tables has to be repeated here in the same order.
TEST_F(VerrekenTest, SpecialSituationsTablesAndChildren) {
    CBijzondereSituaties* b = BS(A());
    struct Geval {
        const Component* c;
        std::vector<std::string> tabel;
    };
    CApv* apv = b->apv(0);
    CEconomischeVerkeerBlok* evb = apv->apvBlok(0)->economischeVerkeerBlok(0);
    const std::vector<Geval> gevallen = {
        {b, {"bTaskDone 4", "bDone 2", "ERRApv 8", "ERRTeConserverenInkomen 8"}},
        {b->revisieRente(0),
         {"bDone 2", "wBedrag 2", "WRNRevisierenteGroterDanAfkoopsom 8",
          "WRNGeenBedragIngevuldVerplichteRevisierente 8", "ERRVerplichtVeld 8",
          "VISHelpScreenTekst 8", "VISScreenTekst 8"}},
        {b->teConserverenInkomen(0), {"bDone 2", "wBedrag 2"}},
        {b->revisieRenteCheck(0), {"ERRRevisieRente 8", "bGeselecteerd 2", "EDIGeselecteerdJ 8"}},
        {apv,
         {"bDone 2", "TXTHebtuHeeftNaamFiPa 8", "TXTUwVermogenOfInkomstenVanNaamFiPa 8",
          "VISBoxVragen 8", "BERapv 8"}},
        {apv->apvBlok(0)->regels(0),
         {"sNaamAPV 2", "sLandAPV 2", "sRechtsvormAPV 2", "ERRLandcodeTeKort 8", "bDone 2",
          "TXTIndexPlus1 8", "ERRRegelOK 8", "VISEersteRegel 8"}},
        {evb,
         {"wBox1Inkomsten 2", "wEigenVermogen 2", "wIncouranteBezitting 2", "wCouranteBezitting 2",
          "WRNGeenOverigeBox1 8"}},
        {evb->box2Voordeel(0), {"WRNGeenBox2 8", "WRNGeenBox2Aandelen 8", "wBedrag 2"}},
        {evb->box3BeginBelJaar(0), {"WRNGeenBox3 8", "wBedrag 2"}},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(VerrekenLeden(g.c), g.tabel) << g.c->Name();
    }
    // The list stands in the expected order of the children. Comparing each item number with the
    // one before it proves the whole order, and the strict comparison also rules out two children
    // with the same number.
    const std::vector<const Component*> kinderen = {
        b->apv(0),      b->revisieRente(0),      b->teConserverenInkomen(0),
        b->apvCheck(0), b->revisieRenteCheck(0), b->teConserverenInkomenCheck(0)};
    for (std::size_t i = 1; i < kinderen.size(); ++i) {
        EXPECT_LT(kinderen[i - 1]->Item(), kinderen[i]->Item()) << kinderen[i]->Name();
    }
    // These are pointers, so equality means both persons share one question object: a tick set
    // through the declarant counts for the partner as well.
    EXPECT_EQ(BS(A())->apvVraag(0), BS(P())->apvVraag(0));
    EXPECT_EQ(apv->apvBlok(0)->MaxAantalRegels(), 5);
    EXPECT_EQ(evb->transactieMetEenAPVBlok(0)->MaxAantalRegels(), 10);
}

// One return passes through three states: single, joint, then filing separately. The order
// matters, because the two questions ticked while single are not ticked again and are what raises
// the errors once there is a partner.
TEST_F(VerrekenTest, TheSectionAndASituationTickedForNobody) {
    Alleen();
    EXPECT_TRUE(Geldt(BS(A())));
    EXPECT_FALSE(Geldt(BS(P())));
    Vink(BS(A())->teConserverenInkomenVraag(0));
    EXPECT_TRUE(Geldt(BS(A())->teConserverenInkomen(0)));
    // For a single person the Yes to the question is enough. The tick box per person does not come
    // up, and leaving it unticked is no error, as the check on ERRApv below shows.
    EXPECT_FALSE(Geldt(BS(A())->teConserverenInkomenCheck(0)));
    Vink(BS(A())->apvVraag(0));
    EXPECT_TRUE(Geldt(BS(A())->apv(0)));
    EXPECT_FALSE(Bool(BS(A())->ERRApv()));

    Partners(true);
    // Plain function pointers let one loop handle both situations. The lambdas capture nothing and
    // spell out their return type, because a lambda returning a derived pointer would not convert
    // to a function returning Component*.
    struct Geval {
        const char* naam;
        CBool* (*vinkje)(CBijzondereSituaties*);
        Component* (*item)(CBijzondereSituaties*);
        const char* fout;
    };
    const std::vector<Geval> gevallen = {
        {"apv", [](CBijzondereSituaties* b) -> CBool* { return b->apvCheck(0); },
         [](CBijzondereSituaties* b) -> Component* { return b->apv(0); }, "ERRApv"},
        {"conserveren",
         [](CBijzondereSituaties* b) -> CBool* { return b->teConserverenInkomenCheck(0); },
         [](CBijzondereSituaties* b) -> Component* { return b->teConserverenInkomen(0); },
         "ERRTeConserverenInkomen"},
    };
    // While neither person is ticked, the error shows on both sides and the situation does not
    // apply to the declarant. One tick for the partner clears both errors and makes the situation
    // apply to the partner alone.
    for (const Geval& g : gevallen) {
        EXPECT_FALSE(Geldt(g.item(BS(A())))) << g.naam;
        EXPECT_TRUE(Bool(Lid(BS(A()), g.fout))) << g.naam;
        EXPECT_TRUE(Bool(Lid(BS(P()), g.fout))) << g.naam;
        Vink(g.vinkje(BS(P())));
        EXPECT_FALSE(Bool(Lid(BS(A()), g.fout))) << g.naam;
        EXPECT_FALSE(Bool(Lid(BS(P()), g.fout))) << g.naam;
        EXPECT_TRUE(Geldt(g.item(BS(P())))) << g.naam;
        EXPECT_FALSE(Geldt(g.item(BS(A())))) << g.naam;
    }
    // Separately filing partners: nothing of the partner's applies.
    Partners(false);
    // Both situations were ticked for the partner in the loop above, yet under separate filing
    // neither the section nor the situation applies to them.
    EXPECT_FALSE(Geldt(BS(P())));
    EXPECT_FALSE(Geldt(BS(P())->apv(0)));
}

TEST_F(VerrekenTest, RevisionInterestDueOrAsked) {
    Alleen();
    CRevisieRente* rente = BS(A())->revisieRente(0);
    EXPECT_FALSE(Geldt(rente));
    // Buy-outs of annuities make the interest due without a question.
    Vink(A()->box1(0)->terugInkVraag(0));
    // This 1,000 is also the amount that the interest entered further down is compared with.
    Zet(A()->box1(0)->terugInk(0), "wAfkoopLijfrenten", EVariant(1000));
    EXPECT_TRUE(Geldt(rente));
    EXPECT_FALSE(Geldt(BS(A())->revisieRenteVraag(0)));
    // The rules below are called directly, so the cache is emptied first; otherwise a result
    // worked out before the last change could be read back.
    Cache::Reset();
    EXPECT_TRUE(Bool(rente->ERRVerplichtVeld()));
    EXPECT_TRUE(Bool(rente->VISScreenTekst()));
    EXPECT_TRUE(Bool(rente->WRNGeenBedragIngevuldVerplichteRevisierente()));
    EXPECT_FALSE(Bool(rente->WRNRevisierenteGroterDanAfkoopsom())) << "no interest entered";
    struct Geval {
        long bedrag;
        bool geenBedrag, groter;
    };
    // An entered 0 counts as no amount. With a buy-out of 1,000, interest of 999 gives neither
    // warning, while 1,000 already gives the second: the bound itself is included.
    for (const Geval& g :
         {Geval{0, true, false}, Geval{999, false, false}, Geval{1000, false, true}}) {
        Zet(rente, "wBedrag", EVariant(g.bedrag));
        Cache::Reset();
        EXPECT_EQ(Bool(rente->WRNGeenBedragIngevuldVerplichteRevisierente()), g.geenBedrag)
            << g.bedrag;
        EXPECT_EQ(Bool(rente->WRNRevisierenteGroterDanAfkoopsom()), g.groter) << g.bedrag;
    }
}

// Every step builds on the answers left by the earlier ones, so moving or dropping a step changes
// what the later checks see.
TEST_F(VerrekenTest, SeparatedPrivateAssetsAskInAChain) {
    Alleen();
    CApv* apv = BS(A())->apv(0);
    Vink(BS(A())->apvVraag(0));
    CVraag* vermogen = apv->vermogenInAPVvraag(0);
    CVraag* erfgenaam = apv->erfgenaamVermogenInAPVvraag(0);
    CVraag* aanspraak = apv->aanspraakVermogenUitAPVvraag(0);
    CVraag* transactie = apv->transactieMetEenAPVVraag(0);
    CApvBlok* blok = apv->apvBlok(0);
    EXPECT_TRUE(Geldt(vermogen));
    EXPECT_FALSE(Geldt(erfgenaam));
    EXPECT_FALSE(Geldt(transactie));
    // 'J' to the first: heir and claim hidden, the transaction asked; the block once answered.
    Ja(vermogen, 'J');
    EXPECT_FALSE(Geldt(erfgenaam));
    EXPECT_TRUE(Geldt(transactie));
    // A 'J' to the first question does not open the block by itself; it waits for the transaction
    // question, where even an 'N' will do on this route.
    EXPECT_FALSE(Geldt(blok));
    Ja(transactie, 'N');
    EXPECT_TRUE(Geldt(blok));
    Cache::Reset();
    EXPECT_EQ(std::string(apv->BERapv().Get()), "J");
    // Three times 'N': the block only with a 'J' to the transaction.
    Ja(vermogen, 'N');
    Ja(erfgenaam, 'N');
    EXPECT_TRUE(Geldt(aanspraak));
    Ja(aanspraak, 'N');
    EXPECT_TRUE(Geldt(transactie));
    EXPECT_FALSE(Geldt(blok));
    Cache::Reset();
    // With three times 'N' and the transaction not yet answered in this route's favour, the block
    // is closed and the message value is empty instead of "J".
    EXPECT_TRUE(apv->BERapv().IsNil());
    Ja(transactie, 'J');
    EXPECT_TRUE(Geldt(blok));
    // An earlier 'N' stops counting once the question before it changes.
    Ja(vermogen, 'J');
    EXPECT_FALSE(Geldt(aanspraak));

    // The attribution block: a row with 'N' among the visible rows only.
    CEconomischeVerkeerBlok* evb = blok->economischeVerkeerBlok(0);
    Ja(blok->regels(0)->betaaldAPVbelastingVraag(0), 'J');
    EXPECT_FALSE(Geldt(evb));
    // Row index 2 is the third row, so it counts only from a visible count of 3. Its 'N' is given
    // once: lowering the count to 2 hides it, and raising it to 3 brings it back without a new
    // answer.
    Zet(blok, "iAantalZichtbareRegels", EVariant(3));
    Ja(blok->regels(2)->betaaldAPVbelastingVraag(0), 'N');
    Zet(blok, "iAantalZichtbareRegels", EVariant(2));
    EXPECT_FALSE(Geldt(evb)) << "a row beyond the visible count does not count";
    Zet(blok, "iAantalZichtbareRegels", EVariant(3));
    EXPECT_TRUE(Geldt(evb));
    EXPECT_TRUE(Geldt(evb->transactieMetEenAPVBlok(0)));
    // The transaction block follows the answer to the transaction question, which was still 'J'
    // from the step above.
    Ja(transactie, 'N');
    EXPECT_FALSE(Geldt(evb->transactieMetEenAPVBlok(0)));

    // Box warnings with empty boxes.
    Zet(evb, "wBox1Inkomsten", EVariant(500));
    Zet(evb->box2Voordeel(0), "wBedrag", EVariant(100));
    Cache::Reset();
    EXPECT_TRUE(Bool(evb->WRNGeenOverigeBox1()));
    EXPECT_TRUE(Bool(evb->box2Voordeel(0)->WRNGeenBox2()));
    EXPECT_TRUE(Bool(evb->box2Voordeel(0)->WRNGeenBox2Aandelen()));
    // Box 2 is just as empty for this item, but without an amount of its own there is nothing to
    // warn about.
    EXPECT_FALSE(Bool(evb->box2BeginBelJaar(0)->WRNGeenBox2())) << "empty amount";
}

// The two answers open the block that holds the row. An empty code is accepted, so the length is
// checked only once something is entered: "NL" has two characters and fails, "LUX" has three and
// passes.
TEST_F(VerrekenTest, ACountryCodeOfAnyOtherLengthThanThreeIsAnError) {
    Alleen();
    Vink(BS(A())->apvVraag(0));
    Ja(BS(A())->apv(0)->vermogenInAPVvraag(0), 'J');
    Ja(BS(A())->apv(0)->transactieMetEenAPVVraag(0), 'N');
    CApvRegel* regel = BS(A())->apv(0)->apvBlok(0)->regels(0);
    // The member index is for QueryValidate at the end; Validate is given the member function
    // instead, so the same field is checked through both entries.
    const int lid = regel->MethodID("sLandAPV");
    struct Geval {
        const char* code;
        bool fout;
    };
    for (const Geval& g : {Geval{"", false}, Geval{"NL", true}, Geval{"LUX", false}}) {
        Zet(regel, "sLandAPV", EVariant(g.code));
        Cache::Reset();
        EXPECT_EQ(Bool(regel->ERRLandcodeTeKort()), g.fout) << g.code;
    }
    // The field takes at most three characters (the screen's limit comes from the member), and
    // a longer code that reaches the check is refused with a message, never cut to three.
    EXPECT_EQ(regel->LandAPV(EVariant::NULLVariant, true).MaxLength(), 3);
    // Emptied so that the count of one below covers the refused code alone.
    host.messages.clear();
    const auto land = static_cast<MemberFn>(&CApvRegel::LandAPV);
    EXPECT_FALSE(regel->Validate(land, EVariant("LUXE"), nullptr));
    ASSERT_EQ(host.messages.size(), 1u);
    // "LUX" is what the last round of the loop stored.
    EXPECT_EQ(std::string(regel->LandAPV().Get()), "LUX");
    EXPECT_TRUE(regel->Validate(land, EVariant("CHE"), nullptr));
    EXPECT_TRUE(regel->QueryValidate(lid, "CHE", nullptr));
}

}  // namespace
