// A pre-filled file of an employee imported into the installed program (headless, through the
// views): the overview, the personal data and the civil status confirmed, then the task
// "Gegevens overnemen": its OK fills the wage screen and the Zvw answer; the task is gone after
// it, a second run of the stage changes nothing, and the saved return keeps what was taken over.

#include <filesystem>
#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class OvernameWalk : public WalkFixture {
protected:
    void Importeer(const char* naam) {
        const std::string pad = bron.file(naam);
        std::filesystem::copy_file(std::string(VELMORA_PREFILL_FIXTURES) + "/" + naam, pad,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(appl->ImportVoorinvulGegevens(pad.c_str()), 5)
            << ::testing::PrintToString(Shown());
    }
    // A value as stored (read raw: the wage questions apply only once box 1 is chosen).
    static EVariant Raw(const std::string& pad) {
        int object = -1;
        int member = -1;
        CGOM::Query(pad.c_str(), &object, &member, -1, nullptr);
        EXPECT_GE(member, 0) << pad;
        return CGOM::Query(object, member, EVariant::NULLVariant, true, nullptr);
    }
    // What the take-over placed: the wage row and the Zvw answer.
    void Overgenomen() {
        const std::string rij = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
        EXPECT_EQ(Value(rij + "sWerkgever").Get(), "Bakkerij Zoet BV");
        EXPECT_EQ(Value(rij + "wLoon").Get(), EVariant(34500).Get());
        EXPECT_EQ(Value(rij + "wLoonheffing").Get(), EVariant(9876).Get());
        EXPECT_EQ(Value(rij + "wArbeidskorting").Get(), EVariant(1611).Get());
        EXPECT_TRUE(
            Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(1).sWerkgever").IsNil());
        EXPECT_TRUE(Bool(Raw("aangever.box1.loonCheck.bGeselecteerd")));
        EXPECT_TRUE(Bool(Raw("aangever.box1.binnenlandVraag.bGeselecteerd")));
        // The Zvw wages of the file (2,150) lie below the maximum income.
        EXPECT_EQ(Raw("aangever.zvw.loonZvwVraag.cAntwoord").Get(), "N");
        EXPECT_EQ(Raw("aangever.zvw.loonZvw.wBedrag").Get(), EVariant(2150).Get());
        EXPECT_TRUE(Bool(Value("aangever.ovix.bVoorinvullenAlleFiscaleSchermenDone")));
    }

    TempDir bron;
};

TEST_F(OvernameWalk, TheTaskFillsTheFiscalScreensOnceAndTheSavedReturnKeepsThem) {
    ASSERT_NO_FATAL_FAILURE(Importeer("werknemer.ZQV2012"));
    OpenMain();
    ASSERT_EQ(ActiveScript(), "OVIX");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "AANGEVER");
    EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 1"));
    EXPECT_TRUE(Type("aangever.persoon.sPostcode", "1234AB"));
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora"));
    EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "BURGSTAT");
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.samenwonendVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // Nothing is taken over before the task's OK; Cancel would leave it so.
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    EXPECT_TRUE(Bool(Value("aangever.ovix.VISGegevensOvernemen()")));
    EXPECT_TRUE(
        Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever").IsNil());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISGegevensOvernemen()"))) << "offered no more";

    // The wage screen shows the taken-over row under the line that says where it comes from.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    EXPECT_EQ(Shows("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever"),
              "Bakkerij Zoet BV");
    EXPECT_TRUE(Bool(Value("aangever.ovix.VISLoon()")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    // Worked out by hand, 2012, born 1980: box 1 is the wage of 34,500. Tax and premiums per
    // bracket, each rounded down: 18,945 x 33.10% = 6,270; (33,863 - 18,945) x 41.95% = 6,258;
    // (34,500 - 33,863) x 42% = 267; together 12,795. Less the general credit 2,033 and the
    // labour credit 1,611 (its maximum at this wage): 9,151. Less the wage tax withheld, 9,876:
    // 725 to get back.
    const std::string teruggaaf =
        "aangever.overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()";
    EXPECT_EQ(Value(teruggaaf).Get(), EVariant(-725).Get());
    EXPECT_EQ(Value("aangever.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()").Get(),
              "Terug te krijgen");

    // A second run of the stage changes nothing.
    EXPECT_TRUE(Bool(Value("aangever.ovix.ACTDoVoorinvullenAlleFiscaleSchermen()")));
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_EQ(Value(teruggaaf).Get(), EVariant(-725).Get());

    ASSERT_NO_FATAL_FAILURE(Restart(SavedFile()));
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    EXPECT_FALSE(Bool(Value("aangever.ovix.VISGegevensOvernemen()")));
}

}  // namespace
