// Every script of the installed screens archive parses, and every model path it names leads to a
// member, rule or component of the real return model; every task of the menu has its script and
// every explanation a screen asks for is in the explanations archive; every task done list
// (".SUR") is well formed, names tasks of the menu and binds each path to a member or rule.

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/text/Tokenizer.h"
#include "tests/support/WalkFixture.h"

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

// Why a path does not resolve from the model root (or, in a popup opened for a component, from
// that component, scope its object); empty when it does.
std::string Unresolved(const std::string& written, int scope = -1) {
    std::string path = FirstPass(written);
    if (!path.empty() && path.front() == '!') path.erase(0, 1);
    // A reference in a text may carry a format first: "~", a letter, a printf format, "~".
    if (!path.empty() && path.front() == '~') {
        const size_t end = path.find('~', 1);
        path.erase(0, end == std::string::npos ? path.size() : end + 1);
    }
    if (path == "RECALC") return "";
    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    const int found = CAppl::QueryIds(path.c_str(), &object, &member, scope, &kind);
    // A name written with "()" is looked up among the rules only.
    return found < 0 || object < 0 ? "names nothing" : "";
}

// Per popup script, the components it is opened for: the scope of every popup button
// ("popup <scope> "Text" <data> SCRIPT") in the scripts, as the first pass of a loop gives it.
std::map<std::string, std::set<std::string>> PopupScopes(
    const std::vector<std::pair<std::string, std::string>>& scripts) {
    std::map<std::string, std::set<std::string>> scopes;
    for (const auto& [name, text] : scripts) {
        const std::string plain = WithoutComments(text);
        const auto skipSpace = [&plain](size_t at) {
            while (at < plain.size() && std::isspace(static_cast<unsigned char>(plain[at])))
                ++at;
            return at;
        };
        for (size_t at = plain.find("popup"); at != std::string::npos;
             at = plain.find("popup", at + 1)) {
            size_t next = skipSpace(at + 5);
            if (next >= plain.size() || plain[next] != '<') continue;
            const size_t scopeEnd = plain.find('>', next);
            if (scopeEnd == std::string::npos) break;
            const std::string scope = plain.substr(next + 1, scopeEnd - next - 1);
            next = skipSpace(scopeEnd + 1);
            if (next >= plain.size() || plain[next] != '"') continue;
            next = plain.find('"', next + 1);
            if (next == std::string::npos) break;
            next = skipSpace(next + 1);
            if (next < plain.size() && plain[next] == '<') {
                next = plain.find('>', next);
                if (next == std::string::npos) break;
                next = skipSpace(next + 1);
            }
            size_t end = next;
            while (end < plain.size() &&
                   (std::isalnum(static_cast<unsigned char>(plain[end])) || plain[end] == '_'))
                ++end;
            if (end > next) scopes[plain.substr(next, end - next)].insert(FirstPass(scope));
        }
    }
    return scopes;
}

