// The model root: registration, reset, its children and its single instance.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "runtime/model/Settings.h"
#include "tests/runtime/model/ModelFixture.h"

namespace {

// The statics from the highest index down, then the others from the highest down to the root.
bool InResetOrder(const std::vector<int>& order, int rootIndex) {
    // Only neighbours are compared: within one group each index must be lower than the one before,
    // and after a non-static index no static one may follow. With the root at 3, the order 2 1 0 5
    // 4 3 passes, while 2 5 1 4 3 fails at the step from 5 to 1. A log holding two runs fails too,
    // because whatever follows the root is either static or not lower.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const bool prevStatic = order[i - 1] < rootIndex;
        const bool curStatic = order[i] < rootIndex;
        if (prevStatic == curStatic && order[i] >= order[i - 1]) return false;
        if (!prevStatic && curStatic) return false;
    }
    // The empty check has to come first, since back() on an empty vector is undefined.
    return !order.empty() && order.back() == rootIndex;
}

}  // namespace

TEST(ModelRootLifetime, FirstCreateNewGOMRegistersAndAlwaysInitialises) {
    ModelTestHost host;
    gLog = ModelLog();
    CGOM::CreateNewGOM(true);  // no root: nothing happens
    EXPECT_EQ(CGOM::getGOM(), nullptr);

    TRoot* root = new TRoot;
    // The root can be found as soon as it is constructed, yet the components stay off line until
    // CreateNewGOM has run.
    ASSERT_EQ(CGOM::getGOM(), root);
    EXPECT_TRUE(Component::IsOffLine());
    int object = 99;
    EXPECT_EQ(CGOM::Query("aangever", &object, nullptr, -1, nullptr), -1);
    EXPECT_EQ(object, 99);  // off line: nothing written

    CGOM::CreateNewGOM(false);  // the first call: registers, and initialises whatever the flag
    ASSERT_TRUE(Component::IsOnLine());
    EXPECT_EQ(root->Name(), std::string("GOM"));
    const std::size_t logged = gLog.resets.size();
    // Later counts are compared with this one, so it must not be zero, or equal counts would prove
    // nothing.
    EXPECT_GT(logged, 0u);
    EXPECT_EQ(gLog.inits.size(), logged);

    // Clearing the log before a call makes its sizes those of that call alone.
    gLog = ModelLog();
    CGOM::CreateNewGOM(false);  // later calls take the flag as given
    EXPECT_EQ(gLog.resets.size(), logged);
    EXPECT_TRUE(gLog.inits.empty());

    gLog = ModelLog();
    CGOM::CreateNewGOM(true);
    EXPECT_EQ(gLog.inits.size(), logged);

    CGOM::DeleteGOM();
    EXPECT_EQ(CGOM::getGOM(), nullptr);
    EXPECT_EQ(Component::Count(), 0);

    // A root made after the first one was deleted is a new model: registered afresh.
    TRoot* again = new TRoot;
    ASSERT_NE(again, nullptr);
    gLog = ModelLog();
    CGOM::CreateNewGOM(false);
    EXPECT_TRUE(Component::IsOnLine());
    // The flag was false, so the full number of inits shows that the first-call rule holds per
    // root and not once per process.
    EXPECT_EQ(gLog.inits.size(), logged);
    CGOM::DeleteGOM();
}

TEST(ModelRootLifetime, DaysOfTheTaxYearFollowTheHostYear) {
    for (auto [year, days] : {std::pair{2012, 366}, std::pair{2013, 365}}) {
        ModelTestHost host(year);
        // The pointer is dropped because DeleteGOM finds the root itself. CreateNewGOM is not
        // called, so making the root must be enough to get the right number of days.
        new TRoot;
        EXPECT_EQ(Int(*CGOM::FDIAJ()), days) << year;
        CGOM::DeleteGOM();
    }
}

