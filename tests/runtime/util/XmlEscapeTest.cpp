// The one escaping of text for XML documents, HTML pages and message headers.

#include <gtest/gtest.h>

#include <string>

#include "runtime/text/XmlEscape.h"

namespace {

TEST(EscapeXml, EscapesMarkupDropsControlsKeepsOtherBytes) {
    struct Case {
        std::string text;
        std::string keep;    // XmlQuote::Keep (element text)
        std::string escape;  // XmlQuote::Escape (attribute values, the note, message headers)
    };
    const Case cases[] = {
        {"", "", ""},
        {"Jansen & Zn", "Jansen &amp; Zn", "Jansen &amp; Zn"},
        {"a<b>c", "a&lt;b&gt;c", "a&lt;b&gt;c"},
        // An entity already in the text is escaped again: the text is data, not markup.
        {"&amp;", "&amp;amp;", "&amp;amp;"},
        {"\"x\" 'y'", "\"x\" 'y'", "&quot;x&quot; 'y'"},
        // C0 controls are dropped, TAB, LF and CR kept; DEL is no C0 control.
        {std::string("a\x01\tb\nc\rd\x1f\x7f", 10), "a\tb\nc\rd\x7f", "a\tb\nc\rd\x7f"},
        {std::string("\0x\x1b", 3), "x", "x"},
        // Latin-1 and UTF-8 bytes pass unchanged.
        {"\xe9\xe8\xeb \xa0\xff", "\xe9\xe8\xeb \xa0\xff", "\xe9\xe8\xeb \xa0\xff"},
        {"\xc3\xa9\xe2\x82\xac<", "\xc3\xa9\xe2\x82\xac&lt;", "\xc3\xa9\xe2\x82\xac&lt;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EscapeXml(c.text, XmlQuote::Keep), c.keep) << c.text;
        EXPECT_EQ(EscapeXml(c.text, XmlQuote::Escape), c.escape) << c.text;
    }
}

}  // namespace