// The names (without the extension) of the entries of the installed screens archive that end in
// the extension, sorted.
std::vector<std::string> EntryNames(const std::string& extension) {
    std::vector<std::string> names;
    CArchiveRepos archive((InstalledResourceDir() + "zq2012.scr").c_str(), nullptr, 'R');
    for (unsigned i = 0; i < archive.EntryMax(); ++i) {
        const ReposIndex* index = archive.GetInfo(i);
        const std::string name = index ? index->name : "";
        if (name.size() > extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
            names.push_back(name.substr(0, name.size() - extension.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The task ids of the menu script: ":0:" or ":1:" (a number after "taak" is the partner's task)
// followed by the script name; none of the menu's tasks has a sub-scope.
std::set<std::string> MenuTaskIds(const std::string& menu) {
    std::set<std::string> ids;
    const std::vector<std::string> words = Words(WithoutComments(menu));
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] != "taak") continue;
        size_t at = i + 1;
        const bool partner =
            at < words.size() && std::isdigit(static_cast<unsigned char>(words[at][0]));
        if (partner) ++at;
        if (at < words.size()) ids.insert((partner ? ":1:" : ":0:") + words[at]);
    }
    return ids;
}

// One record of a done list: the task id and its model paths.
struct DoneRecord {
    std::string id;
    std::vector<std::string> paths;
};

// Reads a done list as the task menu does (a quoted id, "{", quoted paths, "}"), but reports
// what the menu would silently stop at: any other token, or a list that ends inside a record.
std::vector<DoneRecord> ReadDoneList(const std::string& text, std::string* fault) {
    std::vector<DoneRecord> records;
    Tokenizer reader;
    reader.OpenStream(text.c_str());
    for (int token = reader.GetToken(); token != TOKEN_END; token = reader.GetToken()) {
        if (token != TOKEN_STRING) {
            *fault = "a task id expected at line " + std::to_string(reader.GetLine());
            return records;
        }
        DoneRecord record{reader.GetSymbol(), {}};
        if (reader.GetToken() != TOKEN_LBRACE) {
            *fault = "\"{\" expected after \"" + record.id + "\"";
            return records;
        }
        while ((token = reader.GetToken()) == TOKEN_STRING)
            record.paths.push_back(reader.GetSymbol());
        if (token != TOKEN_RBRACE) {
            *fault = "\"}\" expected in the record of \"" + record.id + "\"";
            return records;
        }
        records.push_back(std::move(record));
    }
    return records;
}

// Why a done-list path cannot serve as a task's done reference; empty when it can. The task
// resolves it from the model root and needs a member or rule that is not transient.
std::string UnboundDonePath(const std::string& path) {
    int object = -1;
    int member = -1;
    GomRefType kind = GRT_NONE;
    CAppl::QueryIds(path.c_str(), &object, &member, -1, &kind);
    if (object < 0) return "names nothing";
    if (member < 0) return "names a component, not a member";
    if (kind == GRT_TRANSIENT) return "names a transient member";
    return "";
}

// The problems of one done list: its form, ids that are not "<scope>:0:" or ":1:" followed by
// the list's own script or that no task of the menu has, and paths that do not bind.
std::vector<std::string> DoneListProblems(const std::string& script, const std::string& text,
                                          const std::set<std::string>& menuIds) {
    std::vector<std::string> problems;
    std::string fault;
    const std::vector<DoneRecord> records = ReadDoneList(text, &fault);
    if (!fault.empty()) problems.push_back(fault);
    if (records.empty()) problems.push_back("no record");
    for (const DoneRecord& record : records) {
        std::string rest;
        if (!TaskController::SplitTaskID(record.id.c_str(), nullptr, nullptr, &rest) ||
            strcasecmp(rest.c_str(), script.c_str()) != 0)
            problems.push_back("\"" + record.id + "\" is no id of a task of " + script);
        else if (!menuIds.count(record.id))
            problems.push_back("\"" + record.id + "\": the menu has no such task");
        if (record.paths.empty()) problems.push_back("\"" + record.id + "\" lists nothing");
        for (const std::string& path : record.paths) {
            const std::string why = UnboundDonePath(path);
            if (!why.empty()) problems.push_back("\"" + path + "\" " + why);
        }
    }
    return problems;
}

using ScreenWalk = WalkFixture;

TEST_F(ScreenWalk, EveryScriptParsesAndEveryPathLeadsToTheModel) {
    const std::vector<std::string> scripts = ScriptNames();
    ASSERT_FALSE(scripts.empty());
    ASSERT_NE(std::find(scripts.begin(), scripts.end(), "MENU"), scripts.end());
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& name : scripts)
        texts.emplace_back(name, Entry(name + ".SCR", "SCR"));
    const std::map<std::string, std::set<std::string>> scopes = PopupScopes(texts);
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        // The parse itself: a syntax error ends it with false.
        EXPECT_TRUE(ParseOnly(name, text)) << name << ".SCR does not parse";
        const auto scoped = scopes.find(name);
        if (scoped == scopes.end()) {
            for (const std::string& path : PathsOf(text)) {
                const std::string why = Unresolved(path);
                EXPECT_TRUE(why.empty()) << name << ".SCR: <" << path << "> " << why;
            }
            continue;
        }
        // A popup opened for a component: its paths start there, from every button that opens it.
        for (const std::string& scope : scoped->second) {
            int object = -1;
            CAppl::QueryIds(scope.c_str(), &object, nullptr, -1, nullptr);
            ASSERT_GE(object, 0) << name << " is opened for <" << scope << ">, which names nothing";
            for (const std::string& path : PathsOf(text)) {
                const std::string why = Unresolved(path, object);
                EXPECT_TRUE(why.empty())
                    << name << ".SCR from <" << scope << ">: <" << path << "> " << why;
            }
        }
    }
}

TEST_F(ScreenWalk, EveryReferenceOfTheBuiltScreensIsBound) {
    // The same from the other side: each reference the parser made for an element resolved
    // (this also covers paths built from loop variables in every pass of the loop).
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& name : ScriptNames())
        texts.emplace_back(name, Entry(name + ".SCR", "SCR"));
    const std::map<std::string, std::set<std::string>> scopes = PopupScopes(texts);
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const auto scoped = scopes.find(name);
        const std::set<std::string> from =
            scoped == scopes.end() ? std::set<std::string>{""} : scoped->second;
        for (const std::string& scope : from)
            for (const std::string& problem : UnboundReferences(name, text, scope))
                ADD_FAILURE() << name << ".SCR" << (scope.empty() ? "" : " from <" + scope + ">")
                              << ": " << problem;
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

TEST_F(ScreenWalk, EveryDoneListIsReadableAndBindsToTheModel) {
    const std::set<std::string> menuIds = MenuTaskIds(Entry("MENU.SCR", "SCR"));
    const std::vector<std::string> scripts = ScriptNames();
    const std::vector<std::string> lists = EntryNames(".SUR");
    ASSERT_FALSE(lists.empty());
    for (const std::string& name : lists) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(scripts.begin(), scripts.end(), name), scripts.end())
            << name << ".SUR has no script";
        for (const std::string& problem :
             DoneListProblems(name, Entry(name + ".SUR", "SCR"), menuIds))
            ADD_FAILURE() << name << ".SUR: " << problem;
    }
    // A task whose script has a done list finds its own record in it (the partner's task too).
    for (const std::string& id : menuIds) {
        std::string script;
        TaskController::SplitTaskID(id.c_str(), nullptr, nullptr, &script);
        if (std::find(lists.begin(), lists.end(), script) == lists.end()) continue;
        std::string fault;
        const std::vector<DoneRecord> records = ReadDoneList(Entry(script + ".SUR", "SCR"), &fault);
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [&](const DoneRecord& r) { return r.id == id; }))
            << script << ".SUR has no record for the task " << id;
    }
}

