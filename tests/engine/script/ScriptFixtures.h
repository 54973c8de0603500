#pragma once

// A small return model, an application object that serves fixture scripts as the screens
// archive does (one current entry, freed when the next one is fetched), a root controller that
// records what the parser asks of it, and a dump of a built controller tree.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/BaseController.h"
#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"
#include "engine/gomref/GomRef.h"
#include "engine/messages/MessageStack.h"
#include "engine/script/ScriptParser.h"
#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "tests/support/ScriptModel.h"
#include "tests/support/TestPlatformFactory.h"

namespace scripttest {

using Persoon = scriptmodel::Persoon;
using Root = scriptmodel::Root;

// Serves the files of tests/engine/script/scripts as the entries of the screens archive. Like the
// archive it keeps one current entry and frees it when the next one is fetched or released.
class ScriptAppl : public scriptmodel::Appl {
public:
    char* GetReposStream(const char* name, const char* type, long* size) override;
    void FreeReposBuffer(const char* type) override { mEntry.reset(); }

    std::vector<std::string> fetched;

private:
    std::unique_ptr<char[]> mEntry;
};

// A root that records the parser's questions. Its panel is its only child.
class TestRoot : public ParserController {
public:
    TestRoot() {
        mPanel = new PanelController;
        AddSubController(mPanel, true);
    }
    int GetOffset() override { return offset; }
    void SetScope(const char* text) override { calls.push_back(std::string("scope:") + text); }
    void SetButtons(unsigned int bits) override {
        buttons = bits;
        calls.push_back("buttons:" + std::to_string(bits));
    }
    void SetContextProperties(bool flag, const char* text) override {
        calls.push_back(std::string("context:") + text);
    }
    BaseController* GetPanel() override { return mPanel; }
    void EndScope() override { calls.push_back("endscope"); }
    bool SkipScope() override { return skipScope; }
    void SetTitle(const char* text) override { calls.push_back(std::string("title:") + text); }

    int offset = 0;
    bool skipScope = false;
    unsigned int buttons = 0;
    std::vector<std::string> calls;

private:
    PanelController* mPanel;
};

// One line per controller, indented by depth: its class and the attributes the script set.
// The check and action lists follow their controller as "checks" and "actions".
std::string Dump(BaseController* root);

// The text of tests/engine/script/<path>.
std::string ReadTestFile(const std::string& path);

// A platform factory whose screen-reader switch the test sets.
class ReaderFactory : public TestPlatformFactory {
public:
    bool UseScreenReader() override { return screenReader; }
    bool screenReader = false;
};

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appl.CreateGOM());
        ASSERT_TRUE(CAppl::CreateNewGom());
        CAppl::GOM::SelectAangever();
        GOMREF::SetActiveTree(root->GetGomRefTree());
    }
    void TearDown() override {
        root.reset();
        GOMREF::SetActiveTree(nullptr);
        BaseController::SetCompanionMakers({});
        CAppl::DeleteGom();
        MessageStack::Delete();
    }
    // Parses a text into the root (row mode unless said otherwise).
    bool Parse(const std::string& text, bool rowMode = true) {
        return ScriptParser::Parse(text.c_str(), root.get(), rowMode);
    }
    // Parses the fixture script and compares the tree with its expected dump.
    void ExpectDump(const std::string& script, bool rowMode = true);

    ReaderFactory factory;
    ScriptAppl appl;
    std::unique_ptr<TestRoot> root = std::make_unique<TestRoot>();
};

}  // namespace scripttest
