// The help pages name only buttons that the program shows.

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

}  // namespace
