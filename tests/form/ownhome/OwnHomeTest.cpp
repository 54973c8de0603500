// The own home in the whole model: applicability through the tick box and the borrowing
// questions, the result (empty against 0, its sign), the warnings on debts at their bounds, the
// exemption limit per household, overlap per partner situation, the pre-fill of the first
// period, the snapshot, the division reset, and the messages the model shows itself.

#include "tests/form/ownhome/OwnHomeFixture.h"

#include "form/computation/credits/KortingHulp.h"
#include "form/return/division/Verdeling.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Transaction.h"
#include "tests/support/ModelPath.h"

namespace {

// Each row starts a new model, fills the answers and their amounts, and expects the helper on the
// questions and the validity of the home to agree. A question answered yes needs its amount, and a
// sale needs both price and debt. A question answered no needs nothing more.
TEST_F(OwnHomeTest, TheHomeAppliesOnceTheBorrowingQuestionsAreComplete) {
    struct Geval {
        const char* verkocht;  // answers: sold, bought, debt increased ("" unanswered)
        const char* gekocht;
        const char* verhoogd;
        long prijs, schuld, aankoop, kosten;  // -1: left empty
        bool compleet;
    };
    const Geval gevallen[] = {
        {"N", "N", "N", -1, -1, -1, -1, true},
        {"J", "N", "N", 300000, 200000, -1, -1, true},
        {"J", "N", "N", 300000, -1, -1, -1, false},  // the debt of the sold home is missing
        {"", "N", "N", -1, -1, -1, -1, false},       // the first question is open
        {"N", "J", "N", -1, -1, 250000, -1, true},
        {"N", "J", "N", -1, -1, 0, -1, true},  // 0 is an answer
        {"N", "J", "N", -1, -1, -1, -1, false},
        {"N", "N", "J", -1, -1, -1, 20000, true},
        {"N", "N", "J", -1, -1, -1, -1, false},
        {"N", "N", "", -1, -1, -1, -1, false},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        // MetWoning is not used here because it answers all three questions no, and the rows with
        // "" need a question that is still open.
        Huishouden(false);
        Zet(BA()->eigenWoningVraag(0), "bGeselecteerd", EVariant(true));
        // An empty string stores nothing, so the field stays unanswered. Otherwise the first
        // character is stored as the answer.
        auto antwoord = [&](Component* c, const char* member, const char* a) {
            if (*a) Zet(c, member, EVariant(*a));
        };
        antwoord(Bij(), "cEigenWoningVerkocht", g.verkocht);
        antwoord(Bij()->eigenWoningGekochtVraag(0), "cAntwoord", g.gekocht);
        antwoord(Bij()->eigenWoningSchuldVerhoogdVraag(0), "cAntwoord", g.verhoogd);
        // Only -1 leaves the field untouched; 0 is stored. That separates the complete row with a
        // purchase price of 0 from the incomplete row with none.
        auto bedrag = [&](Component* c, const char* member, long b) {
            if (b >= 0) Zet(c, member, EVariant(b));
        };
        bedrag(Bij()->eigenWoningVerkochtSpec(0), "wWoningVerkoopPrijs", g.prijs);
        bedrag(Bij()->eigenWoningVerkochtSpec(0), "wWoningSchuld", g.schuld);
        bedrag(Bij()->aankoopPrijs(), "wBedrag", g.aankoop);
        bedrag(Bij()->verbouwKosten(), "wBedrag", g.kosten);
        SCOPED_TRACE(std::string(g.verkocht) + g.gekocht + g.verhoogd);
        EXPECT_EQ(Bij()->HulpAlleVragenBeantwoord(), g.compleet);
        EXPECT_EQ(W()->Valid(), g.compleet);
    }
    // Sold with a debt above the price: a negative surplus value; bought and improved together.
    NewModel();
    MetWoning();
    Zet(Bij(), "cEigenWoningVerkocht", EVariant('J'));
    Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningVerkoopPrijs", EVariant(300000));
    Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningSchuld", EVariant(320000));
    // 300000 - 320000. The surplus value is not held at 0, so a debt above the price shows as a
    // negative amount.
    EXPECT_EQ(T(Bij()->eigenWoningVerkochtSpec(0)->TotaalOverwaarde()), "-20000");
    Zet(Bij()->eigenWoningGekochtVraag(0), "cAntwoord", EVariant('J'));
    Zet(Bij()->eigenWoningSchuldVerhoogdVraag(0), "cAntwoord", EVariant('J'));
    Zet(Bij()->aankoopPrijs(), "wBedrag", EVariant(250000));
    Zet(Bij()->verbouwKosten(), "wBedrag", EVariant(20000));
    // The purchase price of 250000 plus the improvement costs of 20000.
    EXPECT_EQ(T(Bij()->HulpAankoopprijsEnOnderhoudskosten()), "270000");
    // A stored amount whose question turned to no no longer counts.
    Zet(Bij()->eigenWoningSchuldVerhoogdVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_EQ(T(Bij()->HulpAankoopprijsEnOnderhoudskosten()), "250000");
    // Without the tick box nothing applies.
    Zet(BA()->eigenWoningVraag(0), "bGeselecteerd", EVariant(false));
    EXPECT_FALSE(Bij()->HulpAlleVragenBeantwoord());
    // The purchase price is still stored, but the sum is empty and not 0, because the section as a
    // whole does not apply.
    EXPECT_EQ(T(Bij()->HulpAankoopprijsEnOnderhoudskosten()), "<leeg>");
}

// Interest alone leaves the result empty although the deductions show 5000, while a WOZ value of
// 12500 gives a real 0. A negative result fills only the deductible amount, a positive one only
// the taxable amount, and 0 fills both.
TEST_F(OwnHomeTest, TheResultKeepsEmptyApartFromZeroAndGivesItsSign) {
    struct Geval {
        long woz;                                 // whole year, wholly owned; 0: no row
        long verhuur, kapitaal, rente, erfpacht;  // -1: empty
        const char* totaal;
        const char* box1;  // less the deduction for little own-home debt
        const char* belastbaar;
        const char* aftrekbaar;
        const char* tekst;
        const char* inkomsten;
        const char* aftrekposten;
    };
    // The first row worked out: a WOZ value of 400000 has a rental value of 2400, and 1000 of
    // wVerhuur makes 3400 income. Interest of 9000 and 300 of wErfpacht make 9300 deductions, so
    // the result is 3400 - 9300 = -5900.
    const Geval gevallen[] = {
        {400000, 1000, -1, 9000, 300, "-5900", "-5900", "<leeg>", "5900", "aftrekbaar", "3400",
         "9300"},
        {0, -1, -1, 5000, -1, "<leeg>", "<leeg>", "<leeg>", "<leeg>", "belastbaar", "<leeg>",
         "5000"},
        {12500, -1, -1, -1, -1, "0", "0", "0", "0", "belastbaar", "0", "<leeg>"},
        // No debt: the rental value of 1500 comes off again.
        {250000, -1, -2000, -1, -1, "-500", "-2000", "<leeg>", "500", "aftrekbaar", "0", "<leeg>"},
        // Rental value 1200 above the interest: the 200 left comes off.
        {200000, -1, -1, 1000, -1, "200", "0", "200", "<leeg>", "belastbaar", "1200", "1000"},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        MetWoning();
        Zet(W(), "cVolEigendom", EVariant('J'));
        if (g.woz) Rij(0, "0101", "3112", g.woz);
        if (g.verhuur >= 0) Zet(W(), "wVerhuur", EVariant(g.verhuur));
        // Tested against -1 exactly and not with >= 0 as the other amounts are, because this
        // amount may itself be negative: the fourth row stores -2000. A real value of -1 therefore
        // cannot be put in the table.
        if (g.kapitaal != -1) Zet(W(), "wKapitaalVerz", EVariant(g.kapitaal));
        if (g.rente >= 0) Schuld(0, 250000, g.rente);
        if (g.erfpacht >= 0) Zet(W(), "wErfpacht", EVariant(g.erfpacht));
        SCOPED_TRACE(g.woz);
        EXPECT_EQ(T(W()->Totaal()), g.totaal);
        EXPECT_EQ(T(L()->Totaal()), g.totaal);
        EXPECT_EQ(T(W()->BelastbaarBedrag()), g.belastbaar);
        EXPECT_EQ(T(W()->AftrekbaarBedrag()), g.aftrekbaar);
        EXPECT_EQ(T(W()->TXTBelastbaarAftrekbaar()), g.tekst);
        // The income total does not go below 0. In the fourth row 1500 - 2000 is -500, which the
        // result keeps, while the income still reads 0.
        EXPECT_EQ(T(W()->TotaalInkomsten()), g.inkomsten);
        EXPECT_EQ(T(W()->TotaalAftrekposten()), g.aftrekposten);
        // "<leeg>" starts with '<', so an empty result counts as not negative, in line with the
        // methods under test.
        const bool negatief = std::string(g.totaal)[0] == '-';
        EXPECT_EQ(Bool(L()->VISTotaalNegatief()), negatief);
        EXPECT_EQ(Bool(W()->VISPrintWoning()), std::string(g.totaal) != "<leeg>");
        // The display drops the minus sign, so -5900 is shown as 5900. g.totaal + 1 skips the
        // first character of the expected text.
        EXPECT_EQ(T(L()->TotaalDisplay()), negatief ? std::string(g.totaal + 1) : g.totaal);
        // Box 1, the division and the credits read the result where they look for it.
        EXPECT_EQ(T(BA()->TotaalWV()), g.box1);
        EXPECT_EQ(T(modelpad::LeesVanafRoot(verdeling::pad::kEigenWoningTotaal)), g.totaal);
        EXPECT_EQ(T(modelpad::LeesVanafRoot(verdeling::pad::kEigenWoningResultaat)), g.totaal);
        // Read from P() although the home was filled through A(): both persons must see the same
        // result.
        EXPECT_EQ(T(modelpad::LeesOp(P(), korting::pad::kEigenWoningen, "Totaal")), g.totaal);
        // The path is plain text, so renaming the method behind it would still compile; this check
        // is what notices.
        EXPECT_EQ(T(modelpad::LeesVanafRoot("txt.BelastbaarAftrekbaar()")), g.tekst);
    }
    // Not ticked: empty amounts, the positive sign, actions that change nothing.
    NewModel();
    // Only the household is set up and the tick box is left alone, so each total below has to come
    // back empty and not as 0.
    Huishouden(false);
    EXPECT_EQ(T(L()->Totaal()), "<leeg>");
    EXPECT_EQ(T(L()->TotaalForfaitBijzSit()), "<leeg>");
    EXPECT_EQ(T(L()->MaxBedragVrijstellingKEW()), "<leeg>");
    EXPECT_EQ(T(L()->HulpBedragAftrekEWSBlok3()), "<leeg>");
    EXPECT_TRUE(Bool(L()->VISTotaalPositief()));
    EXPECT_FALSE(Bool(L()->VISTotaalNegatief()));
    // The action reports success even though the home does not apply, but it must not record the
    // screen as opened; the next check reads that flag.
    EXPECT_TRUE(Bool(L()->ACTSchermAangeroepen()));
    EXPECT_FALSE(Bool(L()->SchermAangeroepen(EVariant::NULLVariant, true)));
}

TEST_F(OwnHomeTest, TheAmountForTheLowDebtDeductionAndTheRentalValueTotal) {
    MetWoning();
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3112", 500000);  // 3000
    Schuld(0, 100000, 6000);
    // 6000 x 12 / 18 is 4000, so the amount is -1000. This helper passes the negative amount on;
    // it is the deduction itself that does not apply below 0.
    EXPECT_EQ(T(L()->HulpBedragAftrekEWSBlok3()), "-1000");  // 3000 - 6000 x 12 / 18
    // The main residence counts in this total too. No special situation is filled here, and the
    // 3000 comes from the main-residence row alone.
    EXPECT_EQ(T(L()->TotaalForfaitBijzSit()), "3000");
    EXPECT_FALSE(Bool(L()->VISForfaitBijzSit()));  // no special situation has a value
    EXPECT_EQ(T(W()->TotaalForfait()), "3000");
    // The deduction does not apply yet, so box 1 takes the result unchanged.
    EXPECT_FALSE(L()->aftrekGeringeEWS(0)->Valid());
    // The plain result, 3000 - 6000.
    EXPECT_EQ(T(BA()->TotaalWV()), "-3000");
}

// The steps build on one model, so their order matters: each one starts from the rows that the
// step before it left behind.
TEST_F(OwnHomeTest, WarningsOnTheDebtsAtTheirBounds) {
    MetWoning();
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3112", 300000);
    Schuld(0, 1500, 1200);
    Kosten(0, 300);
    // Interest of 1200 plus costs of 300. The warning compares this sum, not the interest alone,
    // with the debt of 1500.
    EXPECT_EQ(T(Rente()->Bedrag()), "1500");
    EXPECT_FALSE(Bool(Rente()->WRNAftrekHogerDanSchuld()));  // 1500 is not above 1500
    Zet(Rente()->eigenWoningSchuld(0)->regels(0), "wBedrag", EVariant(1499));
    EXPECT_TRUE(Bool(Rente()->WRNAftrekHogerDanSchuld()));

    // Interest without any debt, for a home owned on 31 December.
    Zet(Rente()->eigenWoningSchuld(0)->regels(0), "wBedrag", EVariant(WS_BEDRAG));
    EXPECT_TRUE(W()->HadEigenWoningOp3112());
    EXPECT_TRUE(Bool(Rente()->WRNGeenEigenWoningSchuldIngevuld()));
    EXPECT_TRUE(Bool(W()->WRNWelAftrekbareRenteEnKostenMaarGeenSchuld()));
    // Interest and costs become 0 and are not emptied. The warning needs a deduction above 0, so a
    // filled 0 must not raise it.
    Zet(Rente()->eigenWoningSchuld(0)->regels(0), "wAftrekbareRente", EVariant(0));
    Zet(Rente()->aftrekbareFinanKstn(0)->regels(0), "wBedrag", EVariant(0));
    EXPECT_FALSE(Bool(Rente()->WRNGeenEigenWoningSchuldIngevuld()));  // Bedrag 0

    // A debt while no complete row ends on 31 December.
    Schuld(0, 200000, 5000);
    EXPECT_FALSE(Bool(W()->WRNGeenEigenWoningOp3112()));
    // The same row now ends on 30 November, which leaves the debt without a home at the end of the
    // year.
    Rij(0, "0101", "3011", 300000);
    EXPECT_FALSE(W()->HadEigenWoningOp3112());
    EXPECT_TRUE(Bool(W()->WRNGeenEigenWoningOp3112()));
    // Only a row that is not complete ends on 31 December: still none.
    Rij(1, "0112", "3112", 300000);
    // Has to come after Rij, which writes a WOZ value each time. Without that value the row is
    // incomplete, and its end date of 31 December does not count.
    Zet(Hoofd()->regels(1), "wWoz", EVariant(WS_BEDRAG));
    EXPECT_FALSE(W()->HadEigenWoningOp3112());
}

// Positions run over the complete debt rows first and then over the cost rows, without gaps. Row 1
// is skipped, so position 1 is debt row 2, position 2 is the first cost row, and position 3 is
// past the end and gives empty values.
TEST_F(OwnHomeTest, TheMessageItemsSkipIncompleteRows) {
    MetWoning();
    Schuld(0, 100000, 3000, "eerste lening");
    Schuld(1, 50000, 1000, "");  // no description: not complete
    Schuld(2, 80000, 2000, "tweede lening");
    // Stored on row 2 but read back at position 1: the account number has to shift along with the
    // description and the interest of its row.
    Zet(Rente()->eigenWoningSchuld(0)->regels(2)->rekening(0), "sNr",
        EVariant("NL91ABNA0417164300"));
    Kosten(0, 500, "afsluitkosten");
    const EVariant nul(0), een(1), twee(2), drie(3);
    EXPECT_EQ(T(Rente()->BEROmschrijving(nul)), "eerste lening");
    EXPECT_EQ(T(Rente()->BEROmschrijving(een)), "tweede lening");
    EXPECT_EQ(T(Rente()->BERRekening(een)), "NL91ABNA0417164300");
    EXPECT_EQ(T(Rente()->BERBedrag(een)), "2000");  // the interest, not the debt
    EXPECT_EQ(T(Rente()->BEROmschrijving(twee)), "afsluitkosten");
    EXPECT_EQ(T(Rente()->BERRekening(twee)), "<leeg>");
    EXPECT_EQ(T(Rente()->BERBedrag(twee)), "500");
    EXPECT_EQ(T(Rente()->BEROmschrijving(drie)), "<leeg>");
    EXPECT_EQ(T(Rente()->BERBedrag(drie)), "<leeg>");
    // 3000 + 1000 + 2000 + 500. The 1000 of the row without a description is part of the total
    // although the row is no message item.
    EXPECT_EQ(T(Rente()->Bedrag()), "6500");  // all interest counts, complete or not
}

// The sale leaves a surplus value of 350000 - 300000 = 50000 towards a purchase of 300000. A debt
// of 244000 is still accepted and one euro more warns, so the bound is not simply the 250000 that
// remains of the price.
TEST_F(OwnHomeTest, SurplusValueOfTheSoldHomeAgainstTheDebt) {
    MetWoning();
    Zet(Bij(), "cEigenWoningVerkocht", EVariant('J'));
    Zet(Bij()->eigenWoningGekochtVraag(0), "cAntwoord", EVariant('J'));
    Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningVerkoopPrijs", EVariant(350000));
    Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningSchuld", EVariant(300000));
    Zet(Bij()->aankoopPrijs(), "wBedrag", EVariant(300000));
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3112", 300000);
    Schuld(0, 244000, 8000);
    EXPECT_FALSE(Bool(Rente()->WRNOverwaardeEigenwoningSchuld()));
    // Overwrites row 0 instead of adding a row, so the debt is 244001 and not the sum of both
    // calls.
    Schuld(0, 244001, 8000);
    EXPECT_TRUE(Bool(Rente()->WRNOverwaardeEigenwoningSchuld()));
}

TEST_F(OwnHomeTest, TheExemptionLimitFollowsTheHousehold) {
    for (const bool partner : {false, true}) {
        NewModel();
        MetWoning(partner);
        // A married couple has twice the limit of a single person, 2 x 154000.
        const long limiet = partner ? 308000 : 154000;
        SCOPED_TRACE(partner);
        EXPECT_EQ(T(L()->MaxBedragVrijstellingKEW()), std::to_string(limiet));
        Zet(W(), "cHeeftVrijstKapitaalVerz", EVariant('J'));
        Zet(W()->vrijstKapitaalVerzBedrag(0), "wBedrag", EVariant(limiet));
        // Despite its prefix this method returns true when the amount is in order, the reverse of
        // the other ERR checks in these tests. An amount equal to the limit still passes.
        EXPECT_TRUE(Bool(W()->ERRRegelVrijstKapitaalVerzOK()));
        Zet(W()->vrijstKapitaalVerzBedrag(0), "wBedrag", EVariant(limiet + 1));
        EXPECT_FALSE(Bool(W()->ERRRegelVrijstKapitaalVerzOK()));
        // Answered no: whatever amount is stored is not asked.
        Zet(W(), "cHeeftVrijstKapitaalVerz", EVariant('N'));
        EXPECT_TRUE(Bool(W()->ERRRegelVrijstKapitaalVerzOK()));
        // The amount above the limit is still stored, but the normal read returns empty once the
        // question is answered no. That is also why the check passes again.
        EXPECT_TRUE(W()->vrijstKapitaalVerzBedrag(0)->Bedrag().IsNil());
        const std::string tekst = T(W()->TXTWasWarenUEnOfNaamFiPaDeEnigeEigenaren());
        // rfind with position 0 gives 0 only when the text starts with the given words, so the
        // rest of the sentence stays free.
        EXPECT_EQ(tekst.rfind(partner ? "Waren u en/of " : "Was u de enige eigenaar", 0), 0u)
            << tekst;
    }
}

// At most one of the four outcomes applies to a set of rows. Which one depends on the partner
// situation, on how many periods coincide, and on whether a second row at the same address is
// small enough to count as belonging to the home.
TEST_F(OwnHomeTest, OverlappingMainResidencesPerPartnerSituation) {
    struct Geval {
        bool partner;  // married for the whole year
        std::vector<std::tuple<const char*, const char*, long, const char*>> rijen;
        bool aanhorigheid, metFipa, nietHeleJaar, maxTwee;
    };
    // For a married couple two homes at once only warn, while three at once, as from 1 to 30
    // August in the third case, are an error. For a person alone two at once are already an error,
    // unless the second has the same address and a WOZ value below 100000: 99999 passes as an
    // annex and 100000 does not. Periods that follow on from each other, ending 30 June and
    // starting 1 July, raise nothing.
    const Geval gevallen[] = {
        {false,
         {{"0101", "3112", 300000, "A"}, {"0107", "3112", 200000, "B"}},
         false,
         false,
         true,
         false},
        {true,
         {{"0101", "3112", 300000, "A"}, {"0107", "3112", 200000, "B"}},
         false,
         false,
         false,
         true},
        {true,
         {{"0101", "3112", 300000, "A"},
          {"0107", "3112", 200000, "B"},
          {"0108", "3008", 150000, "C"}},
         false,
         true,
         false,
         false},
        {false,
         {{"0101", "3112", 300000, "A"}, {"0101", "3112", 99999, "A"}},
         true,
         false,
         false,
         false},
        {false,
         {{"0101", "3112", 300000, "A"}, {"0101", "3112", 100000, "A"}},
         false,
         false,
         true,
         false},
        {true,
         {{"0101", "3006", 300000, "A"}, {"0107", "3112", 200000, "B"}},
         false,
         false,
         false,
         false},
    };
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        const Geval& g = gevallen[i];
        NewModel();
        MetWoning(g.partner);
        Zet(W(), "cVolEigendom", EVariant('J'));
        int n = 0;
        for (const auto& [van, tot, woz, adres] : g.rijen)
            Rij(n++, van, tot, woz, adres);
        // The overlap checks are called through the derived ZQC type, while Hoofd() returns the
        // base type.
        auto* blok = static_cast<ZQCWoningHoofdBlok*>(Hoofd());
        SCOPED_TRACE(i);
        EXPECT_EQ(Bool(blok->ERROverlapIsAanhorigheid()), g.aanhorigheid);
        EXPECT_EQ(Bool(blok->ERROverlapMetFipa()), g.metFipa);
        EXPECT_EQ(Bool(blok->ERROverlapNietHeleJaarFipa()), g.nietHeleJaar);
        EXPECT_EQ(Bool(blok->WRNOverlapMaxTweePerioden()), g.maxTwee);
    }
}

// The whole year is filled in only when no home was sold or bought, since a sale or a purchase
// suggests a period that covers part of the year.
TEST_F(OwnHomeTest, TheFirstPeriodIsPrefilledWithTheWholeYearOnlyWhileItIsEmpty) {
    struct Geval {
        char verkocht, gekocht;
        bool heelJaar;
    };
    for (const Geval g : {Geval{'N', 'N', true}, Geval{'J', 'N', false}, Geval{'N', 'J', false}}) {
        NewModel();
        MetWoning();
        Zet(Bij(), "cEigenWoningVerkocht", EVariant(g.verkocht));
        Zet(Bij()->eigenWoningGekochtVraag(0), "cAntwoord", EVariant(g.gekocht));
        // The amounts are stored in every case, because a sale or a purchase without them would
        // leave the borrowing questions incomplete and the home would not apply. Their size plays
        // no part here.
        Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningVerkoopPrijs", EVariant(1));
        Zet(Bij()->eigenWoningVerkochtSpec(0), "wWoningSchuld", EVariant(1));
        Zet(Bij()->aankoopPrijs(), "wBedrag", EVariant(1));
        Zet(W(), "cVolEigendom", EVariant('J'));
        ASSERT_TRUE(W()->Valid());
        auto* blok = static_cast<ZQCWoningHoofdBlok*>(Hoofd());
        // The action returns true whether or not it fills anything in, so the dates have to be
        // checked separately.
        EXPECT_TRUE(Bool(blok->ACTVoorinvullen()));
        CWoningHoofdRegel* eerste = Hoofd()->regels(0);
        SCOPED_TRACE(std::string(1, g.verkocht) + g.gekocht);
        EXPECT_EQ(T(eerste->Van()), g.heelJaar ? "0101" : "<leeg>");
        EXPECT_EQ(T(eerste->Tot()), g.heelJaar ? "3112" : "<leeg>");
        // The whole year alone does not make the row filled.
        EXPECT_TRUE(eerste->IsLeeg());
    }
    // A period the user typed stays.
    NewModel();
    MetWoning();
    Zet(W(), "cVolEigendom", EVariant('J'));
    Zet(Hoofd()->regels(0), "dmVan", EVariant("0103", AD_DAGMND));
    EXPECT_TRUE(Bool(static_cast<ZQCWoningHoofdBlok*>(Hoofd())->ACTVoorinvullen()));
    EXPECT_EQ(T(Hoofd()->regels(0)->Van()), "0103");
    // The end stays empty as well: a period that was started by hand is not completed by the
    // pre-fill.
    EXPECT_EQ(T(Hoofd()->regels(0)->Tot()), "<leeg>");
}

TEST_F(OwnHomeTest, TheSnapshotRecordsTheMainResidencesAsTheyStood) {
    // Before anything is saved the snapshot holds no record, which is tested with IsNone. After a
    // save, a row without a WOZ value reads as an ordinary empty value.
    EXPECT_TRUE(L()->WozSnapshot(0).IsNone());
    MetWoning();
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3006", 250000);
    Rij(1, "0107", "3112", 180000);
    // Stored although the home is wholly owned, so that the first save can show that a percentage
    // which does not apply is left out.
    Zet(Hoofd()->regels(0)->percentageEigendom(0), "pcEigendom", EVariant(60));
    EXPECT_TRUE(Bool(L()->ACTSaveValues()));
    EXPECT_EQ(T(L()->WozSnapshot(0)), "250000");
    EXPECT_EQ(T(L()->WozSnapshot(1)), "180000");
    EXPECT_EQ(T(L()->WozSnapshot(2)), "<leeg>");
    EXPECT_EQ(T(L()->WozSnapshot(3)), "<leeg>");
    for (int i = 0; i < ZQCEigenWoningen::kRijen; ++i)  // wholly owned: no percentage applies
        EXPECT_EQ(T(L()->EigendomSnapshot(i)), "<leeg>") << i;
    EXPECT_EQ(T(L()->VolEigendomSnapshot()), "J");
    EXPECT_EQ(T(L()->OpgeslagenTotaal()), T(L()->Totaal()));
    // The smaller of 250000 and 180000; the two empty rows do not count as 0.
    EXPECT_EQ(T(W()->kleinsteWoZWaarde()), "180000");
    EXPECT_EQ(T(W()->GetEerstGevuldeWozWaarde()), "<leeg>");  // two rows have a value
    Zet(W(), "cVolEigendom", EVariant('N'));
    // The snapshot has to be taken again to pick up the new answer. The stored 60 applies now that
    // the home is not wholly owned.
    EXPECT_TRUE(Bool(L()->ACTSaveValues()));
    EXPECT_EQ(T(L()->EigendomSnapshot(0)), "60");
    EXPECT_EQ(T(L()->VolEigendomSnapshot()), "N");
}

// ACTTotaalGewijzigd compares the current result with the one recorded by ACTSaveValues and
// empties both persons' parts when they differ. Saving therefore has to come before it when a
// return is opened, or a division that was already made would be lost.
TEST_F(OwnHomeTest, AChangedResultResetsTheDivisionOfBothPersons) {
    MetWoning(true);
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3112", 300000);
    Component* aangever = modelpad::Kind(A(), {"verdeling", "eigenwoning"});
    Component* partner = modelpad::Kind(P(), {"verdeling", "eigenwoning"});
    ASSERT_TRUE(aangever && partner);
    auto verdeel = [&] {
        Zet(aangever, "wBedrag", EVariant(900));
        Zet(partner, "wBedrag", EVariant(900));
    };
    // Captures by reference, as verdeel does, so both lambdas follow the pointers when these are
    // set again for the second model.
    auto verdeeld = [&] { return T(modelpad::Lees(aangever, "wBedrag", true)); };
    // A reopened return: the screen records the result first, so nothing is reset.
    verdeel();
    L()->ACTSaveValues();
    L()->ACTTotaalGewijzigd();
    EXPECT_EQ(verdeeld(), "900");
    // The result changes: both persons' parts are emptied.
    Rij(0, "0101", "3112", 400000);
    L()->ACTTotaalGewijzigd();
    EXPECT_EQ(verdeeld(), "<leeg>");
    EXPECT_EQ(T(modelpad::Lees(partner, "wBedrag", true)), "<leeg>");
    // Without a record and with a result the division is reset as well.
    NewModel();
    MetWoning(true);
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3112", 300000);
    // NewModel replaced the model, so both components have to be looked up again before they are
    // used.
    aangever = modelpad::Kind(A(), {"verdeling", "eigenwoning"});
    partner = modelpad::Kind(P(), {"verdeling", "eigenwoning"});
    verdeel();
    L()->ACTTotaalGewijzigd();
    EXPECT_EQ(verdeeld(), "<leeg>");
}

TEST_F(OwnHomeTest, AChangedPrefilledWozValueIsConfirmedOrPutBack) {
    MetWoning();
    Zet(W(), "cVolEigendom", EVariant('J'));
    Rij(0, "0101", "3112", 250000);
    auto* rij = static_cast<ZQCWoningHoofdRegel*>(Hoofd()->regels(0));
    Zet(rij, "bVooringevuld", EVariant(true));
    const int woz = rij->MethodID("wWoz");
    // The screen changes the value in its frame and raises the event after it.
    auto typ = [&](const EVariant& waarde) {
        CTransaction::Start();
        Zet(rij, "wWoz", waarde);
        rij->evtValueSet(false, woz);
        CTransaction::End(true);
    };
    // The host uses up one reply per message and answers OK once the list is empty, so each
    // expected question needs its own reply.
    host.replies = {msg::kAntwoordNee};
    typ(EVariant(260000));
    ASSERT_EQ(host.shown.size(), 1u);
    // The host's message template does not contain " van " itself, so finding it shows that the
    // first insert was filled. The amounts are searched by three digits only, which works with or
    // without thousands separators.
    EXPECT_NE(host.shown[0].find(" van "), std::string::npos) << host.shown[0];
    EXPECT_NE(host.shown[0].find("260"), std::string::npos) << host.shown[0];
    EXPECT_NE(host.shown[0].find("250"), std::string::npos) << host.shown[0];
    EXPECT_LT(host.shown[0].find("260"), host.shown[0].find("250"));  // new first, old second
    EXPECT_EQ(host.styles[0], msg::kStijlJaNee);
    EXPECT_EQ(T(rij->Woz()), "250000");  // No: put back
    EXPECT_TRUE(Bool(rij->Vooringevuld()));

    host.replies = {msg::kAntwoordJa};
    typ(EVariant(1234567890123.0));  // a long amount is shown whole
    ASSERT_EQ(host.shown.size(), 2u);
    // These digits come late in the number, so the text would fail here if a short buffer cut the
    // amount off. The old value of 250000 cannot supply them.
    EXPECT_NE(host.shown[1].find("890"), std::string::npos) << host.shown[1];
    EXPECT_EQ(T(rij->Woz()), "1234567890123");  // Yes: kept
    EXPECT_FALSE(Bool(rij->Vooringevuld()));
    // An event of the same field while the question is open asks nothing more.
    Zet(rij, "bVooringevuld", EVariant(true));
    host.replies = {msg::kAntwoordJa};
    // Runs from within ShowMessage. If the nested event asked again, it would open another
    // message, which would run this function once more, and so on without end.
    host.tijdensMelding = [&] { rij->evtValueSet(false, woz); };
    typ(EVariant(280000));
    host.tijdensMelding = nullptr;
    EXPECT_EQ(host.shown.size(), 3u);
    EXPECT_EQ(T(rij->Woz()), "280000");
    // No longer pre-filled: no question.
    typ(EVariant(270000));
    EXPECT_EQ(host.shown.size(), 3u);
    // The value it had before the screen: no question either.
    Zet(rij, "bVooringevuld", EVariant(true));
    // The field already holds 270000, so nothing changes and nothing is asked even though the mark
    // is set again.
    typ(EVariant(270000));
    EXPECT_EQ(host.shown.size(), 3u);
}

// QueryValidate judges the typed text without storing it. A refusal queues an error with its help
// topic and leaves the share of 50 as it was; 1 and 100 are both still allowed.
TEST_F(OwnHomeTest, AShareOutsideOneToAHundredIsRefusedWithItsHelp) {
    MetWoning();
    Zet(W(), "cVolEigendom", EVariant('N'));
    Rij(0, "0101", "3112", 300000);
    CPercentageEigendom* pc = Hoofd()->regels(0)->percentageEigendom(0);
    ASSERT_TRUE(pc->Valid());
    Zet(pc, "pcEigendom", EVariant(50));
    const int m = pc->MethodID("pcEigendom");
    for (const char* fout : {"0", "101", "250"}) {
        EXPECT_FALSE(pc->QueryValidate(m, fout, nullptr)) << fout;
        // Stops the test here, since calling back() on an empty list is undefined.
        ASSERT_FALSE(host.queued.empty());
        EXPECT_EQ(host.queued.back().text, "M5478");
        EXPECT_EQ(host.queued.back().severity, msg::kFout);
        EXPECT_EQ(host.queued.back().helpTopic, 1200);
        EXPECT_EQ(T(pc->Eigendom()), "50");
    }
    // Removes the refusals recorded above, so that the last check sees only what the accepted
    // values queue.
    host.queued.clear();
    EXPECT_TRUE(pc->QueryValidate(m, "100", nullptr));
    EXPECT_TRUE(pc->QueryValidate(m, "1", nullptr));
    EXPECT_TRUE(host.queued.empty());
    // Wholly owned: the percentage does not apply and a stored one is ignored.
    EXPECT_EQ(T(Hoofd()->regels(0)->Forfait()), "900");
    Zet(W(), "cVolEigendom", EVariant('J'));
    EXPECT_EQ(T(Hoofd()->regels(0)->Forfait()), "1800");
}

TEST_F(OwnHomeTest, TheMessageOfTakenOverResidencesIsShownOnce) {
    MetWoning();
    Zet(L(), "bMeldingGeenOVIX", EVariant(true));
    // The first call shows the message and clears the mark. The second finds the mark cleared and
    // shows nothing, but still returns true.
    EXPECT_TRUE(Bool(L()->ACTMeldingenOVIX()));
    EXPECT_TRUE(Bool(L()->ACTMeldingenOVIX()));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], "M5479");
    EXPECT_EQ(host.styles[0], msg::kStijlOk);
    EXPECT_FALSE(Bool(L()->MeldingGeenOVIX()));
}

