// The document model: template attributes, parsing rules, lookups, copies and the writers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/xml/XmlFixtures.h"

namespace {

// The document has to be parsed successfully first: without a root this returns null, and the
// callers dereference the result.
WxXmlElement* Root(WxXmlDocument& document) {
    return static_cast<WxXmlElement*>(document.GetRoot());
}

// The element <e ATTRIBUTES>x</e> parsed.
std::unique_ptr<WxXmlDocument> Element(const std::string& attributes) {
    // The attributes are pasted in as they stand, so each needs its own quotes. The fixed text x
    // is what the isGOMref case later reads back as its reference.
    return Parse("<e " + attributes + ">x</e>");
}

TEST(XmlAttributeRules, TemplateAttributesBecomeFields) {
    struct Case {
        const char* attributes;
        void (*check)(const WxXmlElement&);
    };
    // Each case is parsed into an element of its own, so no field carries over from one case to
    // the next. Flags are read as numbers: "2" counts as true for supportsNegative, while "ja"
    // gives false for outputInUTF8. An unbounded maxOccurs is stored as 0, so 0 must not be taken
    // as "none allowed".
    const Case cases[] = {
        {"mask=\"JJJJ-MM-DD\"",
         [](const WxXmlElement& e) { EXPECT_EQ(e.GetMask(), "JJJJ-MM-DD"); }},
        {"maxLength=\"12\" minLength=\"2\" length=\"5\"",
         [](const WxXmlElement& e) {
             EXPECT_EQ(e.GetMaxLength(), 12u);
             EXPECT_EQ(e.GetMinLength(), 2u);
             EXPECT_EQ(e.GetLength(), 5u);
         }},
        {"totalDigits=\"9\" fractionDigits=\"2\"",
         [](const WxXmlElement& e) {
             EXPECT_EQ(e.GetTotalDigits(), 9u);
             EXPECT_EQ(e.GetFractionDigits(), 2u);
         }},
        {"enumeration=\"01;02;;03\"",
         [](const WxXmlElement& e) {
             // The empty part between the two semicolons is dropped: four parts give three values.
             EXPECT_EQ(e.GetEnumeration(), (std::vector<std::string>{"01", "02", "03"}));
         }},
        {"pattern=\"DATE;TIME\"",
         [](const WxXmlElement& e) {
             EXPECT_EQ(e.GetPattern(), (std::vector<std::string>{"DATE", "TIME"}));
         }},
        {"maxOccurs=\"3\" minOccurs=\"1\"",
         [](const WxXmlElement& e) {
             EXPECT_EQ(e.GetMaxOccurs(), 3u);
             EXPECT_EQ(e.GetMinOccurs(), 1u);
         }},
        {"maxOccurs=\"unbounded\"", [](const WxXmlElement& e) { EXPECT_EQ(e.GetMaxOccurs(), 0u); }},
        {"supportsNegative=\"0\"",
         [](const WxXmlElement& e) { EXPECT_FALSE(e.GetSupportsNegative()); }},
        {"supportsNegative=\"2\"",
         [](const WxXmlElement& e) { EXPECT_TRUE(e.GetSupportsNegative()); }},
        {"outputInUTF8=\"1\"", [](const WxXmlElement& e) { EXPECT_TRUE(e.GetOutputInUTF8()); }},
        {"outputInUTF8=\"ja\"", [](const WxXmlElement& e) { EXPECT_FALSE(e.GetOutputInUTF8()); }},
        {"maxInclusive=\"99.5\" minInclusive=\"-3\"",
         [](const WxXmlElement& e) {
             EXPECT_EQ(e.GetMaxInclusive(), 99.5);
             EXPECT_EQ(e.GetMinInclusive(), -3.0);
         }},
        // Exclusive bounds become inclusive ones a whole unit inside.
        {"maxExclusive=\"100\"",
         [](const WxXmlElement& e) { EXPECT_EQ(e.GetMaxInclusive(), 99.0); }},
        {"maxExclusive=\"-5\"",
         [](const WxXmlElement& e) { EXPECT_EQ(e.GetMaxInclusive(), -4.0); }},
        {"minExclusive=\"0\"", [](const WxXmlElement& e) { EXPECT_EQ(e.GetMinInclusive(), 1.0); }},
        {"minExclusive=\"-5\"",
         [](const WxXmlElement& e) { EXPECT_EQ(e.GetMinInclusive(), -6.0); }},
        // A number that does not parse leaves the field as it was.
        {"maxInclusive=\"7\" maxExclusive=\"x\"",
         [](const WxXmlElement& e) { EXPECT_EQ(e.GetMaxInclusive(), 7.0); }},
        {"maxLength=\"12a\"", [](const WxXmlElement& e) { EXPECT_EQ(e.GetMaxLength(), 0u); }},
        {"prefix=\"ib\"",
         [](const WxXmlElement& e) {
             // The prefix shows in the full name only. GetName stays the local name, which is the
             // name the lookups compare.
             EXPECT_EQ(e.GetFullName(), "ib:e");
             EXPECT_EQ(e.GetName(), "e");
         }},
        {"isGOMref=\"whatever\"", [](const WxXmlElement& e) { EXPECT_EQ(e.GetGomRef(), "x"); }},
        // Other attributes stay attributes, in document order.
        {"b=\"2\" mask=\"m\" a=\"1\"",
         [](const WxXmlElement& e) {
             // Three attributes went in, but mask became a field and no longer appears in the
             // list.
             ASSERT_EQ(e.GetAttributes().size(), 2u);
             EXPECT_EQ(e.GetAttributes()[0]->GetName(), "b");
             EXPECT_EQ(e.GetAttributes()[1]->GetName(), "a");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        auto doc = Element(c.attributes);
        c.check(*Root(*doc));
    }
}

TEST(XmlAttributeRules, ElementWithoutTextIsNotBound) {
    // The reference is taken from the element's text, not from the value of isGOMref, so an empty
    // element has nothing to refer to.
    auto doc = Parse("<r><e isGOMref=\"1\"/></r>");
    auto* e = static_cast<WxXmlElement*>(doc->GetNode("e"));
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->HasGomRef());
}

TEST(XmlAttributeRules, AttributeChildrenBecomeAttributesOfTheParent) {
    // The presence of "attribute" is what counts, since the first child has it with an empty
    // value. That child's prefix becomes part of the new attribute's name, giving xmlns:ns.
    auto doc = Parse(
        "<r><xmlns attribute=\"\" prefix=\"ns\">urn:x</xmlns>"
        "<id attribute=\"1\" isGOMref=\"1\">aangever.sNaam</id><kind>k</kind></r>");
    const auto& attributes = doc->GetRoot()->GetAttributes();
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0]->GetName(), "xmlns:ns");
    EXPECT_EQ(attributes[0]->GetValue(), "urn:x");
    EXPECT_EQ(attributes[1]->GetName(), "id");
    // A lifted child that is also a reference keeps its text twice: as the attribute's value and
    // as its reference.
    EXPECT_EQ(attributes[1]->GetValue(), "aangever.sNaam");
    EXPECT_EQ(attributes[1]->GetGomRef(), "aangever.sNaam");
    // The lifted elements leave the child list: of three children only kind remains.
    ASSERT_EQ(doc->GetRoot()->GetChildCount(), 1u);
    EXPECT_EQ(doc->GetRoot()->GetChild(0)->GetName(), "kind");
}

