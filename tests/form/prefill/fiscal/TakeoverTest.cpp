// Each take-over of one person's pre-filled values into that person's own sections: rows
// without gaps, visible rows, marks and ticks, and the decisions behind the answers.

#include <string>
#include <vector>

#include "form/deductions/Aftrek.h"
#include "form/prefill/Overnemen.h"
#include "tests/form/prefill/fiscal/FiscalFixture.h"

namespace {

// Runs the take-over steps one by one on a hand-filled model and compares what lands in the form
// with fixed expectations. The first two tests call the decision functions directly with plain
// values. The others call Gegevens(), write source rows through OA() or OP(), run one take-over,
// and then look up the target sections under A() or P() with Op, Rij and Raw. Raw gives text, so
// an empty string means that nothing was written there. Tests that loop over a table start each
// case with NewModel(), so that rows and ticks of an earlier case cannot satisfy a later one.
const EVariant kLeeg(AD_WAARDE);

// The limit itself already counts as reaching the maximum: 50064 gives J without an amount, while
// 50063 gives N and hands the total back through the third argument. A zero, negative or nil total
// gives no answer at all, which differs from N.
TEST(OvernameKeuzes, TheZvwAnswerTurnsAtTheMaximumIncome) {
    struct Geval {
        EVariant totaal;
        const char* antwoord;
        const char* bedrag;
    };
    const Geval gevallen[] = {
        {EVariant(55000), "J", ""},      {EVariant(50064), "J", ""},
        {EVariant(50063), "N", "50063"}, {EVariant(20000), "N", "20000"},
        {EVariant(0), "", ""},           {EVariant(-10), "", ""},
        {EVariant(AD_WAARDE), "", ""},
    };
    for (const Geval& g : gevallen) {
        EVariant bedrag;
        const EVariant antwoord = overname::ZvwAntwoord(g.totaal, 50064, bedrag);
        EXPECT_EQ(antwoord.IsNil() ? "" : antwoord.Get(), g.antwoord) << g.totaal.Get();
        // A nil amount and an empty expected text both become 0 here, so the J cases and the
        // unanswered cases pass when no amount is set. Only the two N cases carry a real number.
        EXPECT_EQ(bedrag.IsNil() ? 0 : Int(bedrag),
                  std::string(g.bedrag).empty() ? 0 : std::stoi(g.bedrag));
    }
}

// A nil date loses against a real one on either side, and two nil dates give nil, so callers need
// not check which child is known. Otherwise the later birth date wins whatever the argument order,
// and equal dates give that same date.
TEST(OvernameKeuzes, TheYoungestChildAndTheStudyYearsAndTheAnswerTexts) {
    const EVariant geen(AD_DATUM);
    EXPECT_EQ(overname::JongsteKind(EVariant(1, 1, 2007), EVariant(10, 10, 2009)).Get(),
              EVariant(10, 10, 2009).Get());
    EXPECT_EQ(overname::JongsteKind(EVariant(1, 1, 2010), EVariant(10, 10, 2009)).Get(),
              EVariant(1, 1, 2010).Get());
    EXPECT_EQ(overname::JongsteKind(EVariant(5, 5, 2008), EVariant(5, 5, 2008)).Get(),
              EVariant(5, 5, 2008).Get());
    EXPECT_EQ(overname::JongsteKind(geen, EVariant(5, 5, 2008)).Get(), EVariant(5, 5, 2008).Get());
    EXPECT_EQ(overname::JongsteKind(EVariant(5, 5, 2008), geen).Get(), EVariant(5, 5, 2008).Get());
    EXPECT_TRUE(overname::JongsteKind(geen, geen).IsNil());

    // With year 2012 and a span of ten, the range runs from 2002 up to and including 2011. The
    // form's own year is outside it, and so is 0, which is what a missing year might turn into.
    for (const auto& [jaar, in] : std::vector<std::pair<int, bool>>{
             {2001, false}, {2002, true}, {2011, true}, {2012, false}, {0, false}})
        EXPECT_EQ(overname::JaarInBereik(jaar, 2012, 10), in) << jaar;

    // The month comes back as text without a leading zero, so 1 September gives "9". A nil date
    // gives "0" and not an empty text, so code that tests for an empty answer will not notice a
    // missing date.
    EXPECT_EQ(overname::MaandAntwoord(EVariant(1, 9, 2012)).Get(), "9");
    EXPECT_EQ(overname::MaandAntwoord(EVariant(31, 12, 2012)).Get(), "12");
    EXPECT_EQ(overname::MaandAntwoord(geen).Get(), "0");
    EXPECT_EQ(overname::SoortAntwoord(EVariant(1)).Get(), "1");
}

// ---- Income into box 1 and the Zvw wage ----

TEST_F(FiscaalTest, WagesPensionsLumpSumsAndForeignPensionsFillTheirRowsWithoutGaps) {
    // Source rows are filled with holes on purpose: wages in rows 0, 2 and 3, a pension in row 1,
    // a lump sum in row 4. The targets must still start at row 0 and run on, so source index and
    // target index differ from the second wage onwards.
    Gegevens();
    Vul(OA()->loon(0)->regels(0), {{"sWerkgever", EVariant("Bakkerij")},
                                   {"wLoon", EVariant(30000)},
                                   {"wArbeidskorting", EVariant(1500)},
                                   {"wLoonheffing", EVariant(9000)},
                                   {"wZVW", EVariant(30000)}});
    // A negative wage still counts as a filled row and must not be dropped or made positive. It
    // also sits between two other wages, so losing it would move "School" up to row 1.
    Vul(OA()->loon(0)->regels(2), {{"sWerkgever", EVariant("Garage")}, {"wLoon", EVariant(-200)}});
    Vul(OA()->loon(0)->regels(3), {{"sWerkgever", EVariant("School")}, {"wLoon", EVariant(100)}});
    Vul(OA()->pensioen(0)->regels(1),
        {{"sWerkgever", EVariant("UWV")}, {"wLoon", EVariant(25000)}, {"wZVW", EVariant(25000)}});
    Vul(OA()->afkoopsommen(0)->regels(4), {{"sUitkeringsinstantie", EVariant("Verzekeraar")},
                                           {"wAfkoopsommen", EVariant(4000)},
                                           {"wLoonheffing", EVariant(2080)}});
    Vul(OA()->buitlndPensioen(0)->regels(0),
        {{"sUitkeringsinstantie", EVariant("Rente")}, {"wLoon", EVariant(700)}});
    // This row has a description and no amount, and that is enough for it to be taken over and for
    // the section to be marked as pre-filled.
    Vul(OA()->overigWerk(0)->regels(1), {{"sOmschrijving", EVariant("Oppassen")}});
    OA()->ACT_VI_INK();

    Component* box1 = Op(A(), "box1");
    const char* tegenwoordig = "loon.binnenland.loonTegenwoordig";
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 0), "sWerkgever"), "Bakkerij");
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 0), "wArbeidskorting"), EVariant(1500).Get());
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 0), "wLoonheffing"), EVariant(9000).Get());
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 1), "sWerkgever"), "Garage");
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 1), "wLoon"), EVariant(-200).Get()) << "sign kept";
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 2), "sWerkgever"), "School");
    EXPECT_EQ(Raw(Rij(box1, tegenwoordig, 3), "sWerkgever"), "");
    // Three rows were written, so three are shown. The empty fourth row checked above must stay
    // hidden as well as blank.
    EXPECT_EQ(Zichtbaar(box1, tegenwoordig), 3);
    EXPECT_EQ(Raw(Rij(box1, "loon.binnenland.loonVroeger", 0), "sWerkgever"), "UWV");
    EXPECT_EQ(Zichtbaar(box1, "loon.binnenland.loonVroeger"), 2) << "one row: the minimum stays";
    // The source and target fields have different names here: the paying institution lands in
    // sNaam and wAfkoopsommen in wAfkoopsom. A foreign pension likewise moves its institution into
    // sWerkgever.
    EXPECT_EQ(Raw(Rij(box1, "loon.binnenland.afkoopsommenLijfrenteHoog", 0), "sNaam"),
              "Verzekeraar");
    EXPECT_EQ(Raw(Rij(box1, "loon.binnenland.afkoopsommenLijfrenteHoog", 0), "wAfkoopsom"),
              EVariant(4000).Get());
    EXPECT_EQ(Raw(Rij(box1, "loon.buitenland.loonVroeger", 0), "sWerkgever"), "Rente");
    EXPECT_EQ(Raw(Rij(box1, "resultaatArbeid.opbrengsten.blok", 0), "sOmschrijving"), "Oppassen");
    EXPECT_EQ(Raw(box1, "resultaatArbeid", "bVooringevuld"), EVariant(true).Get());
    // Each filled kind of income needs both its question and its check ticked, at every level
    // above the rows. The message names the tick, so a failure shows which step on the way is
    // missing.
    for (const char* vinkje :
         {"binnenlandVraag", "loonCheck", "pensioenVraag", "pensioenCheck",
          "afkoopsomLijfrenteVraag", "afkoopsomLijfrenteCheck", "buitenlandVraag",
          "loonBuitenlandCheck", "resultaatArbeidVraag", "resultaatArbeidCheck"})
        EXPECT_TRUE(Vinkje(box1, vinkje)) << vinkje;
    // 30,000 + 25,000 lies above the maximum income for the contribution.
    EXPECT_EQ(Raw(A(), "zvw.loonZvwVraag", "cAntwoord"), "J");
    // With J the amount field stays empty, although the total of 55,000 was known when the answer
    // was chosen.
    EXPECT_EQ(Raw(A(), "zvw.loonZvw", "wBedrag"), "");
    EXPECT_EQ(Raw(P(), "zvw.loonZvwVraag", "cAntwoord"), "") << "the partner's own is untouched";
}

