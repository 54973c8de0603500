// The box determination of a property on the whole model: the question flow, the outcome code
// over a table of scenarios, the special period and the box-3 date.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/form/wizards/onrzaken/OnrZakenFixture.h"

namespace {

// Properties are written straight into the wizard's list, their questions are answered, and the
// outcome, the periods and the texts are read back from the situation block. Answers steer which
// later questions are valid, so a test gives them in the order the wizard asks them. Several
// results depend on another property in the list, above all a garage that belongs to a main
// residence elsewhere. Tests that need a clean start for each case call NewModel and Toepassen in
// their loop. These dates have no year, as the wizard's rows store them.
const EVariant kJan(1, 1), kJun30(30, 6), kJul1(1, 7), kMrt31(31, 3), kApr1(1, 4), kDec(31, 12);

TEST_F(OnrZakenTest, OutcomeCodeOverScenarios) {
    struct Geval {
        const char* naam;
        // Each scenario fills the model through the fixture it is handed, because the table is
        // built before the loop makes a fresh model for each case.
        std::function<void(OnrZakenTest&)> vul;
        int code;
    };
    // One row for each path to an outcome. A result of -1 means that no rule holds, which is right
    // for a sole main residence: there is nothing to place.
    const Geval gevallen[] = {
        {"only a main residence: nothing to determine", [](OnrZakenTest& t) { t.HeelJaar(0, 1); },
         -1},
        {"unoccupied all year, no special situation: second home",
         [](OnrZakenTest& t) {
             // An unoccupied home reaches second home only after each special reason is denied:
             // former main residence, future one, care home, posted abroad and use for a business.
             t.HeelJaar(0, 2);
             Antwoord(t.Pand(0)->woningVroegerHoofdverblijf(0), 'N');
             Antwoord(t.Pand(0)->woningBedoeldAlsToekomstigHoofdverblijf(0), 'N');
             Antwoord(t.Pand(0)->woningVroegerHoofdverblijfVerpleeghuis(0), 'N');
             Antwoord(t.Pand(0)->woningOnbewoondUitgezonden(0), 'N');
             Antwoord(t.Pand(0)->pandGebruiktVoorOnderneming(0), 'N');
         },
         8},
        {"unoccupied, then main residence: main residence and second home",
         [](OnrZakenTest& t) {
             t.Woz(0);
             // Same answers as the case before, but a main residence follows on 1 July. That
             // second situation alone turns outcome 8 into 9.
             t.Situatie(0, 0, 2, kJan, kJun30);
             t.Situatie(0, 1, 1, kJul1, kDec);
             Antwoord(t.Pand(0)->woningVroegerHoofdverblijf(0), 'N');
             Antwoord(t.Pand(0)->woningBedoeldAlsToekomstigHoofdverblijf(0), 'N');
             Antwoord(t.Pand(0)->woningVroegerHoofdverblijfVerpleeghuis(0), 'N');
             Antwoord(t.Pand(0)->woningOnbewoondUitgezonden(0), 'N');
             Antwoord(t.Pand(0)->pandGebruiktVoorOnderneming(0), 'N');
         },
         9},
        {"let, then main residence: main residence and other real estate",
         [](OnrZakenTest& t) {
             t.Woz(0);
             // Let instead of unoccupied gives 7 rather than 9, and needs fewer answers before the
             // outcome is settled.
             t.Situatie(0, 0, 3, kJan, kJun30);
             t.Situatie(0, 1, 1, kJul1, kDec);
             Antwoord(t.Pand(0)->woningVroegerHoofdverblijf(0), 'N');
             Antwoord(t.Pand(0)->pandGebruiktVoorOnderneming(0), 'N');
         },
         7},
        {"land all year, not for a future home: other real estate",
         [](OnrZakenTest& t) {
             t.HeelJaar(0, 5);
             Antwoord(t.Pand(0)->terreinBedoeldVoorToekomstigHoofdverblijf(0), 'N');
             Antwoord(t.Pand(0)->pandGebruiktVoorOnderneming(0), 'N');
             // For land the value is filled in as well, as the last answer of this path.
             Vul(t.Pand(0)->waardeOnroerendeZaak(0), {{"wBedrag", EVariant(40000)}});
         },
         6},
        {"future main residence, then lived in: partly main residence, partly special",
         [](OnrZakenTest& t) {
             t.Woz(0);
             t.Situatie(0, 0, 2, kJan, kMrt31);
             t.Situatie(0, 1, 1, kApr1, kDec);
             Antwoord(t.Pand(0)->woningVroegerHoofdverblijf(0), 'N');
             // The 'J' makes the months up to 31 March a special period, and the main residence
             // takes over from 1 April.
             Antwoord(t.Pand(0)->woningBedoeldAlsToekomstigHoofdverblijf(0), 'J');
         },
         5},
        {"a building of the own business: income in box 1",
         [](OnrZakenTest& t) {
             t.HeelJaar(0, 4);
             Antwoord(t.Pand(0)->pandGebruiktVoorOnderneming(0), 'J');
             // Two answers are needed: that the building is used for a business, and that the
             // business is the person's own.
             Antwoord(t.Pand(0)->pandGebruiktVoorEigenOnderneming(0), 'J');
         },
         11},
        {"a garage with the main residence of another property: WOZ counted there",
         [](OnrZakenTest& t) {
             t.HeelJaar(0, 1, 300000, "1234AB 1");
             t.HeelJaar(1, 4, 15000, "1234AB 1G");
             // The match needs property 0 as well, so this case fills two and reads the second.
             // The expected code is written as -13 to mark that.
             Antwoord(t.Pand(1)->onroerendeZaakBijHoofdverblijf(0), 'J');
         },
         -13},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // SetUp prepared only the first model. A new one has no pre-filled data, so Toepassen must
        // run again or the wizard would not apply.
        NewModel();
        Toepassen();
        g.vul(*this);
        // The negative code is a marker, not an outcome: it moves the check to property 1, where
        // 13 is expected.
        const int pand = g.code == -13 ? 1 : 0;
        EXPECT_EQ(S(pand)->UitkomstRekenhulp(), g.code == -13 ? 13 : g.code);
    }
}

TEST_F(OnrZakenTest, TheAppurtenanceMatchNeedsTheSamePostcodeAreaAndTheSamePeriod) {
    HeelJaar(0, 1, 300000, "1234AB 1");
    HeelJaar(1, 4, 15000, "1234AB 1G");
    EXPECT_TRUE(Pand(1)->onroerendeZaakBijHoofdverblijf(0)->Valid());
    Antwoord(Pand(1)->onroerendeZaakBijHoofdverblijf(0), 'J');
    EXPECT_EQ(S(1)->UitkomstRekenhulp(), 13);
    // Starts with old text, so the checks below prove that the function overwrites the string, and
    // empties it when nothing matches.
    std::string nummer = "oud";
    Vul(Pand(1), {{"sWozObjectNummer", EVariant("0123456789ABCDEF")}});
    // The main residence's value includes the garage: 300000 + 15000 = 315000. The number returned
    // is the garage's, cut from 16 characters to 12.
    EXPECT_EQ(Int(S(0)->HulpWozWaardeIncluisEvtAanhorigheden(nummer)), 315000);
    EXPECT_EQ(nummer, "0123456789AB") << "at most 12 characters";
    // One day less: entered by hand.
    Situatie(1, 0, 4, kJan, EVariant(30, 12));
    EXPECT_EQ(S(1)->UitkomstRekenhulp(), 14);
    EXPECT_EQ(Int(S(0)->HulpWozWaardeIncluisEvtAanhorigheden(nummer)), 300000);
    EXPECT_TRUE(nummer.empty());
    EXPECT_TRUE(Bool(L()->VISLetOpAanhorigheid()));
    // Another postcode area is no appurtenance; at the value bound the question is not asked.
    Situatie(1, 0, 4, kJan, kDec);
    Vul(Pand(1), {{"sWozAdres", EVariant("1235AB 1")}});
    EXPECT_FALSE(Pand(1)->onroerendeZaakBijHoofdverblijf(0)->Valid());
    // Area 9999 is not 1234 either, but a special postcode passes without a match, in lower case
    // too.
    Vul(Pand(1), {{"sWozAdres", EVariant("9999 zz 1")}});
    EXPECT_TRUE(Pand(1)->onroerendeZaakBijHoofdverblijf(0)->Valid()) << "special postcode";
    // The bound itself is excluded: at 100000 the question disappears and at 99999 it is back.
    Vul(Pand(1), {{"wWozWaarde", EVariant(100000)}});
    EXPECT_FALSE(Pand(1)->onroerendeZaakBijHoofdverblijf(0)->Valid());
    Vul(Pand(1), {{"wWozWaarde", EVariant(99999)}});
    EXPECT_TRUE(Pand(1)->onroerendeZaakBijHoofdverblijf(0)->Valid());
}

TEST_F(OnrZakenTest, QuestionTwoDependsOnWhenTheHomeWasUnoccupiedOrLet) {
    struct Geval {
        int code0;
        EVariant b0, e0;
        int code1;
        EVariant b1, e1;
        bool vraag2;
    };
    // Unoccupied all year asks question 2, but unoccupied before moving in does not, since the
    // home only became the main residence later. Let before moving in still asks it, and land does
    // not.
    const Geval gevallen[] = {
        {2, kJan, kDec, 0, {}, {}, true},
        {2, kJan, kJun30, 1, kJul1, kDec, false},
        {3, kJan, kJun30, 1, kJul1, kDec, true},
        {5, kJan, kDec, 0, {}, {}, false},
    };
    for (const Geval& g : gevallen) {
        NewModel();
        Toepassen();
        Woz(0);
        Situatie(0, 0, g.code0, g.b0, g.e0);
        // Code 0 means there is no second situation, so the empty dates beside it are never
        // written.
        if (g.code1) Situatie(0, 1, g.code1, g.b1, g.e1);
        EXPECT_EQ(Pand(0)->woningVroegerHoofdverblijf(0)->Valid(), g.vraag2) << g.code0;
    }
}

TEST_F(OnrZakenTest, CareHomeDatesTwoYearsBackAndTheSpecialPeriod) {
    HeelJaar(0, 2);
    // These three answers open the date: it was the main residence, it is not for sale, and the
    // reason is a care home.
    Antwoord(Pand(0)->woningVroegerHoofdverblijf(0), 'J');
    Antwoord(Pand(0)->vroegerHoofdverblijfTeKoop(0), 'N');
    Antwoord(Pand(0)->woningVroegerHoofdverblijfVerpleeghuis(0), 'J');
    ZQCBoxBepDatum* opname = Pand(0)->datumOpnameVerpleeghuis(0);
    ASSERT_TRUE(opname->Valid());
    struct Geval {
        EVariant datum;
        bool eigendom;
        EVariant sb, se, box3;
    };
    const EVariant leeg(AD_DAGMND);
    // The special period runs until two years after admission. From 1 July 2010 that gives 1
    // January to 30 June, with box 3 from 1 July. From 2 January 2010 one day is left, 1 January.
    // From 1 January 2010 the two years end before the year starts, so there is no special period
    // and box 3 covers all of it.
    const Geval gevallen[] = {
        {EVariant(1, 7, 2010), true, kJan, kJun30, kJul1},
        {EVariant(1, 7, 2009), false, leeg, leeg, kJan},
        {EVariant(2, 1, 2010), true, kJan, EVariant(1, 1), EVariant(2, 1)},
        {EVariant(1, 1, 2010), false, leeg, leeg, kJan},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.datum.Get());
        Vul(opname, {{"dDatum", g.datum}});
        // The ownership question is asked only when a special period is left, so it follows the
        // date and must vanish again when a later round leaves none.
        EXPECT_EQ(Pand(0)->eigendomBlok9(0)->Valid(), g.eigendom);
        EXPECT_EQ(S(0)->HulpPeriodeBox1BijzondereSituatie(ZQCBlokOZSituatie::kBegin).Get(),
                  g.sb.Get());
        EXPECT_EQ(S(0)->HulpPeriodeBox1BijzondereSituatie(ZQCBlokOZSituatie::kEind).Get(),
                  g.se.Get());
        EXPECT_TRUE(S(0)->HulpMinimaalEenPeriodeBox3());
        EXPECT_EQ(S(0)->HulpDatumBox3WoningVan().Get(), g.box3.Get());
    }
    // A date from 1 January of the year on is an error; the day before is not.
    Vul(opname, {{"dDatum", EVariant(1, 1, 2012)}});
    EXPECT_TRUE(Bool(opname->ERRNietInJaar()));
    Vul(opname, {{"dDatum", EVariant(31, 12, 2011)}});
    EXPECT_FALSE(Bool(opname->ERRNietInJaar()));
}

