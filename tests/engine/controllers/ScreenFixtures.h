#pragma once

// A small return with the members the screen elements bind to, an application object with message
// texts and explanation texts of its own, a fake screen layer and a screen (panel) on the test
// platform factory, for the tests of the element, input, button and message controllers.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/BaseController.h"
#include "engine/controllers/ButtonController.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/InputControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/ParserController.h"
#include "engine/gomref/GomRef.h"
#include "engine/messages/MessageStack.h"
#include "engine/script/ScriptParser.h"
#include "engine/views/BaseView.h"
#include "engine/views/ScreenCommands.h"
#include "runtime/blocks/Itemisation.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestPlatformFactory.h"

// One person's return with a member of every kind the fields use.
class Invoer : public CAangifte {
public:
    GOM_MEMBERS(Invoer, CAangifte);
    GOM_SAVED(wTotaal, Totaal, AD_WAARDE);
    GOM_SAVED(wLinks, Links, AD_WAARDE);
    GOM_SAVED(wRechts, Rechts, AD_WAARDE);
    GOM_SAVED(sKeuze, Keuze, TextKind(1));
    GOM_SAVED(bVink, Vink, AD_BOOLEAN);
    GOM_SAVED(wAantal, Aantal, WS_GETAL);
    GOM_SAVED(sTekst, Tekst, TextKind(5));
    GOM_SAVED(sLang, Lang, TextKind(400));
    GOM_SAVED(dStart, Start, AD_DAGMND);
    GOM_SAVED(dEinde, Einde, AD_DAGMND);
    GOM_TRANSIENT(bTijdelijk, Tijdelijk, AD_BOOLEAN);
    GOM_RULE(Groot);
    GOM_RULE(KeuzeStart);
    GOM_RULE(KeuzeVolgende);
    GOM_END_MEMBERS();

    // A block of one to three rows of a description and an amount.
    ComponentArrayOf<CBlokSpec> posten;
    void Create() override {
        posten.Create<CBlokSpec>(this, "posten", 1, 1, 3);
        CAangifte::Create();
    }

    // The choices of the dynamic set ("x<choice>\t<label>"), read one by one.
    std::vector<std::string> choices;
    size_t next = 0;
};

// The count is larger than 5.
inline EVariant Invoer::Groot(const EVariant&, bool, bool) {
    const EVariant count = Aantal();
    return EVariant(!count.IsNil() && Double(count) > 5);
}

inline EVariant Invoer::KeuzeStart(const EVariant&, bool, bool) {
    next = 0;
    return EVariant(!choices.empty());
}

inline EVariant Invoer::KeuzeVolgende(const EVariant&, bool, bool) {
    return EVariant(next < choices.size() ? choices[next++].c_str() : "");
}

class InvoerRoot : public StubRoot {
public:
    void Create() override {
        aangever.Create<Invoer>(this, "aangever", 1);
        partner.Create<Invoer>(this, "partner", 1);
        CGOM::Create();
    }
};

// An application object whose messages are "melding <n>" (a few with texts of their own) and
// whose explanation archive holds the entries given by the test.
class ScreenAppl : public CAppl {
public:
    ScreenAppl() {
        SetProgrammaCode("ZQ");
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
    }
    bool CreateGOM() override {
        Cache::Create(100);
        return new InvoerRoot != nullptr;
    }
    const char* GetMelding(int number, bool* found) override {
        const auto it = texts.find(number);
        if (found) *found = it != texts.end() || number < 4000;
        if (it != texts.end()) return it->second.c_str();
        scratch = "melding " + std::to_string(number);
        return scratch.c_str();
    }
    char* GetReposStream(const char* name, const char* type, long* size) override {
        const auto it = archive.find(std::string(type) + "/" + name);
        if (it == archive.end()) {
            if (size) *size = 0;
            return nullptr;
        }
        if (size) *size = static_cast<long>(it->second.size());
        return it->second.data();
    }
    void FreeReposBuffer(const char* type) override { ++freed; }
    bool UNOBConversie() override { return unob; }

    std::map<int, std::string> texts;
    std::map<std::string, std::string> archive;
    std::string scratch;
    int freed = 0;
    bool unob = false;
};

// The screen layer: records the commands and answers the questions as set by the test.
class FakeCommands : public ScreenCommands {
public:
    bool doOk() override { return Record("ok"); }
    bool doContinue() override { return Record("continue"); }
    bool doCancel() override { return Record("cancel"); }
    bool doNext() override { return Record("next"); }
    bool doPrevious() override { return Record("previous"); }
    bool HasNextScreen() override { return nextScreen; }
    bool HasPreviousScreen() override { return previousScreen; }
    bool IsMainScreen() override { return mainScreen; }
    bool StartPopup(const char* script, const char* scope) override {
        return Record(std::string("popup:") + script);
    }
    bool OpenFileManagerPopup() override { return Record("files"); }
    const char* ContentScriptName() override { return script.empty() ? nullptr : script.c_str(); }
    bool ToolbarShowsButton(eButtons type) override {
        return (type == eButtonPrint && printShown) || (type == eButtonFiles && filesShown);
    }
    bool HasNote() override { return note; }
    BaseController* NoteInstruction() override { return shownInstruction; }
    bool NoteVisible() override { return shownInstruction != nullptr; }
    void NoteSetText(const char* text) override { noteText = text ? text : ""; }
    void NoteShowInstruction(BaseController* instruction) override {
        shownInstruction = instruction;
    }
    void NoteHideInstruction(BaseController* instruction) override {
        if (shownInstruction == instruction) shownInstruction = nullptr;
    }

