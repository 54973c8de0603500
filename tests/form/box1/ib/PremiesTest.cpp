// Premium basis, premium itemisations and their payment rows.

#include "runtime/model/Transaction.h"
#include "tests/form/box1/ib/IbFixture.h"

namespace {

// Drives the premium part of box 1 by writing raw members and then reading the derived amounts,
// texts and flags, some by full path and some by direct call. Payment rows add up into the amount
// of their itemisation, and the premium basis aid passes its results to its parent only once
// confirmed. Writes build on each other within a test, so an expectation depends on the steps
// before it. Steps that must be undone stand between a transaction's start and its rejected end.
TEST_F(IbTest, PremiumBasisClampsAndCaps) {
    Voorzieningen(1946);  // 66 on 31 December
    Betaald(3000);
    CPremieGrondslag* aid = IV()->premieGrondslag(0);
    ASSERT_TRUE(aid->Valid());
    Nee(aid->wiaVraag(0));
    CBlkPremieGrondslag* blk = aid->blkPremieGrondslag(0);
    struct Geval {
        long huidig, reisaftrek;
        EVariant grondslag, norm;
        const char* tekst;  // start of the min/max text, "" for none
    };
    // The basis is income less travel deduction less 11829, held between 0 and 162457; the norm is
    // 17% of it, rounded up. So 61829 gives 50000 and 8500, while 200000 - 1000 - 11829 = 187171
    // is cut to 162457, whose 17% is 27617.69 and becomes 27618. The first row lands on 0 exactly
    // and shows no text, because nothing had to be raised.
    const Geval gevallen[] = {
        {11829, 0, B(0), B(0), ""},
        {5000, 0, B(0), B(0), " (minimaal "},
        {200000, 1000, B(162457), B(27618), " (maximaal "},
        {61829, 0, B(50000), B(8500), ""},
        {50000, 0, B(38171), B(6490), ""},  // 6,489.07 rounded up
    };
    for (const Geval& g : gevallen) {
        Bedrag(blk, "wHuidigeDienst", B(g.huidig));
        // A deduction of 0 in the table is stored as empty, so those rows also cover a missing
        // amount.
        Bedrag(blk, "wReisaftrekOV", g.reisaftrek ? B(g.reisaftrek) : E());
        EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.premieGrondslag.blkPremieGrondslag."
                               "HLPPremiegrondslag()"),
                           g.grondslag))
            << g.huidig;
        EXPECT_TRUE(Gelijk(blk->HLPNormBedrag(), g.norm)) << g.huidig;
        const std::string tekst = blk->TXTMinMaxPremiegrondslag().Get();
        if (*g.tekst) {
            EXPECT_EQ(tekst.rfind(g.tekst, 0), 0u) << tekst;
            EXPECT_EQ(tekst.back(), ')');
        } else {
            EXPECT_EQ(tekst, "") << g.huidig;
        }
    }
    // Every amount empty: the franchise alone, raised to the minimum.
    Bedrag(blk, "wHuidigeDienst", E());
    // The last table row left the travel deduction empty as well. Empty income counts as 0, and 0
    // - 11829 is raised to 0.
    EXPECT_TRUE(Gelijk(blk->HLPPremiegrondslag(), B(0)));
    EXPECT_EQ(blk->TXTMinMaxPremiegrondslag().Get().rfind(" (minimaal ", 0), 0u);

    // The entrepreneur's amounts count only after a yes.
    Bedrag(blk, "wHuidigeDienst", B(61829));
    Bedrag(blk->winstUitOnderneming(0), "wBedrag", B(10000));
    EXPECT_TRUE(Gelijk(blk->HLPTotaalInkomsten(), B(61829)));
    Ja(aid->wiaVraag(0));
    EXPECT_TRUE(Gelijk(blk->HLPTotaalInkomsten(), B(71829)));
    // The reserve is subtracted: 71829 - 10000 - 11829 = 50000.
    Bedrag(blk->afnameOudedagreserve(0), "wBedrag", B(10000));
    EXPECT_TRUE(Gelijk(blk->HLPPremiegrondslag(), B(50000)));

    // Until the aid is confirmed its results are empty; a second confirmation changes nothing.
    EXPECT_TRUE(aid->HLPNormBedrag().IsNil());
    EXPECT_TRUE(Bool(Pad("aangever.box1.inkVoorziening.premieGrondslag.VISKlikOpTekst()")));
    EXPECT_TRUE(Pad("aangever.box1.inkVoorziening.BERPremieGrondslag()").IsNil());
    // The transaction must be open before the confirmation, or the rejected end would have nothing
    // to undo.
    CTransaction::Start();
    EXPECT_TRUE(Bool(aid->ACTOkay()));
    EXPECT_TRUE(Gelijk(aid->HLPNormBedrag(), B(8500)));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.BERPremieGrondslag()"), B(50000)));
    EXPECT_TRUE(Gelijk(IV()->HLPNormBedrag(), B(8500)));
    EXPECT_FALSE(Bool(aid->VISKlikOpTekst()));
    aid->ACTOkay();
    CTransaction::End(false);  // the confirmation is undone with the screen
    EXPECT_TRUE(aid->HLPNormBedrag().IsNil());
}