TEST_F(OnrZakenTest, OwnershipAndCompletenessOfTheCareHomeGroup) {
    HeelJaar(0, 2);
    Antwoord(Pand(0)->woningVroegerHoofdverblijf(0), 'J');
    Antwoord(Pand(0)->vroegerHoofdverblijfTeKoop(0), 'N');
    EXPECT_FALSE(Pand(0)->AlleVragenBlok2_BeantwoordOfNietGesteld()) << "question 6 open";
    Antwoord(Pand(0)->woningVroegerHoofdverblijfVerpleeghuis(0), 'J');
    Vul(Pand(0)->datumOpnameVerpleeghuis(0), {{"dDatum", EVariant(1, 7, 2010)}});
    ZQCBoxBepEigendom* eigendom = Pand(0)->eigendomBlok9(0);
    // The ownership question is open, so the percentage is nil and not 0 or 100.
    EXPECT_TRUE(S(0)->HulpEigendomspercentage().IsNil());
    // 'N' to full ownership opens the percentage, and the group stays incomplete until that is
    // filled in.
    Antwoord(eigendom->volledigVraag(0), 'N');
    EXPECT_TRUE(eigendom->percentage(0)->Valid());
    EXPECT_FALSE(Pand(0)->AlleVragenBlok9_BeantwoordOfNietGesteld());
    Vul(eigendom->percentage(0), {{"pcWaarde", EVariant(50)}});
    EXPECT_EQ(Int(S(0)->HulpEigendomspercentage()), 50);
    EXPECT_TRUE(Pand(0)->AlleVragenBlok9_BeantwoordOfNietGesteld());
    // Full ownership gives 100 whatever was typed before: the 50 no longer counts.
    Antwoord(eigendom->volledigVraag(0), 'J');
    EXPECT_EQ(Int(S(0)->HulpEigendomspercentage()), 100);
    // A typed percentage outside 1..100 is refused with message 5420.
    ZQCBoxBepPercentageEigendom* pc = eigendom->percentage(0);
    // The percentage has pcWaarde as its only member, so entry 0 is the field to validate.
    const MemberFn lid = pc->ObjectMembers()->entries[0].fn;
    EXPECT_FALSE(pc->Validate(lid, EVariant(0), nullptr));
    EXPECT_FALSE(pc->Validate(lid, EVariant(101), nullptr));
    EXPECT_TRUE(pc->Validate(lid, EVariant(1), nullptr));
    EXPECT_TRUE(pc->Validate(lid, EVariant(100), nullptr));
}

