// What the send screen says, which only the views show: a joint return signed by both and sent
// to the loopback service names who signs, and afterwards when it was sent and its reference; a
// change of the sent joint return asks the joint return's question; when no browser could be
// started for the signing address, the screen says so and gives the address. Signing, sending and
// the questions about a sent return are walked in the real program (tests/walks/real); the print
// script's references are checked here.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/controllers/ButtonController.h"
#include "submission/VexaWebserviceClient.h"
#include "submission/driver/VerzendController.h"
#include "tests/submission/service/LoopbackSubmission.h"
#include "tests/submission/service/TremloReplies.h"
#include "tests/support/WalkFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPin = "97531";

class SendWalk : public WalkFixture {
protected:
    void SetUp() override {
        WalkFixture::SetUp();
        // The program reads its trusted CA certificates from the resource directory: a
        // directory beside the installed one links every installed file but that one, which
        // holds the test authority.
        const fs::path res = fs::path(tree.path()) / "share/Korvandel/zq2012";
        fs::create_directories(fs::path(tree.path()) / "bin");
        fs::create_directories(res);
        const std::string pem = appl->PemFile().Name();
        for (const auto& entry : fs::directory_iterator(InstalledResourceDir()))
            if (entry.path().filename() != pem)
                fs::create_symlink(entry.path(), res / entry.path().filename());
        appl->SetBinDir((fs::path(tree.path()) / "bin").c_str());
        appl->SetResDir();
        ASSERT_EQ(fs::canonical(appl->GetResDir()), fs::canonical(res));
        loopback = std::make_unique<LoopbackSubmission>(appl->PemFile().FullName());
        // The submission the program installs at start-up.
        Submission::install(&submission);
    }
    void TearDown() override {
        CloseMain();
        Submission::install(nullptr);
        loopback.reset();
        WalkFixture::TearDown();
    }

    // OK on every screen from the current one until the task of the script opens; every
    // yes/no question a screen asks (one appearing after another) is answered no.
    void OkUntil(const std::string& script) {
        for (int step = 0; step < 40 && ActiveScript() != script; ++step) {
            const std::string from = ActiveScript();
            const TaskController* task = TaskController::ActiveTask();
            while (AnswerOpenQuestionNo()) {
            }
            ASSERT_TRUE(main->doOk()) << from << ": " << ::testing::PrintToString(Shown());
            ASSERT_NE(TaskController::ActiveTask(), task) << "OK stayed on " << from;
        }
        ASSERT_EQ(ActiveScript(), script);
    }
    // Clicks "Nee" on the first shown yes/no question without an answer; false when none.
    static bool AnswerOpenQuestionNo() {
        ScreenController* screen = ScreenController::getScreenController();
        return OpenQuestionNo(screen ? screen->getContent() : nullptr);
    }
    static bool OpenQuestionNo(BaseController* c) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            GOMREF* ref = child->GetGomDataRef();
            if (dynamic_cast<RadioGroupController*>(child) && ref && !ref->HasValue() &&
                child->View() && child->View()->Visible()) {
                BaseControllerList* choices = child->GetSubControllers();
                for (int j = 0; choices && j < choices->Count(); ++j) {
                    auto* radio = dynamic_cast<RadioController*>(choices->GetItem(j));
                    if (radio && radio->GetChoice() && radio->GetChoice()[0] == 'N')
                        return radio->View()->Clicked();
                }
            }
            if (OpenQuestionNo(child)) return true;
        }
        return false;
    }
    // The shown buttons of the open screen whose text starts so.
    static std::vector<BaseController*> ShownButtons(const std::string& start) {
        std::vector<BaseController*> found;
        ScreenController* screen = ScreenController::getScreenController();
        Buttons(screen ? screen->getContent() : nullptr, start, found);
        return found;
    }
    static void Buttons(BaseController* c, const std::string& start,
                        std::vector<BaseController*>& found) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            if (dynamic_cast<ButtonController*>(child) && child->View() &&
                child->View()->Visible() && child->View()->GetOwnControl() &&
                static_cast<TestPlatformControl*>(child->View()->GetOwnControl())
                    ->text.starts_with(start))
                found.push_back(child);
            Buttons(child, start, found);
        }
    }
    static bool ShowsLabel(const std::string& part) {
        for (const std::string& text : ShownLabels())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // The question asked before a sent return is changed (single or joint return).
    std::vector<std::string> SentQuestion(bool joint = false) const {
        const char* text = appl->GetMelding(joint ? 15399 : 15398, nullptr);
        EXPECT_NE(text, nullptr);
        return {text ? text : ""};
    }
    TempDir tree;
    std::unique_ptr<LoopbackSubmission> loopback;
    VexaSubmission submission;
};

TEST_F(SendWalk, TheReturnPrintScriptBindsToTheModel) {
    const std::string text = Entry("aangifte.PRT", "PRT");
    ASSERT_FALSE(text.empty());
    EXPECT_TRUE(ParseOnly("AANGIFTE", text));
    EXPECT_EQ(UnboundReferences("AANGIFTE", text), std::vector<std::string>{});
}