// Rows are numbered from 0, so the seventeenth wage "W16" must arrive in row 16, and the visible
// count must grow to 17. Seventeen times 1,000 makes 17,000, which is below 50,064, so the answer
// is N and the total is written next to it.
TEST_F(FiscaalTest, SeventeenWagesFillEveryRowAndAZvwTotalBelowTheMaximumIsWritten) {
    Gegevens();
    for (unsigned short i = 0; i < 17; ++i)
        Vul(OA()->loon(0)->regels(i), {{"sWerkgever", EVariant(("W" + std::to_string(i)).c_str())},
                                       {"wZVW", EVariant(1000)}});
    OA()->ACT_VI_INK();
    Component* box1 = Op(A(), "box1");
    EXPECT_EQ(Zichtbaar(box1, "loon.binnenland.loonTegenwoordig"), 17);
    EXPECT_EQ(Raw(Rij(box1, "loon.binnenland.loonTegenwoordig", 16), "sWerkgever"), "W16");
    EXPECT_EQ(Raw(A(), "zvw.loonZvwVraag", "cAntwoord"), "N");
    EXPECT_EQ(Raw(A(), "zvw.loonZvw", "wBedrag"), EVariant(17000).Get());
    EXPECT_FALSE(Vinkje(box1, "pensioenCheck")) << "no earlier wages: no tick";
}

