// Walkthroughs of the installed screens as a user makes them: values typed into the fields and
// answers clicked through the views, the screen confirmed with OK (its checks, the done mark,
// the return saved), then the program started again on the saved return.

#include <filesystem>
#include <string>
#include <vector>

#include "ElementControllers.h"
#include "WalkFixture.h"

namespace {

class Walkthrough : public WalkFixture {
protected:
    void TearDown() override {
        CloseMain();
        WalkFixture::TearDown();
    }

    // The main screen with the installed menu; its first task's screen is open.
    void OpenMain() {
        main = std::make_unique<MainController>();
        main->CreateView();
        ASSERT_TRUE(main->OpenMenu("menu"));
        MenuController::InitialiseTask();
        main->Restart(true);
        ASSERT_TRUE(CAppl::TxInTransaction());
    }
    void CloseMain() {
        if (!main) return;
        while (ScreenController::getScreenController() != main.get())
            ScreenController::StopScreen(ScreenController::getScreenController());
        main->Cleanup();
        main.reset();
    }
    // Saves the return and starts the program again on the saved file.
    void Restart(const std::string& file) {
        CloseMain();
        StopAppl();
        StartAppl();
        // As at start-up with the last return of the history: the saved file is opened.
        ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
        OpenMain();
    }

    static std::string ActiveScript() {
        TaskController* task = TaskController::ActiveTask();
        return task ? task->GetScriptName() : "";
    }
    static TaskController* Task(const std::string& script, bool declarant = true) {
        for (TaskController* task : MenuController::getTaskControllers())
            if (std::string(task->GetScriptName()) == script && task->IsAangeverTask() == declarant)
                return task;
        return nullptr;
    }

    // The shown element of the open screen bound to the path (ids compared).
    static BaseController* Field(const std::string& path) {
        int object = -1;
        int member = -1;
        CAppl::QueryIds(path.c_str(), &object, &member, -1, nullptr);
        if (object < 0) return nullptr;
        ScreenController* screen = ScreenController::getScreenController();
        return Find(screen ? screen->getContent() : nullptr, object, member);
    }
    static BaseController* Find(BaseController* c, int object, int member) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            GOMREF* ref = child->GetGomDataRef();
            if (ref && ref->GetObjectID() == object && ref->GetMemberID() == member &&
                child->View() && child->View()->Visible())
                return child;
            if (BaseController* below = Find(child, object, member)) return below;
        }
        return nullptr;
    }
    // Types a text into a field and leaves it, as the toolkit hands it to the view: a value the
    // model refuses shows the queued messages.
    static bool Type(const std::string& path, const char* text) {
        BaseController* field = Field(path);
        EXPECT_NE(field, nullptr) << path << " is not shown";
        if (!field) return false;
        auto* control = static_cast<TestPlatformControl*>(field->View()->GetOwnControl());
        control->text = text;
        control->modified = true;
        if (field->View()->SaveModification()) return true;
        BaseView::ShowQueuedMessages();
        return false;
    }
    // Clicks the answer of a yes/no question (the radio of that choice in its group).
    static bool Answer(const std::string& path, char answer) {
        BaseController* group = Field(path + ".cAntwoord");
        EXPECT_NE(group, nullptr) << path << " is not asked";
        BaseControllerList* choices = group ? group->GetSubControllers() : nullptr;
        for (int i = 0; choices && i < choices->Count(); ++i) {
            auto* radio = dynamic_cast<RadioController*>(choices->GetItem(i));
            if (radio && radio->GetChoice() && radio->GetChoice()[0] == answer)
                return radio->View()->Clicked();
        }
        ADD_FAILURE() << path << " has no answer " << answer;
        return false;
    }
    static bool Tick(const std::string& path) {
        BaseController* box = Field(path + ".bGeselecteerd");
        EXPECT_NE(box, nullptr) << path << " is not shown";
        return box && box->View()->Clicked();
    }
    // A value or rule read from the model root (not raw).
    static EVariant Value(const char* path) {
        int object = -1;
        int member = -1;
        CAppl::QueryIds(path, &object, &member, -1, nullptr);
        EXPECT_GE(object, 0) << path;
        return object < 0 ? EVariant::NULLVariant : CAppl::QueryGet(object, member);
    }
    static std::string Text(const char* path) { return Value(path).Get(); }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (size_t i = seen; i < factory.messages().size(); ++i)
            texts.push_back(factory.messages()[i].text);
        seen = factory.messages().size();
        return texts;
    }
    // The one return file in the data directory.
    std::string SavedFile() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(appl->GetDatDir()))
            if (entry.is_regular_file() && entry.path().extension() != ".tmp")
                files.push_back(entry.path().string());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? "" : files.front();
    }

    void FillDeclarant() {
        ASSERT_EQ(ActiveScript(), "AANGEVER");
        EXPECT_TRUE(Type("aangever.sNaam", "J. de Vries"));
        EXPECT_TRUE(Type("aangever.soFi.sNr", "111222333"));
        EXPECT_TRUE(Type("aangever.geboorte.dGeboorte", "12-03-1975"));
        EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 1"));
        EXPECT_TRUE(Type("aangever.persoon.sPostcode", "1234AB"));
        EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora"));
        EXPECT_TRUE(Answer("aangever.persoon.berichtKorvandelVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.persoon.rekNieuwVraag", 'N'));
    }
    void FillWage(const char* person, const char* employer, const char* wage, const char* tax,
                  const char* credit) {
        const std::string row =
            std::string(person) + ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
        EXPECT_TRUE(Type(row + "sWerkgever", employer));
        EXPECT_TRUE(Type(row + "wLoon", wage));
        EXPECT_TRUE(Type(row + "wLoonheffing", tax));
        EXPECT_TRUE(Type(row + "wArbeidskorting", credit));
    }

    std::unique_ptr<MainController> main;
    size_t seen = 0;
};