// A joint return signed by both and sent: the send screen names both as signing, then when the
// return was sent and its reference; a change asks the joint return's question.
TEST_F(SendWalk, TheSendScreenOfAJointReturnAndTheQuestionBeforeItChanges) {
    ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "28-02-1977"));
    ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
    ASSERT_NO_FATAL_FAILURE(OkUntil("VERZEPIN"));

    // Each person signs on the PIN screen of their own task.
    ASSERT_TRUE(TaskController::ActiveTask()->IsAangeverTask());
    EXPECT_TRUE(Answer("aangever.verzend.pincodeBekendVraag", 'J'));
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin1", kPin));
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin2", kPin));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VERZEPIN");
    ASSERT_FALSE(TaskController::ActiveTask()->IsAangeverTask());
    EXPECT_TRUE(Answer("partner.verzend.pincodeBekendVraag", 'J'));
    EXPECT_TRUE(Type("partner.verzend.handtekening.sPin1", "86420"));
    EXPECT_TRUE(Type("partner.verzend.handtekening.sPin2", "86420"));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(ActiveScript(), "VERZEND");
    EXPECT_TRUE(ShowsLabel("J. de Vries en A. de Vries-Bakker tekenen"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(Choose("aangever.verzend.handtekening.cHandtekeningType", 'P'));
    TremloReplyFields tweede;
    tweede.berichtId = "BER-0002";
    loopback->service.Script({TremloReply(), TremloReply(tweede)});
    factory.SetBrowserStarts(false);
    // A report that no acknowledgement of receipt came is answered by the send.
    EXPECT_TRUE(appl->DomainAct(802));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    ASSERT_EQ(loopback->service.Requests().size(), 2u);
    EXPECT_EQ(Text("aangever.verzend.bGeenOntvangstbevestigingGekregen"), "N");

    // The send screen, opened again, says when the return was sent and gives its reference.
    ASSERT_TRUE(main->doTask(Task("VERZEND"))) << ::testing::PrintToString(Shown());
    const std::string tijd = Text("aangever.verzend.sVerzendTijdstip");
    ASSERT_EQ(tijd.size(), 19u);
    const std::string kenmerk = Text("aangever.verzend.Kenmerk()");
    ASSERT_EQ(kenmerk.size(), 8u) << kenmerk;
    EXPECT_TRUE(ShowsLabel("verzonden op " + tijd + "."))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(ShowsLabel(kenmerk)) << ::testing::PrintToString(ShownLabels());
    // No browser could be started for the signing address: the screen says so and gives the
    // address to open instead.
    EXPECT_FALSE(ShowsLabel("in uw browser heeft geopend"));
    EXPECT_TRUE(ShowsLabel("Het programma kon uw browser niet openen"))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(ShowsLabel(Text("aangever.verzend.sUrl")))
        << ::testing::PrintToString(ShownLabels());

    // A change of the sent joint return asks the joint return's question first.
    ASSERT_TRUE(main->doTask(Task("AANGEVER"))) << ::testing::PrintToString(Shown());
    Shown();
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), SentQuestion(true));
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
}

// "Adres kopiëren" stands only under a signing address the screen shows, whether or not the
// browser opened it, and copies that address; of an address that is not valid nothing is shown
// and nothing can be copied.
TEST_F(SendWalk, TheAddressToCopyIsTheOneShown) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkUntil("VERZEPIN"));
    EXPECT_TRUE(Answer("aangever.verzend.pincodeBekendVraag", 'J'));
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin1", kPin));
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin2", kPin));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VERZEND");
    EXPECT_TRUE(ShownButtons("Adres kopi").empty());
    EXPECT_TRUE(Choose("aangever.verzend.handtekening.cHandtekeningType", 'P'));
    loopback->service.Script({TremloReply()});
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(loopback->service.Requests().size(), 1u);
    const std::string goed = Text("aangever.verzend.sUrl");
    ASSERT_TRUE(goed.starts_with("https://")) << goed;

    struct Geval {
        std::string url;
        bool browserGestart;
        bool aangeboden;
    };
    const Geval gevallen[] = {{goed, true, true},
                              {goed, false, true},
                              {"http://ondertekenen.korvandel.example/teken", true, false},
                              {"javascript:alert(1)", false, false}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.url + (g.browserGestart ? " opened" : " not opened"));
        ASSERT_TRUE(main->doTask(Task("VERZEND"))) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "VERZEND");
        // As a send leaves them: the address the service gave and the browser's mark.
        for (const auto& [pad, waarde] :
             {std::pair{"aangever.verzend.sUrl", EVariant(g.url.c_str())},
              {"aangever.verzend.bBrowserNietGestart", EVariant(!g.browserGestart)}}) {
            int object = -1;
            int member = -1;
            CGOM::Query(pad, &object, &member, -1, nullptr);
            ASSERT_GE(member, 0) << pad;
            CGOM::Query(object, member, waarde, true, nullptr);
        }
        Cache::Reset();
        CAppl::RefreshCurrentScreen();
        ASSERT_EQ(Text("aangever.verzend.sUrl"), g.url);
        const std::vector<BaseController*> knoppen = ShownButtons("Adres kopi");
        EXPECT_EQ(knoppen.size(), g.aangeboden ? 1u : 0u)
            << Text("aangever.verzend.VISBrowserGestart()")
            << Text("aangever.verzend.VISBrowserNietGestart()")
            << ::testing::PrintToString(ShownLabels());
        EXPECT_EQ(ShowsLabel(g.url), g.aangeboden) << ::testing::PrintToString(ShownLabels());
        const size_t gekopieerd = factory.clipboard().size();
        if (!knoppen.empty()) {
            EXPECT_TRUE(knoppen.front()->View()->Clicked());
            ASSERT_EQ(factory.clipboard().size(), gekopieerd + 1);
            EXPECT_EQ(factory.clipboard().back(), g.url);
        }
        // The action itself copies no address that is not valid.
        EXPECT_EQ(appl->DomainAct(803), g.aangeboden);
        EXPECT_EQ(factory.clipboard().size(), gekopieerd + (g.aangeboden ? 2u : 0u));
    }
}

}  // namespace
