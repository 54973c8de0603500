// Building controller trees from scripts: every construct, loops, includes and scopes, page
// commands, the optional parts the grammar takes greedily, syntax errors and refused names.

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/controllers/ActionControllers.h"
#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/MessageController.h"
#include "tests/engine/script/ScriptFixtures.h"

namespace scripttest {
namespace {

using ScriptParserTest = ScriptTest;

TEST_F(ScriptParserTest, ContentScriptBuildsTitleRowsFieldsAndActions) {
    ExpectDump("VOORBEELD.SCR");
    EXPECT_EQ(root->GetHelpTopic(false), 1234);
    EXPECT_EQ(root->GetColor().kind, 1);
    EXPECT_EQ(root->buttons, 0x50u);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"buttons:80", "title:Titel", "endscope"}));
}

TEST_F(ScriptParserTest, EveryConstructOfAScreen) {
    root->offset = 3;
    ExpectDump("ALLES.SCR");
    EXPECT_EQ(root->GetHelpTopic(false), 815);
    EXPECT_EQ(root->GetColor().kind, 2);
    EXPECT_EQ(root->buttons, 0x8u | 0x800u | 0x1000u | 0x2000u);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"buttons:14344", "context:Uitleg",
                                                     "title:Alles", "endscope"}));
}

TEST_F(ScriptParserTest, TaskMenuChainsTasksAndSubTasks) {
    ExpectDump("MENU.SCR", false);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"buttons:16", "endscope"}));
}

TEST_F(ScriptParserTest, PrintSectionsAndPageCommandsAtBothLevels) {
    ExpectDump("PRINT.SCR");
    EXPECT_EQ(root->calls, (std::vector<std::string>{
                               "scope:aangifte", "endscope", "scope:", "endscope", "endscope",
                               "scope:aangifte", "buttons:16", "title:", "endscope"}));
}

TEST_F(ScriptParserTest, LoopsRepeatTheirBodyWithExpandedNames) {
    // Nested loops, a loop counting down (its body is read once), a backslash before "#", a
    // "#next" without open loop, and a name outside every loop that stays as written.
    ExpectDump("LUS.SCR");
}

TEST_F(ScriptParserTest, ExpandedTextsStayWithinTheirSize) {
    // 170 names of 3 characters expand to values of 10 digits: the text keeps 511 characters.
    std::string names;
    for (int i = 0; i < 170; ++i)
        names += "#i#";
    // A text longer than 511 characters is used as written.
    const std::string longText(512, 'x');
    ASSERT_TRUE(Parse("ok { #for i = 1000000000 #to 1000000000 \"" + names + "\" \"" + longText +
                      "#i#\" #next }"));
    const std::string dump = Dump(root.get());
    const std::size_t at = dump.find("text=\"1000000000");
    ASSERT_NE(at, std::string::npos) << dump;
    const std::string text = dump.substr(at + 6, dump.find('"', at + 6) - at - 6);
    EXPECT_EQ(text.size(), 511u);
    EXPECT_EQ(text.substr(500), "10000000001");
    EXPECT_NE(dump.find(longText + "#i#"), std::string::npos);
}

TEST_F(ScriptParserTest, IncludesReadTheirScriptWithScopeBeforeTheRest) {
    const char* main = appl.GetReposStream("HOOFD.SCR", "SCR", nullptr);
    ASSERT_NE(main, nullptr);
    // The included script is fetched from the same archive, which frees the including text:
    // the parse reads its own copy.
    EXPECT_TRUE(ScriptParser::Parse(main, root.get(), true));
    EXPECT_EQ(appl.fetched, (std::vector<std::string>{"HOOFD.SCR", "DEEL.SCR", "ONBEKEND.SCR"}));
    EXPECT_EQ(root->calls, (std::vector<std::string>{
                               "scope:aangifte.partner", "buttons:16", "title:", "endscope",
                               "scope:aangifte.overgeslagen", "buttons:16", "title:", "endscope",
                               "buttons:16", "title:", "endscope"}));
    const std::string dump = Dump(root.get());
    if (std::getenv("VELMORA_WRITE_DUMPS"))
        std::ofstream(std::string(SCRIPT_TEST_DIR) + "/expected/HOOFD.SCR.txt") << dump;
    EXPECT_EQ(dump, ReadTestFile("expected/HOOFD.SCR.txt"));
}

TEST_F(ScriptParserTest, AScopeThatSkipsEndsTheIncludedScript) {
    root->skipScope = true;
    EXPECT_TRUE(Parse(ReadTestFile("scripts/HOOFD.SCR")));
    EXPECT_EQ(root->calls, (std::vector<std::string>{
                               "scope:aangifte.partner", "buttons:16", "title:", "endscope",
                               "scope:aangifte.overgeslagen", "buttons:16", "title:", "endscope"}));
}

