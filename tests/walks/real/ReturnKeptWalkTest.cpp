// A typed return is never replaced unasked, through the installed program: a pre-filled file of
// the same person asks first (No opens the typed return as it was, Yes replaces it and keeps the
// old file as ".bak"); the citizen number of another saved return typed into a new return keeps
// the user on the screen and leaves that return's file as it was; and a program ended by the
// system (SIGTERM, as at logout) keeps the value typed into the open screen.

#include <signal.h>

#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

class ReturnKeptWalk : public RealWalk {
protected:
    // A new return's personal data typed and confirmed: saved under the number's name; the
    // program then closed (answering yes). The saved file's bytes.
    std::string TypeAndQuit(const char* name, const char* number, const fs::path& saved) {
        Start();
        EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        ClickName();
        TypeDeclarant("12-04-1970", name, number);
        EXPECT_TRUE(Confirm("Burgerlijke staat")) << Title();
        QuitAnsweringYes();
        EXPECT_TRUE(fs::exists(saved)) << saved;
        return ReadText(saved);
    }
    // The saved return of that file opened with the real return model (the program ended).
    void OpenFile(const fs::path& file) {
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
    }
    // Started with the pre-filled file of the command line: the question whether to take the
    // pre-filled data into a new return (2111) comes and is answered (Space on its focused
    // "Nee", or Tab to "Ja" and Space). Its title.
    std::string StartWithPrefilled(bool yes) {
        Start({"-o", (fs::path(VELMORA_PREFILL_FIXTURES) / "echtpaar.ZQV2012").string()});
        const auto box = AwaitPopup(20s);
        if (!box.first) return "";
        Settle();
        if (yes) Tab();
        Press(Key::kSpace);
        EXPECT_TRUE(AwaitGone(box.first)) << Picture("vraag-blijft");
        return box.second;
    }
};

TEST_F(ReturnKeptWalk, APrefilledFileOfThePersonAsksBeforeItReplacesTheTypedReturn) {
    const fs::path saved = fs::path(DataDir()) / "11122233.ZQD";
    const std::string typed = TypeAndQuit("J. de Vries", "111222333", saved);

    // No: the typed return opens as it was, and stays so.
    EXPECT_EQ(StartWithPrefilled(false), "Let op!");
    EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    QuitAnsweringYes();
    EXPECT_TRUE(ReadText(saved) == typed);
    EXPECT_FALSE(fs::exists(fs::path(saved.string() + ".bak")));
    ASSERT_NO_FATAL_FAILURE(OpenFile(saved));
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_FALSE(Bool(Value("aangever.ovix.bHasOVIX")));

    // Yes: the pre-filled data come in a new return, whose overview opens by itself; its first
    // save asks to replace the typed return and, answered yes, keeps that as ".bak".
    CloseMain();
    StopAppl();
    StartAppl();
    EXPECT_EQ(StartWithPrefilled(true), "Let op!");
    const auto overzicht = AwaitPopup();
    ASSERT_EQ(overzicht.second, "Vooraf ingevulde gegevens") << Picture("geen-overzicht");
    EXPECT_TRUE(AwaitTitle("Vooraf ingevulde gegevens")) << Title();
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(overzicht.first));
    // Verder on the screen of the pre-filled data saves the return: first the question.
    Press(Key::kReturn);
    const auto vervangen = AwaitPopup(20s);
    EXPECT_EQ(vervangen.second, "Let op!") << Picture("geen-vraag");
    if (vervangen.first) AnswerBoxYes(vervangen.first);
    EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    QuitAnsweringYes();
    EXPECT_TRUE(ReadText(fs::path(saved.string() + ".bak")) == typed);
    EXPECT_TRUE(ReadText(saved) != typed);
    ASSERT_NO_FATAL_FAILURE(OpenFile(saved));
    EXPECT_TRUE(Bool(Value("aangever.ovix.bHasOVIX")));
}

TEST_F(ReturnKeptWalk, TheNumberOfAnotherSavedReturnKeepsTheNewReturnOnItsScreen) {
    const fs::path jan = fs::path(DataDir()) / "20500005.ZQD";
    const std::string saved = TypeAndQuit("Jan Alfa", "205000058", jan);

    // "Bestanden": a new, empty return (the second choice), for Piet Beta with Jan's number.
    Start();
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ASSERT_TRUE(ChooseInBestanden(1));
    const auto asked = AwaitPopupUnless([] { return false; }, 5s, {});
    if (asked.first) AnswerBoxYes(asked.first);
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ClickName();
    TypeDeclarant("01-01-1980", "Piet Beta", "205000058");
    // Verder: the box says a return of that number exists, and the screen stays.
    Press(Key::kReturn);
    EXPECT_NE(CloseBox(), "") << "no box";
    Settle();
    EXPECT_NE(Title().find("Uw persoonlijke gegevens"), std::string::npos) << Title();
    EXPECT_TRUE(ReadText(jan) == saved);

    // The number corrected: the return is saved under its own name.
    ClickName();
    Tab();
    Type("123456782");
    EXPECT_TRUE(Confirm("Burgerlijke staat")) << Title();
    QuitAnsweringYes();
    EXPECT_TRUE(ReadText(jan) == saved);
    EXPECT_TRUE(fs::exists(fs::path(DataDir()) / "12345678.ZQD"));
}

TEST_F(ReturnKeptWalk, EndedByTheSystemTheOpenScreensValueIsKept) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    EnterPlaats();
    Type("Velmora-Zuid");
    Settle();
    ASSERT_EQ(::kill(program->pid(), SIGTERM), 0);
    EXPECT_EQ(program->Wait(30s), 0) << program->Err();
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora-Zuid");
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));
}

}  // namespace
}  // namespace realwalk
