#pragma once

// The income-tax application over the installed resource files and the real return model, on
// the test platform factory: the screens archive's scripts, parsed one by one, and the main
// screen with the installed task menu for the walkthroughs.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Appl.h"
#include "BaseController.h"
#include "BaseView.h"
#include "Cache.h"
#include "GOM.h"
#include "GomRef.h"
#include "GroupControllers.h"
#include "MainController.h"
#include "MessageStack.h"
#include "ParserController.h"
#include "Repository.h"
#include "ScreenController.h"
#include "ScriptParser.h"
#include "TaskControllers.h"
#include "TestFiles.h"
#include "TestPlatformFactory.h"
#include "TextReplacer.h"
#include "ZQCAppl.h"
#include "ZQCGOM.h"

// The root of one parsed content script, without a screen around it.
class WalkRoot : public ParserController {
public:
    WalkRoot() {
        panel = new PanelController;
        AddSubController(panel, true);
    }
    void SetScope(const char*) override {}
    void SetButtons(unsigned int) override {}
    BaseController* GetPanel() override { return panel; }
    void EndScope() override {}

    PanelController* panel = nullptr;
};

class WalkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        home = std::make_unique<ScopedHome>(homeDir.path());
        StartAppl();
    }
    // The application object as the program makes it (CAppl::Create), with a new return.
    void StartAppl() {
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
        if (appl) StopAppl();
        home.reset();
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
    static std::unique_ptr<ParserController> Parse(const std::string& name, const std::string& text,
                                                   bool* ok) {
        std::unique_ptr<ParserController> root;
        const bool menu = name == "MENU";
        if (menu) {
            root = std::make_unique<MenuController>();
        } else {
            root = std::make_unique<WalkRoot>();
        }
        GOMREF::SetActiveTree(root->GetGomRefTree());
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
                                                      const std::string& text) {
        bool ok = false;
        std::unique_ptr<ParserController> root = Parse(name, text, &ok);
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
    std::unique_ptr<ScopedHome> home;
    std::unique_ptr<ZQCAppl> appl;
};