// The credit sits on a pension source row that has an employer but no wage. It must still reach
// the domestic section, and the two ticks above it must be set, or the amount would be stored
// behind an unanswered question.
TEST_F(FiscaalTest, ALeaveCreditWithoutWagesIsWrittenAndTicksTheWageQuestions) {
    Gegevens();
    Vul(OA()->pensioen(0)->regels(0),
        {{"sWerkgever", EVariant("Fonds")}, {"wLevensloopverlofKorting", EVariant(180)}});
    OA()->ACT_VI_INK();
    Component* box1 = Op(A(), "box1");
    EXPECT_EQ(Raw(box1, "loon.binnenland.levensloopVerlofKorting", "wBedrag"), EVariant(180).Get());
    EXPECT_TRUE(Vinkje(box1, "binnenlandVraag"));
    EXPECT_TRUE(Vinkje(box1, "loonCheck"));
    EXPECT_EQ(Raw(A(), "zvw.loonZvwVraag", "cAntwoord"), "") << "no Zvw wage: no answer";
}

// ---- Income taxed elsewhere ----

TEST_F(FiscaalTest, IncomeTaxedElsewhereFillsTheReliefRowsAndTicksTheWayToThem) {
    // zichtbaarVooraf is the number of rows the block shows before the take-over and zichtbaar the
    // number after it. Two rows raise 1 to 2 and three rows lower 5 to 3, whereas no row or a
    // single row leaves the count as it was.
    struct Geval {
        const char* naam;
        std::vector<int> rijen;  // source rows with a description
        int zichtbaarVooraf;
        int zichtbaar;
    };
    const Geval gevallen[] = {
        {"none", {}, 1, 1},
        {"rows 0 and 2", {0, 2}, 1, 2},
        {"three rows in a block showing five", {0, 1, 2}, 5, 3},
        {"one row in a block showing five", {4}, 5, 5},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Component* vrijst = Op(A(), "vrijstVerm");
        // The starting count has to be set before the take-over runs, because the cases differ in
        // whether that count is replaced or kept.
        Zet(Blok(vrijst, "dubbelBel.dubbelBelBox1.loon"), "iAantalZichtbareRegels",
            EVariant(g.zichtbaarVooraf));
        // Amounts follow the source index, so row 0 gets 100 and row 4 gets 500, which shows where
        // a copied row came from. Source row 2 has no amount, and its description alone must be
        // enough to have it copied.
        for (int i : g.rijen)
            Vul(OA()->eldersBelast(0)->regels(static_cast<unsigned short>(i)),
                {{"sOmschrijving", EVariant(("Inkomen " + std::to_string(i)).c_str())},
                 {"sLand", EVariant("BEL")},
                 {"wBedrag", i == 2 ? kLeeg : EVariant(100 * (i + 1))}});
        OA()->ACT_VI_DUBBEL();
        const bool iets = !g.rijen.empty();
        // Here n is the target row and g.rijen[n] the source row it must hold. For source rows 0
        // and 2, target row 1 must read "Inkomen 2" with an empty amount.
        for (size_t n = 0; n < g.rijen.size(); ++n) {
            Component* rij = Rij(vrijst, "dubbelBel.dubbelBelBox1.loon", static_cast<int>(n));
            EXPECT_EQ(Raw(rij, "sOmschrijving"), "Inkomen " + std::to_string(g.rijen[n]));
            EXPECT_EQ(Raw(rij, "land", "sAntwoord"), "BEL");
            EXPECT_EQ(Raw(rij, "wBedrag"),
                      g.rijen[n] == 2 ? "" : EVariant(100 * (g.rijen[n] + 1)).Get());
        }
        EXPECT_EQ(Zichtbaar(vrijst, "dubbelBel.dubbelBelBox1.loon"), g.zichtbaar);
        // Comparing with iets checks both directions: all four ticks are set when a row was
        // copied, and none of them is set in the case without rows.
        for (const char* vinkje : {"dubbelBelVraag", "dubbelBelCheck", "dubbelBel.box1Check",
                                   "dubbelBel.dubbelBelBox1.loonCheck"})
            EXPECT_EQ(Vinkje(vrijst, vinkje), iets) << vinkje;
        EXPECT_EQ(Raw(vrijst, "dubbelBel.dubbelBelBox1.loon", "bVooringevuld"),
                  iets ? EVariant(true).Get() : "");
        if (iets) {
            EXPECT_TRUE(Vinkje(Op(P(), "vrijstVerm"), "dubbelBelVraag")) << "shared";
        }
    }
}