TEST_F(ScriptParserTest, OptionalPartsAreTakenGreedily) {
    struct Case {
        const char* body;
        const char* dump;  // the panel's third row (the body's), without ids
    };
    const Case cases[] = {
        // A number after a field's reference is its length, not a new label's width.
        {"itekst <aangifte.sOmschrijving> 12 \"x\"",
         "IText data=aangever.sOmschrijving length=12|Label text=\"x\" style=2"},
        // The first number after "imulti" counts its lines; the next one is the width.
        {"imulti 3 40 <aangifte.sOmschrijving>",
         "IMulti data=aangever.sOmschrijving width=40 lines=3"},
        {"imulti <aangifte.sOmschrijving>", "IMulti data=aangever.sOmschrijving width=1 lines=1"},
        // "-" right after "lijn" is the sign; a second one is the style.
        {"lijn - 5 -", "Line sign=1 length=5 horizontal=1 style=2"},
        {"lijn -", "Line sign=1 length=0 horizontal=1 style=0"},
        {"lijn 7 \"x\"", "Line sign=0 length=7 horizontal=1 style=0|Label text=\"x\" style=2"},
        // A square text after an element is its condition, not a following group's.
        {"\"a\" [aangifte.bVlag] { \"b\" }",
         "Label text=\"a\" visible=aangever.bVlag style=2|Group|Row prev=#|Label text=\"b\" "
         "style=2"},
        // A new-row position: its minimum height and the colour of its parent's cursor; a
        // number after "+" has no effect.
        {"\"a\" (2 + 9 wit) \"b\"", "Row colour=2 prev=# min=2|Label text=\"b\" style=2"},
        // After a button the quoted text is the button's.
        {"links \"t\"", "Button text=\"t\" type=0x8002"},
        // Message text, title, then a new label.
        {"\"veld\" error \"a\" \"b\" \"c\"",
         "Label text=\"veld\" style=2|Message severity=3 text=\"a\" title=\"b\" conditions=0 "
         "focus=#|Label text=\"c\" style=2"},
    };
    for (const Case& c : cases) {
        root = std::make_unique<TestRoot>();
        GOMREF::SetActiveTree(root->GetGomRefTree());
        ASSERT_TRUE(Parse(std::string("ok {") + c.body + "}")) << c.body;
        // The fragments appear in this order in the dump (ids left out).
        std::string dump = Dump(root.get());
        for (std::size_t at = dump.find('#'); at != std::string::npos;
             at = dump.find('#', at + 1)) {
            std::size_t end = at + 1;
            while (end < dump.size() && std::isdigit(static_cast<unsigned char>(dump[end])))
                ++end;
            dump.erase(at + 1, end - at - 1);
        }
        std::size_t from = 0;
        std::string fragments = c.dump;
        for (std::size_t bar; !fragments.empty();
             fragments.erase(0, bar == std::string::npos ? bar : bar + 1)) {
            bar = fragments.find('|');
            const std::string fragment = "# " + fragments.substr(0, bar) + "\n";
            const std::size_t found = dump.find(fragment, from);
            EXPECT_NE(found, std::string::npos) << c.body << ": " << fragment << "\n" << dump;
            if (found != std::string::npos) from = found + fragment.size();
        }
    }
}