TEST_F(IbTest, PremiumBasisAppliesFrom66) {
    Voorzieningen(1947);
    Betaald(3000);
    EXPECT_FALSE(IV()->premieGrondslag(0)->Valid());
    // The last birth date that still gives 66 at the end of the tax year; 1947 is a year too
    // young.
    Geboren(A(), 31, 12, 1946);
    EXPECT_TRUE(IV()->premieGrondslag(0)->Valid());
    Betaald(0);
    // Age alone is not enough: with no premium paid the aid does not apply. The row is emptied so
    // that it holds no amount at all, not even 0.
    Bedrag(IV()->betaaldeLijfrente(0)->betaaldInBeljaar(0)->regels(0), "wBedrag", E());
    EXPECT_FALSE(IV()->premieGrondslag(0)->Valid());
}

TEST_F(IbTest, ItemisedPremiumStates) {
    Voorzieningen(1940);
    CSpecInkvoorz* spec = IV()->betaaldeLijfrente(0);
    CBetaaldInBeljaar* blok = spec->betaaldInBeljaar(0);
    ASSERT_TRUE(spec->Valid());
    Bedrag(blok->regels(0), "wBedrag", B(1200));
    Bedrag(blok->regels(1), "wBedrag", B(800));
    // Row 2 must be visible, otherwise its description without an amount would be skipped for
    // being out of sight and not for being incomplete.
    Zet(blok, "iAantalZichtbareRegels", EVariant(3));
    Zet(blok->regels(2), "sOmschrijving", EVariant("Verzekeraar"));
    EXPECT_TRUE(Gelijk(Pad("aangever.box1.inkVoorziening.betaaldeLijfrente.Bedrag()"), B(2000)));
    EXPECT_FALSE(blok->regels(2)->IsVol());
    EXPECT_TRUE(blok->regels(1)->IsVol());  // an amount alone makes a payment full
    EXPECT_TRUE(Bool(spec->VISSpecificeer()));
    EXPECT_FALSE(Bool(spec->VISWijzig()));
    EXPECT_TRUE(Bool(Pad("aangever.box1.inkVoorziening.betaaldeLijfrente.ERRSpecificeer()")));
    // The warning comes from the two amounts, which have neither a description nor an account
    // number.
    EXPECT_TRUE(Bool(spec->WRNBankOfNummerIsLeeg()));
    spec->ACTOkay();
    EXPECT_FALSE(Bool(spec->VISSpecificeer()));
    EXPECT_TRUE(Bool(spec->VISWijzig()));
    EXPECT_FALSE(Bool(spec->ERRSpecificeer()));
    // Confirmed but emptied: the list is shown again.
    Bedrag(blok->regels(0), "wBedrag", E());
    Bedrag(blok->regels(1), "wBedrag", E());
    // Row 2 still holds its description, so emptiness here depends on the amounts and not on every
    // field being blank.
    EXPECT_TRUE(Bool(spec->IsLeeg()));
    EXPECT_TRUE(Bool(spec->VISSpecificeer()));
    EXPECT_FALSE(Bool(spec->ERRSpecificeer()));

    // Born before the tax year minus 72: annuity premiums count nowhere.
    Bedrag(blok->regels(0), "wBedrag", B(500));
    Geboren(A(), 31, 12, 1939);
    // The limit is 2012 - 72 = 1940, and this date is one day before it. The 500 stays stored but
    // no longer counts.
    EXPECT_TRUE(spec->Bedrag().IsNil());
    EXPECT_TRUE(IV()->specPremiesAOV(0)->Valid());
}

