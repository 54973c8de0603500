// A pre-filled file imported into the installed program (headless, through the views): the
// overview of the pre-filled data confirmed, the identity and the marriage on the personal-data and
// civil-status screens, the partner filled on entering the partner's screen, the question when the
// partner's own file names another person, and a saved return that brings the answers back without
// taking anything over again.

#include <filesystem>
#include <string>

#include "tests/support/WalkFixture.h"

namespace {

class TakeoverWalk : public WalkFixture {
protected:
    // The first task is the overview of the pre-filled data; its OK takes the declarant's part
    // over and leads on to the personal data.
    void OverzichtBevestigen() {
        ASSERT_EQ(ActiveScript(), "OVIX");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        EXPECT_TRUE(Bool(Value("aangever.gegevens.bDone")));
    }
    // The personal-data screen shows the file's identity; the address added, confirmed.
    void PersoonlijkeGegevens() {
        ASSERT_EQ(ActiveScript(), "AANGEVER");
        EXPECT_EQ(Shows("aangever.sNaam"), "J. de Vries");
        EXPECT_EQ(Value("aangever.soFi.sNr").Get(), "111222333");
        EXPECT_EQ(Shows("aangever.geboorte.dGeboorte"), "12-04-1970");
        EXPECT_EQ(Value("aangever.persoon.sRekeningNummer").Get(), "NL91ABNA0417164300");
        EXPECT_TRUE(Bool(Value("aangever.VISOvixGeboorte()"))) << "the mark beside the fields";
        EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 1"));
        EXPECT_TRUE(Type("aangever.persoon.sPostcode", "1234AB"));
        EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora"));
        EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BURGSTAT");
    }
    // The remaining questions of the partner's screen for a joint return, confirmed: the
    // taken-over account first, then the questions it opens; the joint return is answered yes
    // already.
    void PartnerAfmaken() {
        if (Bool(Value("partner.persoon.rekOvixVraag"))) {
            EXPECT_TRUE(Answer("partner.persoon.rekOvixVraag", 'J'));
        }
        EXPECT_TRUE(Answer("partner.persoon.berichtKorvandelVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.partnerAangifteVraag", 'J'));
        EXPECT_EQ(Value("aangever.gezamenlijkeAangifteVraag.cAntwoord").Get(), "J");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
};

TEST_F(TakeoverWalk, ACouplesFileFillsBothPersonsAndASavedReturnKeepsTheAnswers) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("takeover-paar.ZQV2012"));
    OpenMain();
    ASSERT_NO_FATAL_FAILURE(OverzichtBevestigen());
    ASSERT_NO_FATAL_FAILURE(PersoonlijkeGegevens());
    // Married all year, as the file says.
    EXPECT_EQ(Value("aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord").Get(), "J");
    EXPECT_EQ(Value("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord").Get(), "J");
    EXPECT_EQ(Value("aangever.ovix.TXTPersoonlijkeSituatie()").Get(),
              "Getrouwd met A. de Vries-Bakker");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "PARTNER");
    // The partner's own file names the same person: no question, the partner filled in.
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Shows("partner.sNaam"), "A. de Vries-Bakker");
    EXPECT_EQ(Value("partner.soFi.sNr").Get(), "123456782");
    EXPECT_EQ(Value("partner.persoon.sRekeningNummer").Get(), "NL20INGB0001234567");
    ASSERT_NO_FATAL_FAILURE(PartnerAfmaken());
    // The task that takes the rest of the data over comes next (the file holds no income).
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VBOX11");
    ASSERT_NO_FATAL_FAILURE(TickAndFillTheDeclarantsWage());
    EXPECT_FALSE(
        Value("aangever.overzicht.overzichtAanslag.BedragAbsoluutVerschuldigdeZQnaVA()").IsNil());

    const std::string file = SavedFile();
    EXPECT_EQ(std::filesystem::path(file).filename(), "11122233.ZQD");
    ASSERT_NO_FATAL_FAILURE(Restart(file));
    EXPECT_EQ(Value("aangever.sNaam").Get(), "J. de Vries");
    EXPECT_EQ(Value("aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord").Get(), "J");
    EXPECT_TRUE(Bool(Value("aangever.ovix.bAfterAangeverDone")));
    // The partner's screen again: no question, the partner as the first visit left it.
    Shown();
    ASSERT_TRUE(main->doTask(Task("PARTNER", false)));
    ASSERT_EQ(ActiveScript(), "PARTNER");
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(Value("partner.sNaam").Get(), "A. de Vries-Bakker");
    EXPECT_EQ(Value("partner.persoon.sRekeningNummer").Get(), "NL20INGB0001234567");
}

TEST_F(TakeoverWalk, AnotherPersonInThePartnersFileIsTakenOverOnlyAfterYes) {
    for (const eMsgReply antwoord : {eMsgReplyNo, eMsgReplyYes}) {
        SCOPED_TRACE(antwoord == eMsgReplyYes ? "Ja" : "Nee");
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("takeover-ander.ZQV2012"));
        OpenMain();
        ASSERT_NO_FATAL_FAILURE(OverzichtBevestigen());
        ASSERT_NO_FATAL_FAILURE(PersoonlijkeGegevens());
        // The declarant's row names another partner than the partner's own file: the civil
        // status is the user's to answer.
        EXPECT_TRUE(Value("aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord").IsNil());
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'J'));
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag", 'J'));
        Shown();
        factory.ScriptReplies({antwoord});
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "PARTNER");
        const auto gevraagd = Shown();
        ASSERT_EQ(gevraagd.size(), 1u);
        EXPECT_NE(gevraagd[0].find("ander burgerservicenummer"), std::string::npos) << gevraagd[0];
        if (antwoord == eMsgReplyYes) {
            EXPECT_EQ(Value("partner.sNaam").Get(), "A. de Vries-Bakker");
            EXPECT_EQ(Value("partner.soFi.sNr").Get(), "222333443");
        } else {
            EXPECT_TRUE(Value("partner.sNaam").IsNil());
            EXPECT_TRUE(Value("partner.soFi.sNr").IsNil());
        }
    }
}

}  // namespace
