// The return of a single employee filled in on the installed screens as in the computation's
// walkthrough, then signed with a PIN and sent to the loopback service as a taxpayer does it:
// the send screen shows the return as sent, the return file holds the send status (and no PIN),
// and the printout of the return ("aangifte.PRT") matches the expected text. From then on, in the
// same session and after the return is opened again, a change of the sent return asks first.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "submission/VexaWebserviceClient.h"
#include "submission/driver/VerzendController.h"
#include "tests/submission/service/LoopbackSubmission.h"
#include "tests/submission/service/SignatureCheck.h"
#include "tests/submission/service/TremloReplies.h"
#include "tests/support/WalkFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPin = "97531";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every occurrence of what replaced by with.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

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
    static void Set(const std::string& path, const EVariant& value) {
        int object = -1;
        int member = -1;
        CAppl::QueryIds(path.c_str(), &object, &member, -1, nullptr);
        ASSERT_GE(member, 0) << path;
        CAppl::QuerySet(object, member, value);
    }
    // The text a print option prints to a file, through the model's print action.
    std::string Print(char option) {
        const size_t before = factory.printedLines().size();
        Set("/printerInst.aangifte", EVariant(option));
        Set("/printerInst.destination", EVariant('B'));
        Set("/printerInst.filename", EVariant("afdruk.txt"));
        EXPECT_EQ(Value("/ACTDoAfdrukken()"), EVariant(true)) << ::testing::PrintToString(Shown());
        std::string text;
        for (size_t i = before; i < factory.printedLines().size(); ++i) {
            const std::string& line = factory.printedLines()[i];
            text += line + (line.empty() || line.back() != '\n' ? "\n" : "");
        }
        return text;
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
    // The texts of the shown labels of the open screen.
    static std::vector<std::string> ShownLabels() {
        std::vector<std::string> texts;
        ScreenController* screen = ScreenController::getScreenController();
        Labels(screen ? screen->getContent() : nullptr, texts);
        return texts;
    }
    static void Labels(BaseController* c, std::vector<std::string>& texts) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            if (dynamic_cast<LabelController*>(child) && child->View() &&
                child->View()->Visible() && child->View()->GetOwnControl())
                texts.push_back(
                    static_cast<TestPlatformControl*>(child->View()->GetOwnControl())->text);
            Labels(child, texts);
        }
    }
    static bool ShowsLabel(const std::string& part) {
        for (const std::string& text : ShownLabels())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }
    // The main screen as the program shows a return it has just opened or started: the menu,
    // then the first task's screen through the application's restart.
    void ShowOpenedReturn() {
        main = std::make_unique<MainController>();
        main->CreateView();
        ASSERT_TRUE(main->OpenMenu("menu"));
        MenuController::InitialiseTask();
        appl->RestartFirstScreen();
        ASSERT_EQ(ActiveScript(), "AANGEVER");
        ASSERT_TRUE(CAppl::TxInTransaction());
    }
    // The question asked before a sent return is changed (single or joint return).
    std::vector<std::string> SentQuestion(bool joint = false) const {
        const char* text = appl->GetMelding(joint ? 15399 : 15398, nullptr);
        EXPECT_NE(text, nullptr);
        return {text ? text : ""};
    }
    // The one return file in the data directory.
    std::string ReturnFile() const {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(appl->GetDatDir()))
            if (entry.is_regular_file() && entry.path().extension() != ".tmp")
                files.push_back(entry.path().string());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? "" : files.front();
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