TEST_F(OnrZakenTest, SituationChecksAndWording) {
    Woz(0);
    Situatie(0, 0, 5, kJan, kJun30);
    Situatie(0, 1, 1, kJul1, kDec);
    // Land followed by a home is allowed, as one can be built on it. The reverse order, tested
    // further down, is the error.
    EXPECT_FALSE(Bool(S(0)->ERRExclusiviteitGeenWoningEnTerrein()));
    // Land and a main residence together are worded as the home, with a singular verb.
    EXPECT_EQ(S(0)->TXTDeWoningHetPandHetTerreinLower().Get(), "de woning");
    EXPECT_EQ(S(0)->TXTWerdenOfWerd().Get(), "werd");
    EXPECT_EQ(S(0)->TXTEindDatumBouwterrein().Get(), "30-06");
    Situatie(0, 1, 2, kJul1, kDec);
    // With an unoccupied second situation the same land counts as several things, so noun and verb
    // become plural.
    EXPECT_EQ(S(0)->TXTDeWoningHetPandHetTerreinLower().Get(), "de onroerende zaken");
    EXPECT_EQ(S(0)->TXTHoevenOfHoeft().Get(), "hoeven");
    // The end is not simply that of the land row: followed by an unoccupied situation it runs on
    // to 31 December, followed by a main residence it stayed 30 June, and followed by a let one
    // there is none.
    EXPECT_EQ(S(0)->TXTEindDatumBouwterrein().Get(), "31-12");
    Situatie(0, 1, 3, kJul1, kDec);
    EXPECT_TRUE(S(0)->TXTEindDatumBouwterrein().IsNil());
    Situatie(0, 0, 1, kJan, kJun30);
    Situatie(0, 1, 5, kJul1, kDec);
    EXPECT_TRUE(Bool(S(0)->ERRExclusiviteitGeenWoningEnTerrein()));
    EXPECT_FALSE(L()->TXTOmschrijvingOnroerendeZaakExclusiviteitFout().IsNil());
    // On the help's screen the check stands on the question whether to use it: "Nee" is taken.
    EXPECT_TRUE(Bool(L()->ERRExclusiviteitGeenWoningEnTerrein()));
    // Declining the help must lift the error, otherwise the user could not leave the screen by
    // answering no.
    Zet(W(), "cGebruikWizard", EVariant('N'));
    Cache::Reset();
    EXPECT_FALSE(Bool(L()->ERRExclusiviteitGeenWoningEnTerrein()));
    Zet(W(), "cGebruikWizard", EVariant('J'));
    Cache::Reset();
    // Touching periods overlap; a gap does not join.
    Situatie(0, 1, 2, kJun30, kDec);
    EXPECT_EQ(S(0)->TXTOverlappenSluitenNietAan().Get(), "overlappen elkaar");
    Situatie(0, 1, 2, EVariant(2, 7), kDec);
    EXPECT_EQ(S(0)->TXTOverlappenSluitenNietAan().Get(), "sluiten niet op elkaar aan");
    // The gap now lies between two main residence periods. That gives the warning and makes the
    // situations be taken over separately instead of as one.
    Situatie(0, 1, 1, EVariant(2, 7), kDec);
    EXPECT_TRUE(Bool(S(0)->WRNNietAansluitendeHoofdverblijfSituaties()));
    EXPECT_TRUE(S(0)->HulpSituatiesAfzonderlijkOvernemen());
    // Rows are numbered from 1 for the user, so index 1 reads as row 2.
    EXPECT_EQ(S(0)->regels(1)->TXTRijX().Get(), "Rij 2");
    EXPECT_EQ(S(0)->regels(0)->Periode().Get(), "van 01-01 t/m 30-06");
}

TEST_F(OnrZakenTest, ASituationWithoutDatesHasNoMessageDatesNorPeriod) {
    Woz(0);
    // Written directly and not through Situatie, which would set both dates too. This is the state
    // after the user has picked only the kind of occupation.
    Vul(S(0)->regels(0), {{"wBewoning", EVariant(1)}});
    ZQCBoxBepRegelOZSituatie* r = S(0)->regels(0);
    ASSERT_TRUE(r->Valid());
    // A half-filled row is neither full nor empty, so code that tests one of the two must not take
    // it for the opposite.
    EXPECT_FALSE(r->IsVol());
    EXPECT_FALSE(r->IsLeeg());
    EXPECT_TRUE(r->BERBeginDatum().IsNil());
    EXPECT_TRUE(r->BEREindDatum().IsNil());
    EXPECT_TRUE(r->Periode().IsNil());
    // Before any outcome has been settled the block holds -1, the same value that stands for no
    // rule.
    EXPECT_EQ(S(0)->iVorigeUitkomst, -1);
}

}  // namespace
