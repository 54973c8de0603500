#pragma once

// A small return, a task menu of three entries over two content screens, a popup and a done
// list, an application object that serves them from memory and counts the writes of the return,
// and the main screen on the test platform factory.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/ActionControllers.h"
#include "engine/controllers/InputControllers.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/gomref/GomRef.h"
#include "engine/main/MainController.h"
#include "engine/messages/MessageStack.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "engine/views/ScreenCommands.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestPlatformFactory.h"

class Taak : public CAangifte {
public:
    GOM_MEMBERS(Taak, CAangifte);
    GOM_SAVED(bEen, Een, AD_BOOLEAN);
    GOM_SAVED(bTwee, Twee, AD_BOOLEAN);
    GOM_SAVED(bVerberg, Verberg, AD_BOOLEAN);
    GOM_SAVED(bGroep, Groep, AD_BOOLEAN);
    GOM_SAVED(bSubA, SubA, AD_BOOLEAN);
    GOM_SAVED(bSubB, SubB, AD_BOOLEAN);
    GOM_SAVED(sVoornaam, Voornaam, TextKind(20));
    GOM_SAVED(sPlaats, Plaats, TextKind(20));
    GOM_SAVED(sExtra, Extra, TextKind(20));
    GOM_TRANSIENT(bKlaar, Klaar, AD_BOOLEAN);
    GOM_RULE(ACTGoed);
    GOM_RULE(ACTFout);
    GOM_RULE(ACTVervang);
    GOM_RULE(ACTVerberg);
    GOM_END_MEMBERS();

    static inline int goed = 0;
    static inline int fout = 0;
    // When set, the save action also writes a saved member, raw and unannounced, as a take-over
    // does.
    static inline bool schrijft = false;
};

inline EVariant Taak::ACTGoed(const EVariant&, bool, bool) {
    ++goed;
    if (schrijft) Extra(EVariant("uit actie"), true, false);
    return EVariant(true);
}

inline EVariant Taak::ACTFout(const EVariant&, bool, bool) {
    ++fout;
    MessageStack::CreateMessage(eMsgError, "actie mislukt");
    return EVariant(false);
}

// Stands for an action rule that opens another screen: the acting controller changes.
inline EVariant Taak::ACTVervang(const EVariant&, bool, bool) {
    ScreenHost::get().SetACTiveMember(nullptr);
    return EVariant(true);
}

// Stands for the removal of a row: the row and its own button are hidden, the screen refreshed.
inline EVariant Taak::ACTVerberg(const EVariant&, bool, bool) {
    Verberg(EVariant(true));
    ScreenHost::get().Refresh();
    return EVariant(true);
}

class TaakRoot : public StubRoot {
public:
    void Create() override {
        aangever.Create<Taak>(this, "aangever", 1);
        partner.Create<Taak>(this, "partner", 1);
        CGOM::Create();
    }
};

// Messages are "melding <n>"; screen scripts come from the map; writes of the return are
// counted and fail on request.
class ScreensAppl : public CAppl {
public:
    ScreensAppl() {
        SetProgrammaTitel("Velmora 2012");
        SetProgrammaCode("ZQ");
        SetJaar(2012);
    }
    bool CreateGOM() override {
        Cache::Create(100);
        return new TaakRoot != nullptr;
    }
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        scratch = number == 1602 ? "niet beschikbaar: %s" : "melding " + std::to_string(number);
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
    void FreeReposBuffer(const char*) override {}
    bool WriteGom() override {
        ++writes;
        if (!failWrites) unkept = false;
        return !failWrites;
    }
    bool WriteGomOwnFile() override {
        ++ownFileWrites;
        if (!failWrites) unkept = false;
        return !failWrites;
    }
    // As the model root does: the file holds values not kept until the return is written, or
    // brought back to what was kept.
    bool WriteGomOwnFileUnkept() override {
        ++ownFileWrites;
        if (!failWrites) unkept = true;
        return !failWrites;
    }
    bool RestoreGomOwnFile() override {
        if (unkept) ++restores;
        unkept = false;
        return true;
    }
    bool AfgeleideTaakDone(const char* script, bool declarant) override {
        return afgeleid.count(std::string(declarant ? ":0:" : ":1:") + script) > 0;
    }