TEST_F(SendWalk, SignSendSaveAndPrint) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    ASSERT_NO_FATAL_FAILURE(OkUntil("VERZEPIN"));

    // The PIN screen: the PIN is typed twice; a second PIN that differs is refused at OK.
    EXPECT_TRUE(Answer("aangever.verzend.pincodeBekendVraag", 'J'));
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin1", kPin));
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin2", "97532"));
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(ActiveScript(), "VERZEPIN");
    Shown();
    EXPECT_TRUE(Type("aangever.verzend.handtekening.sPin2", kPin));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VERZEND");
    // The PIN outlives the PIN screen's commit; it is in no saved file.
    EXPECT_EQ(Text("aangever.verzend.handtekening.sPin1"), kPin);
    EXPECT_EQ(ReadFile(ReturnFile()).find(kPin), std::string::npos);

    // The send screen: the PIN signature chosen, then Verzenden (the screen's OK).
    EXPECT_FALSE(ShowsLabel("verzonden op"));
    // In the installed edition, which supports pre-filled data, no wizard is waiting without
    // imported data, and the menu names none of them.
    EXPECT_TRUE(Bool(Value("/VWizardsDone()")));
    EXPECT_EQ(Text("aangever.TXTmenuVIWOZ()"), "");
    EXPECT_EQ(Text("aangever.TXTmenuVIWLENEN()"), "");
    EXPECT_TRUE(Choose("aangever.verzend.handtekening.cHandtekeningType", 'P'));
    loopback->service.Script({TremloReply()});
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    const std::vector<RecordedRequest> requests = loopback->service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const SignatureReport report = CheckSignedRequest(requests[0].body);
    EXPECT_TRUE(report.verified) << report.error;
    EXPECT_NE(requests[0].body.find(">111222333<"), std::string::npos);
    EXPECT_EQ(requests[0].body.find(kPin), std::string::npos);
    const std::string url = "https://ondertekenen.korvandel.example/teken?berichtID=BER-0001";
    EXPECT_EQ(factory.browserUrls(), std::vector<std::string>{url});
    // The PINs are cleared once the return is sent.
    EXPECT_EQ(Text("aangever.verzend.handtekening.sPin1"), "");
    EXPECT_EQ(Text("aangever.verzend.handtekening.sPin2"), "");

    // The send task is marked done and its screen shows the return as sent.
    TaskController* task = Task("VERZEND");
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->GomDone());
    ASSERT_TRUE(main->doTask(task)) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "VERZEND");
    const std::string tijd = Text("aangever.verzend.sVerzendTijdstip");
    ASSERT_EQ(tijd.size(), 19u);
    const std::string digest = Text("aangever.verzend.sDigest");
    ASSERT_EQ(digest.size(), 28u);
    const std::string kenmerk = Text("aangever.verzend.Kenmerk()");
    EXPECT_EQ(kenmerk, digest.substr(0, 8));
    EXPECT_TRUE(ShowsLabel("Het programma heeft uw aangifte verzonden op " + tijd + "."))
        << ::testing::PrintToString(ShownLabels());
    EXPECT_TRUE(ShowsLabel(kenmerk)) << ::testing::PrintToString(ShownLabels());

    // Sending again needs the PINs again: they were cleared after the send.
    EXPECT_TRUE(Choose("aangever.verzend.handtekening.cHandtekeningType", 'P'));
    Shown();
    EXPECT_FALSE(main->doOk());
    EXPECT_EQ(Shown(), std::vector<std::string>{"Onderteken eerst met uw pincode: kies in het menu "
                                                "de taak Ondertekenen met pincode."});
    EXPECT_EQ(loopback->service.Requests().size(), 1u);

    // A change of the sent return now asks first; No keeps the value the return was sent with.
    ASSERT_TRUE(main->doTask(Task("AANGEVER"))) << ::testing::PrintToString(Shown());
    Shown();
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), SentQuestion());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_EQ(Shows("aangever.persoon.sPlaats"), "Velmora");
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(true));
    // Declined, the next change asks again.
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(Type("aangever.persoon.sAdres", "Dorpsstraat 2"));
    EXPECT_EQ(Shown(), SentQuestion());
    EXPECT_EQ(Text("aangever.persoon.sAdres"), "Dorpsstraat 1");

    // The saved return holds the send status and no PIN; opened again it reads the same.
    const std::string file = ReturnFile();
    EXPECT_EQ(ReadFile(file).find(kPin), std::string::npos);
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(true));
    EXPECT_EQ(Value("aangever.verzend.bVerzendOk"), EVariant(true));
    EXPECT_EQ(Text("aangever.verzend.cVerzendType"), "U");
    EXPECT_EQ(Text("aangever.verzend.sVerzendTijdstip"), tijd);
    EXPECT_EQ(Text("aangever.verzend.sDigest"), digest);
    EXPECT_EQ(Text("aangever.verzend.sUrl"), url);
    EXPECT_EQ(Text("aangever.verzend.handtekening.sPin1"), "");

    // The printout of the return as the print options choose it (the declarant's whole
    // return, "A", to a file); the reply's time and the reference (from the digest of the signed
    // message) differ per run and are compared as placeholders.
    ASSERT_NO_FATAL_FAILURE(ShowOpenedReturn());
    std::string text = Print('A');
    ASSERT_FALSE(text.empty());
    const fs::path dir = VELMORA_PRINT_ARTEFACTS;
    fs::create_directories(dir);
    const std::string printed = (dir / "aangifte-aangever.txt").string();
    std::ofstream(printed, std::ios::binary) << text;
    ReplaceAll(text, tijd, "<TIJDSTIP>");
    ReplaceAll(text, kenmerk, "<KENMERK>");
    EXPECT_EQ(text.find(kPin), std::string::npos);

    const fs::path expected = fs::path(VELMORA_SENDWALK_EXPECTED) / "aangifte-aangever.txt";
    if (std::getenv("VELMORA_UPDATE_EXPECTED")) std::ofstream(expected, std::ios::binary) << text;
    EXPECT_EQ(text, ReadFile(expected)) << "printout kept in " << printed;

    // A change made after "Ja" and then thrown away leaves the return sent: its next change asks
    // again.
    Shown();
    factory.ScriptReplies({eMsgReplyYes});
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), SentQuestion());
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(false));
    factory.ScriptReplies({eMsgReplyNo});  // the changes of the screen are not kept
    ASSERT_TRUE(main->doTask(Task("BURGSTAT"))) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(true));
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
    ASSERT_TRUE(main->doTask(Task("AANGEVER"))) << ::testing::PrintToString(Shown());
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), SentQuestion());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");

    // Opened again, the sent return asks again before it is changed. Yes changes it and the
    // return is no longer sent: no further change asks, and it is to be sent again.
    Shown();
    factory.ScriptReplies({eMsgReplyYes});
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), SentQuestion());
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora-Noord");
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(false));
    EXPECT_EQ(Value("aangever.verzend.bVerzendOk"), EVariant(false));
    EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 2"));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_FALSE(Task("VERZEND")->GomDone());

    // Saved so: opened again the return holds the change and, no longer sent, asks nothing.
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_TRUE(appl->OpenBestaandeAangifte(ReturnFile().c_str(), false));
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora-Noord");
    EXPECT_EQ(Value("aangever.verzend.bDone"), EVariant(false));
    ASSERT_NO_FATAL_FAILURE(ShowOpenedReturn());
    EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 3"));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
}

