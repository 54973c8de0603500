#pragma once

// A small return model, an application object, views on the test platform factory, logging
// controllers and a fake screen layer for the controller tree and model reference tests.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/BaseController.h"
#include "engine/gomref/GomRef.h"
#include "engine/messages/MessageStack.h"
#include "engine/views/BaseView.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestPlatformFactory.h"

// What happened, in order: model events, updates of controllers, recalculations, actions.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}
inline void Note(const std::string& entry) {
    Log().push_back(entry);
}

// A section that applies while its person's flag is set.
class Sectie : public Component {
public:
    GOM_MEMBERS(Sectie, Component);
    GOM_SAVED(wWaarde, Waarde, AD_WAARDE);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override;
};

class Persoon : public CAangifte {
public:
    GOM_MEMBERS(Persoon, CAangifte);
    GOM_SAVED(wBedrag, Bedrag, AD_WAARDE);
    GOM_SAVED(sOmschrijving, Omschrijving, TextKind(20));
    GOM_SAVED(bVlag, Vlag, AD_BOOLEAN);
    GOM_TRANSIENT(bTijdelijk, Tijdelijk, AD_BOOLEAN);
    GOM_RULE(Dubbel);
    GOM_END_MEMBERS();

    ComponentArrayOf<Sectie> sectie;

    void Create() override {
        sectie.Create(this, "sectie", 1);
        CAangifte::Create();
    }
    void evtBeforeSetValue(MemberFn member) override {
        if (Bedrag_CMP(member)) Note("before:" + Bedrag().Get());
    }
    void evtAfterSetValue(MemberFn member) override {
        if (Bedrag_CMP(member)) Note("after:" + Bedrag().Get());
    }
};

inline bool Sectie::Valid() {
    return Bool(static_cast<Persoon*>(Base())->Vlag());
}

// Twice the amount.
inline EVariant Persoon::Dubbel(const EVariant&, bool, bool) {
    const EVariant amount = Bedrag();
    return amount.IsNil() ? EVariant(WS_BEDRAG) : amount + amount;
}

class Root : public StubRoot {
public:
    Root() { fiscalePartner = true; }
    void Create() override {
        aangever.Create<Persoon>(this, "aangever", 1);
        partner.Create<Persoon>(this, "partner", 1);
        CGOM::Create();
    }
};

class ControllerAppl : public CAppl {
public:
    ControllerAppl() {
        SetProgrammaCode("ZQ");
        SetProgrammaType(('Z' << 8) | 'Q');
        SetJaar(2012);
    }
    bool CreateGOM() override {
        Cache::Create(100);
        return new Root != nullptr;
    }
    // The texts a test gives, else the application object's own.
    const char* GetMelding(int number, bool* found) override {
        const auto it = texts.find(number);
        if (it == texts.end()) return CAppl::GetMelding(number, found);
        if (found) *found = true;
        return it->second.c_str();
    }
    std::map<int, std::string> texts;
};

// A view with a control of the test factory; containers refuse the focus as they do on screen.
class TestView : public BaseView {
public:
    TestView(BaseController* controller, bool focusable)
        : BaseView(controller), focusable_(focusable) {}
    void Create() override {
        if (Control()) return;
        BaseView::Create();
        auto* control =
            static_cast<TestPlatformControl*>(AbstractPlatformFactory::thePlatFact->CreateLabel(
                this, 10, eTextAlignLeft, eTextStylePlain));
        if (control) control->acceptFocus = focusable_;
        SetControl(control);
    }
    TestPlatformControl* control() const { return static_cast<TestPlatformControl*>(Control()); }

private:
    bool focusable_;
};

// An element that logs its updates; its validation may be replaced.
class Element : public BaseController {
public:
    explicit Element(std::string name, bool withView = true) : name(std::move(name)) {
        if (withView) SetView(std::make_unique<TestView>(this, true));
    }
    void Update() override {
        Note("update:" + name);
        BaseController::Update();
    }
    bool Validate(const char* text) override {
        return validate ? validate(text) : BaseController::Validate(text);
    }
    TestPlatformControl* control() const { return static_cast<TestView*>(View())->control(); }

