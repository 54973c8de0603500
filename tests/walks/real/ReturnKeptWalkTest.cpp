// A typed return is never replaced unasked, through the installed program: a pre-filled file of
// the same person asks first (No opens the typed return as it was, Yes replaces it and keeps the
// old file as ".bak"); every later start that replaces it again keeps what it replaces as a new
// copy beside the earlier ones, never through a link in the way; the citizen number of another
// saved return typed into a new return keeps the user on the screen, in the number's field, and
// leaves that return's file as it was; and a program ended by the system (SIGTERM, as at logout)
// keeps the value typed into the open screen, also under a popup, and ends without a question
// while one is open, answering it with what changes nothing.

#include <signal.h>

#include <fstream>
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
    // Started with the pre-filled file and "Ja" to taking it into a new return, whose overview
    // opens by itself and is confirmed; Verder on the screen of the pre-filled data saves the
    // return, which first asks whether to replace the typed return: that question's window.
    std::pair<WindowId, std::string> AskToReplace() {
        EXPECT_EQ(StartWithPrefilled(true), "Let op!");
        const auto overzicht = AwaitPopup();
        EXPECT_EQ(overzicht.second, "Vooraf ingevulde gegevens") << Picture("geen-overzicht");
        if (!overzicht.first) return {0, ""};
        EXPECT_TRUE(AwaitTitle("Vooraf ingevulde gegevens")) << Title();
        Press(Key::kReturn);
        EXPECT_TRUE(AwaitGone(overzicht.first));
        Press(Key::kReturn);
        const auto vervangen = AwaitPopup(20s);
        EXPECT_EQ(vervangen.second, "Let op!") << Picture("geen-vraag");
        return vervangen;
    }
    // AskToReplace answered yes (the question pictured under that name), and the program closed.
    void ReplaceWithPrefilled(const std::string& picture) {
        const auto vervangen = AskToReplace();
        ASSERT_NE(vervangen.first, 0u);
        Picture(picture);
        AnswerBoxYes(vervangen.first);
        EXPECT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        QuitAnsweringYes();
    }
    // The program, ended by the system, ends within a few seconds without a question, and
    // well.
    void EndBySystem() {
        ASSERT_EQ(::kill(program->pid(), SIGTERM), 0);
        EXPECT_EQ(program->Wait(10s), 0) << Picture("niet-beeindigd") << program->Err();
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
    ASSERT_NO_FATAL_FAILURE(ReplaceWithPrefilled("vervangen"));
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

    // The number corrected where the box left the focus, in the number's field: the return is
    // saved under its own name.
    Press(Key::kEnd);
    for (int i = 0; i < 12; ++i)
        x.Press(Key::kBackSpace);
    Type("123456782");
    Picture("nummer-verbeterd");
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

// Two more starts with the pre-filled file, each answered "Ja" twice: each keeps the return it
// replaces as a new copy under the first free name (the question names it), beside the ones
// before; a link of a copy's name to a file outside the returns folder is passed over and that
// file left as it was.
TEST_F(ReturnKeptWalk, EveryPrefilledStartAnsweredYesKeepsWhatItReplacesAsANewCopy) {
    const fs::path saved = fs::path(DataDir()) / "11122233.ZQD";
    const std::string typed = TypeAndQuit("J. de Vries", "111222333", saved);
    const std::string bak = saved.string() + ".bak";
    const fs::path outside = fs::path(homeDir.path()) / "elders.txt";
    std::ofstream(outside) << "buiten de map";
    fs::create_symlink(outside, bak);

    ASSERT_NO_FATAL_FAILURE(ReplaceWithPrefilled("vraag-bak2"));
    EXPECT_TRUE(ReadText(bak + "2") == typed);
    const std::string first = ReadText(saved);
    EXPECT_TRUE(first != typed);

    ASSERT_NO_FATAL_FAILURE(ReplaceWithPrefilled("vraag-bak3"));
    EXPECT_TRUE(ReadText(bak + "3") == first);
    EXPECT_TRUE(ReadText(bak + "2") == typed);
    EXPECT_FALSE(fs::exists(bak + "4"));
    for (const std::string& copy : {bak + "2", bak + "3"})
        EXPECT_FALSE(fs::is_symlink(copy)) << copy;
    EXPECT_TRUE(fs::is_symlink(bak));
    EXPECT_EQ(ReadText(outside), "buiten de map");
}

// Ended by the system while "Bestanden" (F5), "Afdrukken" (F7) or "Instellingen" (F2) stands over
// the personal data: the place typed on the screen is kept as without the popup.
TEST_F(ReturnKeptWalk, EndedByTheSystemUnderAPopupTheScreensValueIsKept) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    struct Geval {
        Key key;
        const char* title;
        const char* plaats;
    };
    for (const Geval& g : {Geval{Key::kF5, "Bestanden", "Velmora-Noord"},
                           Geval{Key::kF7, "Afdrukken", "Velmora-Oost"},
                           Geval{Key::kF2, "Instellingen", "Velmora-West"}}) {
        SCOPED_TRACE(g.title);
        ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
        EnterPlaats();
        Type(g.plaats);
        Press(g.key);
        const auto popup = AwaitPopup();
        EXPECT_EQ(popup.second, g.title);
        ASSERT_NO_FATAL_FAILURE(EndBySystem());
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        EXPECT_EQ(Text("aangever.persoon.sPlaats"), g.plaats);
        EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    }
}