TEST(ModelRootLifetime, DaysOfTheTaxYearAreTheNumberZeroBeforeTheFirstRoot) {
    // A fresh process (the "threadsafe" style re-executes the program), in which no root was
    // ever made.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Expectations that fail in the child process would not reach this one, so the child puts its
    // findings in the exit code: 0 when they all hold, 1 otherwise.
    EXPECT_EXIT(
        {
            const EVariant& days = *CGOM::FDIAJ();
            const bool zero = days.Type() == AD_WAARDE && days.Subtype() == WS_GETAL &&
                              !days.IsNil() && days.Value() == 0.0;
            std::exit(zero && CGOM::getGOM() == nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(ModelTest, ASecondRootIsRefusedBeforeAnyOfItExists) {
    const int count = Component::Count();
    const int arrays = ComponentArray::Total();
    // A new-expression gives null only when the class's operator new returned null, and then the
    // constructor is skipped. That is why the counts taken above must not move.
    TRoot* second = new TRoot;
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(CGOM::getGOM(), root);
    EXPECT_EQ(Component::Count(), count);
    EXPECT_EQ(ComponentArray::Total(), arrays);
    EXPECT_NE(root->GetGOMrw(), nullptr);
    // The model still works as before.
    CGOM::CreateNewGOM(true);
    EXPECT_TRUE(Component::IsOnLine());
}

TEST_F(ModelTest, ResetRunsStaticsFirstThenTheRestAndTheRootLast) {
    CGOM::CreateNewGOM(false);
    const int rootIndex = RootId();
    EXPECT_TRUE(InResetOrder(gLog.resets, rootIndex));
    // Both kinds were visited: the shared section and its rows lie before the root.
    const int gedeeld = TPersoon::gedeeld(0)->Item();
    EXPECT_LT(gedeeld, rootIndex);
    // InResetOrder would also accept a log with nothing but the root, so one static and one
    // non-static component are looked up by index.
    EXPECT_NE(std::find(gLog.resets.begin(), gLog.resets.end(), gedeeld), gLog.resets.end());
    EXPECT_NE(std::find(gLog.resets.begin(), gLog.resets.end(), Partner()->Item()),
              gLog.resets.end());
}

TEST_F(ModelTest, ResetEmptiesValuesAndSetsTheProgramsCodes) {
    // These three values differ from what a reset should leave, so the checks at the end cannot
    // pass by accident.
    Aangever()->Bedrag(EVariant(100));
    root->NameFile("/tmp/123456789.zq12");
    root->ProgrammaEnDataVersiesGelijk(EVariant(false));
    struct Case {
        const char* melding;
        const char* code;
    };
    // The host's code is cut to its first four characters: KVIBXYZ becomes KVIB, while AB is
    // shorter and stays whole.
    for (const Case& c : {Case{"KVIBXYZ", "KVIB"}, Case{"AB", "AB"}, Case{"", ""}}) {
        host.leveranciersCode = c.melding;
        host.schermNummer = "11";
        CGOM::CreateNewGOM(true);
        EXPECT_STREQ(root->LeveranciersCode().Get().c_str(), c.code) << c.melding;
        EXPECT_TRUE(root->LeveranciersCodeIs(c.code));
    }
    EXPECT_TRUE(Aangever()->Bedrag().IsNil());
    EXPECT_EQ(Int(Aangever()->Aantal()), 1);  // InitData ran
    EXPECT_STREQ(root->CurrentFileName(), "");
    EXPECT_EQ(root->VersieNummer().Get(), "11");
    EXPECT_TRUE(Bool(root->ProgrammaEnDataVersiesGelijk()));
}

TEST_F(ModelTest, CreateNewGOMPutsTheUsersDataFolderBackOnlyWhileItIsInForce) {
    CInstelbaarDataPath* path = root->settings(0)->instelbaarDataPad(0);
    host.pad = "/home/user/Aangiftes/";
    host.padIndicator = true;
    CGOM::CreateNewGOM(true);
    EXPECT_STREQ(path->GetPath(), "/home/user/Aangiftes/");
    // pad keeps its text, so the different outcome comes from the indicator alone.
    host.padIndicator = false;
    CGOM::CreateNewGOM(true);
    EXPECT_STREQ(path->GetPath(), "");
}

TEST_F(ModelTest, ChildrenAndTheSelectedReturn) {
    for (const char* name :
         {"printerInst", "overnemenGeg", "settings", "beheer", "txt", "ontvink"}) {
        EXPECT_GE(Id(name, RootId()), 0) << name;
    }
    EXPECT_EQ(root->aangifte(), Aangever());
    // The host's choice is looked up at the call, so aangifte() switches without a reset.
    host.partnerSelected = true;
    EXPECT_EQ(root->aangifte(), Partner());
    EXPECT_EQ(Partner()->Ander(), Aangever());
    EXPECT_EQ(root->Ander(), root);
}

TEST_F(ModelTest, SmallOperations) {
    EXPECT_EQ(CGOM::GetGOMAangifteJaar(), 2012);
    EXPECT_TRUE(CGOM::IsStaticObject(TPersoon::gedeeld(0)->Item()));
    EXPECT_FALSE(CGOM::IsStaticObject(RootId()));
    const int gegevens = Aangever()->gegevens(0)->Item();
    // The full name starts at the root's child and ends with the method; the root's own name, GOM,
    // is left out.
    EXPECT_STREQ(CGOM::QueryFullName(gegevens, Aangever()->gegevens(0)->MethodID("sDigest")),
                 "aangever.gegevens.sDigest");
    EXPECT_EQ(root->ReedsOvergenomen(), 0);
    EXPECT_FALSE(root->HeeftGegVorigJaar());
    root->SetExitOvernemen(true);
    EXPECT_TRUE(root->GetExitOvernemen());
    EXPECT_FALSE(root->KanOvernemen(2011, 0));
    EXPECT_EQ(root->ImportVoorinvulGegevens("x.xml"), 0);
}
