// However the system ends the program, what was typed is kept: a signal (TERM at logout or
// shutdown, HUP when the terminal it was started from closes, INT for Ctrl+C there, several in
// quick succession, also each to each of the program's threads), with the toolkit's print dialog
// or folder chooser open, during the start, with a help's property window open, or during a send
// that the service does not answer (the send is given up, the return not sent), there also by
// the desktop's session manager (a save asked, then the end). Each time the program ends once
// within a few seconds with status 0, shows no box on its way out, keeps the typed value in the
// return's own file with the screen's task not done, leaves no lock of a running copy behind,
// and its next start opens that return.

#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/walks/real/RealWalk.h"
#include "tests/walks/real/TestSessionManager.h"

namespace realwalk {
namespace {

class SystemEndWalk : public RealWalk {
protected:
    // The typed-return fixture of the walks here: a single employee's return, filled in and
    // saved through the views in this process (11122233.ZQD, the personal data done).
    void TypedReturn() {
        ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
        saved = CGOM::getGOM()->CurrentFileName();
        ASSERT_FALSE(saved.empty());
    }

    // The program started on the saved return, the place on its first screen typed over.
    void StartAndType(const std::string& place) {
        ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
        EnterPlaats();
        Type(place);
    }

    // The signal to the program, or to each of its threads (as a busy machine may deliver a
    // signal to the process: to a thread of its choosing, each time to another).
    void Signal(int signal, bool eachThread = false) {
        if (!eachThread) {
            ASSERT_EQ(::kill(program->pid(), signal), 0);
            return;
        }
        const fs::path tasks = "/proc/" + std::to_string(program->pid()) + "/task";
        std::error_code error;
        for (const auto& task : fs::directory_iterator(tasks, error))
            ::syscall(SYS_tgkill, program->pid(), std::stoi(task.path().filename().string()),
                      signal);
    }

    // The program's windows that show now.
    std::vector<WindowId> Open() {
        std::vector<WindowId> open;
        for (const auto& found : program->Windows(x))
            open.push_back(found.first);
        return open;
    }
    // The program ends within ten seconds with status 0 and shows no window on its way out
    // other than the known ones (those that showed before the signal).
    void ExpectEndedWithoutABox(const std::vector<WindowId>& known) {
        std::vector<std::string> shown;
        int status = -1;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (status < 0 && std::chrono::steady_clock::now() < end) {
            for (const auto& found : program->Windows(x))
                if (found.first != window &&
                    std::find(known.begin(), known.end(), found.first) == known.end() &&
                    std::find(shown.begin(), shown.end(), found.second) == shown.end()) {
                    shown.push_back(found.second);
                    Picture("getoond-" + std::to_string(shown.size()));
                }
            status = program->Wait(50ms);
        }
        EXPECT_EQ(status, 0) << Picture("niet-beeindigd") << program->Err();
        EXPECT_EQ(shown, std::vector<std::string>{}) << program->Err();
        EXPECT_EQ(program->Err().find("assert"), std::string::npos) << program->Err();
    }