TEST_F(ScriptParserTest, SyntaxErrorsFailSilentlyAndKeepThePartialTree) {
    const char* scripts[] = {
        "ok { \"a\" itekst 20 }",    // a field needs its reference
        "ok { }",                    // an empty body
        "\"Titel\" { \"a\" }",       // a header without button
        "ok { \"a\" < \"b\" }",      // a lone "<"
        "ok { periode { \"a\" } }",  // a period holds two items
    };
    for (const char* script : scripts) {
        root = std::make_unique<TestRoot>();
        GOMREF::SetActiveTree(root->GetGomRefTree());
        EXPECT_FALSE(Parse(script)) << script;
        EXPECT_EQ(MessageStack::getMessageCount(), 0) << script;
        EXPECT_TRUE(factory.messages().empty()) << script;
    }
    // What was built before the error stays.
    root = std::make_unique<TestRoot>();
    GOMREF::SetActiveTree(root->GetGomRefTree());
    EXPECT_FALSE(Parse("ok { \"eerste\" \"tweede\" itekst 20 } ok { \"nooit\" }"));
    const std::string dump = Dump(root.get());
    EXPECT_NE(dump.find("\"tweede\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("IText width=20"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("nooit"), std::string::npos) << dump;
}

TEST_F(ScriptParserTest, NamesLongerThanTheirFieldsAreRefused) {
    const char* scripts[] = {
        "ok { taak NEGENLANG \"x\" }",      // a task's script: 8 characters
        "ok { \"a\" help TELANGNAM 1 }",    // an instruction file: 8 characters
        "ok { popup \"a\" TWAALFTEKENS }",  // a popup script: 11 characters
        "ok { links \"a\" TWAALFTEKENS }",
    };
    for (const char* script : scripts) {
        root = std::make_unique<TestRoot>();
        GOMREF::SetActiveTree(root->GetGomRefTree());
        EXPECT_FALSE(Parse(script, false)) << script;
        ASSERT_EQ(MessageStack::getMessageCount(), 1) << script;
        Message* message = MessageStack::Pop();
        EXPECT_NE(std::strstr(message->GetText(), "langer dan"), nullptr) << script;
    }
    // The longest names fit.
    EXPECT_TRUE(Parse(
        "ok { taak ACHTLANG \"x\" } ok { \"a\" help ACHTLANG 1 popup \"a\" ELFTEKENSXX }", false));
}

TEST_F(ScriptParserTest, EveryParseStartsWithoutOpenLoopsOrPendingScope) {
    // A loop left open and a popup's scope without script.
    EXPECT_TRUE(Parse("ok { #for i = 1 #to 3 \"a\" popup <aangifte.bVlag> \"p\" }"));
    root = std::make_unique<TestRoot>();
    GOMREF::SetActiveTree(root->GetGomRefTree());
    EXPECT_TRUE(Parse("#include DEEL ok { \"#i#\" }"));
    EXPECT_EQ(root->calls.front(), "scope:");
    EXPECT_NE(Dump(root.get()).find("\"#i#\""), std::string::npos);
}

TEST_F(ScriptParserTest, ScreenReaderModeMakesListsAndSpokenLabels) {
    factory.screenReader = true;
    EXPECT_TRUE(
        Parse("ok { $7$= \"Naam\" itekst $7,\"en meer\"$ <aangifte.sOmschrijving> "
              "keuzegroep $7$ <aangifte.sOmschrijving> { 'j' \"Ja\" 12 } $$= \"Leeg\" }"));
    const std::string dump = Dump(root.get());
    EXPECT_NE(dump.find("Label text=\"Naam\" style=2 marker=7"), std::string::npos) << dump;
    EXPECT_NE(dump.find("IText data=aangever.sOmschrijving acc=\"Naam en meer\""),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("Listbox data=aangever.sOmschrijving acc=\"Naam\" size=0x1"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("ListboxItem text=\"Ja\" choice=j"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Label text=\"Leeg\" style=2\n"), std::string::npos) << dump;

    // Without screen-reader mode the markers and references are skipped.
    factory.screenReader = false;
    root = std::make_unique<TestRoot>();
    GOMREF::SetActiveTree(root->GetGomRefTree());
    EXPECT_TRUE(
        Parse("ok { $7$= \"Naam\" itekst $7,\"en meer\"$ <aangifte.sOmschrijving> "
              "keuzegroep $7$ <aangifte.sOmschrijving> { 'j' \"Ja\" 12 } }"));
    const std::string plain = Dump(root.get());
    EXPECT_NE(plain.find("Label text=\"Naam\" style=2\n"), std::string::npos) << plain;
    EXPECT_NE(plain.find("RadioGroup data=aangever.sOmschrijving"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Radio text=\"Ja\" choice=j width=12"), std::string::npos) << plain;
}

TEST_F(ScriptParserTest, NullTextOrRootIsRefused) {
    EXPECT_FALSE(ScriptParser::Parse(nullptr, root.get(), true));
    EXPECT_FALSE(ScriptParser::Parse("ok { \"a\" }", nullptr, true));
    EXPECT_FALSE(root->HasSubControllers() && root->GetPanel()->HasSubControllers());
}

// A root that aborts the parse when the first screen section ends.
class AbortingRoot : public TestRoot {
public:
    void EndScope() override {
        TestRoot::EndScope();
        ScriptParser::Abort();
    }
};

TEST_F(ScriptParserTest, AbortStopsAfterTheCurrentStep) {
    root = std::make_unique<AbortingRoot>();
    GOMREF::SetActiveTree(root->GetGomRefTree());
    EXPECT_FALSE(Parse("ok { \"een\" } ok { \"twee\" }"));
    const std::string dump = Dump(root.get());
    EXPECT_NE(dump.find("\"een\""), std::string::npos);
    EXPECT_EQ(dump.find("\"twee\""), std::string::npos);
    // The next parse runs normally.
    root = std::make_unique<TestRoot>();
    GOMREF::SetActiveTree(root->GetGomRefTree());
    EXPECT_TRUE(Parse("ok { \"drie\" }"));
}

}  // namespace
}  // namespace scripttest