    std::map<std::string, std::string> archive;
    std::string scratch;
    int writes = 0;
    // Writes only into the return's own file (the unfinished screen kept at the system's end).
    int ownFileWrites = 0;
    bool failWrites = false;
    // The return's own file holds values the user has not kept (a checkpoint wrote them), and
    // how often such a file was brought back to what was kept.
    bool unkept = false;
    int restores = 0;
    // The task ids (":0:SCRIPT", ":1:SCRIPT") whose derived done mark is set.
    std::set<std::string> afgeleid;
};

inline const char* kMenu = R"(ok
{
    taak EERSTE "Eerste" <aangifte.bEen>
    taak TWEEDE "Tweede" </aangever.bTwee> [!aangifte.bVerberg]
    taak 1 TWEEDE "Partner" </partner.bTwee>
}
)";

inline const char* kEerste = R"(ok "Eerste scherm"
{
    "Naam"
    (+) itekst 20 <aangifte.sVoornaam> 20
}
ssave <aangifte.ACTGoed()>
)";

inline const char* kTweede = R"(ok "Tweede scherm"
{
    "Plaats"
    (+) itekst 20 <aangifte.sPlaats> 20 error "Plaats ontbreekt"
}
)";

// A screen of two fields whose check refuses an empty place.
inline const char* kTweeVelden = R"(ok "Twee velden"
{
    "Naam"
    (+) itekst 20 <aangifte.sVoornaam> 20
    "Plaats"
    (+) itekst 20 <aangifte.sPlaats> 20 error "Plaats ontbreekt"
}
)";

inline const char* kPopup = R"(ok annuleren "Venster"
{
    "Extra"
    (+) itekst 20 <aangifte.sExtra> 20
}
)";

class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        appl.archive["SCR/MENU.SCR"] = kMenu;
        appl.archive["SCR/EERSTE.SCR"] = kEerste;
        appl.archive["SCR/TWEEDE.SCR"] = kTweede;
        appl.archive["SCR/POPUP.SCR"] = kPopup;
        ASSERT_TRUE(appl.CreateGOM());
        ASSERT_TRUE(CAppl::CreateNewGom());
        auto* root = static_cast<TaakRoot*>(CAppl::GetGOM());
        aangever = static_cast<Taak*>(root->aangever(0));
        partner = static_cast<Taak*>(root->partner(0));
        CAppl::GOM::SelectAangever();
        Taak::goed = 0;
        Taak::fout = 0;
        Taak::schrijft = false;
        ScreenController::SetReturnUnsaved(false);
    }
    void TearDown() override {
        if (main) {
            while (ScreenController::getScreenController() != main.get())
                ScreenController::StopScreen(ScreenController::getScreenController());
            main->Cleanup();
            main.reset();
        }
        BaseView::SetCurrentActiveView(nullptr);
        GOMREF::SetActiveTree(nullptr);
        MessageStack::Delete();
        while (CAppl::TxInTransaction())
            CAppl::TxRollbackGom();
        CAppl::DeleteGom();
    }

    // The main screen with the menu open and the first task's screen in its transaction.
    void Start(const char* menu = "MENU") {
        main = std::make_unique<MainController>();
        main->CreateView();
        ASSERT_TRUE(main->OpenMenu(menu));
        main->Restart(true);
        ASSERT_TRUE(CAppl::TxInTransaction());
    }
    TaskController* Task(const char* text) {
        for (TaskController* task : MenuController::getTaskControllers())
            if (std::string(task->GetText()) == text) return task;
        return nullptr;
    }
    // The first input field of the current screen's content.
    static BaseController* Field() {
        ScreenController* screen = ScreenController::getScreenController();
        return First<ITextController>(screen ? screen->getContent() : nullptr);
    }
    template <class T>
    static T* First(BaseController* root) {
        BaseControllerList* children = root ? root->GetSubControllers() : nullptr;
        for (int i = 0; children && i < children->Count(); ++i) {
            if (auto* found = dynamic_cast<T*>(children->GetItem(i))) return found;
            if (T* below = First<T>(children->GetItem(i))) return below;
        }
        return nullptr;
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : factory.messages())
            texts.push_back(m.text);
        return texts;
    }
    static std::string Text(const EVariant& v) { return v.Get(); }

    TestPlatformFactory factory;
    ScreensAppl appl;
    Taak* aangever = nullptr;
    Taak* partner = nullptr;
    std::unique_ptr<MainController> main;
};