    // The lock of a running copy of the program in its HOME (".<program>-<login>").
    std::vector<std::string> Locks() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(homeDir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".zq2012-", 0) == 0) found.push_back(name);
        }
        return found;
    }

    // After the end: no lock left; the return's own file holds the place typed with the
    // personal data's task not done, and the rest of the return as it was; the history names
    // that file, so that the next start opens it.
    void ExpectKept(const std::string& place) {
        EXPECT_EQ(Locks(), std::vector<std::string>{});
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        EXPECT_EQ(Text("aangever.persoon.sPlaats"), place);
        EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
        EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));
        ExpectTheNextStartOpensIt();
    }
    // The history, read as the next start reads it, names the saved return, which can be read.
    void ExpectTheNextStartOpensIt() {
        CloseMain();
        StopAppl();
        StartAppl();
        CGOM* gom = CGOM::getGOM();
        ASSERT_TRUE(gom->ReadHistory());
        int error = 0;
        EXPECT_TRUE(gom->CheckVorigeAangifte(&error)) << error;
        EXPECT_EQ(std::string(gom->GetBestandNaam()), saved);
    }

    // The typed return signed and sent to a service that takes the request and never answers,
    // until its progress window is the only one over the screen: the windows shown then.
    std::vector<WindowId> SendUnanswered() {
        std::vector<WindowId> known;
        UseLoopbackService();
        if (HasFatalFailure()) return known;
        loopback->SetFallback([](const RecordedRequest&) {
            ScriptedReply hung;
            hung.kind = ScriptedReply::Kind::kStall;
            hung.stall = 300s;
            return hung;
        });
        TypedReturn();
        if (HasFatalFailure()) return known;
        StartAndType("Velmora-Zend");
        if (HasFatalFailure()) return known;
        ConfirmUntil("Ondertekenen");
        if (HasFatalFailure()) return known;
        Sign(kPin);
        EXPECT_TRUE(Confirm("Aangifte verzenden")) << Title();
        Press(Key::kSpace);  // the PIN signature, which a box explains
        CloseBox(5s);
        // Verzenden; from here on the program does not come to rest until the send ends.
        x.Press(Key::kReturn);
        const auto progress = program->AwaitWindow(x, 30s, {window});
        EXPECT_EQ(progress.second, "Uw aangifte wordt verzonden") << Picture("geen-voortgang");
        EXPECT_TRUE(xdrive::WaitUntil([&] { return !loopback->Requests().empty(); }, 30s))
            << Picture("niet-verzonden");
        Picture("verzenden");
        known = Open();
        EXPECT_EQ(known, (std::vector<WindowId>{window, progress.first})) << Picture("geen-wacht");
        return known;
    }
    // The program gave the send up and ended as at any end by the system: the one request, the
    // return kept and not marked sent.
    void ExpectGivenUp(const std::vector<WindowId>& known) {
        ASSERT_NO_FATAL_FAILURE(ExpectEndedWithoutABox(known));
        EXPECT_EQ(loopback->Requests().size(), 1u);
        ASSERT_NO_FATAL_FAILURE(ExpectKept("Velmora-Zend"));
        ASSERT_NO_FATAL_FAILURE(OpenSaved());
        EXPECT_FALSE(Bool(Value("aangever.verzend.bVerzendOk")));
        EXPECT_EQ(Text("aangever.verzend.sVerzendTijdstip"), "");
    }
    // The signal (each time to each thread for more than one) while the progress window stands.
    void TermsDuringAnUnansweredSend(int terms) {
        const std::vector<WindowId> known = SendUnanswered();
        ASSERT_FALSE(HasFailure());
        for (int signal = 0; signal < terms; ++signal) {
            if (signal > 0) std::this_thread::sleep_for(50ms);
            ASSERT_NO_FATAL_FAILURE(Signal(SIGTERM, terms > 1));
        }
        ExpectGivenUp(known);
    }

    std::string saved;
};

// HUP (the terminal closed) and INT (Ctrl+C in it) end the program as TERM does.
TEST_F(SystemEndWalk, HupAndIntKeepTheTypedValue) {
    struct Geval {
        int signal;
        const char* plaats;
    };
    for (const Geval& g : {Geval{SIGHUP, "Velmora-Hup"}, Geval{SIGINT, "Velmora-Int"}}) {
        SCOPED_TRACE(g.plaats);
        if (saved.empty()) {
            ASSERT_NO_FATAL_FAILURE(TypedReturn());
        }
        ASSERT_NO_FATAL_FAILURE(StartAndType(g.plaats));
        const std::vector<WindowId> known = Open();
        ASSERT_NO_FATAL_FAILURE(Signal(g.signal));
        ASSERT_NO_FATAL_FAILURE(ExpectEndedWithoutABox(known));
        ASSERT_NO_FATAL_FAILURE(ExpectKept(g.plaats));
    }
}

// Three TERMs 50 ms apart, as a desktop that signals the process and its group: ten runs, every
// other one sending each TERM to each of the program's threads.
TEST_F(SystemEndWalk, ThreeTermsInQuickSuccessionEndItOnce) {
    ASSERT_NO_FATAL_FAILURE(TypedReturn());
    for (int run = 0; run < 10; ++run) {
        const bool eachThread = run % 2 == 1;
        const std::string plaats = std::string("Velmora-") + static_cast<char>('A' + run);
        SCOPED_TRACE(plaats + (eachThread ? " to each thread" : ""));
        ASSERT_NO_FATAL_FAILURE(StartAndType(plaats));
        const std::vector<WindowId> known = Open();
        for (int signal = 0; signal < 3; ++signal) {
            if (signal > 0) std::this_thread::sleep_for(50ms);
            ASSERT_NO_FATAL_FAILURE(Signal(SIGTERM, eachThread));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectEndedWithoutABox(known));
        ASSERT_NO_FATAL_FAILURE(ExpectKept(plaats));
    }
}

