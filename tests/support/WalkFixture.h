#pragma once

// The income-tax application over the installed resource files and the real return model, on
// the test platform factory: the screens archive's scripts, parsed one by one, and the main
// screen with the installed task menu for the walkthroughs, with the steps they share (a field
// found by its model path, typed into, a question answered, a screen of data filled in, a single
// declarant or spouses filing jointly taken through the first screens).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/appl/ZQCAppl.h"
#include "engine/appl/Appl.h"
#include "engine/controllers/BaseController.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/gomref/GomRef.h"
#include "engine/main/MainController.h"
#include "engine/messages/MessageStack.h"
#include "engine/screens/ScreenController.h"
#include "engine/script/ScriptParser.h"
#include "engine/views/BaseView.h"
#include "form/model/Secties.h"
#include "form/return/ZQCGOM.h"
#include "runtime/files/Repository.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/text/TextReplacer.h"
#include "tests/support/ModelPath.h"
#include "tests/support/ScriptModel.h"
#include "tests/support/ShownField.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestPlatformFactory.h"

#ifndef VELMORA_PREFILL_FIXTURES
#define VELMORA_PREFILL_FIXTURES ""  // test folders without pre-filled files
#endif

class WalkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<ScopedHome>(homeDir.path());
        StartAppl();
    }
    // The application object as the program makes it (CAppl::Create), with a new return.
    void StartAppl() {
        RegistreerSecties();
        ZQCAppl::SetGOMMaker(&ZQCGOM::Make);
        appl = std::make_unique<ZQCAppl>();
        ASSERT_TRUE(appl->CreateGOM());
        appl->SetBinDir((InstallDir() + "/bin").c_str());
        appl->SetResDir();
        ASSERT_TRUE(appl->CheckMeldingFile());
        ASSERT_TRUE(appl->ResourceCheck());
        ASSERT_TRUE(appl->SetDatDir(nullptr));
        CTextReplacer::Create();
        // The tax-year parameters and a new return, as the program's start-up makes them.
        ASSERT_TRUE(appl->SetupGOM());
        CAppl::GOM::SelectAangever();
    }
    void StopAppl() {
        BaseView::SetCurrentActiveView(nullptr);
        GOMREF::SetActiveTree(nullptr);
        MessageStack::Delete();
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        CAppl::DeleteGom();
        CTextReplacer::Delete();
        appl.reset();
        ZQCAppl::SetGOMMaker(nullptr);
    }
    void TearDown() override {
        CloseMain();
        if (appl) StopAppl();
        home.reset();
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
    // Starts the program again on the saved return file (as at start-up with the last return
    // of the history).
    void Restart(const std::string& file) {
        CloseMain();
        StopAppl();
        StartAppl();
        ASSERT_TRUE(appl->OpenBestaandeAangifte(file.c_str(), false)) << file;
        OpenMain();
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
    void CloseMain() {
        if (!main) return;
        while (ScreenController::getScreenController() != main.get())
            ScreenController::StopScreen(ScreenController::getScreenController());
        main->Cleanup();
        main.reset();
    }

    static std::string ActiveScript() {
        TaskController* task = TaskController::ActiveTask();
        return task ? task->GetScriptName() : "";
    }
    // The menu's task of the script, of the declarant or of the partner.
    static TaskController* Task(const std::string& script, bool declarant = true) {
        for (TaskController* task : MenuController::getTaskControllers())
            if (std::string(task->GetScriptName()) == script && task->IsAangeverTask() == declarant)
                return task;
        return nullptr;
    }

    // The shown element of the open screen bound to the path (ids compared).
    static BaseController* Field(const std::string& path) { return ShownField(path); }
    // The text the field bound to the path shows.
    static std::string Shows(const std::string& path) {
        BaseController* field = Field(path);
        EXPECT_NE(field, nullptr) << path << " is not shown";
        if (!field) return "";
        return static_cast<TestPlatformControl*>(field->View()->GetOwnControl())->text;
    }
    // The texts of the shown labels of the open screen, from top to bottom.
    static std::vector<std::string> ShownLabels() {
        std::vector<std::string> texts;
        ScreenController* screen = ScreenController::getScreenController();
        Labels(screen ? screen->getContent() : nullptr, texts);
        return texts;
    }
    // The first shown label whose text holds the fragment; empty when none does.
    static std::string ShownLabelWith(const std::string& fragment) {
        for (const std::string& label : ShownLabels())
            if (label.find(fragment) != std::string::npos) return label;
        return "";
    }
    static bool ShowsLabelWith(const std::string& fragment) {
        return !ShownLabelWith(fragment).empty();
    }
    // The first shown label whose text starts with the text; empty when none does.
    static std::string ShownLabelStarting(const std::string& start) {
        for (const std::string& label : ShownLabels())
            if (label.rfind(start, 0) == 0) return label;
        return "";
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
    // Clicks a choice of the choice group bound to the path (the radio of that choice).
    static bool Choose(const std::string& path, char choice) {
        BaseController* group = Field(path);
        EXPECT_NE(group, nullptr) << path << " is not shown";
        BaseControllerList* choices = group ? group->GetSubControllers() : nullptr;
        for (int i = 0; choices && i < choices->Count(); ++i) {
            auto* radio = dynamic_cast<RadioController*>(choices->GetItem(i));
            if (radio && radio->GetChoice() && radio->GetChoice()[0] == choice)
                return radio->View()->Clicked();
        }
        if (group) ADD_FAILURE() << path << " has no choice " << choice;
        return false;
    }
    // Clicks the answer of a yes/no question.
    static bool Answer(const std::string& path, char answer) {
        return Choose(path + ".cAntwoord", answer);
    }
    // Clicks the element bound to the path (a tick box, a button); false when it is not shown or
    // its action refused.
    static bool Click(const std::string& path) {
        BaseController* element = Field(path);
        EXPECT_NE(element, nullptr) << path << " is not shown";
        return element && element->View()->Clicked();
    }
    static bool Tick(const std::string& path) { return Click(path + ".bGeselecteerd"); }
    // A value or rule read from the model root (not raw).
    static EVariant Value(const std::string& path) {
        EXPECT_TRUE(modelpath::Reaches(path)) << path;
        return modelpath::Value(path);
    }
    static std::string Text(const std::string& path) { return Value(path).Get(); }
    // Writes a value through the application object, as a screen does.
    static void SetValue(const std::string& path, const EVariant& value) {
        int object = -1;
        int member = -1;
        CAppl::QueryIds(path.c_str(), &object, &member, -1, nullptr);
        ASSERT_GE(member, 0) << path;
        CAppl::QuerySet(object, member, value);
    }
    // The text that a print option ('A': the declarant's whole return) prints to a file through
    // the model's print action, one printed line a line.
    std::string PrintedText(char option) {
        const size_t before = factory.printedLines().size();
        SetValue("/printerInst.aangifte", EVariant(option));
        SetValue("/printerInst.destination", EVariant('B'));
        SetValue("/printerInst.filename", EVariant("afdruk.txt"));
        EXPECT_EQ(Value("/ACTDoAfdrukken()"), EVariant(true)) << ::testing::PrintToString(Shown());
        std::string text;
        for (size_t i = before; i < factory.printedLines().size(); ++i) {
            const std::string& line = factory.printedLines()[i];
            text += line + (line.empty() || line.back() != '\n' ? "\n" : "");
        }
        return text;
    }
    // The texts of the message boxes shown since the last call.
    // Confirms screens with OK until the screen of script is open (at most twelve). The box-2
    // and box-3 questions that stand in the way unanswered are answered no.
    void OkTot(const std::string& script) {
        for (int i = 0; i < 12 && ActiveScript() != script; ++i) {
            if (ActiveScript() == "BOX2" && Value("aangever.box2.cAanmBelang").IsNil())
                Choose("aangever.box2.cAanmBelang", 'N');
            if (ActiveScript() == "BOX3" &&
                Value("aangever.box3.bezittingenVraag.cAntwoord").IsNil())
                Answer("aangever.box3.bezittingenVraag", 'N');
            ASSERT_TRUE(main->doOk()) << ActiveScript() << ::testing::PrintToString(Shown());
        }
        ASSERT_EQ(ActiveScript(), script);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (size_t i = seen; i < factory.messages().size(); ++i)
            texts.push_back(factory.messages()[i].text);
        seen = factory.messages().size();
        return texts;
    }

    // The declarant's personal data screen filled in (name, number, birth date, address).
    void FillDeclarant(const char* born) {
        ASSERT_EQ(ActiveScript(), "AANGEVER");
        EXPECT_TRUE(Type("aangever.sNaam", "J. de Vries"));
        EXPECT_TRUE(Type("aangever.soFi.sNr", "111222333"));
        EXPECT_TRUE(Type("aangever.geboorte.dGeboorte", born));
        EXPECT_TRUE(Type("aangever.persoon.sAdres", "Dorpsstraat 1"));
        EXPECT_TRUE(Type("aangever.persoon.sPostcode", "1234AB"));
        EXPECT_TRUE(Type("aangever.persoon.sPlaats", "Velmora"));
        EXPECT_TRUE(Answer("aangever.persoon.berichtKorvandelVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.persoon.rekNieuwVraag", 'N'));
    }
    // The first row of a person's current wages ("aangever" or "partner") filled in.
    void FillWage(const char* person, const char* employer, const char* wage, const char* tax,
                  const char* credit) {
        const std::string row =
            std::string(person) + ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
        EXPECT_TRUE(Type(row + "sWerkgever", employer));
        EXPECT_TRUE(Type(row + "wLoon", wage));
        EXPECT_TRUE(Type(row + "wLoonheffing", tax));
        EXPECT_TRUE(Type(row + "wArbeidskorting", credit));
    }
    // A single declarant born on that date: the main screen opened, the personal data and the
    // civil status (neither married nor living together) confirmed; box 1's choices are open.
    void SingleToBox1(const char* born) {
        OpenMain();
        FillDeclarant(born);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BURGSTAT");
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.samenwonendVraag", 'N'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "VBOX11");
    }
    // The computation's single employee (born 1960, one wage of 40,000 with 12,000 wage tax and
    // 1,611 labour credit): the main screen opened and personal data, civil status, box 1 choice
    // and wage confirmed. With a home, the own home is ticked in box 1 too and its screen is open.
    void FillSingleEmployee(bool withAHome = false) {
        FillSingleEmployeeEarning("40000", "12000", withAHome);
    }
    // The same employee with another wage and wage tax.
    void FillSingleEmployeeEarning(const char* wage, const char* tax, bool withAHome = false) {
        ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-06-1960"));
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        if (withAHome) {
            EXPECT_TRUE(Tick("aangever.box1.eigenWoningVraag"));
        }
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", wage, tax, "1611");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        if (withAHome) {
            ASSERT_EQ(ActiveScript(), "WONING");
        }
    }

    // A single pensioner over 65 (born 01-01-1940, a pension of 19,945 with 2,500 wage tax
    // withheld): the main screen opened, personal data, civil status, box 1 choice and the
    // pension confirmed.
    void FillSinglePensioner() {
        ASSERT_NO_FATAL_FAILURE(SingleToBox1("01-01-1940"));
        EXPECT_TRUE(Tick("aangever.box1.pensioenVraag"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        const std::string row = "aangever.box1.loon.binnenland.loonVroeger.regels(0).";
        EXPECT_TRUE(Type(row + "sWerkgever", "Pensioenfonds Metaal"));
        EXPECT_TRUE(Type(row + "wLoon", "19945"));
        EXPECT_TRUE(Type(row + "wLoonheffing", "2500"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }

    // A file of the pre-filled fixtures (tests/fixtures/prefill) imported through the
    // application object as the file manager's choice imports it, from a copy in a folder of the
    // test's own; the import must succeed. (The real walks import through the screens.)
    void ImportThroughAppl(const char* name) {
        const std::string path = importDir.file(name);
        std::filesystem::copy_file(std::string(VELMORA_PREFILL_FIXTURES) + "/" + name, path,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_EQ(appl->ImportVoorinvulGegevens(path.c_str()), 5)
            << ::testing::PrintToString(Shown());
    }
    // After an import: the main screen opened, the overview of the pre-filled data confirmed and
    // the address typed into the personal data, whose screen stays open for its account
    // questions.
    void PrefilledToAddress(const char* street, const char* postcode, const char* place) {
        OpenMain();
        ASSERT_EQ(ActiveScript(), "OVIX");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "AANGEVER");
        EXPECT_TRUE(Type("aangever.persoon.sAdres", street));
        EXPECT_TRUE(Type("aangever.persoon.sPostcode", postcode));
        EXPECT_TRUE(Type("aangever.persoon.sPlaats", place));
    }
    // The civil status of a single declarant (not married, not living together), confirmed.
    void ConfirmSingle() {
        ASSERT_EQ(ActiveScript(), "BURGSTAT");
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.samenwonendVraag", 'N'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }

    // A married declarant born on that date with a fiscal partner for the whole year: the main
    // screen opened, the personal data and the civil status confirmed; the partner's screen is
    // open.
    void MarriedToPartner(const char* born) {
        OpenMain();
        FillDeclarant(born);
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "BURGSTAT");
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwdVraag", 'J'));
        EXPECT_TRUE(Answer("aangever.burgerlijkeStaat.getrouwd.heleJaarVraag", 'J'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "PARTNER");
    }
    // The partner's screen filled in (name, number, birth date) for a joint return and confirmed.
    void FillPartnerJointly(const char* born) {
        ASSERT_EQ(ActiveScript(), "PARTNER");
        EXPECT_TRUE(Type("partner.sNaam", "A. de Vries-Bakker"));
        EXPECT_TRUE(Type("partner.soFi.sNr", "123456782"));
        EXPECT_TRUE(Type("partner.geboorte.dGeboorte", born));
        // The date alone opens the next question (no other field needs to change first).
        EXPECT_TRUE(Answer("partner.persoon.berichtKorvandelVraag", 'N'));
        EXPECT_TRUE(Answer("aangever.partnerAangifteVraag", 'J'));
        EXPECT_TRUE(Answer("aangever.gezamenlijkeAangifteVraag", 'J'));
        EXPECT_TRUE(Answer("partner.persoon.rekNieuwVraag", 'N'));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    // Spouses filing jointly, born on those dates: up to and including the partner's screen.
    void JointReturn(const char* born, const char* partnerBorn) {
        ASSERT_NO_FATAL_FAILURE(MarriedToPartner(born));
        ASSERT_NO_FATAL_FAILURE(FillPartnerJointly(partnerBorn));
    }
    // Both persons of a joint return had a wage (the declarant 32,000, the partner 28,000): box
    // 1's choices ticked for both, then the wages as FillJointWages fills them in.
    void TickAndFillJointWages() {
        ASSERT_EQ(ActiveScript(), "VBOX11");
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        EXPECT_TRUE(Tick("aangever.box1.loonCheck"));
        EXPECT_TRUE(Tick("partner.box1.loonCheck"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_NO_FATAL_FAILURE(FillJointWages());
    }
    // Only the declarant had a wage: on "Werk en woning" the wage ticked, then one wage of 40,000
    // ("Bakkerij Jansen", 12,000 withheld, 1,611 labour credit) filled in and confirmed.
    void TickAndFillTheDeclarantsWage() {
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        EXPECT_TRUE(Tick("aangever.box1.loonCheck"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", "40000", "12000", "1611");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    // Spouses filing jointly (born 15-03-1960 and 20-05-1962) with a wage each (32,000 and
    // 28,000): up to and including the partner's wage, confirmed.
    void FillJointCouple() {
        ASSERT_NO_FATAL_FAILURE(JointReturn("15-03-1960", "20-05-1962"));
        ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    // Spouses filing jointly (born 12-03-1975 and 20-05-1977) with a wage each and their own home
    // ticked: up to and including the partner's wage, confirmed; the own home's screen is next.
    void FillJointCoupleWithOwnHome() {
        ASSERT_NO_FATAL_FAILURE(JointReturn("12-03-1975", "20-05-1977"));
        ASSERT_EQ(ActiveScript(), "VBOX11");
        EXPECT_TRUE(Tick("aangever.box1.eigenWoningVraag"));
        ASSERT_NO_FATAL_FAILURE(TickAndFillJointWages());
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    }
    // The wages of a joint return: the declarant's filled in and confirmed, the partner's filled
    // in on the partner's wage screen, which stays open.
    void FillJointWages() {
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", "32000", "7500", "1400");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("partner", "Gemeente Velmora", "28000", "6100", "1300");
    }

    // The names (without ".SCR") of the scripts in the installed screens archive, sorted.
    static std::vector<std::string> ScriptNames() {
        std::vector<std::string> names;
        CArchiveRepos archive((InstalledResourceDir() + "zq2012.scr").c_str(), nullptr, 'R');
        for (unsigned i = 0; i < archive.EntryMax(); ++i) {
            const ReposIndex* index = archive.GetInfo(i);
            if (!index) continue;
            const std::string name = index->name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".SCR") == 0)
                names.push_back(name.substr(0, name.size() - 4));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // An entry of an installed archive as text; empty when it is absent.
    std::string Entry(const std::string& name, const char* type) {
        long size = 0;
        const char* text = appl->GetReposStream(name.c_str(), type, &size);
        std::string copy = text ? std::string(text) : std::string();
        appl->FreeReposBuffer(type);
        return copy;
    }

    // Parses a script as the program does (the menu without rows, content screens with rows).
    // With a scope (a popup opened for one row) the script's paths resolve from that component,
    // as the program opens it.
    static std::unique_ptr<ParserController> Parse(const std::string& name, const std::string& text,
                                                   bool* ok, const std::string& scope = "") {
        std::unique_ptr<ParserController> root;
        const bool menu = name == "MENU";
        if (menu) {
            root = std::make_unique<MenuController>();
        } else {
            root = std::make_unique<PanelRoot>();
        }
        GOMREF::SetActiveTree(root->GetGomRefTree());
        GOMREF::SetScope(scope.empty() ? nullptr : scope.c_str());
        *ok = ScriptParser::Parse(text.c_str(), root.get(), !menu);
        return root;
    }
    static void Drop(std::unique_ptr<ParserController> root) {
        if (!root) return;
        GOMREF::SetActiveTree(root->GetGomRefTree());
        root->Flush();
        root.reset();
        GOMREF::SetActiveTree(nullptr);
    }
    static bool ParseOnly(const std::string& name, const std::string& text) {
        bool ok = false;
        Drop(Parse(name, text, &ok));
        return ok;
    }

    // The references of the built elements that did not resolve, described by the element.
    static std::vector<std::string> UnboundReferences(const std::string& name,
                                                      const std::string& text,
                                                      const std::string& scope = "") {
        bool ok = false;
        std::unique_ptr<ParserController> root = Parse(name, text, &ok, scope);
        std::vector<std::string> problems;
        Walk(root.get(), problems);
        Drop(std::move(root));
        return problems;
    }
    static void Walk(BaseController* c, std::vector<std::string>& problems) {
        BaseControllerList* children = c ? c->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            const char* what = child->GetText();
            const std::string element =
                std::string(typeid(*child).name()) + " \"" + (what ? what : "") + "\"";
            Check(child->GetGomDataRef(), "data", element, problems);
            Check(child->GetGomVisibilityRef(), "visibility", element, problems);
            Check(child->GetGomEnabledRef(), "enabled", element, problems);
            Walk(child, problems);
        }
    }
    static void Check(GOMREF* ref, const char* kind, const std::string& element,
                      std::vector<std::string>& problems) {
        if (!ref) return;
        if (auto* inverse = dynamic_cast<GOMREF_inverse*>(ref)) ref = inverse->GetTarget();
        if (!ref || ref->GetObjectID() < 0)
            problems.push_back(std::string(kind) + " reference of " + element + " names nothing");
    }

    TestPlatformFactory factory;
    TempDir homeDir;
    // The copies of the imported pre-filled files.
    TempDir importDir;
    std::unique_ptr<ScopedHome> home;
    std::unique_ptr<ZQCAppl> appl;
    // The main screen of a walkthrough (OpenMain), closed before the application stops.
    std::unique_ptr<MainController> main;
    size_t seen = 0;  // message boxes already returned by Shown()
};
