// The help pages name only buttons that the program shows, and the page on the keys names every
// key the program answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "runtime/text/Messages.h"
#include "tests/runtime/resources/ResourceFixtures.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keywords of a screen script's header: the words before its title or its opening brace,
// outside comments.
std::set<std::string> HeaderKeywords(std::string script) {
    for (size_t open = script.find("/*"); open != std::string::npos; open = script.find("/*")) {
        const size_t close = script.find("*/", open);
        script.erase(open, close == std::string::npos ? std::string::npos : close + 2 - open);
    }
    std::istringstream words(script.substr(0, script.find_first_of("\"{")));
    std::set<std::string> keywords;
    for (std::string word; words >> word;)
        keywords.insert(word);
    return keywords;
}

// The captions of the buttons the program shows: the toolbar's (quit, settings, help, print,
// files; the calculator has no control on this platform), previous and next screen, and the
// commit buttons that the screen scripts' headers ask for (OK where no other main button is).
std::set<std::string> ShownButtons(Meldingen& meldingen) {
    std::set<int> numbers = {2534, 2530, 2531, 2529, 2532, 2522, 2521};
    const std::map<std::string, int> commit = {{"annuleren", 2523},
                                               {"verder", 2524},
                                               {"afsluiten", 2526},
                                               {"ondertekenen", 2527},
                                               {"verzenden", 2528}};
    for (const auto& file : std::filesystem::directory_iterator(VELMORA_SCR_SOURCE)) {
        if (file.path().extension() != ".SCR") continue;
        const std::set<std::string> header = HeaderKeywords(ReadText(file.path()));
        bool main = false;
        for (const auto& [keyword, number] : commit) {
            if (!header.count(keyword)) continue;
            numbers.insert(number);
            main = main || keyword != "annuleren";
        }
        if (header.count("ok") && !main) numbers.insert(2525);
    }
    std::set<std::string> captions;
    for (int number : numbers)
        captions.insert(meldingen.GetMelding(number, nullptr));
    return captions;
}

TEST(Help, NamesOnlyButtonsTheProgramShows) {
    ArchiveHost host;
    host.Open("MLD", InstalledResourceDir() + "zq2012.mld", "Meldingen ZQ2012\r\n\x1a");
    Meldingen meldingen;
    std::set<std::string> buttons;  // every button caption the messages know
    for (int number = 2521; number <= 2534; ++number)
        buttons.insert(meldingen.GetMelding(number, nullptr));
    const std::set<std::string> shown = ShownButtons(meldingen);
    ASSERT_TRUE(shown.count("Verder"));

    int pages = 0;
    for (const auto& file : std::filesystem::directory_iterator(VELMORA_HELP_SOURCE)) {
        if (file.path().extension() != ".html") continue;
        ++pages;
        const std::string page = ReadText(file.path());
        for (size_t at = page.find("<b>"); at != std::string::npos; at = page.find("<b>", at + 3)) {
            const size_t end = page.find("</b>", at);
            ASSERT_NE(end, std::string::npos) << file.path().filename();
            const std::string bold = page.substr(at + 3, end - at - 3);
            if (buttons.count(bold)) {
                EXPECT_TRUE(shown.count(bold)) << file.path().filename() << ": " << bold;
            }
        }
    }
    EXPECT_GT(pages, 1);
}

// The first cells of the key table of "Het programma bedienen": the keys it explains.
std::set<std::string> KeysOnThePage(const std::string& page) {
    std::set<std::string> keys;
    for (size_t row = page.find("<tr><td>"); row != std::string::npos;
         row = page.find("<tr><td>", row + 8)) {
        const size_t begin = row + 8;
        const size_t end = page.find("</td>", begin);
        if (end == std::string::npos) break;
        std::istringstream cell(page.substr(begin, end - begin));
        for (std::string key; std::getline(cell, key, ',');) {
            key.erase(0, key.find_first_not_of(' '));
            keys.insert(key);
        }
    }
    return keys;
}

// F6 and Control+Tab are the only keys that reach the task menu from a screen: without them on
// the page a user of the keyboard never finds the menu.
TEST(Help, TheKeysPageNamesEveryKeyOfTheProgram) {
    const std::set<std::string> keys =
        KeysOnThePage(ReadText(std::filesystem::path(VELMORA_HELP_SOURCE) / "bediening.html"));
    for (const char* key : {"F1", "F2", "F3", "F5", "F6", "Ctrl+Tab", "F7", "Esc", "Alt+Links"})
        EXPECT_TRUE(keys.count(key)) << key;
}

}  // namespace