TEST_F(SystemEndWalk, ATermDuringAnUnansweredSendGivesTheSendUp) {
    TermsDuringAnUnansweredSend(1);
}

TEST_F(SystemEndWalk, ThreeTermsDuringAnUnansweredSendGiveTheSendUp) {
    TermsDuringAnUnansweredSend(3);
}

// The desktop's shutdown with a checkpoint while the progress window stands: the session manager
// asks for a save (answered at once, under the window), then tells the program to end.
TEST_F(SystemEndWalk, ALogoutWithACheckpointDuringAnUnansweredSendGivesTheSendUp) {
    TestSessionManager manager;
    ASSERT_TRUE(manager.ok()) << manager.Error();
    std::vector<WindowId> known;
    {
        ScopedVariable session("SESSION_MANAGER", manager.Address());
        known = SendUnanswered();
    }
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(manager.AwaitClient(30s)) << "the program did not join the session";
    EXPECT_EQ(manager.SaveYourself(5s), std::optional<bool>(true)) << "not answered at once";
    manager.Die();
    ExpectGivenUp(known);
}

// "Afdrukken", "Naar de printer" (its first choice), OK: the toolkit's print dialog runs a loop of
// its own. TERM cancels it first, then ends the program.
TEST_F(SystemEndWalk, TheToolkitsPrintDialogIsCancelledFirst) {
    ASSERT_NO_FATAL_FAILURE(TypedReturn());
    ASSERT_NO_FATAL_FAILURE(StartAndType("Velmora-Print"));
    Press(Key::kF7);
    const auto afdrukken = AwaitPopup();
    ASSERT_EQ(afdrukken.second, "Afdrukken") << Picture("geen-afdrukken");
    Tab();  // from the choice of what to print to "Naar de printer"
    Press(Key::kSpace);
    Press(Key::kReturn);
    const auto dialog = AwaitFocused(program->AwaitWindow(x, 30s, {window, afdrukken.first}));
    ASSERT_NE(dialog.first, 0u) << Picture("geen-printdialoog") << program->Describe(x);
    // The toolkit's dialog, in its own words, not a box of the program's.
    for (const char* box : {"Fout!", "Info", "Let op!"})
        ASSERT_NE(dialog.second, box) << Picture("box-in-plaats-van-printdialoog");
    Picture("printdialoog");
    const std::vector<WindowId> known = Open();
    ASSERT_NO_FATAL_FAILURE(Signal(SIGTERM));
    // The print dialog and the print options go; what the cancelled print says is not shown.
    ASSERT_NO_FATAL_FAILURE(ExpectEndedWithoutABox(known));
    ASSERT_NO_FATAL_FAILURE(ExpectKept("Velmora-Print"));
}