// ---- The credit questions ----

TEST_F(FiscaalTest, TheCreditAnswersFollowTheChildrensBirthDates) {
    // A nil birth date in the table means that the credit refers to no known child. That is
    // separate from the letter: a J without a child still gives the single-parent answers, but no
    // birth date.
    const EVariant geen(AD_DATUM);
    struct Geval {
        const char* naam;
        char wajong, comb, alleen;
        EVariant bk, ba;
        const char* verwacht;
    };
    // Paths of korting filled after the take-over, with their values.
    const Geval gevallen[] = {
        {"nothing", ' ', ' ', ' ', geen, geen, ""},
        {"young disabled N copied", 'N', ' ', ' ', geen, geen, "wajong=N"},
        {"combination child after D13, not after D7", ' ', 'J', ' ', EVariant(15, 3, 2000), geen,
         "kindNa=J zesMaanden=J"},
        {"combination child on D13", ' ', 'J', ' ', EVariant(31, 12, 1999), geen, ""},
        {"combination child on D7", ' ', 'J', ' ', EVariant(31, 12, 2005), geen,
         "kindNa=J zesMaanden=J"},
        {"combination child after D7", ' ', 'J', ' ', EVariant(1, 1, 2006), geen,
         "kindNa=J zesMaanden=J aftopNa=J aftop6=J aftopKind=01012006"},
        {"both children, the later wins", ' ', 'J', 'J', EVariant(1, 1, 2007),
         EVariant(10, 10, 2009),
         "kindNa=J zesMaanden=J aftopNa=J aftop6=J aftopKind=10102009 adres=J onderhoud=J "
         "huishouden=J alleenKind=10102009"},
        {"single parent, child before D7", ' ', ' ', 'J', geen, EVariant(1, 6, 2004),
         "adres=J onderhoud=J huishouden=J alleenKind=01062004"},
        {"same date: the combination child", ' ', 'J', 'J', EVariant(5, 5, 2008),
         EVariant(5, 5, 2008),
         "kindNa=J zesMaanden=J aftopNa=J aftop6=J aftopKind=05052008 adres=J onderhoud=J "
         "huishouden=J alleenKind=05052008"},
        {"single parent without a matching child", ' ', ' ', 'J', geen, geen,
         "adres=J onderhoud=J huishouden=J"},
    };
    // The order of this list is the order of the words in the expected texts above, so a new path
    // must be added at the matching place in both. Dates appear as day, month and year without
    // separators, such as 10102009.
    const std::pair<const char*, std::pair<const char*, const char*>> paden[] = {
        {"wajong", {"wajongVraag", "cAntwoord"}},
        {"kindNa", {"kindGeborenNaVraag", "cAntwoord"}},
        {"zesMaanden", {"minstens6maandenVraag", "cAntwoord"}},
        {"aftopNa", {"aftoppingAHK.geborenNaVraag", "cAntwoord"}},
        {"aftop6", {"aftoppingAHK.meerDan6MaandenVraag", "cAntwoord"}},
        {"aftopKind", {"aftoppingAHK.kind", "dGeboortedatum"}},
        {"adres", {"alleenstaand.zelfdeAdresKinderenGeborenNa", "cAntwoord"}},
        {"onderhoud", {"alleenstaand.onderhoudsVraag", "cAntwoord"}},
        {"huishouden", {"alleenstaand.gezamenlijkHuishoudenKindVraag", "cAntwoord"}},
        {"alleenKind", {"alleenstaand.kind", "dGeboortedatum"}},
    };
    // The birth date limits are strict. A child of 31 December 1999 gives no combination answers
    // and one of 31 December 2005 gives just the first two. One day later, on 1 January 2006, the
    // aftoppingAHK answers and the child's date are added.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        // A space in the table stands for a letter that was never supplied and becomes a nil char,
        // not a stored space.
        const auto letter = [](char c) { return c == ' ' ? EVariant(AD_CHAR) : EVariant(c); };
        Vul(OA(), {{"cJonggehandicaptenKorting", letter(g.wajong)},
                   {"cVoorlInkAfhankCombKorting", letter(g.comb)},
                   {"cVoorlopigeAlleenstaandeOuderKorting", letter(g.alleen)}});
        // The children are relation rows, referred to by citizen number.
        const auto kind = [&](Component* r, const char* bsn, const EVariant& geboren) {
            // Both relation rows always exist, and a child without a date in the table gets 1
            // January 1990. That date must never show up in an expected text, because the credit
            // rows then point to another number.
            Vul(r, {{"sBSN", EVariant(bsn)},
                    {"sNaam", EVariant("Kind")},
                    {"dRelatieBegin", EVariant(1, 1, 2000)},
                    {"dRelatieEind", EVariant(31, 12, 2099)},
                    {"dGeboorteDatum", geboren.IsNil() ? EVariant(1, 1, 1990) : geboren}});
        };
        kind(OA()->relaties(0), "123456782", g.bk);
        kind(OA()->relaties(1), "111111110", g.ba);
        // For a nil child the credit row refers to 999999990, which neither relation row carries,
        // so the search for the child finds nothing. The same is done for the single-parent row
        // below.
        Vul(OA()->kindInkAfhankCombKorting(0),
            {{"sBSN", EVariant(g.bk.IsNil() ? "999999990" : "123456782")}});
        Vul(OA()->alleenstaandeOuderKorting(0),
            {{"sBSN", EVariant(g.ba.IsNil() ? "999999990" : "111111110")}});
        Cache::Reset();
        OA()->ACT_VI_HEFF();
        std::string uit;
        Component* korting = Op(A(), "korting");
        for (const auto& [naam, pad] : paden) {
            const std::string v = Raw(korting, pad.first, pad.second);
            // Empty fields are left out of the text, and all ten paths are read in every case. An
            // answer written by mistake therefore shows up as an extra word and fails the
            // comparison, also where the expected text is empty.
            if (!v.empty()) uit += (uit.empty() ? "" : " ") + std::string(naam) + "=" + v;
        }
        EXPECT_EQ(uit, g.verwacht);
        // The credit screen says answers were pre-filled exactly when some answer was written,
        // and only once the fiscal stage has run.
        EXPECT_FALSE(Bool(OA()->VISKortingVooringevuld()));
        // The screen question was just asked and answered false, so after the stage is reported as
        // done the cache is reset before asking again. Without that, the earlier answer could be
        // returned.
        OA()->VoorinvullenAlleFiscaleSchermenDone(EVariant(true), true, false);
        Cache::Reset();
        EXPECT_EQ(Bool(OA()->VISKortingVooringevuld()), !uit.empty());
    }
}