// A return that was never sent never asks before a change, neither while it is filled in nor
// after it is opened again.
TEST_F(SendWalk, AReturnNeverSentNeverAsks) {
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    FillDeclarant("01-06-1960");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    const std::string file = ReturnFile();
    CloseMain();
    StopAppl();
    StartAppl();
    ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
    ASSERT_NO_FATAL_FAILURE(ShowOpenedReturn());
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), std::vector<std::string>{});
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora-Noord");
}

// A joint return: both persons sign on their own PIN screen and one send files both returns,
// each with its own digest; the printout of the partner's return is the partner's.
TEST_F(SendWalk, AJointReturnIsSignedByBothAndSentOnce) {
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
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    const std::vector<RecordedRequest> requests = loopback->service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const RecordedRequest& request : requests) {
        EXPECT_TRUE(CheckSignedRequest(request.body).verified);
        EXPECT_EQ(request.body.find(kPin), std::string::npos);
        EXPECT_EQ(request.body.find("86420"), std::string::npos);
    }
    EXPECT_NE(requests[1].body.find(">123456782<"), std::string::npos);
    EXPECT_EQ(factory.browserUrls(),
              std::vector<std::string>{"https://ondertekenen.korvandel.example/teken"
                                       "?berichtID=BER-0001&bericht2ID=BER-0002"});
    const std::string digestA = Text("aangever.verzend.sDigest");
    const std::string digestP = Text("partner.verzend.sDigest");
    EXPECT_EQ(digestA.size(), 28u);
    EXPECT_EQ(digestP.size(), 28u);
    EXPECT_NE(digestA, digestP);
    EXPECT_EQ(Value("partner.verzend.bVerzendOk"), EVariant(true));
    EXPECT_EQ(Text("partner.verzend.handtekening.sPin1"), "");

    // The declarant's whole return ("A") names the fiscal partner; the partner's ("P") prints
    // the partner's data.
    const std::string declarant = Print('A');
    EXPECT_NE(declarant.find("Uw fiscale partner"), std::string::npos) << declarant;
    EXPECT_NE(declarant.find("A. de Vries-Bakker"), std::string::npos) << declarant;
    EXPECT_NE(declarant.find("Bakkerij Jansen"), std::string::npos) << declarant;
    const std::string partner = Print('P');
    EXPECT_NE(partner.find("Aangifte inkomstenbelasting 2012 van A. de Vries-Bakker"),
              std::string::npos)
        << partner;
    EXPECT_NE(partner.find("Gemeente Velmora"), std::string::npos) << partner;
    EXPECT_EQ(partner.find("Bakkerij Jansen"), std::string::npos) << partner;
    EXPECT_EQ(partner.find("Uw fiscale partner"), std::string::npos) << partner;
    EXPECT_TRUE(CAppl::GOM::IsSelectedAangever());

    // A change of the sent joint return asks the joint return's question first.
    ASSERT_TRUE(main->doTask(Task("AANGEVER"))) << ::testing::PrintToString(Shown());
    Shown();
    factory.ScriptReplies({eMsgReplyNo});
    EXPECT_FALSE(Type("aangever.persoon.sPlaats", "Velmora-Noord"));
    EXPECT_EQ(Shown(), SentQuestion(true));
    EXPECT_EQ(Text("aangever.persoon.sPlaats"), "Velmora");
}

}  // namespace
