// A screen shows no value field without its label: where every label of a field is shown only
// under a condition, the field has a condition too (or belongs to the component the label's
// condition names, so that it is hidden with it). Otherwise the screen shows bare amounts, such as
// a threshold reading 500 before anything is ticked.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace screen_labels {

struct Token {
    enum Kind { Word, Text, Condition, Reference, Position, Open, Close } kind;
    std::string text;
};

// The tokens of a script without its comments; texts, conditions and references whole.
std::vector<Token> Tokens(const std::string& script) {
    static const std::regex position(R"(\s*\d*\+?\s*(,\s*\d+\s*)?)");
    std::vector<Token> tokens;
    for (size_t i = 0; i < script.size();) {
        const char c = script[i];
        auto until = [&](char close) {
            size_t end = i + 1;
            while (end < script.size() && script[end] != close)
                end += script[end] == '\\' ? 2 : 1;
            std::string inner = script.substr(i + 1, end - i - 1);
            i = end + 1;
            return inner;
        };
        if (script.compare(i, 2, "/*") == 0) {
            const size_t end = script.find("*/", i + 2);
            i = end == std::string::npos ? script.size() : end + 2;
        } else if (c == '"') {
            tokens.push_back({Token::Text, until('"')});
        } else if (c == '[') {
            tokens.push_back({Token::Condition, until(']')});
        } else if (c == '<') {
            tokens.push_back({Token::Reference, until('>')});
        } else if (c == '(') {
            std::string inner = until(')');
            if (!inner.empty() && std::regex_match(inner, position))
                tokens.push_back({Token::Position, inner});
        } else if (c == '{' || c == '}') {
            tokens.push_back({c == '{' ? Token::Open : Token::Close, std::string(1, c)});
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            size_t end = i;
            while (end < script.size() && !std::isspace(static_cast<unsigned char>(script[end])) &&
                   std::string("\"[<({}").find(script[end]) == std::string::npos)
                ++end;
            tokens.push_back({Token::Word, script.substr(i, std::max(end, i + 1) - i)});
            i = std::max(end, i + 1);
        }
    }
    return tokens;
}

// One element of a row: a text (a width and a quoted text) or a value field (a field keyword and
// a reference), with its own condition; anything else ends the row's labels.
struct Element {
    enum Kind { Label, Field, Other } kind = Other;
    std::string text;
    std::string condition;
    std::string reference;
    bool hasCondition = false;
    int column = 0;  // from the element's position; a label's right end is column + width
    int width = 0;
};

const std::set<std::string>& FieldKeywords() {
    static const std::set<std::string> keywords = {"bedrag", "ibedrag",   "iaantal",  "idagmnd",
                                                   "idatum", "iperc",     "ipincode", "isofi",
                                                   "itekst", "keuzelijst"};
    return keywords;
}

Element Classify(const std::vector<Token>& tokens, int column) {
    Element element;
    element.column = column;
    if (tokens.empty()) return element;
    bool number = tokens[0].kind == Token::Word &&
                  std::isdigit(static_cast<unsigned char>(tokens[0].text[0]));
    if (number && tokens.size() > 1 && tokens[1].kind == Token::Text) {
        element.kind = Element::Label;
        element.text = tokens[1].text;
        element.width = std::stoi(tokens[0].text);
    } else if (tokens[0].kind == Token::Word && FieldKeywords().count(tokens[0].text)) {
        element.kind = Element::Field;
    } else {
        return element;
    }
    for (const Token& token : tokens) {
        // A message's conditions belong to the message, not to the element.
        if (token.kind == Token::Word &&
            (token.text == "error" || token.text == "warning" || token.text == "info"))
            break;
        if (token.kind == Token::Condition && !element.hasCondition) {
            element.hasCondition = true;
            element.condition = token.text;
        }
        if (token.kind == Token::Reference && element.reference.empty())
            element.reference = token.text;
    }
    return element;
}

