// The relief for double taxation filled in on the installed program with the keyboard: a single
// person with foreign wages (the return saved beforehand up to the exemption screen, where the
// relief is ticked) claims relief for a Canadian pension (credit), German wages (exemption) and
// a Belgian dividend on the relief screen; the printed computation shows the reliefs and the tax,
// and the saved return holds every value.

#include <sstream>
#include <string>

#include "tests/walks/real/RealWalk.h"
#include "tests/walks/real/ReliefRows.h"

namespace realwalk {
namespace {

// The words of a printed line, each separated by one space.
std::string Woorden(const std::string& line) {
    std::istringstream in(line);
    std::string words, word;
    while (in >> word)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

// The words of the printed relief row with that description: the last line whose words are the
// description and then an amount (the relief comes after the incomes of box 1).
std::string Rij(const std::string& text, const std::string& omschrijving) {
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        const std::string words = Woorden(line);
        if (words.rfind(omschrijving + " € ", 0) == 0) found = words;
    }
    return found;
}

using ReliefWalk = RealWalk;

TEST_F(ReliefWalk, CanadianPensionGermanWagesAndBelgianDividend) {
    ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
    EXPECT_TRUE(Tick("aangever.box1.buitenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERKB");
    const std::string buitenland = "aangever.box1.loon.buitenland.";
    EXPECT_TRUE(
        WalkFixture::Type(buitenland + "loonTegenwoordig.regels(0).sWerkgever", "Werk GmbH"));
    EXPECT_TRUE(WalkFixture::Type(buitenland + "loonTegenwoordig.regels(0).wLoon", "20000"));
    EXPECT_TRUE(WalkFixture::Type(buitenland + "loonVroeger.regels(0).sWerkgever", "Pensioen"));
    EXPECT_TRUE(WalkFixture::Type(buitenland + "loonVroeger.regels(0).wLoon", "20000"));
    ASSERT_NO_FATAL_FAILURE(OkTot("VVRIJVER"));
    EXPECT_TRUE(Tick("aangever.vrijstVerm.dubbelBelVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "DUBBEL");
    const int canada = CountrySteps(ReliefBox1()->loon(0)->regels(0), "CAN");
    const int duitsland = CountrySteps(ReliefBox1()->loon(0)->regels(1), "DEU");
    const int belgie = CountrySteps(ReliefBox1()->dividend(0)->regels(0), "BEL");
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Dubbele belasting"));
    Press(Key::kSpace);  // box 1
    Tab(3);              // past boxes 2 and 3
    Press(Key::kSpace);  // wages, pensions or benefits
    Tab(2);              // past other income
    Press(Key::kSpace);  // dividend
    Tab(3);              // past artists and sportspeople and earlier years
    // The Canadian pension: Canada asks whether it is a pension from there; yes credits the tax
    // withheld.
    TypeTab("Pensioen");
    TypeTab("20000");
    for (int i = 0; i < canada; ++i)
        x.Press(Key::kDown);
    Tab();
    AnswerYes();
    TypeTab("1000");
    Press(Key::kSpace);  // "Regel toevoegen": the second row opens above the link
    BackTab(3);
    // The German wages, exempt: no questions, no tax withheld.
    TypeTab("Loon");
    TypeTab("20000");
    for (int i = 0; i < duitsland; ++i)
        x.Press(Key::kDown);
    Tab(2);  // past "Regel toevoegen"
    // The Belgian dividend with 150 withheld.
    TypeTab("Dividend");
    TypeTab("1000");
    for (int i = 0; i < belgie; ++i)
        x.Press(Key::kDown);
    Tab();
    TypeTab("150");
    Tab();             // past "Regel toevoegen"
    AnswerYes(false);  // income from abroad in 2012
    // Enter confirms; the warning that the dividend exceeds box 1's other income from work and
    // assets (there is none) asks whether to go on: yes ("Ja", left of the focused "Nee").
    Press(Key::kReturn);
    const auto waarschuwing = AwaitPopup(5s);
    ASSERT_NE(waarschuwing.first, 0u);
    EXPECT_EQ(waarschuwing.second, "Let op!");
    AnswerBoxYes(waarschuwing.first);
    xdrive::WaitUntil([&] { return Title().find("Dubbele belasting") == std::string::npos; }, 10s);
    ASSERT_EQ(Title().find("Dubbele belasting"), std::string::npos) << Title();

    // Hand figures. Box 1 holds 40,000; its tax is 369 + 1,611 + 2,577 = 4,557, falling pro rata
    // on the foreign income. Exempt: the German 20,000, half the income: 2,278.50, rounded up
    // 2,279. Credited: the Canadian 1,000 withheld (below its own share of 2,279), then of the
    // Belgian 150 only the dividend's share 4,557 x 1,000 / 40,000 = 113.93, rounded up 114.
    // Box 1 tax after the reliefs 4,557 - 2,279 - 1,000 - 114 = 1,164; with the premiums of
    // 10,548 the tax and premiums are 11,712.
    std::string printed;
    ASSERT_NO_FATAL_FAILURE(printed =
                                ExpectPrinted(1, "berekening",
                                              {{"Belasting box 1 voor voorkoming", "4.557"},
                                               {"Min: vrijstelling buitenlands inkomen", "2.279"},
                                               {"Min: buitenlandse belasting op loon", "1.000"},
                                               {"Min: buitenlandse belasting op dividend", "114"},
                                               {"Belasting over box 1", "1.164"},
                                               {"Totaal belasting en premie", "11.712"}}));
    // The rows as entered: description, amount, country and the tax withheld.
    EXPECT_EQ(Rij(printed, "Pensioen"), "Pensioen € 20.000 Canada € 1.000");
    EXPECT_EQ(Rij(printed, "Loon"), "Loon € 20.000 Duitsland");
    // Country names are printed as the screens show them, accented letters and all.
    EXPECT_EQ(Rij(printed, "Dividend"), "Dividend € 1.000 België € 150");
    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    const std::string b1 = "aangever.vrijstVerm.dubbelBel.dubbelBelBox1.";
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.dubbelBel.box1Check.bGeselecteerd")));
    EXPECT_EQ(Text(b1 + "loon.regels(0).land.sAntwoord"), "CAN");
    EXPECT_EQ(Text(b1 + "loon.regels(0).pensioenOfUitkeringUitLandVraag.cAntwoord"), "J");
    EXPECT_EQ(Double(Value(b1 + "loon.regels(0).bronbelasting.wBedrag")), 1000.0);
    EXPECT_EQ(Text(b1 + "loon.regels(1).land.sAntwoord"), "DEU");
    EXPECT_EQ(Double(Value(b1 + "loon.regels(1).wBedrag")), 20000.0);
    EXPECT_EQ(Text(b1 + "dividend.regels(0).land.sAntwoord"), "BEL");
    EXPECT_EQ(Double(Value(b1 + "dividend.regels(0).bronbelasting.wBedrag")), 150.0);
    EXPECT_EQ(Text("aangever.vrijstVerm.dubbelBel.inkomenUitBuitenlandVraag.cAntwoord"), "J");
    EXPECT_TRUE(Bool(Value("aangever.vrijstVerm.dubbelBel.bDone")));
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Double(Value(aanslag + "AftrekEldersBox1()")), 2279.0);
    EXPECT_EQ(Double(Value(aanslag + "BuitenlBronBox1()")), 1000.0);
    EXPECT_EQ(Double(Value(aanslag + "AftrekDividend()")), 114.0);
    EXPECT_EQ(Double(Value(aanslag + "AanslagInkTotaal()")), 11712.0);
}

}  // namespace
}  // namespace realwalk