TEST_F(Walkthrough, ASinglePersonWithAWage) {
    OpenMain();
    // OK on the empty first screen: its checks refuse, nothing is marked done.
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_FALSE(Bool(Value("aangever.bDone")));

    FillDeclarant();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.bDone")));
    EXPECT_TRUE(Task("AANGEVER")->IsDone());

    ASSERT_EQ(ActiveScript(), "BURGSTAT");
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.samenwonendVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Bool(Value("HeeftFiscalePartner()")));

    // No partner: the partner's task is not offered, box 1 comes next.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    EXPECT_EQ(Field("aangever.box1.loonCheck.bGeselecteerd"), nullptr);
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "INKWERK");
    ASSERT_TRUE(TaskController::ActiveTask()->IsAangeverTask());
    FillWage("aangever", "Bakkerij Jansen", "32000", "7500", "1400");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.box1.loon.binnenland.bDone")));

    const std::string file = SavedFile();
    Restart(file);
    EXPECT_EQ(Text("aangever.sNaam"), "J. de Vries");
    EXPECT_EQ(Text("aangever.soFi.sNr"), "111222333");
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_EQ(Double(Value("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              32000.0);
    EXPECT_TRUE(Task("AANGEVER")->IsDone());
    EXPECT_TRUE(Task("BURGSTAT")->IsDone());
    EXPECT_TRUE(Task("INKWERK")->IsDone());
}

TEST_F(Walkthrough, AJointReturnWithAWholeYearFiscalPartner) {
    OpenMain();
    FillDeclarant();
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "BURGSTAT");
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));

    // The partner's screen: the selected person is the partner there.
    ASSERT_EQ(ActiveScript(), "PARTNER");
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    EXPECT_TRUE(Type("partner.sNaam", "A. de Vries-Bakker"));
    EXPECT_TRUE(Type("partner.soFi.sNr", "123456782"));
    // A date that does not exist is refused with its message and not stored.
    Shown();
    EXPECT_FALSE(Type("partner.geboorte.dGeboorte", "31-02-1977"));
    const std::vector<std::string> refused = Shown();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(refused.front().find("datum"), std::string::npos) << refused.front();
    EXPECT_TRUE(Value("partner.geboorte.dGeboorte").IsNil());
    EXPECT_TRUE(Type("partner.geboorte.dGeboorte", "28-02-1977"));
    // The date alone opens the next question (no other field needs to change first).
    EXPECT_TRUE(Answer("partner.persoon.berichtKorvandelVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.partnerAangifteVraag", 'J'));
    EXPECT_TRUE(Answer("aangever.gezamenlijkeAangifteVraag", 'J'));
    EXPECT_TRUE(Answer("partner.persoon.rekNieuwVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("partner.bDone")));
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));

    // Box 1 asks per person in a joint return: both had a wage.
    ASSERT_EQ(ActiveScript(), "VBOX11");
    EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
    // The household tick alone is refused: whose wage was it?
    EXPECT_FALSE(main->doOk());
    EXPECT_FALSE(Shown().empty());
    EXPECT_TRUE(Tick("aangever.box1.loonCheck"));
    EXPECT_TRUE(Tick("partner.box1.loonCheck"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "INKWERK");
    FillWage("aangever", "Bakkerij Jansen", "32000", "7500", "1400");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "INKWERK");
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    FillWage("partner", "Gemeente Velmora", "28000", "6100", "1300");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    Restart(SavedFile());
    EXPECT_TRUE(Bool(Value("HeleJaarFiscalePartner()")));
    EXPECT_TRUE(Bool(Value("aangever.GezamenlijkeAangifte()")));
    EXPECT_EQ(Text("partner.sNaam"), "A. de Vries-Bakker");
    EXPECT_EQ(Text("partner.soFi.sNr"), "123456782");
    EXPECT_EQ(Double(Value("partner.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon")),
              28000.0);
    EXPECT_TRUE(Task("PARTNER", false)->IsDone());
    EXPECT_TRUE(Task("INKWERK", false)->IsDone());
}

}  // namespace
