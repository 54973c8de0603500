// Every script of the installed screens archive parses, and every model path it names leads to a
// member, rule or component of the real return model; every task of the menu has its script and
// every explanation a screen asks for is in the explanations archive; every screen and window has
// an explanation or a page of the help book of its own, and every help topic a script names is a
// page of the book; every task done list
// (".SUR") is well formed, names tasks of the menu and binds each path to a member or rule.

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Why a path does not resolve from the model root, nor from any of scopes (the components a
// popup is opened for); empty when it does.
std::string Unresolved(const std::string& written, const std::vector<std::string>& scopes = {}) {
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
    const int found = CAppl::QueryIds(path.c_str(), &object, &member, -1, &kind);
    // A name written with "()" is looked up among the rules only.
    if (found >= 0 && object >= 0) return "";
    for (const std::string& scope : scopes) {
        int start = -1;
        CAppl::QueryIds(FirstPass(scope).c_str(), &start, nullptr, -1, nullptr);
        if (start < 0) continue;
        object = -1;
        if (CAppl::QueryIds(path.c_str(), &object, &member, start, &kind) >= 0 && object >= 0)
            return "";
    }
    return "names nothing";
}

// The popups a script opens: "popup <scope> "text" <data> NAME" gives NAME and the scope as
// written (as its first pass of a loop has it).
std::vector<std::pair<std::string, std::string>> PopupsOf(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> popups;
    const std::string plain = WithoutComments(text);
    size_t at = 0;
    // Skips blanks, then the text between open and close (false when it is not there).
    auto between = [&](char open, char close, std::string* found) {
        while (at < plain.size() && std::isspace(static_cast<unsigned char>(plain[at])))
            ++at;
        if (at >= plain.size() || plain[at] != open) return false;
        const size_t end = plain.find(close, at + 1);
        if (end == std::string::npos) return false;
        if (found) *found = plain.substr(at + 1, end - at - 1);
        at = end + 1;
        return true;
    };
    while ((at = plain.find("popup", at)) != std::string::npos) {
        at += 5;
        std::string scope;
        if (!between('<', '>', &scope) || !between('"', '"', nullptr)) continue;
        between('<', '>', nullptr);
        while (at < plain.size() && std::isspace(static_cast<unsigned char>(plain[at])))
            ++at;
        std::string name;
        while (at < plain.size() &&
               (std::isalnum(static_cast<unsigned char>(plain[at])) || plain[at] == '_'))
            name += plain[at++];
        if (!name.empty()) popups.emplace_back(name, FirstPass(scope));
    }
    return popups;
}

void AddScope(std::vector<std::string>& list, const std::string& scope) {
    if (std::find(list.begin(), list.end(), scope) == list.end()) list.push_back(scope);
}

// The scopes each popup script is opened with, from scripts opened without a scope.
std::map<std::string, std::vector<std::string>> PopupScopes(const std::vector<std::string>& texts) {
    std::map<std::string, std::vector<std::string>> scopes;
    for (const std::string& text : texts)
        for (const auto& [name, scope] : PopupsOf(text))
            AddScope(scopes[name], scope);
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

// A task of the menu script: "taak", an optional number (the partner's task), an optional
// condition, the script name and an optional sub-scope ("<path>"), the component its screen is
// opened on.
struct MenuTask {
    bool partner = false;
    std::string script;
    std::string scope;
};

std::vector<MenuTask> MenuTasks(const std::string& menu) {
    const std::string text = WithoutComments(menu);
    auto word = [&](size_t at) {
        return at < text.size() &&
               (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_');
    };
    std::vector<MenuTask> tasks;
    for (size_t at = text.find("taak"); at != std::string::npos; at = text.find("taak", at + 1)) {
        if ((at > 0 && word(at - 1)) || word(at + 4)) continue;
        size_t i = at + 4;
        auto blanks = [&] {
            while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
                ++i;
        };
        // The text between open and close at i (empty when it does not start there).
        auto between = [&](char open, char close) {
            blanks();
            if (i >= text.size() || text[i] != open) return std::string();
            const size_t end = text.find(close, i + 1);
            if (end == std::string::npos) return std::string();
            const std::string inside = text.substr(i + 1, end - i - 1);
            i = end + 1;
            return inside;
        };
        MenuTask task;
        blanks();
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            task.partner = true;
            ++i;
        }
        between('[', ']');
        blanks();
        while (word(i))
            task.script += text[i++];
        task.scope = between('<', '>');
        if (!task.script.empty()) tasks.push_back(task);
    }
    return tasks;
}

// The task ids of the menu script: the sub-scope, ":0:" or ":1:" (a number after "taak" is the
// partner's task), the script name.
std::set<std::string> MenuTaskIds(const std::string& menu) {
    std::set<std::string> ids;
    for (const MenuTask& t : MenuTasks(menu))
        ids.insert(t.scope + (t.partner ? ":1:" : ":0:") + t.script);
    return ids;
}

// The scopes a content script is opened with: the sub-scopes of its tasks.
std::map<std::string, std::vector<std::string>> TaskScopes(const std::string& menu) {
    std::map<std::string, std::vector<std::string>> scopes;
    for (const MenuTask& t : MenuTasks(menu)) {
        std::vector<std::string>& list = scopes[t.script];
        if (!t.scope.empty() && std::find(list.begin(), list.end(), t.scope) == list.end())
            list.push_back(t.scope);
    }
    return scopes;
}

// The scopes each script is opened with: a content script with the sub-scopes of its tasks, a
// popup with the scope its button names, which in a script opened with a scope starts there (the
// opening script's scope, ".", the popup's); a popup opened from a popup follows in a later round.
std::map<std::string, std::vector<std::string>> ScreenScopes(const std::vector<std::string>& names,
                                                             const std::vector<std::string>& texts,
                                                             const std::string& menu) {
    std::map<std::string, std::vector<std::string>> scopes = TaskScopes(menu);
    for (int round = 0; round < 3; ++round) {
        for (size_t k = 0; k < names.size() && k < texts.size(); ++k) {
            const std::vector<std::string> from = scopes[names[k]];
            for (const auto& [name, scope] : PopupsOf(texts[k])) {
                const bool absolute = !scope.empty() && scope.front() == '/';
                if (from.empty() || absolute) AddScope(scopes[name], scope);
                for (const std::string& start : from)
                    if (!absolute) AddScope(scopes[name], start + "." + scope);
            }
        }
    }
    return scopes;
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
    std::vector<std::string> texts;
    for (const std::string& name : scripts)
        texts.push_back(Entry(name + ".SCR", "SCR"));
    auto scopes = ScreenScopes(scripts, texts, Entry("MENU.SCR", "SCR"));
    for (const std::string& name : scripts) {
        SCOPED_TRACE(name);
        const std::string text = Entry(name + ".SCR", "SCR");
        // The parse itself: a syntax error ends it with false.
        EXPECT_TRUE(ParseOnly(name, text)) << name << ".SCR does not parse";
        for (const std::string& path : PathsOf(text)) {
            const std::string why = Unresolved(path, scopes[name]);
            EXPECT_TRUE(why.empty()) << name << ".SCR: <" << path << "> " << why;
        }
    }
}

TEST_F(ScreenWalk, EveryReferenceOfTheBuiltScreensIsBound) {
    // The same from the other side: each reference the parser made for an element resolved
    // (this also covers paths built from loop variables in every pass of the loop).
    // A popup opened for a component is built with that component as its scope: a reference is
    // unbound only when it is so under every scope the popup is opened with (one script may serve
    // components of two classes, one of them with questions the other lacks).
    const std::vector<std::string> names = ScriptNames();
    std::vector<std::string> texts;
    for (const std::string& name : names)
        texts.push_back(Entry(name + ".SCR", "SCR"));
    auto scopes = ScreenScopes(names, texts, Entry("MENU.SCR", "SCR"));
    for (const std::string& name : ScriptNames()) {
        SCOPED_TRACE(name);
        const std::string text = Entry(name + ".SCR", "SCR");
        std::vector<std::string> problems;
        bool first = true;
        for (const std::string& scope :
             scopes[name].empty() ? std::vector<std::string>{""} : scopes[name]) {
            std::vector<std::string> now = UnboundReferences(name, text, scope);
            if (!first) {
                std::vector<std::string> both;
                for (const std::string& p : now)
                    if (std::find(problems.begin(), problems.end(), p) != problems.end())
                        both.push_back(p);
                now = both;
            }
            problems = now;
            first = false;
        }
        for (const std::string& problem : problems)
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

// The topics of the help book: the ids its contents give their pages ("ID" after "Local"), with
// the page each opens; a page that is not in the book is named with "missing: " before it.
std::map<int, std::string> HelpBookTopics() {
    const std::filesystem::path book = VELMORA_HELP_BOOK;
    std::ifstream in(book / "zq2012.hhc", std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::map<int, std::string> topics;
    std::string page;
    const std::string local = "name=\"Local\" value=\"";
    const std::string id = "name=\"ID\" value=\"";
    for (size_t at = 0; at < contents.size(); ++at) {
        if (contents.compare(at, local.size(), local) == 0) {
            const size_t start = at + local.size();
            page = contents.substr(start, contents.find('"', start) - start);
        } else if (contents.compare(at, id.size(), id) == 0) {
            const std::string file = page.substr(0, page.find('#'));
            topics[std::atoi(contents.c_str() + at + id.size())] =
                std::filesystem::exists(book / file) ? page : "missing: " + page;
        }
    }
    return topics;
}

// A help topic of a script: "t" and four digits.
bool IsHelpNumber(const std::string& word) {
    return word.size() == 5 && word[0] == 't' &&
           std::all_of(word.begin() + 1, word.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

TEST_F(ScreenWalk, EveryScreenAndWindowHasItsOwnExplanationOrPage) {
    const std::map<int, std::string> topics = HelpBookTopics();
    ASSERT_FALSE(topics.empty()) << "no topics in the help book";
    for (const auto& [topic, page] : topics)
        EXPECT_EQ(page.rfind("missing: ", 0), std::string::npos) << topic << " opens " << page;
    std::set<std::string> asked;
    for (const std::string& name : ScriptNames()) {
        // The menu is no screen: its tasks open the screens.
        if (name == "MENU") continue;
        SCOPED_TRACE(name);
        const std::vector<std::string> words = Words(WithoutComments(Entry(name + ".SCR", "SCR")));
        // F1 on a screen opens the explanation of the part the focus is in ("help N" on its
        // headings, the entries "<script>.INN"), or, in a window without explanations, the page
        // of the help book that the help number of its header names.
        bool ownExplanation = false;
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            if (words[i] != "help" || !std::isdigit(static_cast<unsigned char>(words[i + 1][0])))
                continue;
            char entry[32];
            std::snprintf(entry, sizeof entry, "%s.I%02d", name.c_str(), std::stoi(words[i + 1]));
            asked.insert(entry);
            if (!Entry(entry, "TOP").empty()) ownExplanation = true;
        }
        const bool ownPage = !words.empty() && IsHelpNumber(words.front()) &&
                             topics.count(std::stoi(words.front().substr(1)));
        EXPECT_TRUE(ownExplanation || ownPage)
            << name << ".SCR has neither an explanation nor a page of the help book: F1 there "
            << "opens the book's front page";
        // Every help topic a script names (its header's, a message's) is a page of the book.
        for (const std::string& word : words) {
            if (!IsHelpNumber(word)) continue;
            EXPECT_TRUE(topics.count(std::stoi(word.substr(1))))
                << name << ".SCR names help topic " << word << ", which the book lacks";
        }
    }
    // Every explanation is asked for by its screen: one that none asks for is never shown.
    CArchiveRepos archive((InstalledResourceDir() + "zq2012.top").c_str(), nullptr, 'R');
    for (unsigned i = 0; i < archive.EntryMax(); ++i) {
        const ReposIndex* index = archive.GetInfo(i);
        const std::string entry = index ? index->name : "";
        const size_t dot = entry.rfind(".I");
        if (dot == std::string::npos || dot + 4 != entry.size()) continue;
        EXPECT_TRUE(asked.count(entry)) << "no screen asks for the explanation " << entry;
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
    // A popup's relative paths resolve under the scope it is opened with, and only there.
    const std::vector<std::string> rij = {"aangever.box3.schuld.specificatie.regels(#i#)"};
    EXPECT_EQ(Unresolved("sOmschrijving", rij), "");
    EXPECT_EQ(Unresolved("sOmschrijving"), "names nothing");
    EXPECT_EQ(Unresolved("sGeenNaam", rij), "names nothing");
    const auto popups =
        PopupScopes({"ok { (+) popup <aangifte.box3.bank.rekInNederland.regels(#i#)> \"Open\" "
                     "<aangifte.box3.bank.bDone> MIJNPOP }"});
    ASSERT_EQ(popups.count("MIJNPOP"), 1u);
    EXPECT_EQ(popups.at("MIJNPOP").front(), "aangifte.box3.bank.rekInNederland.regels(0)");
    EXPECT_TRUE(UnboundReferences("MIJNPOP", "ok \"P\" { (+) itekst 20 <sOmschrijving> 20 }",
                                  "aangever.box3.schuld.specificatie.regels(0)")
                    .empty());

    // A task's sub-scope names its id and the scope of its script, and of the popups that script
    // opens with a relative scope.
    const std::string menuText =
        "ok { taak 1 MIJNTAAK <aangever.aftrek.scholing.scholingPartner> \"Taak\" </x.bDone> }";
    EXPECT_EQ(MenuTaskIds(menuText),
              std::set<std::string>{"aangever.aftrek.scholing.scholingPartner:1:MIJNTAAK"});
    const auto opened = ScreenScopes(
        {"MIJNTAAK"}, {"ok { (+) popup <kostenGeenVergoedingRek> \"Open\" <bDone> MIJNPOP }"},
        menuText);
    ASSERT_EQ(opened.count("MIJNPOP"), 1u);
    EXPECT_EQ(opened.at("MIJNPOP"),
              std::vector<std::string>{
                  "aangever.aftrek.scholing.scholingPartner.kostenGeenVergoedingRek"});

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