// ---- Study finance ----

TEST_F(FiscaalTest, StudyFinanceFillsTheGrantPeriodsAndTheEarlierYearsInRange) {
    // The source is the partner's study finance, yet it is written into the part of the filer's
    // deductions that is about the partner. That is why the data comes from OP() and the checks
    // read below A().
    Gegevens();
    COVIXStudieFinanciering* stufi = OP()->studieFinanciering(0);
    Vul(stufi->beursAangifteJaar(0), {{"wOntvangenBeurs", EVariant(2400)}});
    // The end day is fixed at 28 because it exists in every month. Only the months reach the form,
    // so the days have no influence on the checks.
    const auto periode = [](Component* r, int soort, int van, int tot) {
        Vul(r, {{"wTypeOpleiding", EVariant(soort)},
                {"dPeriodeBegin", EVariant(1, van, 2012)},
                {"dPeriodeEind", EVariant(28, tot, 2012)}});
    };
    periode(stufi->beursAangifteJaar(0)->regels(0), 1, 1, 6);
    periode(stufi->beursAangifteJaar(0)->regels(1), 2, 9, 12);
    // Grant periods differ from wages here: copying stops at the first empty row instead of
    // closing the gap. Row 2 is empty, so row 3 is never reached and two target rows remain.
    periode(stufi->beursAangifteJaar(0)->regels(3), 2, 9, 12);  // after a gap: not copied
    ZQCOVIXBeursVorigeJarenBlok* eerder = stufi->beursVorigeJaren(0);
    Vul(eerder->regels(0), {{"sJaar", EVariant("2001")}, {"wOntvangenBeurs", EVariant(5)}});
    Vul(eerder->regels(1), {{"sJaar", EVariant("2010")},
                            {"wOntvangenBeurs", EVariant(3000)},
                            {"wDefinitieveLening", EVariant(1200)}});
    // Only the year 2010 gets a period. The year 2011 below has an amount but no period, so its
    // row and year are copied while its pre-filled mark stays empty.
    Vul(eerder->regels(1)->periodes(0), {{"wTypeOpleiding", EVariant(1)},
                                         {"dPeriodeBegin", EVariant(1, 9, 2010)},
                                         {"dPeriodeEind", EVariant(31, 12, 2010)}});
    Vul(eerder->regels(2), {{"sJaar", EVariant("2011")}, {"wOntvangenBeurs", EVariant(100)}});
    Cache::Reset();
    // The deductions ask the same question before a pre-filled study-cost tick is removed.
    EXPECT_TRUE(ZQCAftrek::StudieFinancieringGevuld(P()));
    EXPECT_FALSE(ZQCAftrek::StudieFinancieringGevuld(A()));
    OP()->ACT_VI_STUFI(false, true);

    Component* doel = Op(A(), "aftrek.scholing.scholingPartner");
    Component* rek = Op(doel, "aftrekbareKostenWelBeursRek");
    EXPECT_EQ(Raw(rek, "wOntvangenBeurs"), EVariant(2400).Get());
    EXPECT_EQ(Raw(rek, "bOVIXvoorgevuld"), EVariant(true).Get());
    EXPECT_EQ(Zichtbaar(rek, "aftrekbareKostenWelBeursBlok"), 2);
    Component* r1 = Rij(rek, "aftrekbareKostenWelBeursBlok", 1);
    EXPECT_EQ(Raw(r1, "onderwijsType", "sAntwoord"), "2");
    EXPECT_EQ(Raw(r1, "periodeVan", "sAntwoord"), "9");
    EXPECT_EQ(Raw(r1, "periodeTot", "sAntwoord"), "12");
    EXPECT_EQ(Raw(Rij(rek, "aftrekbareKostenWelBeursBlok", 2), "onderwijsType", "sAntwoord"), "");
    EXPECT_EQ(Raw(doel, "bStudieMetBeursHuidigJaar"), EVariant(true).Get());
    // 2001 lies outside the ten years before 2012: skipped without a gap.
    Component* j0 = Rij(doel, "aftrekbareKostenVorigeJarenGeenGift", 0);
    // Source row 1 lands in target row 0, and 2011 follows in row 1, giving two visible years.
    EXPECT_EQ(Raw(j0, "jaar", "sAntwoord"), "2010");
    EXPECT_EQ(Raw(j0, "aftrekbareStudiekostenGeenGiftRek.definitieveLening", "wBedrag"),
              EVariant(1200).Get());
    EXPECT_EQ(Raw(j0, "aftrekbareStudiekostenGeenGiftRek", "bOVIXvoorgevuld"),
              EVariant(true).Get());
    Component* p0 =
        Rij(Op(j0, "aftrekbareStudiekostenGeenGiftRek"), "aftrekbareKostenGeenGiftBlok", 0);
    EXPECT_EQ(Raw(p0, "periodeVan", "sAntwoord"), "9");
    Component* j1 = Rij(doel, "aftrekbareKostenVorigeJarenGeenGift", 1);
    EXPECT_EQ(Raw(j1, "jaar", "sAntwoord"), "2011");
    EXPECT_EQ(Raw(j1, "aftrekbareStudiekostenGeenGiftRek", "bOVIXvoorgevuld"), "") << "no period";
    EXPECT_EQ(Zichtbaar(doel, "aftrekbareKostenVorigeJarenGeenGift"), 2);
    EXPECT_EQ(Raw(doel, "bStudieMetBeursVorigeJaren"), EVariant(true).Get());
    Component* aftrek = Op(A(), "aftrek");
    // The general tick and the partner's tick are set, while the filer's own tick and mark stay
    // clear, since the filer has no study finance in the source.
    EXPECT_TRUE(Vinkje(aftrek, "scholingCheck"));
    EXPECT_TRUE(Vinkje(aftrek, "scholingPartnerCheck"));
    EXPECT_FALSE(Vinkje(aftrek, "scholingAangeverCheck"));
    EXPECT_EQ(Raw(Op(A(), "aftrek.scholing.scholingAangever"), "bStudieMetBeursHuidigJaar"), "");
}