// "Instellingen" (F2) on a new return's first screen, "Andere map kiezen": the toolkit's folder
// chooser. TERM cancels it first, then ends the program (a new return without a number has no
// file of its own yet: nothing is written).
TEST_F(SystemEndWalk, TheToolkitsFolderChooserIsCancelledFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens")) << Title();
    ClickName();
    Type("Piet Onaf");
    Press(Key::kF2);
    const auto settings = AwaitPopup();
    ASSERT_EQ(settings.second, "Instellingen") << Picture("geen-instellingen");
    Tab(2);
    Press(Key::kSpace);
    const auto chooser = AwaitFocused(program->AwaitWindow(x, 30s, {window, settings.first}));
    ASSERT_EQ(chooser.second, "Kies de map voor uw aangiftebestanden") << Picture("geen-kiezer");
    const std::vector<WindowId> known = Open();
    ASSERT_NO_FATAL_FAILURE(Signal(SIGTERM));
    ASSERT_NO_FATAL_FAILURE(ExpectEndedWithoutABox(known));
    EXPECT_EQ(Locks(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_empty(DataDir()));
}

// TERM during the start, before the main window shows: a tenth of a second after the program was
// started, and the moment its lock of a running copy appears (half way through its start). It
// ends without a lock left behind, and the saved return stays the last one.
TEST_F(SystemEndWalk, TermDuringTheStartEndsItWithoutALock) {
    ASSERT_NO_FATAL_FAILURE(TypedReturn());
    CloseMain();
    StopAppl();
    StartAppl();
    const std::string before = ReadText(saved);
    for (const bool atTheLock : {false, true}) {
        SCOPED_TRACE(atTheLock ? "at the lock" : "at 0.1 s");
        ASSERT_NO_FATAL_FAILURE(Launch());
        if (atTheLock) {
            ASSERT_TRUE(xdrive::WaitUntil([&] { return !Locks().empty(); }, 30s, 2ms))
                << program->Err();
        } else {
            std::this_thread::sleep_for(100ms);
            // A process catches no signal before its own code runs: on a loaded machine the
            // loading of its libraries may take longer than that tenth of a second.
            const std::string status = "/proc/" + std::to_string(program->pid()) + "/status";
            const bool catches = xdrive::WaitUntil(
                [&] {
                    const std::string text = ReadText(status);
                    const std::size_t at = text.find("SigCgt:");
                    if (at == std::string::npos) return false;
                    const unsigned long long caught = std::stoull(text.substr(at + 7), nullptr, 16);
                    return (caught & (1ull << (SIGTERM - 1))) != 0;
                },
                10s, 2ms);
            ASSERT_TRUE(catches) << ReadText(status);
        }
        ASSERT_EQ(program->Windows(x).size(), 0u) << "the start was over";
        ASSERT_NO_FATAL_FAILURE(Signal(SIGTERM));
        int code = -1;
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (code < 0 && std::chrono::steady_clock::now() < end) {
            for (const auto& found : program->Windows(x))
                EXPECT_EQ(found.second.rfind("Velmora 2012", 0), 0u) << found.second;
            code = program->Wait(50ms);
        }
        EXPECT_EQ(code, 0) << Picture("niet-beeindigd") << program->Err();
        EXPECT_EQ(Locks(), std::vector<std::string>{});
        EXPECT_TRUE(ReadText(saved) == before);
        ASSERT_NO_FATAL_FAILURE(ExpectTheNextStartOpensIt());
    }
}

// A single person's pre-filled data with properties, taken in this process to "Gegevens
// overnemen", which hands them to the help "Onroerende zaken" (saved so). In the program the help
// is opened, a property's window and in it an answer ticked: at TERM the answer is kept with the
// help's values, the property and the help not done.
TEST_F(SystemEndWalk, AnAnswerInAHelpsPropertyWindowIsKept) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("onroerend.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(PrefilledToAddress("Molenweg 12", "7411AB", "Deventer"));
    EXPECT_TRUE(Answer("aangever.persoon.rekOvixVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(ConfirmSingle());
    ASSERT_NO_FATAL_FAILURE(OkTot("OVERNEM"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    const std::string regel = "aangever.onrZakenWizard.onroerendeZaken.regels(0).";
    const std::string onderneming = regel + "pandGebruiktVoorOnderneming.cAntwoord";
    ASSERT_NE(Value(onderneming).Format(nullptr), "N");
    saved = CGOM::getGOM()->CurrentFileName();
    ASSERT_FALSE(saved.empty());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn(""));
    ClickMenu(159);
    ASSERT_TRUE(AwaitTitle("Onroerende zaken")) << Title() << Picture("geen-hulp");
    // The old home's window: its last question, whether it was used for a business, answered
    // "Nee" (the window stays open).
    const auto pand = OpenProperty(2);
    ASSERT_EQ(pand.second, "Onroerende zaak") << Picture("geen-pand");
    Tab(5);
    Press(Key::kSpace);
    Picture("pand");
    const std::vector<WindowId> known = Open();
    ASSERT_NO_FATAL_FAILURE(Signal(SIGTERM));
    ASSERT_NO_FATAL_FAILURE(ExpectEndedWithoutABox(known));
    EXPECT_EQ(Locks(), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    EXPECT_EQ(Value(onderneming).Format(nullptr), "N");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Deventer");
    EXPECT_FALSE(Bool(Value(regel + "situatie.bDone")));
    EXPECT_FALSE(Bool(Value("aangever.onrZakenWizard.bDone")));
    ASSERT_NO_FATAL_FAILURE(ExpectTheNextStartOpensIt());
}

}  // namespace
}  // namespace realwalk