// The checks above catch what they are meant to catch.
TEST_F(ScreenWalk, TheChecksRefuseABrokenScript) {
    EXPECT_FALSE(ParseOnly("KAPOT", "ok \"Kapot\" { }"));
    EXPECT_EQ(Unresolved("aangifte.sNaam"), "");
    EXPECT_EQ(Unresolved("!aangever.box1.loonCheck"), "");
    EXPECT_EQ(Unresolved("aangever.box1.regels(#i#).sBestaatNiet"), "names nothing");
    EXPECT_EQ(Unresolved("aangever.sNaam()"), "names nothing");
    EXPECT_EQ(Unresolved("~p%.1f%%~aangifte.sNaam"), "");
    EXPECT_EQ(Unresolved("~p~aangifte.sGeenNaam"), "names nothing");
    const auto problems = UnboundReferences(
        "KAPOT", "ok \"Kapot\" { \"Naam\" (+) itekst 20 <aangifte.sGeenNaam> 20 }");
    EXPECT_EQ(problems.size(), 1u);

    const std::set<std::string> menu = {":0:INKWERK", ":1:INKWERK"};
    EXPECT_TRUE(
        DoneListProblems("INKWERK", "\":1:INKWERK\" { \"partner.geboorte.dGeboorte\" }", menu)
            .empty());
    for (const char* broken :
         {"\":0:INKWERK\" { \"aangever.geboorte.dBestaatNiet\" }",  // unknown member
          "\":0:INKWERK\" { \"aangever.geboorte\" }",               // a component
          "\":0:INKWERK\" { \"aangever.sNaam\"",                    // unclosed
          "\":0:INKWERK\" \"aangever.sNaam\" }",                    // no brace
          "\":0:VBOX11\" { \"aangever.sNaam\" }",                   // another script's task
          "\":1:INKWERKB\" { \"aangever.sNaam\" }",
          "\"INKWERK\" { \"aangever.sNaam\" }",  // no id
          "\":0:INKWERK\" { }",                  // empty record
          ""}) {
        EXPECT_FALSE(DoneListProblems("INKWERK", broken, menu).empty()) << broken;
    }
}

}  // namespace