    std::string name;
    std::function<bool(const char*)> validate;
};

// A container with a view that refuses the focus.
class Group : public BaseGroupController {
public:
    explicit Group(std::string name, bool withView = true) : name(std::move(name)) {
        if (withView) SetView(std::make_unique<TestView>(this, false));
    }
    std::string name;
};

// The root of a screen: logs when a change climbs up to it.
class Screen : public BaseController {
public:
    Screen() { SetView(std::make_unique<TestView>(this, false)); }
    bool Act(BaseController*) override {
        Note("act");
        return true;
    }
};

// An action list that logs its runs; it may fail or make another controller the ACTive member.
class FakeActions : public BaseController {
public:
    bool DoActions(eActionType type) override {
        const auto* element = static_cast<Element*>(GetParent());
        Note("action" + std::to_string(type) + ":" + element->name);
        if (replaceWith) ScreenHost::get().SetACTiveMember(replaceWith);
        return result;
    }
    bool result = true;
    BaseController* replaceWith = nullptr;
};

// A check list that queues a message of a severity and reports it.
class FakeChecks : public BaseController {
public:
    bool CalcVisibility(bool*, BaseController**) override {
        const auto* element = static_cast<Element*>(GetParent());
        Note("checks:" + element->name);
        if (severity == eMsgSeverityNone) return false;
        MessageStack::CreateMessage(severity, element->name.c_str());
        return true;
    }
    eMsgSeverity severity = eMsgSeverityNone;
};

// The screen layer: the content's reference tree, recalculation and the active task.
class FakeScreens : public ScreenHost {
public:
    void Recalc(bool menu, bool content) override {
        Note("recalc");
        if (content && tree) tree->Recalc();
    }
    GOMREFTree* ContentTree() override { return tree; }
    void UncheckActiveTask(BaseController*) override { Note("uncheck"); }

    GOMREFTree* tree = nullptr;
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        ASSERT_TRUE(appl.CreateGOM());
        ASSERT_TRUE(CAppl::CreateNewGom());
        model = static_cast<Root*>(CAppl::GetGOM());
        aangever = static_cast<Persoon*>(model->aangever(0));
        CAppl::GOM::SelectAangever();
        ControllerCompanionMakers makers;
        makers.checkController = [] { return static_cast<BaseController*>(new FakeChecks); };
        makers.actionListController = [] { return static_cast<BaseController*>(new FakeActions); };
        BaseController::SetCompanionMakers(makers);
        screens.tree = tree.get();
        ScreenHost::install(&screens);
        GOMREF::SetActiveTree(tree.get());
    }
    void TearDown() override {
        screen.reset();
        GOMREF::SetActiveTree(nullptr);
        tree.reset();
        ScreenHost::install(nullptr);
        BaseController::SetCompanionMakers({});
        CAppl::DeleteGom();
        CAppl::AcceptValue(true, false);
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        MessageStack::Delete();
    }

    // An element of the screen, added at the end of parent (the screen when null).
    Element* Add(const std::string& name, BaseController* parent = nullptr, bool withView = true) {
        auto* element = new Element(name, withView);
        (parent ? parent : screen.get())->AddSubController(element, true);
        return element;
    }
    Group* AddGroup(const std::string& name, BaseController* parent = nullptr) {
        auto* group = new Group(name);
        (parent ? parent : screen.get())->AddSubController(group, true);
        return group;
    }
    // Makes the views and runs the visibility pass.
    void Show() {
        screen->CreateView();
        bool hasData = false;
        screen->CalcVisibility(&hasData, nullptr);
    }

    TestPlatformFactory factory;
    ControllerAppl appl;
    Root* model = nullptr;
    Persoon* aangever = nullptr;
    FakeScreens screens;
    std::unique_ptr<GOMREFTree> tree = std::make_unique<GOMREFTree>();
    std::unique_ptr<Screen> screen = std::make_unique<Screen>();
};