// ---- Provisional assessments ----

TEST_F(FiscaalTest, AssessmentsGoToTheAmountsToSetOffByTaxType) {
    // The sign of the balance chooses the field: 1200 goes to wBedragVA as it is, and -800 goes to
    // wBedragVT as 800. The field on the other side must stay empty, not zero.
    struct Geval {
        const char* naam;
        const char* middel0;
        int saldo0;
        const char* middel1;
        int saldo1;
        const char* va;
        const char* vt;
        const char* zvw;
    };
    const Geval gevallen[] = {
        {"income tax paid", "ZQPV", 1200, "", 0, "1200", "", ""},
        {"income tax refunded", "ZQPV", -800, "", 0, "", "800", ""},
        {"Zvw in lower case", "zvw", 300, "", 0, "", "", "300"},
        {"both", "ZQPV", 500, "ZVW", 40, "500", "", "40"},
        {"the last of one type wins", "ZQPV", 500, "ZQPV", 700, "700", "", ""},
        {"another type", "OZB", 500, "", 0, "", "", ""},
    };
    // Two rows of the same type are not added up: 500 followed by 700 gives 700. The type is
    // compared without regard to case, as the "zvw" row shows, and an unknown type leaves every
    // amount, mark and tick untouched.
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        Vul(OA()->VAVT(0)->regels(0),
            {{"sMiddel", EVariant(g.middel0)}, {"wSaldo", EVariant(g.saldo0)}});
        // The second source row is filled only when the case names a type, so the other cases also
        // cover a list with a single row.
        if (*g.middel1)
            Vul(OA()->VAVT(0)->regels(1),
                {{"sMiddel", EVariant(g.middel1)}, {"wSaldo", EVariant(g.saldo1)}});
        Cache::Reset();
        overname::ACT_VI_VAZQ_VAZVW(OA()->VAVT(0), A());
        Component* vat = Op(A(), "teVerrekenenBedragen.teVerrekenenVAT");
        // Turns an expected text into the same raw form that the model gives back. An empty text
        // stays empty, so a field that was wrongly written as 0 would fail.
        const auto bedrag = [](const char* s) {
            return *s ? EVariant(std::stoi(s)).Get() : std::string();
        };
        EXPECT_EQ(Raw(vat, "teVerrekenenVATZQPV", "wBedragVA"), bedrag(g.va));
        EXPECT_EQ(Raw(vat, "teVerrekenenVATZQPV", "wBedragVT"), bedrag(g.vt));
        EXPECT_EQ(Raw(vat, "teVerrekenenVATZVW", "wBedrag"), bedrag(g.zvw));
        const bool zqpv = *g.va || *g.vt;
        Component* sectie = Op(A(), "teVerrekenenBedragen");
        // The mark on the block depends on income tax alone. In the case with just a Zvw amount,
        // that amount and its own tick are set while this mark stays empty.
        EXPECT_EQ(Raw(vat, "bVooringevuld"), zqpv ? EVariant(true).Get() : "");
        EXPECT_EQ(Vinkje(sectie, "voorlopigeAanslagTeruggaafZQPVCheck"), zqpv);
        EXPECT_EQ(Vinkje(sectie, "voorlopigeAanslagTeruggaafZVWCheck"), *g.zvw != 0);
    }
}

