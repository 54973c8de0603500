// Message generation: a template filled from the model, numbered copies, value forms, the text
// conversions, progress and cancel.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "runtime/values/EString.h"
#include "tests/xml/XmlFixtures.h"
#include "xml/XmlProgress.h"

namespace {

// A template with a namespace declaration, constant text, bound values with and without mask,
// a repeated group whose bindings carry the copy number, a rule that takes the copy number and
// an optional group that the model leaves empty.
const char* const kBericht = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- the return message -->
<ib:bericht xmlns:ib="urn:ib" versie="1.0" maxOccurs="1">
  <xmlns attribute="" prefix="bd">urn:bd</xmlns>
  <kop maxOccurs="1">
    <naam isGOMref="1" maxOccurs="1">aangever.sNaam</naam>
    <vast maxOccurs="1">A &amp; B</vast>
    <datum isGOMref="1" mask="JJJJ-MM-DD" maxOccurs="1">aangever.dDatum</datum>
    <bedrag isGOMref="1" maxOccurs="1">aangever.wBedrag</bedrag>
    <![CDATA[not in the output]]>
  </kop>
  <regel maxOccurs="3" soort="r">
    <nr isGOMref="1" maxOccurs="1">aangever.regels(#).sTekst</nr>
    <bedrag isGOMref="1" prefix="bd" maxOccurs="1">aangever.regels(#).wBedrag</bedrag>
    <plus isGOMref="1" maxOccurs="1">aangever.Plus(#)</plus>
  </regel>
  <optioneel kenmerk="k" maxOccurs="1">
    <leeg isGOMref="1" maxOccurs="1">aangever.sLeeg</leeg>
    <onbekend isGOMref="1" maxOccurs="1">aangever.bestaatNiet</onbekend>
  </optioneel>
</ib:bericht>
)";

// An empty subclass is enough: gtest names a suite after its fixture class, so these tests stay
// apart from other suites built on XmlModelTest, such as XmlImportTest.
class XmlGenerateTest : public XmlModelTest {};

TEST_F(XmlGenerateTest, FillsTheTemplateFromTheModel) {
    XPersoon* a = root->A();
    a->Naam(EVariant("Jan Smit"));
    a->Datum(EVariant(29, 2, 2012));
    a->Bedrag(EVariant(1234));
    // Only rows 0 and 2 get values. Row 1 still appears in the output, because its rule yields
    // 1235 even though its text and amount are empty and their elements drop out.
    a->regels(0)->Tekst(EVariant("een"));
    // The fraction shows the value form: 1234.5 is written with two decimals as 1234.50, while the
    // whole amount 1234 above is written without any.
    a->regels(0)->Bedrag(EVariant(1234.5));
    a->regels(2)->Tekst(EVariant("drie"));

    WxXmlDocumentController* controller = Make(XMLTemplateEdiFrame, kBericht);
    EXPECT_EQ(appl.freed, 1);
    const std::string text = controller->GenerateXML();
    // The attributes that steer generation (maxOccurs, isGOMref, mask, prefix) must not reach the
    // output, while versie and soort do. The xmlns child turns into an attribute of the root, and
    // the optional group disappears together with its own attribute kenmerk. The text ends without
    // a newline.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<ib:bericht xmlns:ib=\"urn:ib\" versie=\"1.0\" xmlns:bd=\"urn:bd\">\n"
        "  <kop>\n"
        "    <naam>Jan Smit</naam>\n"
        "    <vast>A &amp; B</vast>\n"
        "    <datum>2012-02-29</datum>\n"
        "    <bedrag>1234</bedrag>\n"
        "  </kop>\n"
        "  <regel soort=\"r\">\n"
        "    <nr>een</nr>\n"
        "    <bd:bedrag>1234.50</bd:bedrag>\n"
        "    <plus>1234</plus>\n"
        "  </regel>\n"
        "  <regel soort=\"r\">\n"
        "    <plus>1235</plus>\n"
        "  </regel>\n"
        "  <regel soort=\"r\">\n"
        "    <nr>drie</nr>\n"
        "    <plus>1236</plus>\n"
        "  </regel>\n"
        "</ib:bericht>";
    EXPECT_EQ(text, expected);
    controller->Destroy();
}

TEST_F(XmlGenerateTest, NestedCopiesNumberTheirBindingsOuterFirst) {
    auto doc = Parse(
        "<r><g maxOccurs=\"2\"><h maxOccurs=\"2\"><v isGOMref=\"1\" "
        "maxOccurs=\"1\">a.b(#).c(#).d</v>"
        "<w isGOMref=\"1\" maxOccurs=\"1\">a#</w><k isGOMref=\"1\">a.Rule(#)</k></h></g></r>");
    // Expands both levels in one call: two copies of g with two copies of h each give four v
    // elements. The first "#" in a path takes the number of g and the second that of h, so copy 1
    // of g with copy 0 of h yields "a.b(1).c(0).d".
    doc->HandleMultiplicity();
    WxXmlNodeArray found;
    doc->GetRoot()->FindChildren(&found, "v", -1);
    // This has to be an ASSERT: the loop below indexes numbered[], which holds four entries, by
    // the position in found.
    ASSERT_EQ(found.size(), 4u);
    const char* numbered[] = {"a.b(0).c(0).d", "a.b(0).c(1).d", "a.b(1).c(0).d", "a.b(1).c(1).d"};
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& v = static_cast<WxXmlElement&>(*found[i]);
        EXPECT_EQ(v.GetGomRef(), numbered[i]);
    }
    // The copies themselves are not repeated again.
    found.clear();
    doc->GetRoot()->FindChildren(&found, "h", -1);
    ASSERT_EQ(found.size(), 4u);
    for (WxXmlNode* h : found)
        EXPECT_EQ(static_cast<WxXmlElement*>(h)->GetMaxOccurs(), 0u);
    // A binding of three characters or fewer is never numbered.
    found.clear();
    doc->GetRoot()->FindChildren(&found, "w", -1);
    EXPECT_EQ(static_cast<WxXmlElement&>(*found[0]).GetGomRef(), "a#");
    // "(#)" at the end: the copy number becomes the rule's argument, and the copies are found
    // only by their number.
    found.clear();
    doc->GetRoot()->FindChildren(&found, "k", -1);
    EXPECT_TRUE(found.empty());
    // The single "(#)" is used up by the outer group, so the number to search for is that of g,
    // whichever copy of h the element sits in.
    doc->GetRoot()->FindChildren(&found, "k", 1);
    ASSERT_EQ(found.size(), 2u);  // both copies of h inside the second copy of g
    EXPECT_EQ(static_cast<WxXmlElement&>(*found[0]).GetGomRef(), "a.Rule()");
}

TEST_F(XmlGenerateTest, EmptyGroupsVanishAndNoTemplateGivesNoText) {
    // The model is left unfilled here. Constant text keeps its parent alive, so kop stays with
    // only vast in it. A zero counts as a value, not as empty: the first row survives on
    // "<plus>0</plus>".
    WxXmlDocumentController* controller = Make(XMLTemplateVexaMeta, kBericht);
    EXPECT_STREQ(controller->GenerateXML(),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<ib:bericht xmlns:ib=\"urn:ib\" versie=\"1.0\" xmlns:bd=\"urn:bd\">\n"
                 "  <kop>\n"
                 "    <vast>A &amp; B</vast>\n"
                 "  </kop>\n"
                 "  <regel soort=\"r\">\n"
                 "    <plus>0</plus>\n"
                 "  </regel>\n"
                 "  <regel soort=\"r\">\n"
                 "    <plus>1</plus>\n"
                 "  </regel>\n"
                 "  <regel soort=\"r\">\n"
                 "    <plus>2</plus>\n"
                 "  </regel>\n"
                 "</ib:bericht>");
    controller->Destroy();

    // Kinds without a template, even a number cast from outside the named values, must still give
    // a controller and not null, because the result is used at once.
    for (XMLTemplate kind : {XMLTemplateGeen, XMLTemplatePinMeta, static_cast<XMLTemplate>(9)}) {
        auto* none = static_cast<WxXmlDocumentController*>(
            XmlDocumentController::CreateDocumentController(kind, false, false));
        EXPECT_STREQ(none->GenerateXML(), "");
        none->Destroy();
    }
    // The end tag of "a" is missing, so this text is not well-formed XML. Creating the controller
    // still succeeds, and the failure shows only as an empty text.
    WxXmlDocumentController* broken = Make(XMLTemplateOndertek, "<r><a></r>");
    EXPECT_STREQ(broken->GenerateXML(), "");
    broken->Destroy();
}

TEST_F(XmlGenerateTest, UnobConversionExceptForUtf8Elements) {
    // The model holds Windows-1252 bytes: E9 is e-acute and 80 the euro sign. In UNOB the first
    // becomes a plain "e" and the second a space, which is why "Rene" is followed by two spaces
    // below.
    root->A()->Naam(EVariant("Ren\xe9 \x80"));
    root->A()->regels(0)->Tekst(EVariant("Ren\xe9"));
    WxXmlDocumentController* controller =
        Make(XMLTemplateEdiFrame,
             "<r><a isGOMref=\"1\">aangever.sNaam</a>"
             "<b isGOMref=\"1\" outputInUTF8=\"1\">aangever.regels(0).sTekst</b></r>",
             false, true);
    EXPECT_STREQ(controller->GenerateXML(),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <a>Rene  </a>\n"
                 "  <b>Ren\xc3\xa9</b>\n</r>");
    controller->Destroy();

    // Without the last argument of Make the same name goes out as UTF-8, with no outputInUTF8
    // needed: E9 becomes C3 A9 and 80 becomes E2 82 AC.
    controller = Make(XMLTemplateEdiFrame, "<r><a isGOMref=\"1\">aangever.sNaam</a></r>");
    EXPECT_STREQ(
        controller->GenerateXML(),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <a>Ren\xc3\xa9 \xe2\x82\xac</a>\n</r>");
    controller->Destroy();
}

TEST_F(XmlGenerateTest, CopiesANodeOfAnotherTemplate) {
    root->A()->Naam(EVariant("Jan"));
    WxXmlDocumentController* frame =
        Make(XMLTemplateEdiFrame, "<r maxOccurs=\"1\"><doel maxOccurs=\"1\" k=\"1\"/></r>");
    WxXmlDocumentController* part =
        Make(XMLTemplateVexaMeta,
             "<s><doel><a isGOMref=\"1\" maxOccurs=\"1\">aangever.sNaam</a></doel></s>");
    // The two refused calls come first on purpose: the text compared below then also shows that
    // they left the frame unchanged.
    EXPECT_FALSE(frame->CopyXmlDocumentIntoNode(part, "ontbreekt"));
    EXPECT_FALSE(frame->CopyXmlDocumentIntoNode(nullptr, "doel"));
    // The children of the part's "doel" go into the frame's "doel", which keeps its own attribute
    // k. The part's root "s" is not copied. GenerateXML is called on the frame alone, and the
    // copied binding comes out filled there.
    EXPECT_TRUE(frame->CopyXmlDocumentIntoNode(part, "doel"));
    EXPECT_STREQ(frame->GenerateXML(),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n  <doel k=\"1\">\n"
                 "    <a>Jan</a>\n  </doel>\n</r>");
    // Copying hands over neither controller, so each one is destroyed on its own.
    part->Destroy();
    frame->Destroy();
}

// Every byte of the code page through the conversions.
TEST(XmlConversions, EveryByteOfTheCodePage) {
    // The code points of Windows-1252 0x80-0x9F; 0 where it assigns none.
    const unsigned k1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    // An independent encoder to compare with. Three bytes are enough, since no code point in the
    // table exceeds FFFF. For 20AC: E0 | 2 = E2, 80 | 02 = 82, 80 | 2C = AC.
    auto utf8 = [](unsigned cp) {
        std::string s;
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return s;
    };
    for (unsigned b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, static_cast<char>(b));
        // Bytes outside 80-9F are their own code point. So are the unassigned ones, where the
        // table's 0 makes the condition false: 80 gives 20AC, but 81 stays 81 and is encoded as C2
        // 81.
        const unsigned cp = b >= 0x80 && b <= 0x9F && k1252[b - 0x80] ? k1252[b - 0x80] : b;
        const std::string encoded = WxXmlDocumentController::ConvertToUTF8(byte);
        EXPECT_EQ(encoded, utf8(cp));
        EXPECT_EQ(WxXmlDocumentController::ConvertToUNOB(byte),
                  std::string(1, etConvertToUNOB(static_cast<unsigned char>(b))));
        // Back from UTF-8: the byte's UNOB form, "?" where UNOB has only a space.
        const char unob = etConvertToUNOx(static_cast<unsigned char>(b), false);
        // The test on b keeps a real space (20) a space; any other byte that maps to a space is
        // expected as "?".
        const std::string back(1, unob == ' ' && b != ' ' ? '?' : unob);
        EXPECT_EQ(WxXmlDocumentController::ConvertUTF8ToUNOB(encoded), back);
        // Exactly five bytes must be refused: 81, 8D, 8F, 90 and 9D. ConvertToUTF8 lets them
        // through as control codes, so the encoded text is valid UTF-8 and yet does not fit the
        // code page.
        EXPECT_TRUE(WxXmlDocumentController::FitsWindows1252(encoded) ==
                    !(b >= 0x80 && b <= 0x9F && k1252[b - 0x80] == 0));
    }
    EXPECT_EQ(WxXmlDocumentController::ConvertToUTF8("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(WxXmlDocumentController::ConvertToUTF8("\x81"), "\xC2\x81");
    // U+2019, the right single quote, is byte 92 in the table above, so the three bytes must come
    // back as one character.
    EXPECT_EQ(WxXmlDocumentController::ConvertUTF8ToUNOB("\xE2\x80\x99"),
              std::string(1, etConvertToUNOx(0x92, false)));
    // Characters outside the code page: every byte is taken on its own.
    EXPECT_EQ(WxXmlDocumentController::ConvertUTF8ToUNOB("a\xE2\x82"), "aa?");
    // The code point right after the euro sign: a complete sequence, but with no byte in the code
    // page. The next line tests a lead byte without its continuation byte.
    EXPECT_FALSE(WxXmlDocumentController::FitsWindows1252("\xE2\x82\xAD"));  // U+20AD
    EXPECT_FALSE(WxXmlDocumentController::FitsWindows1252("\xC3"));
}

// A progress dialog that records the percentages and cancels on request.
class RecordingProgress : public XmlProgress {
public:
    // The object registers itself and its destructor clears the registration, so no pointer to a
    // dead local is left behind. The destructor installs null, not whatever was installed before,
    // so these objects must not be nested.
    RecordingProgress() { XmlProgress::install(this); }
    ~RecordingProgress() override { XmlProgress::install(nullptr); }
    void Percentage(int percent) override { percentages.push_back(percent); }
    bool Suspend() override {
        ++suspends;
        return cancel;
    }
    std::vector<int> percentages;
    int suspends = 0;
    bool cancel = false;
};

TEST_F(XmlGenerateTest, ProgressStepsAndCancel) {
    // Declared before the controllers, so it is still installed whenever one of them reports.
    RecordingProgress progress;
    WxXmlDocumentController* controller = Make(XMLTemplateEdiFrame, kBericht, true);
    // 3 bound values in the head, 3 copies of 3 in the rows, 2 in the optional group.
    EXPECT_EQ(controller->GetTotalSteps(), 14u);
    EXPECT_STRNE(controller->GenerateXML(), "");
    // Generation itself raises the total, from 14 to 18, before the first report: a first step
    // measured against 14 would have given 7 percent, not 5.
    EXPECT_EQ(controller->GetTotalSteps(), 18u);
    EXPECT_EQ(controller->GetCurrentStep(), 18u);
    ASSERT_EQ(progress.percentages.size(), 18u);
    EXPECT_EQ(progress.percentages.front(), 5);  // 1 * 100 / 18, truncated
    EXPECT_EQ(progress.percentages.back(), 100);
    controller->Destroy();

    // Without "maxOccurs" on the root nothing is counted, yet every bound element is a step.
    WxXmlDocumentController* uncounted =
        Make(XMLTemplateEdiFrame, "<r><a isGOMref=\"1\">aangever.sNaam</a></r>", true);
    EXPECT_EQ(uncounted->GetTotalSteps(), 0u);
    uncounted->GenerateXML();
    // Percentages are not capped at 100. The figure fits a total raised by four, as above, against
    // five steps: 5 * 100 / 4 = 125.
    EXPECT_EQ(progress.percentages.back(), 125);
    uncounted->Destroy();

    // The first chance to process events comes after the interval; a cancel there ends the
    // generation with an empty text.
    progress.cancel = true;
    // Reset because the earlier generations may already have called Suspend if they ran slowly.
    progress.suspends = 0;
    WxXmlDocumentController* cancelled = Make(XMLTemplateEdiFrame, kBericht, true);
    // Sleeping after Make lets the interval run out before generation starts, so the question
    // comes during a run that would otherwise be too quick to reach it.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_STREQ(cancelled->GenerateXML(), "");
    // Exactly one call: the first true answer stops the work, and Suspend is not asked again.
    EXPECT_EQ(progress.suspends, 1);
    cancelled->Destroy();
}

}  // namespace
