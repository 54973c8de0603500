// The task done lists of the installed screens archive at work (a task confirmed on its screen
// stays done while other screens are confirmed, until a value of its done list changes there),
// and the screen of assets made available with its computed result and its checks.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"

namespace {

// A single declarant's personal data and civil status confirmed; the work screen is open.
class ScreensAtWork : public WalkFixture {
protected:
    void SingleToTheWorkScreen() { SingleToBox1("12-03-1975"); }
};

using DoneList = ScreensAtWork;

TEST_F(DoneList, AChangedTickOnAnotherScreenMakesTheWageTaskNotDone) {
    ASSERT_NO_FATAL_FAILURE(SingleToTheWorkScreen());
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    FillWage("aangever", "Bakkerij Jansen", "32000", "7500", "1400");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    TaskController* wages = Task("INKWERK");
    ASSERT_NE(wages, nullptr);
    EXPECT_TRUE(wages->IsDone());

    // Confirming another screen whose changes are not on the wage task's list leaves it done.
    ASSERT_TRUE(main->doTask(Task("AANGEVER")));
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(wages->IsDone());
    EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));

    // A pension ticked on the work screen adds a part to the wage screen: the task must be
    // visited again, and the saved done flag says so too.
    ASSERT_TRUE(main->doTask(Task("VBOX11")));
    EXPECT_TRUE(Tick("aangever.box1.pensioenVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(wages->IsDone());
    EXPECT_FALSE(Bool(Value("aangever.box1.loon.binnenland.bDone")));
    EXPECT_TRUE(Task("AANGEVER")->IsDone());
    // The work screen keeps its own mark; its group waits for the wage task.
    EXPECT_TRUE(Bool(Value("aangever.box1.werk.bDone")));
    EXPECT_FALSE(Task("VBOX11")->IsDone());
    EXPECT_FALSE(Bool(Value("aangever.box1.bTaskDoneWerk")));
}

// The menu shows the task.
bool Offered(TaskController* task) {
    return task && task->View() && task->View()->Visible();
}

TEST_F(DoneList, AJointReturnsTasksKeepTheirMarks) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "28-02-1977"));
    // The partner's screen changes nothing the civil status asks or checks: its dates of death
    // (none here) agree with the partner's birth date typed in after it.
    EXPECT_TRUE(Task("AANGEVER")->IsDone());
    EXPECT_TRUE(Task("BURGSTAT")->IsDone());
    EXPECT_TRUE(Task("PARTNER", false)->IsDone());
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("BURGSTAT")->IsDone());

    // A Zvw task the menu offers gets its mark once its screen is confirmed. With wages only,
    // on which the contribution was withheld, neither person has anything to fill in there.
    for (const bool declarant : {true, false}) {
        TaskController* zvw = Task("ZVW", declarant);
        ASSERT_NE(zvw, nullptr);
        if (!Offered(zvw)) continue;
        ASSERT_TRUE(main->doTask(zvw)) << ::testing::PrintToString(Shown());
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        EXPECT_TRUE(zvw->IsDone()) << (declarant ? "declarant" : "partner");
    }
}

// The screen of assets made available, typed into as a user does: the result with its
// exemption, and the checks that hold the screen until a balance and the roll-over question
// are filled in.
using AssetsScreen = ScreensAtWork;

