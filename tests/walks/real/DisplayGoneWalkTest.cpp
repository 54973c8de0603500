// The desktop session ends under the program. The X server the program shows on ends without a
// question (a logout): what was typed is in the return's own file, the task not done, the
// program ends within seconds with status 0, leaving no lock, and the next start opens the
// return. And a desktop whose session manager takes part in the logout asks the program to
// save, then to end: the program keeps what was typed, says so, goes on until told to end, and
// ends with status 0; asked while a box stands, it answers at once and the box stays. The save
// decides nothing for the user: what the user then gives up and leaves is not in the file.
//
// The program of the first walks shows on an X server of the walk's own (with a window manager),
// which the walk ends; the walk's own display stays for the next start.

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/walks/real/RealWalk.h"
#include "tests/walks/real/TestSessionManager.h"

namespace realwalk {
namespace {

// An X server of the walk's own (Xvfb, on a display number it picks itself) with openbox on it,
// as tools/with-x.sh starts one; ended by End (as at a logout) or when the object goes.
class OwnDisplay {
public:
    OwnDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        ::fcntl(pipe[0], F_SETFD, FD_CLOEXEC);
        server_ = Spawn("Xvfb",
                        {"-displayfd", std::to_string(pipe[1]), "-screen", "0", "1280x1024x24",
                         "-nolisten", "tcp"},
                        {}, "", "");
        ::close(pipe[1]);
        std::string number;
        pollfd ready{pipe[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 30000) > 0 && ::read(pipe[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(pipe[0]);
        if (number.empty()) return;
        name_ = ":" + number;
        ScopedVariable display("DISPLAY", name_);
        driver_ = std::make_unique<xdrive::XDriver>();
        manager_ = Spawn("openbox", {"--sm-disable"}, {}, "", "");
        xdrive::WaitUntil([&] { return driver_->WindowManagerRunning(); }, 30s);
    }
    ~OwnDisplay() {
        End();
        if (manager_ > 0) ::waitpid(manager_, nullptr, 0);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;

    bool ok() const { return driver_ && driver_->ok() && driver_->WindowManagerRunning(); }
    const std::string& Name() const { return name_; }
    xdrive::XDriver& Driver() { return *driver_; }
    // The X server ended as a logout ends it: no client is asked anything, their connections
    // close (SIGTERM, so that the server removes its lock and socket files itself).
    void End() {
        driver_.reset();
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
        server_ = -1;
    }

private:
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string name_;
    std::unique_ptr<xdrive::XDriver> driver_;
};

// The program on the walk's own X server, driven there as RealWalk drives it on the walk's
// display.
class OnOwnDisplay {
public:
    OnOwnDisplay(OwnDisplay& display, xdrive::ProgramRun& program)
        : x(display.Driver()), program_(program) {}

    bool Start() {
        const auto found = program_.AwaitWindow(x, 60s);
        window = found.first;
        if (!window) return false;
        x.Activate(window);
        return Settle();
    }
    bool Settle() { return x.Sync(window) && program_.AwaitIdle() && x.AwaitRest(); }
    bool AwaitTitle(const std::string& part) {
        const bool shown = xdrive::WaitUntil(
            [&] { return x.TitleOf(window).find(part) != std::string::npos; }, 30s);
        Settle();
        return shown;
    }
    std::string Title() const { return x.TitleOf(window); }
    void Press(Key key) {
        x.Press(key);
        Settle();
    }
    void Type(const std::string& text) {
        x.Type(text);
        Settle();
    }
    void TypeTab(const std::string& text) {
        x.Type(text);
        Press(Key::kTab);
    }
    // Waits until a window of the program other than the main window shows.
    bool AwaitPopup() {
        return xdrive::WaitUntil([&] { return program_.Windows(x).size() > 1; }, 30s) && Settle();
    }
    void ClickAt(std::pair<int, int> at) {
        const xdrive::Area area = x.AreaOf(window);
        x.Click(area.x + at.first, area.y + at.second);
        Settle();
    }

    xdrive::XDriver& x;
    WindowId window = 0;

private:
    xdrive::ProgramRun& program_;
};

// What a walk types before its X server ends, what the return then holds, and the titles that
// Enter leads to at the next start (the return opened: its screens pass).
struct TypedScreen {
    const char* name;
    // The return saved before the program starts (none: a new return).
    bool saved;
    void (*type)(OnOwnDisplay& screen);
    std::vector<std::pair<const char*, const char*>> kept;  // a model path and its text
    const char* notDone;                                    // the task left not done
    std::vector<const char*> nextStart;
};

const TypedScreen kNewReturn{"nieuwe-aangifte",
                             false,
                             [](OnOwnDisplay& screen) {
                                 screen.ClickAt(kNaamField);
                                 for (const char* text : {"Piet Onaf", "123456782", "12-04-1970",
                                                          "Dorpsstraat 1", "1234AB", "Velmora"})
                                     screen.TypeTab(text);
                                 // No telephone number, no tax adviser; both questions of the
                                 // refund account answered no; the focus stays on the last answer.
                                 screen.Press(Key::kTab);
                                 screen.Press(Key::kTab);
                                 for (int question = 0; question < 2; ++question) {
                                     screen.Press(Key::kTab);
                                     screen.Press(Key::kSpace);
                                     if (question == 0) screen.Press(Key::kTab);
                                 }
                             },
                             {{"aangever.sNaam", "Piet Onaf"},
                              {"aangever.soFi.sNr", "123456782"},
                              {"aangever.persoon.sPlaats", "Velmora"},
                              {"aangever.persoon.rekNieuwVraag.cAntwoord", "N"}},
                             "aangever.bDone",
                             {"Burgerlijke staat"}};

// The telephone number typed and not left: the field with the focus holds it, not the model.
const TypedScreen kTelephone{
    "telefoon",
    true,
    [](OnOwnDisplay& screen) {
        screen.ClickAt(kPlaatsField);
        screen.Press(Key::kTab);
        screen.Type("0201234567");
    },
    {{"aangever.persoon.sTelThuis", "0201234567"}, {"aangever.persoon.sPlaats", "Velmora"}},
    "aangever.bDone",
    {"Burgerlijke staat"}};

// The telephone number typed, then the print options opened over the screen (F7): the popup
// keeps nothing of its own, the screen below keeps the number.
const TypedScreen kUnderAPopup{"onder-afdrukken",
                               true,
                               [](OnOwnDisplay& screen) {
                                   screen.ClickAt(kPlaatsField);
                                   screen.Press(Key::kTab);
                                   screen.Type("0201234567");
                                   screen.Press(Key::kF7);
                                   screen.AwaitPopup();
                               },
                               {{"aangever.persoon.sTelThuis", "0201234567"}},
                               "aangever.bDone",
                               {"Burgerlijke staat"}};

// Married the whole year, both answers ticked on "Burgerlijke staat".
const TypedScreen kCivilStatus{
    "burgerlijke-staat",
    true,
    [](OnOwnDisplay& screen) {
        screen.Press(Key::kReturn);
        if (!screen.AwaitTitle("Burgerlijke staat")) return;
        screen.Press(Key::kSpace);  // married
        screen.Press(Key::kTab);
        screen.Press(Key::kTab);
        screen.Press(Key::kSpace);  // the whole year
    },
    {{"aangever.burgerlijkeStaat.getrouwdVraag.cAntwoord", "J"},
     {"aangever.burgerlijkeStaat.getrouwd.heleJaarVraag.cAntwoord", "J"}},
    "aangever.persoon.bDone",
    {"Burgerlijke staat", "Gegevens van uw partner"}};

class DisplayGoneWalk : public RealWalk {
protected:
    void SetUp() override {
        RealWalk::SetUp();
        ::unsetenv("SESSION_MANAGER");
    }

    // The single-instance lock of the program in its home folder, if one is there.
    std::vector<std::string> Locks() const {
        std::vector<std::string> locks;
        for (const auto& entry : fs::directory_iterator(homeDir.path()))
            if (entry.path().filename().string().rfind(".zq2012-", 0) == 0)
                locks.push_back(entry.path().filename().string());
        return locks;
    }
    // The saved return holds what was typed, its task not done.
    void ExpectKept(const TypedScreen& typed) {
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        for (const auto& [path, text] : typed.kept)
            EXPECT_EQ(Text(path), text) << typed.name << ": " << path;
        EXPECT_FALSE(Bool(Value(typed.notDone))) << typed.name;
    }
    // The next start (on the walk's display) opens the return without a box, and Enter leads
    // through its screens.
    void ExpectOpenedAtTheNextStart(const TypedScreen& typed) {
        ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
        const auto box = AwaitPopupUnless([] { return false; }, 2s);
        EXPECT_EQ(box.first, 0u) << box.second << Picture("box-bij-start");
        for (const char* title : typed.nextStart)
            EXPECT_TRUE(Confirm(title)) << typed.name << ": " << Title() << Picture("niet-verder");
        EXPECT_FALSE(QuitAnsweringYes().empty());
    }

    void Walk(const TypedScreen& typed) {
        if (typed.saved) {
            OpenMain();
            FillDeclarant("01-06-1960");
            ASSERT_TRUE(main->doOk());
            CloseMain();
            StopAppl();
            StartAppl();
        }
        OwnDisplay display;
        ASSERT_TRUE(display.ok()) << "no X server of the walk's own";
        {
            ScopedVariable shownOn("DISPLAY", display.Name());
            ASSERT_NO_FATAL_FAILURE(Launch());
        }
        OnOwnDisplay screen(display, *program);
        ASSERT_TRUE(screen.Start()) << program->Err();
        ASSERT_TRUE(screen.AwaitTitle("Uw persoonlijke gegevens")) << screen.Title();
        typed.type(screen);
        // The typed screen, pictured from the walk's own X server before it ends.
        fs::create_directories(VELMORA_ARTEFACTS);
        display.Driver().SavePng(std::string(VELMORA_ARTEFACTS) + "/DisplayGoneWalk-" + typed.name +
                                 "-getypt.png");
        display.End();
        EXPECT_EQ(program->Wait(10s), 0) << typed.name << "\n" << program->Err();
        EXPECT_EQ(Locks(), std::vector<std::string>{}) << typed.name;
        ASSERT_NO_FATAL_FAILURE(ExpectKept(typed));
        ASSERT_NO_FATAL_FAILURE(ExpectOpenedAtTheNextStart(typed));
    }
};

TEST_F(DisplayGoneWalk, ANewReturnsFirstScreenIsKept) {
    Walk(kNewReturn);
}

TEST_F(DisplayGoneWalk, ATelephoneNumberTypedInTheFocusedFieldIsKept) {
    Walk(kTelephone);
}

TEST_F(DisplayGoneWalk, AScreenUnderThePrintOptionsIsKept) {
    Walk(kUnderAPopup);
}

TEST_F(DisplayGoneWalk, TickedAnswersOnCivilStatusAreKept) {
    Walk(kCivilStatus);
}

// The session manager asks for a save at a logout: the typed return is written while the
// program goes on (the logout may be cancelled); told to end, it ends with status 0.
TEST_F(DisplayGoneWalk, TheLogoutHandshakeKeepsTheTypedWorkThenEnds) {
    TestSessionManager manager;
    ASSERT_TRUE(manager.ok()) << manager.Error();
    {
        ScopedVariable session("SESSION_MANAGER", manager.Address());
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    ASSERT_TRUE(manager.AwaitClient(30s)) << "the program did not join the session";
    EXPECT_NE(manager.ClientProgram().find("velmora"), std::string::npos)
        << manager.ClientProgram();
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    // The screen filled in whole: its changes pass its checks.
    ClickName();
    TypeDeclarant("12-04-1970", "Piet Onaf", "123456782");

    EXPECT_EQ(manager.SaveYourself(30s), std::optional<bool>(true));
    EXPECT_TRUE(program->Running());
    const fs::path saved = fs::path(DataDir()) / "12345678.ZQD";
    ASSERT_TRUE(AwaitFile(saved, 10s)) << Picture("niet-bewaard");
    // The logout cancelled: the screen goes on, and what is typed on it now is kept at the end
    // too (the place typed over, the field not left).
    ClickName();
    Tab(5);
    Type("Anderstad");
    manager.Die();
    EXPECT_EQ(program->Wait(10s), 0) << program->Err();
    EXPECT_EQ(Locks(), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.sNaam"), "Piet Onaf");
    EXPECT_EQ(Text("aangever.persoon.sAdres"), "Dorpsstraat 1");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Anderstad");
    EXPECT_FALSE(Bool(Value("aangever.bDone")));
}

// Asked to save at a logout while a box or the toolkit's print dialog stands, the program
// answers at once: the return's own file holds what was typed (the task not done) and the box
// still stands. Answered afterwards, it leaves the program going on until told to end. What the
// user gives up after such a save (with or without a box) leaves the file when the program is
// left.
class LogoutUnderABox : public DisplayGoneWalk {
protected:
    // The program started in the session: on a new return's first screen, the name typed; or on
    // a saved return (the declarant's screen filled in and confirmed in this process).
    void StartInTheSession(bool onASavedReturn) {
        ASSERT_TRUE(manager.ok()) << manager.Error();
        if (onASavedReturn) {
            OpenMain();
            FillDeclarant("01-06-1960");
            ASSERT_TRUE(main->doOk());
            saved = CGOM::getGOM()->CurrentFileName();
        } else {
            saved = fs::path(DataDir()) / "12345678.ZQD";
        }
        {
            ScopedVariable session("SESSION_MANAGER", manager.Address());
            if (onASavedReturn)
                ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
            else
                ASSERT_NO_FATAL_FAILURE(Start());
        }
        ASSERT_TRUE(manager.AwaitClient(30s)) << "the program did not join the session";
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    }

    // The save asked for with the window standing: answered at once, written, the window still
    // there. The file as that save wrote it.
    std::string SavedUnder(WindowId box, const std::string& name) {
        EXPECT_EQ(manager.SaveYourself(5s), std::optional<bool>(true)) << "not answered at once";
        const std::optional<std::string> text = AwaitFile(saved, 5s);
        EXPECT_TRUE(text) << Picture(name + "-niet-bewaard");
        bool standing = false;
        for (const auto& found : program->Windows(x))
            standing = standing || found.first == box;
        EXPECT_TRUE(standing) << Picture(name + "-weg");
        Picture(name + "-na-bewaren");
        return text.value_or("");
    }

    // On a new return's first screen, the name and the number typed (the number in the field
    // that keeps the focus), Verder with the birth date missing gives the box that asks for it;
    // the save asked for under it, and the box closed (Enter). The file as that save wrote it.
    std::string SavedUnderTheBoxOfANewReturn() {
        ClickName();
        TypeTab("Piet Onaf");
        Type("123456782");
        Press(Key::kReturn);
        const auto box = AwaitPopup();
        EXPECT_NE(box.first, 0u) << Picture("geen-melding");
        if (!box.first) return "";
        const std::string underTheBox = SavedUnder(box.first, "melding");
        Press(Key::kReturn);
        EXPECT_TRUE(AwaitGone(box.first));
        return underTheBox;
    }

    // Told to end: status 0. The return as the save under the box wrote it (read back in its
    // place) holds the typed texts, the declarant's task not done.
    void ExpectEndedAndKeptUnderTheBox(
        const std::string& underTheBox,
        const std::vector<std::pair<const char*, const char*>>& kept) {
        manager.Die();
        EXPECT_EQ(program->Wait(10s), 0) << program->Err();
        EXPECT_EQ(Locks(), std::vector<std::string>{});
        ASSERT_NO_FATAL_FAILURE(ExpectSavedUnderTheBox(underTheBox, kept));
    }
    // The return as the save under the box wrote it (read back in its place) holds the typed
    // texts, the declarant's task not done.
    void ExpectSavedUnderTheBox(const std::string& underTheBox,
                                const std::vector<std::pair<const char*, const char*>>& kept) {
        ASSERT_FALSE(underTheBox.empty());
        std::ofstream(saved, std::ios::binary | std::ios::trunc) << underTheBox;
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        for (const auto& [path, text] : kept)
            EXPECT_EQ(Text(path), text) << path;
        EXPECT_FALSE(Bool(Value("aangever.bDone")));
    }

    TestSessionManager manager;
    fs::path saved;  // the return's own file
};

// A new return: Verder with the birth date missing gives the box that asks for it; the number
// typed in the field that had the focus.
TEST_F(LogoutUnderABox, TheSaveIsAnsweredAtOnceAndTheBoxStays) {
    ASSERT_NO_FATAL_FAILURE(StartInTheSession(false));
    const std::string underTheBox = SavedUnderTheBoxOfANewReturn();
    ASSERT_NO_FATAL_FAILURE(ExpectEndedAndKeptUnderTheBox(
        underTheBox, {{"aangever.sNaam", "Piet Onaf"}, {"aangever.soFi.sNr", "123456782"}}));
}

// A saved return: the telephone number typed, then "Afdrukken", "Naar de printer", OK: the
// toolkit's print dialog.
TEST_F(LogoutUnderABox, UnderThePrintDialogTheSaveIsAnsweredAtOnceAndTheDialogStays) {
    ASSERT_NO_FATAL_FAILURE(StartInTheSession(true));
    ClickAt(kPlaatsField.first, kPlaatsField.second);
    Tab();
    Type("0201234567");
    Press(Key::kF7);
    const auto afdrukken = AwaitPopup();
    ASSERT_EQ(afdrukken.second, "Afdrukken") << Picture("geen-afdrukken");
    Tab();  // from the choice of what to print to "Naar de printer"
    Press(Key::kSpace);
    Press(Key::kReturn);
    const auto dialog = AwaitFocused(program->AwaitWindow(x, 30s, {window, afdrukken.first}));
    ASSERT_NE(dialog.first, 0u) << Picture("geen-printdialoog") << program->Describe(x);
    const std::string underTheDialog = SavedUnder(dialog.first, "printdialoog");
    Press(Key::kEscape);
    EXPECT_TRUE(AwaitGone(dialog.first));
    ASSERT_NO_FATAL_FAILURE(ExpectEndedAndKeptUnderTheBox(
        underTheDialog,
        {{"aangever.sNaam", "J. de Vries"}, {"aangever.persoon.sTelThuis", "0201234567"}}));
}

// A saved return: a new place typed on its personal data, Alt+F4; asked to save while the
// question whether to keep the screen's changes stands, the program writes them. "Nee" to keeping
// them and "Ja" to closing: the program ends, and the file holds the return as the user left it
// (the save under the box had the new place, the task not done).
TEST_F(LogoutUnderABox, ChangesGivenUpAfterTheSaveUnderTheKeepQuestionLeaveTheFile) {
    ASSERT_NO_FATAL_FAILURE(StartInTheSession(true));
    EnterPlaats();
    Type("Weigerstad");
    const auto keep = AskToQuit();
    ASSERT_NE(keep.first, 0u) << Picture("geen-vraag-bewaren");
    const std::string underTheBox = SavedUnder(keep.first, "vraag-bewaren");
    ASSERT_TRUE(AnswerBox(keep.first, 1)) << Picture("vraag-bewaren-blijft");  // "Nee"
    const auto close = AwaitPopup();
    ASSERT_NE(close.first, 0u) << Picture("geen-vraag-afsluiten");
    ASSERT_TRUE(AnswerBox(close.first, 1));  // "Ja", one Tab from "Nee"
    EXPECT_EQ(program->Wait(10s), 0) << program->Err();
    EXPECT_EQ(Locks(), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
    ASSERT_NO_FATAL_FAILURE(
        ExpectSavedUnderTheBox(underTheBox, {{"aangever.persoon.sPlaats", "Weigerstad"}}));
}

// A new return: name and number typed, Verder with the birth date missing; asked to save under
// that box, the program writes the return's own file. The box closed, Alt+F4, OK to leaving the
// screen without its changes, "Ja" to closing: the program ends, and a return never kept leaves
// no file behind, and no name in the history for the next start.
TEST_F(LogoutUnderABox, ANewReturnNeverKeptLeavesNoFileAfterTheSaveUnderABox) {
    ASSERT_NO_FATAL_FAILURE(StartInTheSession(false));
    ASSERT_FALSE(SavedUnderTheBoxOfANewReturn().empty());
    const auto leave = AskToQuit();
    ASSERT_NE(leave.first, 0u) << Picture("geen-vraag-verlaten");
    Picture("vraag-verlaten");
    ASSERT_TRUE(AnswerBox(leave.first, -1)) << Picture("vraag-verlaten-blijft");  // OK
    const auto close = AwaitPopup();
    ASSERT_NE(close.first, 0u) << Picture("geen-vraag-afsluiten");
    ASSERT_TRUE(AnswerBox(close.first, 1));  // "Ja"
    EXPECT_EQ(program->Wait(10s), 0) << program->Err();
    EXPECT_EQ(Locks(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(saved)) << saved;
    CloseMain();
    StopAppl();
    StartAppl();
    CGOM::getGOM()->ReadHistory();
    EXPECT_STREQ(CGOM::getGOM()->CurrentFileName(), "");
}

// Asked to save with no box standing (the logout then cancelled), the program writes the typed
// place without deciding on it: Alt+F4 still asks whether to keep the screen's changes, and "Nee"
// and "Ja" to closing leave the file as the user left it.
TEST_F(LogoutUnderABox, ChangesSavedForALogoutAreStillTheUsersToGiveUp) {
    ASSERT_NO_FATAL_FAILURE(StartInTheSession(true));
    EnterPlaats();
    Type("Weigerstad");
    EXPECT_EQ(manager.SaveYourself(30s), std::optional<bool>(true));
    const std::string atTheSave = ReadText(saved);
    const auto keep = AskToQuit();
    ASSERT_NE(keep.first, 0u) << Picture("geen-vraag-bewaren");
    ASSERT_TRUE(AnswerBox(keep.first, 1)) << Picture("vraag-bewaren-blijft");  // "Nee"
    const auto close = AwaitPopup();
    ASSERT_NE(close.first, 0u) << Picture("geen-vraag-afsluiten");
    ASSERT_TRUE(AnswerBox(close.first, 1));  // "Ja"
    EXPECT_EQ(program->Wait(10s), 0) << program->Err();
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
    ASSERT_NO_FATAL_FAILURE(
        ExpectSavedUnderTheBox(atTheSave, {{"aangever.persoon.sPlaats", "Weigerstad"}}));
}

}  // namespace
}  // namespace realwalk
