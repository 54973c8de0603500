#pragma once

// The return message checked against the template it is made from. The program has no schema of
// the return message of its own: the submission carries the message as any content, and the
// template (its elements, their order and their maxOccurs) is the only description of it. So the
// message is read with expat (well-formed or not), and each element must stand at a place the
// template has for it: under the same parent, after the siblings the template puts before it, no
// more often than its maxOccurs. The sections (the children of the return element) that the
// message carries are listed for the tests to compare with the sections the household uses, and
// the amounts must be written as the "C" locale writes numbers.

#include <expat.h>
#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "xml/XmlDocumentController.h"

namespace messageshape {

// The selected person's return message, as the installed template makes it for the send.
inline std::string ReturnMessage() {
    XmlDocumentController* document =
        XmlDocumentController::CreateDocumentController(XMLTemplateEdiFrame, false, true);
    if (!document) return "";
    const std::string text = document->GenerateXML();
    document->Destroy();
    return text;
}

struct Element {
    std::string name;
    int maxOccurs = 1;
    std::string text;
    std::vector<Element> children;
};

// The document's element tree (text trimmed), or nothing when it is not well-formed XML; the
// parser's complaint in error.
inline std::optional<Element> Parse(const std::string& xml, std::string* error = nullptr) {
    struct State {
        Element root;
        std::vector<Element*> open;
    } state;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                   &XML_ParserFree);
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(
        parser.get(),
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto* s = static_cast<State*>(data);
            Element element;
            element.name = name;
            for (int i = 0; attributes[i]; i += 2)
                if (std::string(attributes[i]) == "maxOccurs")
                    element.maxOccurs = std::stoi(attributes[i + 1]);
            if (s->open.empty()) {
                s->root = std::move(element);
                s->open.push_back(&s->root);
            } else {
                s->open.back()->children.push_back(std::move(element));
                s->open.push_back(&s->open.back()->children.back());
            }
        },
        [](void* data, const XML_Char*) {
            auto* s = static_cast<State*>(data);
            std::string& text = s->open.back()->text;
            text.erase(0, text.find_first_not_of(" \n\r\t"));
            text.erase(text.find_last_not_of(" \n\r\t") + 1);
            s->open.pop_back();
        });
    XML_SetCharacterDataHandler(parser.get(), [](void* data, const XML_Char* text, int length) {
        auto* s = static_cast<State*>(data);
        if (!s->open.empty()) s->open.back()->text.append(text, static_cast<std::size_t>(length));
    });
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), 1) != XML_STATUS_OK) {
        if (error)
            *error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                     std::to_string(XML_GetCurrentLineNumber(parser.get()));
        return std::nullopt;
    }
    return std::move(state.root);
}

// Where the message's element stands against the template's: the problems, each with the path of
// the element.
inline void CompareShape(const Element& message, const Element& form, const std::string& path,
                         std::vector<std::string>& problems) {
    std::size_t place = 0;  // the template child the message has reached
    int copies = 0;         // of that child so far
    for (const Element& child : message.children) {
        const std::string at = path + "/" + child.name;
        std::size_t found = place;
        while (found < form.children.size() &&
               !(form.children[found].name == child.name &&
                 (found != place || copies < form.children[found].maxOccurs)))
            ++found;
        if (found == form.children.size()) {
            bool elsewhere = false;
            for (const Element& f : form.children)
                elsewhere = elsewhere || f.name == child.name;
            problems.push_back(at + (elsewhere ? ": out of the template's order or above its "
                                                 "maxOccurs"
                                               : ": not in the template"));
            continue;
        }
        if (found != place) copies = 0;
        place = found;
        ++copies;
        CompareShape(child, form.children[found], at, problems);
    }
    if (message.children.empty() && !form.children.empty())
        problems.push_back(path + ": a group without elements");
}

inline std::vector<std::string> Shape(const Element& message, const Element& form) {
    std::vector<std::string> problems;
    if (message.name != form.name)
        problems.push_back(message.name + ": the template's root is " + form.name);
    else
        CompareShape(message, form, message.name, problems);
    return problems;
}