// ---- Premiums and the year room ----

TEST_F(FiscaalTest, PaidPremiumsFillTheDetailRowsWithOneEmptyRowAfterThem) {
    Gegevens();
    // Builds a complete premium row. Row 2 below gets an insurer and nothing else, and such a
    // half-filled row is skipped, so it does not use up a target row.
    const auto premie = [](Component* r, const char* wie) {
        Vul(r, {{"sVerzekeraar", EVariant(wie)},
                {"sPolisnummer", EVariant("P-1")},
                {"wPremie", EVariant(900)},
                {"sCode", EVariant("L")}});
    };
    premie(OA()->lijfrentepremies(0)->regels(1), "Leven NV");
    premie(OA()->lijfrentepremies(0)->regels(3), "Pensioen BV");
    Vul(OA()->lijfrentepremies(0)->regels(2), {{"sVerzekeraar", EVariant("Half")}});
    Cache::Reset();
    Component* box1 = Op(A(), "box1");
    Component* doel = Op(box1, "inkVoorziening.betaaldeLijfrente");
    overname::ACT_VI_INKVRZ(OA()->lijfrentepremies(0), doel, box1);
    EXPECT_EQ(Raw(Rij(doel, "betaaldInBeljaar", 0), "sOmschrijving"), "Leven NV");
    EXPECT_EQ(Raw(Rij(doel, "betaaldInBeljaar", 0), "rekening", "sNr"), "P-1");
    EXPECT_EQ(Raw(Rij(doel, "betaaldInBeljaar", 0), "bOVIXvoorgevuld"), EVariant(true).Get());
    EXPECT_EQ(Raw(Rij(doel, "betaaldInBeljaar", 1), "sOmschrijving"), "Pensioen BV");
    EXPECT_EQ(Raw(Rij(doel, "betaaldInBeljaar", 2), "sOmschrijving"), "");
    // Two premiums were copied, and the count is one higher so that an empty row is left for the
    // user to fill in. The wage rows above show no such extra row.
    EXPECT_EQ(Zichtbaar(doel, "betaaldInBeljaar"), 3);
    EXPECT_TRUE(Vinkje(box1, "inkVoorzieningVraag"));
    EXPECT_TRUE(Vinkje(box1, "inkVoorzieningCheck"));

    // The partner has none: nothing at all is written.
    Component* box1P = Op(P(), "box1");
    // The partner's call uses a different kind of premium and a different target block, so the
    // same function name has to serve several sources.
    overname::ACT_VI_INKVRZ(OP()->premiesAov(0), Op(box1P, "inkVoorziening.specPremiesAOV"), box1P);
    EXPECT_FALSE(Vinkje(box1P, "inkVoorzieningCheck"));
}