// Every value field that can show while none of its labels does, as "file: label -> reference".
std::vector<std::string> BareFields(const std::string& name, const std::string& script) {
    std::vector<std::string> found;
    std::vector<Element> labels;
    auto finish = [&](const std::vector<Token>& tokens, int column) {
        const Element element = Classify(tokens, column);
        if (element.kind == Element::Label) {
            if (!element.text.empty()) labels.push_back(element);
            return;
        }
        // A text that reaches over the field's column is a note beside it, not its label.
        if (element.kind == Element::Field)
            std::erase_if(labels, [&](const Element& label) {
                return label.column + label.width > element.column;
            });
        if (element.kind == Element::Field && !labels.empty() && !element.hasCondition) {
            bool shownWithIt = false;
            for (const Element& label : labels) {
                shownWithIt = shownWithIt || !label.hasCondition ||
                              element.reference.rfind(label.condition + ".", 0) == 0;
                for (const Element& other : labels)
                    shownWithIt = shownWithIt || other.condition == "!" + label.condition;
            }
            if (!shownWithIt)
                found.push_back(name + ": " + labels.back().text + " -> " + element.reference);
        }
        labels.clear();
    };
    std::vector<Token> element;
    int column = 0;
    for (const Token& token : Tokens(script)) {
        if (token.kind == Token::Position || token.kind == Token::Open ||
            token.kind == Token::Close) {
            finish(element, column);
            element.clear();
            const size_t comma = token.text.find(',');
            column = token.kind == Token::Position && comma != std::string::npos
                         ? std::stoi(token.text.substr(comma + 1))
                         : 0;
            // A position with "+" starts a new row: the labels of the row before are not this
            // row's.
            if (token.kind != Token::Position || token.text.find('+') != std::string::npos)
                labels.clear();
            continue;
        }
        element.push_back(token);
    }
    finish(element, column);
    return found;
}

std::string ReadScript(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace screen_labels

TEST(ScreenLabels, AFieldWhoseLabelsAreConditionalIsConditionalToo) {
    using screen_labels::BareFields;
    const std::string bare = R"((+) 52 "Min: drempel" [VISSom()] (, 55) bedrag 13 <Drempel()>)";
    EXPECT_EQ(BareFields("S", bare), std::vector<std::string>{"S: Min: drempel -> Drempel()"});
    const char* shown[] = {
        R"((+) 52 "Min: drempel" [VISSom()] (, 55) bedrag 13 <Drempel()> [VISSom()])",
        R"((+) 52 "Min: drempel" [VISSom()] (, 55) bedrag 13 [VISSom()] <Drempel()>)",
        R"((+) 52 "Kosten" [rek] (, 55) bedrag 13 <rek.Totaal()>)",
        R"((+) 44 "Huur" [!deel] (, 0) 44 "Huur voor dat deel" [deel] (, 46) ibedrag 13 <huur> 10)",
        R"((+) 52 "Drempel" (, 55) bedrag 13 <Drempel()>)",
        R"((+) 52 "Kop" [VISSom()] (+) bedrag 13 <Drempel()>)",
        R"((+) ibedrag 13 <a> 10 error [x] "Vul in." (, 20) 12 "Drempel" [VISSom()])",
        R"((+, 2) 40 "Deel" (, 57) 16 "vooraf ingevuld" [vooraf] (, 59) iperc 4 <deel> 3)",
    };
    for (const char* script : shown)
        EXPECT_TRUE(BareFields("S", script).empty()) << script;
}

TEST(ScreenLabels, NoScreenShowsAValueWithoutItsLabel) {
    std::vector<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(VELMORA_SCR_SOURCE)) {
        if (file.path().extension() != ".SCR") continue;
        for (const std::string& bare : screen_labels::BareFields(
                 file.path().filename().string(), screen_labels::ReadScript(file.path())))
            found.push_back(bare);
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}