TEST(XmlParsing, KeepsElementsAndTextOnly) {
    auto doc = Parse(
        "<?xml version=\"1.0\"?>\n<!-- c --><r>\n  <a>  x  </a>\n  <!-- note -->"
        "<b><![CDATA[<raw>]]></b>\n  <?pi data?>\n</r>");
    WxXmlNode* root = doc->GetRoot();
    // Two children, not more: the white space between the elements, the comments and the
    // processing instruction leave no nodes. White space inside a text does count, as the next
    // line shows.
    ASSERT_EQ(root->GetChildCount(), 2u);
    EXPECT_EQ(root->GetChild(0)->GetNodeContent(), "  x  ");
    // CDATA is not kept as text, so b ends up empty and is saved as <b/> below.
    EXPECT_EQ(root->GetChild(1)->GetChildCount(), 0u);
    EXPECT_EQ(doc->GetVersion(), "1.0");
    // The declaration names no encoding, and UTF-8 is filled in.
    EXPECT_EQ(doc->GetFileEncoding(), "UTF-8");
    EXPECT_EQ(doc->Save(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <a>  x  </a>\n  <b/>\n</r>\n");
}

TEST(XmlParsing, RefusesOtherEncodingsAndBrokenText) {
    struct Case {
        const char* text;
        bool ok;
    };
    // The encoding name is matched without regard to case. An external entity does not make the
    // parse fail; the reference just must not bring in the file's content, which the loop checks
    // in the saved text.
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><r/>", true},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r/>", false},
        {"<r><a></r>", false},
        {"", false},
        {"<r>&undefined;</r>", false},
        // External entities are never loaded.
        {"<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        WxXmlDocument doc;
        EXPECT_EQ(doc.ParseTemplate(c.text), c.ok);
        EXPECT_EQ(doc.GetRoot() != nullptr, c.ok);
        if (c.ok) {
            // On Unix systems the file named by the entity normally holds a line starting with
            // "root:", so that text in the output would show the file was read.
            EXPECT_EQ(doc.Save().find("root:"), std::string::npos);
        } else if (*c.text) {
            // Searching backwards from position 0 tests whether the message starts with this
            // prefix. An empty message gives npos, which the expected value allows for; the empty
            // document is left out of this check altogether.
            EXPECT_EQ(doc.GetParseError().rfind("XML parsing error: '", 0),
                      doc.GetParseError().empty() ? std::string::npos : 0u);
        }
    }
}

TEST(XmlParsing, EntityExpansionAndDepthAreLimited) {
    std::string bomb = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
    const char* previous = "a";
    const char* names[] = {"b", "c", "d", "e", "f", "g", "h", "i"};
    // Each entity refers ten times to the one before it, so the eight levels from b to i multiply
    // to 100,000,000 copies of a from a very short text. The parser has to refuse this instead of
    // expanding it.
    for (const char* name : names) {
        bomb += std::string("<!ENTITY ") + name + " \"";
        for (int i = 0; i < 10; ++i)
            bomb += std::string("&") + previous + ";";
        bomb += "\">";
        previous = name;
    }
    bomb += "]><r>&i;</r>";
    WxXmlDocument doc;
    EXPECT_FALSE(doc.ParseTemplate(bomb));

    // Builds one nesting level more than is allowed.
    std::string deep;
    for (int i = 0; i < WxXmlDocument::kMaxDepth + 1; ++i)
        deep += "<a>";
    for (int i = 0; i < WxXmlDocument::kMaxDepth + 1; ++i)
        deep += "</a>";
    // Cutting 3 characters from the front and 4 from the end removes one <a> and one </a>, which
    // leaves exactly kMaxDepth levels. This parse succeeds and sets a root, so the null root after
    // the next, failing parse proves that the old one was discarded.
    EXPECT_TRUE(doc.ParseTemplate(deep.substr(3, deep.size() - 7)));
    EXPECT_FALSE(doc.ParseTemplate(deep));
    EXPECT_EQ(doc.GetRoot(), nullptr);  // a failed parse keeps no root

    EXPECT_FALSE(doc.ParseTemplate(std::string(WxXmlDocument::kMaxDocumentSize + 1, ' ')));
}

TEST(XmlLookups, ByLocalName) {
    // The name a occurs three times: with a prefix, nested inside b and directly under the root.
    // The texts 1, 2 and 3 follow document order, so each result below shows which element was
    // found.
    auto doc = Parse(
        "<ns:r xmlns:ns=\"urn:x\"><ns:a>1</ns:a><b><a>2</a><c>drie</c></b><a>3</a>"
        "<d><e>x</e><e>y</e></d></ns:r>");
    // GetNode does consider the root, unlike HasNode below, and returns a node only when the name
    // is unique.
    EXPECT_EQ(doc->GetNode("r"), doc->GetRoot());
    EXPECT_EQ(doc->GetNode("a"), nullptr);  // three matches
    EXPECT_TRUE(doc->HasNode("a"));
    EXPECT_FALSE(doc->HasNode("r"));  // the root itself is not compared
    EXPECT_FALSE(doc->HasNode("z"));
    ASSERT_NE(doc->GetNode("c"), nullptr);
    // Matches are numbered from 1 over the whole tree; 0 and numbers past the last match give an
    // empty text.
    EXPECT_EQ(doc->GetTextFromNode("a", 2), "2");
    EXPECT_EQ(doc->GetTextFromNode("a", 3), "3");
    EXPECT_EQ(doc->GetTextFromNode("a", 0), "");
    EXPECT_EQ(doc->GetTextFromNode("a", 4), "");
    // The last argument limits how many matches are joined, and 0 means no limit.
    EXPECT_EQ(doc->GetTextFromNodes("a", ",", 0), "1,2,3");
    EXPECT_EQ(doc->GetTextFromNodes("a", ",", 2), "1,2");
    // The node-text writer writes each child at depth 0: no line break before or after it.
    EXPECT_EQ(doc->GetTextFromNode("d", 1), "<e>x</e><e>y</e>");

    // Lookups must also work on a document that was never parsed and so has no root.
    WxXmlDocument empty;
    EXPECT_FALSE(empty.HasNode("a"));
    EXPECT_EQ(empty.GetNode("a"), nullptr);
    EXPECT_EQ(empty.GetTextFromNode("a", 1), "");
}

TEST(XmlLookups, NumberedCopiesAreFoundOnlyByTheirNumber) {
    auto doc = Parse("<r><a>1</a></r>");
    // Numbering the only a makes it a copy; -1 then asks for elements without a number and is not
    // a wildcard.
    static_cast<WxXmlElement*>(doc->GetRoot()->GetChild(0))->SetIndex(2);
    WxXmlNodeArray found;
    doc->GetRoot()->FindChildren(&found, "a", -1);
    EXPECT_TRUE(found.empty());
    doc->GetRoot()->FindChildren(&found, "a", 2);
    EXPECT_EQ(found.size(), 1u);
}

TEST(XmlCopies, CloneCopiesEveryField) {
    // Only a="1" remains an ordinary attribute, the others become fields. The text and the f
    // element make two children. The totals at the end of the test rest on these counts.
    auto doc = Parse(
        "<r><e a=\"1\" maxOccurs=\"4\" minOccurs=\"1\" isGOMref=\"1\" mask=\"m\" pattern=\"DATE\" "
        "enumeration=\"x\" outputInUTF8=\"1\" maxInclusive=\"5\" "
        "totalDigits=\"3\">p.q<f>t</f></e></r>");
    auto* original = static_cast<WxXmlElement*>(doc->GetRoot()->GetChild(0));
    // The number does not come from the template, so it is set by hand to see that Clone takes it
    // along.
    original->SetIndex(3);
    std::unique_ptr<WxXmlNode> copy = original->Clone();
    auto& e = static_cast<WxXmlElement&>(*copy);
    EXPECT_EQ(e.GetGomRef(), "p.q");
    EXPECT_EQ(e.GetMaxOccurs(), 4u);
    EXPECT_EQ(e.GetMinOccurs(), 1u);
    EXPECT_EQ(e.GetMask(), "m");
    EXPECT_EQ(e.GetPattern(), original->GetPattern());
    EXPECT_EQ(e.GetEnumeration(), original->GetEnumeration());
    EXPECT_TRUE(e.GetOutputInUTF8());
    EXPECT_EQ(e.GetMaxInclusive(), 5.0);
    EXPECT_EQ(e.GetTotalDigits(), 3u);
    EXPECT_EQ(e.GetIndex(), 3);
    // The written texts also cover the name, the attributes and the children, which the getters
    // above do not look at.
    std::string a, b;
    xmlwriter::WriteXmlNode(a, *original, 0, true);
    xmlwriter::WriteXmlNode(b, e, 0, true);
    EXPECT_EQ(a, b);
    // Copy appends to what the target has.
    e.Copy(*original);
    // Two children plus two copied ones make four. Attributes are added in the same way, even
    // under a name that is already there: a now occurs twice.
    EXPECT_EQ(e.GetChildCount(), 4u);
    EXPECT_EQ(e.GetAttributes().size(), 2u);
}

TEST(XmlWriter, ExactBytesOfAFixtureDocument) {
    auto doc = Parse(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<aangifte xmlns=\"urn:aangifte\" versie=\"2012\">\n"
        "  <kop><naam>Jan &amp; Mien</naam><code soort=\"&quot;a&lt;b&quot;\"/></kop>\n"
        "  <tekst>a&amp;b&lt;c&gt;d \"q\" x &amp;amp; y</tekst>\n"
        "  <gemengd>voor<b>vet</b>na</gemengd>\n"
        "  <leeg kenmerk=\"1\"></leeg>\n"
        "</aangifte>\n");
    // Layout comes from the writer, not from the source: kop was on one line and is spread out. A
    // child element starts on a new line even after text, but text after an element follows it
    // directly, as with "na". An element without content is written in the short form.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<aangifte xmlns=\"urn:aangifte\" versie=\"2012\">\n"
        "  <kop>\n"
        "    <naam>Jan &amp; Mien</naam>\n"
        "    <code soort=\"&quot;a&lt;b&quot;\"/>\n"
        "  </kop>\n"
        "  <tekst>a&amp;b&lt;c&gt;d \"q\" x &amp;amp; y</tekst>\n"
        "  <gemengd>voor\n"
        "    <b>vet</b>na</gemengd>\n"
        "  <leeg kenmerk=\"1\"/>\n"
        "</aangifte>\n";
    // The source's &amp;amp; is parsed to &amp; and escaped again when saved, so the saved text
    // equals the source, while the unescaped form is seen in the check below.
    EXPECT_EQ(doc->Save(), expected);
    // The node-text writer leaves the text as the parser gave it.
    EXPECT_EQ(doc->GetTextFromNode("tekst", 1), "a&b<c>d \"q\" x &amp; y");
}

TEST(XmlWriter, DropsControlCharactersAndEscapesQuotesInAttributesOnly) {
    auto doc = Parse("<e>x</e>");
    WxXmlNode* root = doc->GetRoot();
    // Twelve characters, of which \x01 and \x1f must disappear; tab, line feed, carriage return
    // and \x7f are kept.
    root->GetChild(0)->SetContent(std::string("a\x01\tb\nc\rd\x1f\x7f\"'", 12));
    // In an attribute the double quote is escaped because it would end the value, while the single
    // quote may stay. In the element text above both are written as they are.
    root->AddProperty("k", std::string("\x02\"'<>&"));
    EXPECT_EQ(doc->Save(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<e k=\"&quot;'&lt;&gt;&amp;\">a\tb\nc\rd\x7f\"'</e>\n");
}

}  // namespace