// Ended by the system while the question whether to keep a damaged file aside is open, or its
// "Nee" just given: the program ends at once without asking again, and nothing is renamed.
TEST_F(ReturnKeptWalk, EndedByTheSystemDuringTheDamagedFileQuestionNothingIsRenamed) {
    FillSingleEmployee();
    ASSERT_TRUE(appl->WriteGom());
    const std::string saved = CGOM::getGOM()->CurrentFileName();
    const std::string whole = ReadText(saved);
    const std::string damaged = whole.substr(0, whole.size() / 2);
    std::ofstream(saved, std::ios::binary | std::ios::trunc) << damaged;
    CloseMain();
    StopAppl();
    StartAppl();
    for (const bool nee : {false, true}) {
        SCOPED_TRACE(nee ? "after Nee" : "question open");
        ASSERT_NO_FATAL_FAILURE(Start());
        // The first start says that the last return cannot be read.
        const std::string told = CloseBox();
        if (!nee) {
            EXPECT_EQ(told, "Fout!");
        }
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
        ClickName();
        TypeDeclarant("01-06-1960");
        Press(Key::kReturn);
        const auto offer = AwaitPopup();
        ASSERT_EQ(offer.second, "Let op!") << Picture("geen-vraag");
        if (nee) {
            Press(Key::kSpace);  // its focused "Nee"
            AwaitGone(offer.first);
            EXPECT_EQ(AwaitPopup().second, "Fout!");
        }
        ASSERT_NO_FATAL_FAILURE(EndBySystem());
        EXPECT_TRUE(ReadText(saved) == damaged);
        EXPECT_FALSE(fs::exists(saved + ".beschadigd"));
    }
}

// Ended by the system while the pre-filled start's question whether to replace the typed return
// is open, or its "Nee" just given: the program ends at once without asking again, and the typed
// return is neither replaced nor copied.
TEST_F(ReturnKeptWalk, EndedByTheSystemDuringTheReplaceQuestionNothingIsReplaced) {
    const fs::path saved = fs::path(DataDir()) / "11122233.ZQD";
    const std::string typed = TypeAndQuit("J. de Vries", "111222333", saved);
    for (const bool nee : {false, true}) {
        SCOPED_TRACE(nee ? "after Nee" : "question open");
        const auto vervangen = AskToReplace();
        ASSERT_NE(vervangen.first, 0u);
        if (nee) {
            Press(Key::kSpace);  // its focused "Nee"
            AwaitGone(vervangen.first);
        }
        ASSERT_NO_FATAL_FAILURE(EndBySystem());
        EXPECT_TRUE(ReadText(saved) == typed);
        EXPECT_FALSE(fs::exists(saved.string() + ".bak"));
    }
}

}  // namespace
}  // namespace realwalk
