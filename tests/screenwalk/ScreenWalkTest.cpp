// Every script of the installed screens archive parses, and every model path it names leads to a
// member, rule or component of the real return model; every task of the menu has its script and
// every explanation a screen asks for is in the explanations archive.

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "WalkFixture.h"

namespace {

// The script text without its comments ("/* ... */" and "// ..." outside quoted texts).
std::string WithoutComments(const std::string& text) {
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            out += c;
            if (c == '"' && text[i - 1] != '\\') quoted = false;
        } else if (c == '"') {
            quoted = true;
            out += c;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text.compare(i, 2, "//") == 0) {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
            out += '\n';
        } else {
            out += c;
        }
    }
    return out;
}

// Loop variables as the first pass of their loop gives them ("#i#" 0, "#1i#" 1 when the loop
// starts at 0); good enough to resolve the paths, which only the index changes.
std::string FirstPass(const std::string& path) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        const size_t end = path[i] == '#' ? path.find('#', i + 1) : std::string::npos;
        if (end == std::string::npos) {
            out += path[i];
            continue;
        }
        out += path[i + 1] == '1' ? "1" : "0";
        i = end;
    }
    return out;
}

// The texts between open and close, each on one line and without quotes inside.
std::vector<std::string> Between(const std::string& text, char open, char close) {
    std::vector<std::string> found;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        const size_t end = text.find_first_of(std::string(1, close) + open + "\"\n", at + 1);
        if (end != std::string::npos && text[end] == close)
            found.push_back(text.substr(at + 1, end - at - 1));
    }
    return found;
}

// The words of a text (letters, digits, "_").
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The model paths a script names: every angle text (field, reference, action, "@@<...>" in a
// text) and every non-empty square text (visibility, enabling, message condition).
std::vector<std::string> PathsOf(const std::string& script) {
    const std::string text = WithoutComments(script);
    std::vector<std::string> paths = Between(text, '<', '>');
    for (const std::string& square : Between(text, '[', ']'))
        if (!square.empty()) paths.push_back(square);
    return paths;
}

// Why a path does not resolve from the model root; empty when it does.
std::string Unresolved(const std::string& written) {
    std::string path = FirstPass(written);
    if (!path.empty() && path.front() == '!') path.erase(0, 1);
    if (path == "RECALC") return "";
    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    const int found = CAppl::QueryIds(path.c_str(), &object, &member, -1, &kind);
    // A name written with "()" is looked up among the rules only.
    return found < 0 || object < 0 ? "names nothing" : "";
}

using ScreenWalk = WalkFixture;

TEST_F(ScreenWalk, EveryScriptParsesAndEveryPathLeadsToTheModel) {
    const std::vector<std::string> scripts = ScriptNames();
    ASSERT_FALSE(scripts.empty());
    ASSERT_NE(std::find(scripts.begin(), scripts.end(), "MENU"), scripts.end());
    for (const std::string& name : scripts) {
        SCOPED_TRACE(name);
        const std::string text = Entry(name + ".SCR", "SCR");
        // The parse itself: a syntax error ends it with false.
        EXPECT_TRUE(ParseOnly(name, text)) << name << ".SCR does not parse";
        for (const std::string& path : PathsOf(text)) {
            const std::string why = Unresolved(path);
            EXPECT_TRUE(why.empty()) << name << ".SCR: <" << path << "> " << why;
        }
    }
}

TEST_F(ScreenWalk, EveryReferenceOfTheBuiltScreensIsBound) {
    // The same from the other side: each reference the parser made for an element resolved
    // (this also covers paths built from loop variables in every pass of the loop).
    for (const std::string& name : ScriptNames()) {
        SCOPED_TRACE(name);
        for (const std::string& problem : UnboundReferences(name, Entry(name + ".SCR", "SCR")))
            ADD_FAILURE() << name << ".SCR: " << problem;
    }
}

TEST_F(ScreenWalk, TasksHaveTheirScriptsAndScreensTheirExplanations) {
    const std::set<std::string> scripts = [&] {
        const std::vector<std::string> names = ScriptNames();
        return std::set<std::string>(names.begin(), names.end());
    }();
    // "taak", an optional number (a partner's task), an optional condition, the script name.
    const std::string menu = WithoutComments(Entry("MENU.SCR", "SCR"));
    const std::vector<std::string> words = Words(menu);
    int tasks = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != "taak") continue;
        size_t at = i + 1;
        if (at < words.size() && std::isdigit(static_cast<unsigned char>(words[at][0]))) ++at;
        if (at >= words.size()) break;
        const std::string& script = words[at];
        ++tasks;
        EXPECT_LE(script.size(), 8u) << script;
        EXPECT_TRUE(scripts.count(script)) << "task " << script << " has no script";
    }
    EXPECT_GT(tasks, 0);
    // "help N" without a file name asks for the explanation "<script>.iNN".
    for (const std::string& name : scripts) {
        const std::vector<std::string> all = Words(WithoutComments(Entry(name + ".SCR", "SCR")));
        for (size_t i = 0; i + 1 < all.size(); ++i) {
            if (all[i] != "help" || !std::isdigit(static_cast<unsigned char>(all[i + 1][0])))
                continue;
            char entry[32];
            std::snprintf(entry, sizeof entry, "%s.I%02d", name.c_str(), std::stoi(all[i + 1]));
            EXPECT_FALSE(Entry(entry, "TOP").empty()) << name << ".SCR asks for " << entry;
        }
    }
}

// The checks above catch what they are meant to catch.
TEST_F(ScreenWalk, TheChecksRefuseABrokenScript) {
    EXPECT_FALSE(ParseOnly("KAPOT", "ok \"Kapot\" { }"));
    EXPECT_EQ(Unresolved("aangifte.sNaam"), "");
    EXPECT_EQ(Unresolved("!aangever.box1.loonCheck"), "");
    EXPECT_EQ(Unresolved("aangever.box1.regels(#i#).sBestaatNiet"), "names nothing");
    EXPECT_EQ(Unresolved("aangever.sNaam()"), "names nothing");
    const auto problems = UnboundReferences(
        "KAPOT", "ok \"Kapot\" { \"Naam\" (+) itekst 20 <aangifte.sGeenNaam> 20 }");
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