TEST_F(AssetsScreen, ComputesTheExemptionAndChecksTheBalances) {
    ASSERT_NO_FATAL_FAILURE(SingleToTheWorkScreen());
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VBOX12");
    EXPECT_TRUE(Tick("aangever.box1.resultaatVermogenVraag"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "RESVERM");

    const std::string section = "aangever.box1.resultaatVermogen.";
    EXPECT_TRUE(Type(section + "opbrengsten.invoer.wBedrag", "10000"));
    EXPECT_TRUE(Type(section + "kosten.invoer.wBedrag", "4000"));
    EXPECT_EQ(Double(Value(section + "Vrijstelling()")), 720.0);
    EXPECT_EQ(Double(Value(section + "Totaal()")), 5280.0);
    EXPECT_NE(Shows(section + "Totaal()").find("5.280"), std::string::npos);

    // A result without any balance, and a balance with one value only, are refused.
    Shown();
    EXPECT_FALSE(main->doOk());
    const std::vector<std::string> first = Shown();
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& text) {
        return text.find("bezitting of schuld in") != std::string::npos;
    })) << ::testing::PrintToString(first);
    EXPECT_TRUE(Type(section + "saldoOnrZaken.wBegin", "150000"));
    EXPECT_FALSE(main->doOk());
    const std::vector<std::string> second = Shown();
    EXPECT_TRUE(std::any_of(second.begin(), second.end(), [](const std::string& text) {
        return text.find("31 december") != std::string::npos;
    })) << ::testing::PrintToString(second);
    EXPECT_TRUE(Type(section + "saldoOnrZaken.wEinde", "152000"));
    EXPECT_TRUE(Answer(section + "doorgeschovenVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Task("RESVERM")->IsDone());
}

// A tick or answer that opens a task of its own, given again after the task was done and then
// closed by the opposite answer: Verder leads to the task, whose mark from before is gone (the
// saved flag too), and the group above it waits for it.
struct Opener {
    const char* screen;  // the screen that asks
    const char* path;    // the tick box or question (answered yes) that opens the task
    bool question;       // a yes/no question, else a tick box
    const char* task;    // the task it opens
    const char* done;    // the task's done flag
};

void PrintTo(const Opener& opener, std::ostream* os) {
    *os << opener.task;
}

class TaskOpenedAgain : public ScreensAtWork, public ::testing::WithParamInterface<Opener> {
protected:
    static bool Give(const Opener& opener, bool yes) {
        if (opener.question) return Answer(opener.path, yes ? 'J' : 'N');
        const bool ticked = Bool(Value(std::string(opener.path) + ".bGeselecteerd"));
        return ticked == yes || Tick(opener.path);
    }
    void PastTheBank() {
        if (ActiveScript() == "B3BANK") {
            if (Value("aangever.box3.bank.rekInBuitenlandVraag.cAntwoord").IsNil()) {
                EXPECT_TRUE(Answer("aangever.box3.bank.rekInBuitenlandVraag", 'N'));
            }
            ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        }
    }
};

TEST_P(TaskOpenedAgain, VerderLeadsToItNotDone) {
    const Opener& opener = GetParam();
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_TRUE(main->doTask(Task(opener.screen)));
    if (std::string(opener.screen) == "BOX3") {
        for (const char* vraag : {"bezittingenVraag", "vrijstellingBox3Vraag"})
            EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, 'J'));
        for (const char* vraag : {"belegMetVrijstellingVraag", "andereBeleggingenVraag",
                                  "tweedeWoningVraag", "overigeBezittingenVraag", "schuldenVraag"})
            EXPECT_TRUE(Answer(std::string("aangever.box3.") + vraag, 'N'));
    }
    EXPECT_TRUE(Give(opener, true));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    // Box 3's bank accounts come first there.
    ASSERT_NO_FATAL_FAILURE(PastTheBank());
    ASSERT_EQ(ActiveScript(), opener.task);
    TaskController* task = TaskController::ActiveTask();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_TRUE(task->IsDone());
    ASSERT_TRUE(Bool(Value(opener.done)));

    ASSERT_TRUE(main->doTask(Task(opener.screen)));
    EXPECT_TRUE(Give(opener, false));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(task->IsAvailable());

    ASSERT_TRUE(main->doTask(Task(opener.screen)));
    EXPECT_TRUE(Give(opener, true));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(PastTheBank());
    EXPECT_EQ(ActiveScript(), opener.task);
    EXPECT_FALSE(task->IsDone());
    EXPECT_FALSE(Task(opener.screen)->IsDone());
    EXPECT_FALSE(Bool(Value(opener.done)));
    // Confirmed again, it is done once more.
    ASSERT_TRUE(main->doTask(task));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(task->IsDone());
}

const Opener kOpeners[] = {
    {"VBOX11", "aangever.box1.buitenlandVraag", false, "INKWERKB",
     "aangever.box1.loon.buitenland.bDone"},
    {"VBOX12", "aangever.box1.resultaatArbeidVraag", false, "BIJVERD",
     "aangever.box1.resultaatArbeid.bDone"},
    {"VBOX12", "aangever.box1.perAlimentVraag", false, "PERALIMT",
     "aangever.box1.perAliment.bDone"},
    {"VBOX12", "aangever.box1.resultaatVermogenVraag", false, "RESVERM",
     "aangever.box1.resultaatVermogen.bDone"},
    {"VBOX13", "aangever.box1.inkVoorzieningVraag", false, "INKVRZ",
     "aangever.box1.inkVoorziening.bDone"},
    {"VAFTREK", "aangever.aftrek.specZorgKostenCheck", false, "ZORGKSTN",
     "aangever.aftrek.specZorgKosten.bDone"},
    {"TEVERREK", "aangever.teVerrekenenBedragen.dividendbelastingVraag", false, "DIVIDEND",
     "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.bDone"},
    {"BIJZSIT", "aangever.bijzondereSituaties.teConserverenInkomenVraag", false, "TECONS",
     "aangever.bijzondereSituaties.teConserverenInkomen.bDone"},
    {"BOX3", "aangever.box3.overigeBezittingenVraag", true, "B3OVERIG",
     "aangever.box3.overig.bDone"},
    {"BOX3", "aangever.box3.schuldenVraag", true, "B3SCHULD", "aangever.box3.schuld.bDone"},
};

INSTANTIATE_TEST_SUITE_P(DoneList, TaskOpenedAgain, ::testing::ValuesIn(kOpeners),
                         [](const ::testing::TestParamInfo<Opener>& param) {
                             return std::string(param.param.task);
                         });

}  // namespace