// Spaces are ignored, and letters are allowed in the account part, as in the Maltese number of 31
// characters. NL92 differs from the valid NL91 only in its check digits. Numbers without a country
// code are checked too: 417164300 passes and 123456788 warns.
TEST_F(OwnHomeTest, ALongAccountNumberWarnsOnlyWhenItsCheckFails) {
    MetWoning();
    CRekening* rekening = Rente()->eigenWoningSchuld(0)->regels(0)->rekening(0);
    struct Geval {
        const char* nummer;
        bool waarschuwing;
    };
    for (const Geval g :
         {Geval{"NL91ABNA0417164300", false}, Geval{"NL91 ABNA 0417 1643 00", false},
          Geval{"NL92ABNA0417164300", true}, Geval{"12345678901", true},
          Geval{"MT84MALT011000012345MTLCAST001S", false}, Geval{"123456788", true},
          Geval{"417164300", false}}) {
        Zet(rekening, "sNr", EVariant(g.nummer));
        EXPECT_EQ(Bool(rekening->WRNRekeningNummerNietOk()), g.waarschuwing) << g.nummer;
    }
    // 34 characters are kept whole, the 35th is cut off.
    Zet(rekening, "sNr", EVariant("1234567890123456789012345678901234X"));
    // Only the X is lost; 34 characters is also the greatest length an IBAN can have.
    EXPECT_EQ(T(rekening->Nr()), "1234567890123456789012345678901234");
}

}  // namespace