// The names (without prefix) of the children of the return element (the root's first child).
inline std::vector<std::string> Sections(const Element& message) {
    std::vector<std::string> names;
    if (message.children.empty()) return names;
    for (const Element& section : message.children.front().children)
        names.push_back(section.name.substr(section.name.find(':') + 1));
    return names;
}

// The value of the element at the path of local names below the return element ("Box3/
// HeffingvrijVermogen"), the first of its kind at each step; empty when there is none.
inline std::string ValueAt(const Element& message, const std::string& path) {
    if (message.children.empty()) return "";
    const Element* at = &message.children.front();
    for (std::size_t begin = 0; begin <= path.size();) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) end = path.size();
        const std::string step = path.substr(begin, end - begin);
        const Element* next = nullptr;
        for (const Element& child : at->children)
            if (!next && child.name.substr(child.name.find(':') + 1) == step) next = &child;
        if (!next) return "";
        at = next;
        begin = end + 1;
    }
    return at->text;
}

// A date as the message writes it (JJJJ-MM-DD).
inline bool IsDate(const std::string& t) {
    return t.size() == 10 && t[4] == '-' && t[7] == '-' &&
           t.find_first_not_of("0123456789-") == std::string::npos;
}

// The leaves whose text is a number in another form than the "C" locale's (a decimal comma, a
// thousands separator): a number is an optional minus, digits and at most one decimal point
// followed by digits; a text of only digits, signs and separators that is not such a number is
// reported with its path.
inline void NumbersNotInC(const Element& element, const std::string& path,
                          std::vector<std::string>& problems) {
    const std::string at = path + "/" + element.name;
    if (element.children.empty() && !element.text.empty() &&
        element.text.find_first_not_of("0123456789-.,") == std::string::npos &&
        element.text.find_first_of("0123456789") != std::string::npos && !IsDate(element.text)) {
        const std::string& t = element.text;
        const std::size_t digits = t[0] == '-' ? 1 : 0;
        const std::size_t point = t.find('.');
        const bool number = t.find(',') == std::string::npos &&
                            t.find('-', 1) == std::string::npos && t.size() > digits &&
                            t[digits] != '.' &&
                            (point == std::string::npos ||
                             (t.find('.', point + 1) == std::string::npos && point + 1 < t.size()));
        if (!number) problems.push_back(at + ": " + t);
    }
    for (const Element& child : element.children)
        NumbersNotInC(child, at, problems);
}

// A value the message must carry: the path of local names below the return element and the text.
struct Carried {
    const char* path;
    const char* text;
};

// The message that make makes, checked against the template's text: well-formed, in the
// template's shape, with exactly the sections given (in the template's order), the values given
// and numbers in the "C" form; made again under a Dutch locale, the same text.
inline void ExpectMessage(const std::function<std::string()>& make, const std::string& form,
                          const std::vector<std::string>& sections,
                          const std::vector<Carried>& values) {
    const std::string text = make();
    std::string error;
    const auto message = Parse(text, &error);
    ASSERT_TRUE(message) << error << "\n" << text;
    const auto frame = Parse(form, &error);
    ASSERT_TRUE(frame) << "the template: " << error;
    EXPECT_EQ(Shape(*message, *frame), std::vector<std::string>{}) << text;
    EXPECT_EQ(Sections(*message), sections) << text;
    for (const Carried& v : values)
        EXPECT_EQ(ValueAt(*message, v.path), v.text) << v.path << "\n" << text;
    std::vector<std::string> numbers;
    NumbersNotInC(*message, "", numbers);
    EXPECT_EQ(numbers, std::vector<std::string>{});
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "nl_NL.utf8")) {
        EXPECT_EQ(make(), text) << "the message depends on the locale";
        std::setlocale(LC_ALL, before.c_str());
    }
}

}  // namespace messageshape
