// A screen never asks for what it will not take, over the installed screens and messages and the
// real return model: a date typed in the right form that is not on the calendar is refused with a
// message that says so (not one that blames the form); and the personal data screen of a
// pre-filled return, chosen in the menu before the overview of the pre-filled data is confirmed,
// shows the pre-filled name and number and can be left with Verder.

#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

class FieldRefusals : public WalkFixture {};

using Texts = std::vector<std::string>;

// Each date typed into the birth date and left: what the box says, or nothing where the date is
// taken.
TEST_F(FieldRefusals, ADateThatIsNotOnTheCalendarIsRefusedWithWhy) {
    OpenMain();
    ASSERT_EQ(ActiveScript(), "AANGEVER");
    struct Case {
        const char* typed;
        Texts told;
    };
    const Case cases[] = {
        {"31022012", {"Deze datum bestaat niet: februari 2012 heeft 29 dagen."}},
        {"31-02-2012", {"Deze datum bestaat niet: februari 2012 heeft 29 dagen."}},
        {"29021971", {"Deze datum bestaat niet: februari 1971 heeft 28 dagen."}},
        {"31041970", {"Deze datum bestaat niet: april 1970 heeft 30 dagen."}},
        {"32011970", {"Deze datum bestaat niet: januari 1970 heeft 31 dagen."}},
        {"15131970", {"Deze datum bestaat niet: een jaar heeft 12 maanden."}},
        // Not in the form of a date at all: the form is what the message explains.
        {"310270",
         {"De datum is niet juist. Vul de datum in als ddmmjjjj: dag, maand en jaar in "
          "acht cijfers."}},
        {"29021972", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Type("aangever.geboorte.dGeboorte", c.typed), c.told.empty());
        EXPECT_EQ(Shown(), c.told);
    }
}

// The couple's pre-filled file read; the overview left through the menu for "Persoonlijke
// gegevens": the name and number stand there as after Verder on the overview, and Verder leaves
// the screen with what was typed kept. The overview's Verder afterwards takes nothing over again.
TEST_F(FieldRefusals, ThePersonalScreenFromTheMenuShowsThePrefilledNameAndNumber) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("echtpaar.ZQV2012"));
    OpenMain();
    ASSERT_EQ(ActiveScript(), "OVIX");
    ASSERT_TRUE(main->doTask(Task("AANGEVER")));
    ASSERT_EQ(ActiveScript(), "AANGEVER");
    EXPECT_EQ(Shows("aangever.sNaam"), "Vries, J. de");
    EXPECT_EQ(Shows("aangever.soFi.sNr"), "1112.22.333");
    EXPECT_TRUE(Type("aangever.geboorte.dGeboorte", "13041970"));
    EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 1"));
    EXPECT_TRUE(Type("aangever.persoon.sPostcode", "1234AB"));
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora"));
    for (const char* question : {"berichtKorvandelVraag", "rekNieuwVraag", "rekOvixVraag"})
        if (Field(std::string("aangever.persoon.") + question + ".cAntwoord"))
            Answer(std::string("aangever.persoon.") + question, 'J');
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_NE(ActiveScript(), "AANGEVER");
    EXPECT_EQ(Text("aangever.sNaam"), "Vries, J. de");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");

    ASSERT_TRUE(main->doTask(Task("OVIX")));
    ASSERT_EQ(ActiveScript(), "OVIX");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Value("aangever.geboorte.dGeboorte"), EVariant(13, 4, 1970));
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
}

}  // namespace