    bool Record(const std::string& what) {
        calls.push_back(what);
        return true;
    }

    std::vector<std::string> calls;
    bool nextScreen = false;
    bool previousScreen = false;
    bool mainScreen = true;
    bool printShown = false;
    bool filesShown = false;
    bool note = true;
    std::string script = "SCHERM";
    std::string noteText;
    BaseController* shownInstruction = nullptr;
};

// The screen: a panel whose changes climb up to it are counted.
class TestScreen : public PanelController {
public:
    bool Act(BaseController*) override {
        ++acts;
        return true;
    }
    using PanelController::Act;
    int acts = 0;
};

// The root of a parsed script: its panel takes the script's sections; changes that climb up to
// it are counted.
class ScriptScreen : public ParserController {
public:
    ScriptScreen() {
        panel = new PanelController;
        AddSubController(panel, true);
    }
    void SetScope(const char*) override {}
    void SetButtons(unsigned int bits) override { buttons = bits; }
    unsigned int GetButtons() override { return buttons; }
    BaseController* GetPanel() override { return panel; }
    void EndScope() override {}
    bool Act(BaseController*) override {
        ++acts;
        // As a content screen does, when the test asks: the elements take their visibility anew.
        if (recalc) {
            SetDirty();
            bool hasData = false;
            CalcVisibility(&hasData, nullptr);
        }
        return true;
    }
    using ParserController::Act;

    PanelController* panel = nullptr;
    bool recalc = false;
    unsigned int buttons = 0;
    int acts = 0;
};

// The controllers of class T below root, depth first in script order.
template <class T>
void FindAll(BaseController* root, std::vector<T*>& found) {
    BaseControllerList* children = root ? root->GetSubControllers() : nullptr;
    for (int i = 0; children && i < children->Count(); ++i) {
        BaseController* child = children->GetItem(i);
        if (auto* match = dynamic_cast<T*>(child)) found.push_back(match);
        FindAll(child, found);
    }
}
template <class T>
std::vector<T*> FindAll(BaseController* root) {
    std::vector<T*> found;
    FindAll(root, found);
    return found;
}

// The shown message texts, in order.
inline std::vector<std::string> Texts(const TestPlatformFactory& factory) {
    std::vector<std::string> texts;
    for (const ShownMessage& m : factory.messages())
        texts.push_back(m.text);
    return texts;
}

// The texts of the queued messages, newest first; empties the stack.
inline std::vector<std::string> TakeQueued() {
    std::vector<std::string> texts;
    while (Message* message = MessageStack::Pop())
        texts.push_back(message->GetText());
    return texts;
}

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appl.CreateGOM());
        ASSERT_TRUE(CAppl::CreateNewGom());
        auto* root = static_cast<InvoerRoot*>(CAppl::GetGOM());
        aangever = static_cast<Invoer*>(root->aangever(0));
        CAppl::GOM::SelectAangever();
        ScreenCommands::install(&commands);
        GOMREF::SetActiveTree(tree.get());
        ControllerCompanionMakers makers;
        makers.checkController = [] { return static_cast<BaseController*>(new CheckController); };
        makers.instructionController = [] {
            return static_cast<BaseController*>(new InstructionController);
        };
        BaseController::SetCompanionMakers(makers);
        CAppl::TxBeginGom();
    }
    void TearDown() override {
        screen.reset();
        script.reset();
        BaseView::SetCurrentActiveView(nullptr);
        GOMREF::SetActiveTree(nullptr);
        tree.reset();
        ScreenCommands::install(nullptr);
        BaseController::SetCompanionMakers({});
        MessageController::ShowWarnings(eMsgWarningsAll);
        CAppl::DeleteGom();
        CAppl::AcceptValue(true, false);
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        MessageStack::Delete();
    }

    // Adds child at the end of parent (the screen when null) and returns it.
    template <class C>
    C* Add(C* child, BaseController* parent = nullptr) {
        (parent ? parent : screen.get())->AddSubController(child, true);
        return child;
    }
    // Parses a screen script into a new script root, makes the views and runs the visibility
    // pass.
    bool Parse(const std::string& text) {
        script = std::make_unique<ScriptScreen>();
        GOMREF::SetActiveTree(script->GetGomRefTree());
        if (!ScriptParser::Parse(text.c_str(), script.get(), true)) return false;
        ShowScript();
        return true;
    }
    void ShowScript() {
        script->CreateView();
        script->SetDirty();
        bool hasData = false;
        script->CalcVisibility(&hasData, nullptr);
    }
    template <class T>
    std::vector<T*> Find() {
        return FindAll<T>(script.get());
    }
    // Makes the views and runs the visibility pass.
    void Show() {
        screen->CreateView();
        bool hasData = false;
        screen->CalcVisibility(&hasData, nullptr);
    }
    // The control of an element.
    static TestPlatformControl* ControlOf(BaseController* c) {
        return c && c->View() ? static_cast<TestPlatformControl*>(c->View()->GetOwnControl())
                              : nullptr;
    }
    // Types text into an element's control as the user would.
    static void Type(BaseController* c, const char* text) {
        TestPlatformControl* control = ControlOf(c);
        control->text = text;
        control->modified = true;
    }

    TestPlatformFactory factory;
    ScreenAppl appl;
    Invoer* aangever = nullptr;
    FakeCommands commands;
    std::unique_ptr<GOMREFTree> tree = std::make_unique<GOMREFTree>();
    std::unique_ptr<TestScreen> screen = std::make_unique<TestScreen>();
    std::unique_ptr<ScriptScreen> script;
};