// What counts is the age on 31 December 2012. Someone born on 31 December 1946 turns 66 that very
// day and gets the premium base, while someone born one day later is still 65 and gets the year
// row.
TEST_F(FiscaalTest, TheYearRoomGoesToTheYearRowOrFromAge66ToThePremiumBase) {
    struct Geval {
        const char* naam;
        EVariant geboren;
        bool grondslag;
    };
    const Geval gevallen[] = {
        {"65 at the year's end", EVariant(1, 1, 1947), false},
        {"66 on 31 December", EVariant(31, 12, 1946), true},
        {"older", EVariant(1, 1, 1940), true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        NewModel();
        Gegevens();
        // The birth date must be in place before the take-over, since it decides which of the two
        // targets is written.
        Zet(A()->geboorte(0), "dGeboorte", g.geboren);
        Vul(OA()->jaarruimte(0), {{"wTotLoonTegenwArbeid", EVariant(40000)},
                                  {"wInkDienstbetrekkingZonderLH", EVariant(500)},
                                  {"wTotReisaftrek", EVariant(300)}});
        Cache::Reset();
        overname::ACT_VI_INKVRZ(OA()->jaarruimte(0), A());
        Component* ink = Op(A(), "box1.inkVoorziening");
        Component* rij = Rij(ink, "blokJaarruimte", 0);
        Component* basis = Op(ink, "premieGrondslag");
        // Points the shared checks at whichever target this case should use, the premium base or
        // the calculation aid inside the year row. Both hold the same fields, in blocks with
        // different names.
        Component* hulp = g.grondslag ? basis : Op(rij, "jaarruimteRekenhulp");
        Component* b = Op(hulp, g.grondslag ? "blkPremieGrondslag" : "blkJaarruimte");
        // Two source amounts are added into one field: 40,000 plus 500 makes 40,500.
        EXPECT_EQ(Raw(b, "wHuidigeDienst"), EVariant(40500).Get());
        EXPECT_EQ(Raw(b, "wReisaftrekOV"), EVariant(300).Get());
        EXPECT_EQ(Raw(b, "wVroegereDienst"), "") << "no source: not written";
        EXPECT_EQ(Raw(hulp, "wiaVraag", "cAntwoord"), "N");
        // The last two checks guard the other target. With the premium base, the year in the row
        // stays empty, and with the year row, the base gets no pre-filled mark.
        EXPECT_EQ(Raw(basis, "bOVIXvoorgevuld"), g.grondslag ? EVariant(true).Get() : "");
        EXPECT_EQ(Raw(rij, "jaar", "sAntwoord"), g.grondslag ? "" : "2012");
    }
}

}  // namespace