TEST_F(IbTest, PaymentRowsReportMissingDescriptionOrAccount) {
    Voorzieningen();
    CBetaaldInBeljaar* blok = IV()->specPremiesAOV(0)->betaaldInBeljaar(0);
    CRegelBetaaldInBeljaar* rij = blok->regels(0);
    Bedrag(rij, "wBedrag", B(100));
    Zet(rij, "sOmschrijving", EVariant("Polis"));
    // A description alone does not satisfy the check while the account number is missing.
    EXPECT_TRUE(blok->OmschrijvingOfRekNrLeeg());
    Zet(rij->rekening(0), "sNr", EVariant("12345678901234567890"));
    EXPECT_EQ(rij->rekening(0)->Nr().Get(), "12345678901234567890");
    EXPECT_FALSE(blok->OmschrijvingOfRekNrLeeg());
    Zet(rij->rekening(0), "sNr", EVariant("123456789012345678901"));
    // Reading gives 20 characters after 21 were written. The old value equals the first 20 of the
    // new one, so this holds whether the text is cut or refused.
    EXPECT_EQ(rij->rekening(0)->Nr().Get(), "12345678901234567890");
    // A row without an amount, or one beyond the visible rows, is never reported.
    Zet(blok->regels(1), "sOmschrijving", EVariant("Zonder bedrag"));
    Bedrag(blok->regels(2), "wBedrag", B(5));
    EXPECT_FALSE(blok->OmschrijvingOfRekNrLeeg());
    EXPECT_TRUE(Bool(Pad("aangever.box1.inkVoorziening.specPremiesAOV.Bedrag()")));
}

TEST_F(IbTest, RemovingAPrefilledPaymentAsksAndResetsInPlace) {
    Voorzieningen();
    CBetaaldInBeljaar* blok = IV()->betaaldeLijfrente(0)->betaaldInBeljaar(0);
    auto* rij = static_cast<ZQCRegelBetaaldInBeljaar*>(blok->regels(0));
    Bedrag(rij, "wBedrag", B(700));
    Zet(rij, "sOmschrijving", EVariant("Lijfrente"));
    Zet(rij->rekening(0), "sNr", EVariant("NL91ABNA0417164300"));
    Zet(rij, "bOVIXvoorgevuld", EVariant(true));
    Bedrag(blok->regels(1), "wBedrag", B(300));

    // No: nothing changes.
    CTransaction::Start();
    // One answer is queued. The second removal below finds the queue empty and goes on as after a
    // yes.
    vragen.antwoorden = {msg::kAntwoordNee};
    EXPECT_TRUE(
        Bool(Pad("aangever.box1.inkVoorziening.betaaldeLijfrente.betaaldInBeljaar."
                 "regels(0).ACTVerwijder()")));
    ASSERT_EQ(vragen.getoond.size(), 1u);
    EXPECT_EQ(vragen.getoond[0], "M5525.");
    // An empty log proves that the refusal wrote nothing, not merely that the values look the
    // same.
    EXPECT_TRUE(CTransaction::IsEmpty());
    EXPECT_TRUE(Gelijk(rij->Bedrag(), B(700)));
    EXPECT_TRUE(Bool(rij->OVIXvoorgevuld()));

    // Yes: the row is emptied where it stands, through the undo log.
    rij->ACTVerwijder();
    EXPECT_TRUE(rij->Bedrag().IsNil());
    EXPECT_TRUE(rij->Omschrijving().IsNil());
    EXPECT_TRUE(rij->rekening(0)->Nr().IsNil());
    EXPECT_FALSE(Bool(rij->OVIXvoorgevuld()));
    EXPECT_TRUE(Gelijk(blok->regels(1)->Bedrag(), B(300)));
    // The count stays 2 and row 1 keeps its place: the emptied row is not closed up.
    EXPECT_TRUE(Gelijk(blok->AantalZichtbareRegels(), EVariant(2)));
    CTransaction::End(false);
    EXPECT_TRUE(Gelijk(rij->Bedrag(), B(700)));
    EXPECT_EQ(rij->rekening(0)->Nr().Get(), "NL91ABNA0417164300");
    EXPECT_TRUE(Bool(rij->OVIXvoorgevuld()));
}

TEST_F(IbTest, VoluntaryContributionsByBirthDate) {
    Voorzieningen();
    CPremiesVrijBijdragenANW* anw = IV()->premiesVrijBijdragenANW(0);
    struct Geval {
        int d, m, y;
        bool geldt;
    };
    // Each bound is tested from both sides with dates one day apart: 1 January 1950 is the first
    // that applies and 30 June 1956 the last.
    for (const Geval& g : {Geval{31, 12, 1949, false}, Geval{1, 1, 1950, true},
                           Geval{30, 6, 1956, true}, Geval{1, 7, 1956, false}}) {
        Geboren(A(), g.d, g.m, g.y);
        EXPECT_EQ(anw->Valid(), g.geldt) << g.d << "-" << g.m << "-" << g.y;
    }
}

}  // namespace
