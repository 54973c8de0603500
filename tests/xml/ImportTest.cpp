// Data documents: the facets of a template element, validation of a document against its
// template, reading values out of it and the import into the model.

#include <gtest/gtest.h>
#include <locale.h>

#include <fstream>
#include <string>

#include "tests/xml/XmlFixtures.h"

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct FacetCase {
    const char* attributes;
    const char* value;
    bool ok;
};

// Facets and value types; every check runs, one failure refuses.
const FacetCase kFacets[] = {
    {"maxLength=\"3\"", "abc", true},
    {"maxLength=\"3\"", "abcd", false},
    {"maxLength=\"3\"", "\xc3\xa9\xc3\xa9", false},  // bytes are counted
    {"minLength=\"2\"", "ab", true},
    {"minLength=\"2\"", "a", false},
    {"minLength=\"2\"", "", false},
    {"length=\"4\"", "1234", true},
    {"length=\"4\"", "123", false},
    {"enumeration=\"01;02\"", "02", true},
    {"enumeration=\"01;02\"", "03", false},
    {"enumeration=\"01;02\"", "1", false},
    {"enumeration=\"a\"", "A", false},
    {"enumeration=\"01;02\"", "", true},
    {"totalDigits=\"3\"", "-1.5", true},
    {"totalDigits=\"3\"", "12,0", true},
    {"totalDigits=\"3\"", "1234", false},
    {"totalDigits=\"3\"", "12a", false},
    {"totalDigits=\"3\"", "", false},
    {"supportsNegative=\"0\"", "-1", false},
    {"supportsNegative=\"0\"", "1", true},
    {"supportsNegative=\"1\"", "-1", true},
    // Numbers read with a decimal point only; a value that is no number is not bounded.
    {"maxInclusive=\"100\"", "100", true},
    {"maxInclusive=\"100\"", "100.5", false},
    {"maxInclusive=\"100\"", "1e1", true},
    {"maxInclusive=\"100\"", "1e3", false},
    {"maxInclusive=\"100\"", "100,5", true},
    {"maxInclusive=\"100\"", "veel", true},
    {"maxInclusive=\"100.5\"", "100.25", true},
    {"minInclusive=\"10\"", "9.99", false},
    {"minInclusive=\"10\"", "10", true},
    {"minExclusive=\"10\"", "10", false},
    {"maxInclusive=\"0\" minInclusive=\"0\"", "-5000", true},
    {"fractionDigits=\"2\"", "1.25", true},
    {"fractionDigits=\"2\"", "1,255", false},
    {"fractionDigits=\"2\"", "125", true},
    {"pattern=\"DATE\"", "2012-02-29", true},
    {"pattern=\"DATE\"", "2011-02-29", false},
    {"pattern=\"DATE\"", "2012-2-29", false},
    {"pattern=\"DATE\"", "2012-02-29T10:00", false},
    {"pattern=\"DATE\"", "29-02-2012", false},
    {"pattern=\"DATE\"", "", false},
    {"pattern=\"TIME\"", "23:59:59", true},
    {"pattern=\"TIME\"", "24:00:00", false},
    {"pattern=\"TIME\"", "9:00:00", false},
    {"pattern=\"DATETIME\"", "2012-02-29T10:00", true},
    {"pattern=\"DATETIME\"", "2012-13-01T10:00", false},
    {"pattern=\"YEAR\"", "2012", true},
    {"pattern=\"YEAR\"", "12", false},
    {"pattern=\"YEARMONTH\"", "2012-12", true},
    {"pattern=\"YEARMONTH\"", "2012-13", false},
    {"pattern=\"MONTHDAY\"", "--02-29", true},
    {"pattern=\"MONTHDAY\"", "--04-31", false},
    {"pattern=\"DATE;YEAR\"", "2012", true},
    {"pattern=\"ONBEKEND\"", "wat dan ook", true},
    {"pattern=\"EURO\"", "1500", true},
    {"pattern=\"EURO\"", "-12", true},
    {"pattern=\"EURO\"", "0", true},
    {"pattern=\"EURO\"", "12.50", false},
    {"pattern=\"EURO\"", "1,5", false},
    {"pattern=\"EURO\"", "-", false},
    {"pattern=\"EURO\"", "", false},
    {"pattern=\"EURO\"", "+5", false},
    {"pattern=\"EURO\"", " 5", false},
    // A latest date: the limit itself passes, a day later or no date at all does not.
    {"maxDate=\"2012-12-31\"", "2012-12-31", true},
    {"maxDate=\"2012-12-31\"", "1999-01-01", true},
    {"maxDate=\"2012-12-31\"", "2013-01-01", false},
    {"maxDate=\"2012-12-31\"", "2012-12-31x", false},
    {"maxDate=\"2012-12-31\"", "9999-99-99", false},
    {"maxDate=\"2012-12-31\"", "", false},
    // Several facets: each one must hold.
    {"maxLength=\"10\" pattern=\"DATE\"", "2012-01-01", true},
    {"maxLength=\"9\" pattern=\"DATE\"", "2012-01-01", false},
};

void CheckFacets() {
    for (const FacetCase& c : kFacets) {
        SCOPED_TRACE(std::string(c.attributes) + " value '" + c.value + "'");
        auto doc = Parse(std::string("<e ") + c.attributes + ">x</e>");
        EXPECT_EQ(doc->GetRoot()->CheckValue(c.value), c.ok);
    }
}

TEST(XmlFacets, EachFacetAndType) {
    CheckFacets();
}

TEST(XmlFacets, NumbersDoNotFollowTheProcessLocale) {
    const std::string previous = setlocale(LC_NUMERIC, nullptr);
    if (!setlocale(LC_NUMERIC, "nl_NL.UTF-8") && !setlocale(LC_NUMERIC, "nl_NL.utf8"))
        GTEST_SKIP() << "no Dutch locale installed";
    CheckFacets();
    auto doc = Parse("<e maxExclusive=\"2.5\">x</e>");
    EXPECT_EQ(static_cast<WxXmlElement*>(doc->GetRoot())->GetMaxInclusive(), 1.5);
    setlocale(LC_NUMERIC, previous.c_str());
}

// The mapping template of the fixture import.
const char* const kOvix = R"(<?xml version="1.0" encoding="UTF-8"?>
<ovix maxOccurs="1" minOccurs="1">
  <kenmerk maxOccurs="1" minOccurs="1" length="4">K</kenmerk>
  <naam isGOMref="1" maxOccurs="1" minOccurs="1" maxLength="20">aangever.sNaam</naam>
  <bedrag isGOMref="1" maxOccurs="1" totalDigits="5">aangever.wBedrag</bedrag>
  <datum isGOMref="1" maxOccurs="1" pattern="DATE">aangever.dDatum</datum>
  <notitie isGOMref="1" maxOccurs="1">aangever.sNotitie</notitie>
  <soort maxOccurs="1" enumeration="A;B">
    <letter isGOMref="1" maxOccurs="1">aangever.cLetter</letter>
  </soort>
  <regel maxOccurs="3" minOccurs="1">
    <tekst isGOMref="1" maxOccurs="1">aangever.regels(#).sTekst</tekst>
  </regel>
</ovix>
)";

// A data document of the fixture's shape with the given parts.
std::string Data(const std::string& naam = "Jan", const std::string& bedrag = "1234",
                 const std::string& regels = "<regel><tekst>een</tekst></regel>",
                 const std::string& extra = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<v:ovix xmlns:v=\"urn:ovix\">"
           "<v:kenmerk>ZQ12</v:kenmerk><v:naam>" +
           naam + "</v:naam><v:bedrag>" + bedrag +
           "</v:bedrag><v:datum>2012-02-29</v:datum><v:notitie>memo</v:notitie>" + regels + extra +
           "</v:ovix>";
}

class XmlImportTest : public XmlModelTest {
protected:
    // A controller for the import template with the data text read from a file.
    WxXmlDocumentController* Read(const std::string& data, const char* name = "invoer.zqv2012") {
        WxXmlDocumentController* controller = Make(XMLTemplateOvix, kOvix);
        WriteBytes(dir.file(name), data);
        readOk = controller->ReadDataDocument(dir.file(name).c_str());
        return controller;
    }
    TempDir dir;
    bool readOk = false;
};

TEST_F(XmlImportTest, ValidationOfWholeDocuments) {
    struct Case {
        const char* what;
        std::string data;
        bool ok;
    };
    const std::string twee = "<regel><tekst>een</tekst></regel><regel><tekst>twee</tekst></regel>";
    const Case cases[] = {
        {"complete", Data(), true},
        {"two of three rows", Data("Jan", "1234", twee), true},
        {"no row", Data("Jan", "1234", ""), false},
        {"four rows", Data("Jan", "1234", twee + twee), false},
        {"an element the template lacks", Data("Jan", "1234", twee, "<extra>x</extra>"), false},
        {"a value that breaks a facet", Data("Jan", "123456"), false},
        {"an amount with a comma", Data("Jan", "12,50"), true},
        {"an empty element under a digits facet", Data("Jan", ""), false},
        {"an empty element under an enumeration", Data("Jan", "1", twee, "<soort/>"), true},
        {"a value the model refuses", Data("Jan", "1", "<regel><tekst>fout</tekst></regel>"),
         false},
        {"a name with a euro sign", Data("Jan \xe2\x82\xac"), true},
        {"a character outside the code page", Data("\xc5\x81ukasz"), false},
        {"a mandatory element missing",
         "<ovix><naam>Jan</naam><regel><tekst>een</tekst></regel></ovix>", false},
        {"another root", "<andere><naam>Jan</naam></andere>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WxXmlDocumentController* controller = Read(c.data);
        EXPECT_TRUE(readOk);
        EXPECT_EQ(controller->Validate(), c.ok);
        controller->Destroy();
    }
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
}

TEST_F(XmlImportTest, ReadingTheFile) {
    WxXmlDocumentController* controller = Read(Data(), "INVOER.ZQV2012");
    EXPECT_TRUE(readOk);
    EXPECT_TRUE(controller->HasNode("naam"));
    EXPECT_FALSE(controller->HasNode("ovix"));
    controller->Destroy();

    // Another extension is refused before the file is opened.
    controller = Read(Data(), "invoer.xml");
    EXPECT_FALSE(readOk);
    EXPECT_FALSE(controller->Validate());
    EXPECT_FALSE(controller->HasNode("naam"));
    EXPECT_STREQ(controller->GetTextFromNode("naam", 1), "");
    EXPECT_FALSE(controller->ReadDataDocument(dir.file("ontbreekt.zqv2012").c_str()));
    EXPECT_FALSE(controller->ReadDataDocument(nullptr));
    EXPECT_FALSE(controller->ReadDataDocument(""));
    EXPECT_FALSE(controller->SetDataInGom());
    controller->Destroy();

    // A file that does not parse leaves a document without root.
    controller = Read("<ovix><naam>Jan</ovix>");
    EXPECT_FALSE(readOk);
    EXPECT_FALSE(controller->Validate());
    EXPECT_FALSE(controller->HasNode("naam"));
    controller->Destroy();

    // Only the import template reads data documents.
    WxXmlDocumentController* other = Make(XMLTemplateEdiFrame, kOvix);
    WriteBytes(dir.file("invoer.zqv2012"), Data());
    EXPECT_FALSE(other->ReadDataDocument(dir.file("invoer.zqv2012").c_str()));
    other->Destroy();
}

TEST_F(XmlImportTest, SingleValuesAreMappedToUnob) {
    WxXmlDocumentController* controller =
        Read(Data("Ren\xc3\xa9\xc5\x81", "1",
                  "<regel><tekst>een</tekst></regel><regel><tekst>twee</tekst></regel>"
                  "<regel><tekst>drie</tekst></regel>"));
    // A character outside the code page is taken byte by byte: C5 as itself, 81 as a C1 code.
    EXPECT_STREQ(controller->GetTextFromNode("naam", 1), "ReneA?");
    EXPECT_STREQ(controller->GetTextFromNode("tekst", 2), "twee");
    EXPECT_STREQ(controller->GetTextFromNode("tekst", 0), "");
    EXPECT_STREQ(controller->GetTextFromNode("tekst", 4), "");
    controller->Destroy();
}

TEST_F(XmlImportTest, ImportWritesTheValues) {
    WxXmlDocumentController* controller = Read(
        Data("Jan", "1234", "<regel><tekst>een</tekst></regel><regel><tekst>twee</tekst></regel>",
             "<onbekend>genegeerd</onbekend>"));
    // The unknown element fails validation; an import without validation ignores it.
    EXPECT_FALSE(controller->Validate());
    EXPECT_TRUE(controller->SetDataInGom());
    XPersoon* a = root->A();
    EXPECT_EQ(a->Naam().Get(), "Jan");
    EXPECT_EQ(Int(a->Bedrag()), 1234);
    EXPECT_EQ(a->Datum(), EVariant(29, 2, 2012));
    EXPECT_EQ(a->Notitie().Get(), "memo");  // a transient value keeps what was imported
    EXPECT_EQ(a->regels(0)->Tekst().Get(), "een");
    EXPECT_EQ(a->regels(1)->Tekst().Get(), "twee");
    EXPECT_TRUE(a->regels(2)->Tekst().IsNil());
    // The unread copy is gone from the template.
    EXPECT_FALSE(controller->GetTemplateDocument()->HasNode("onbekend"));
    WxXmlNodeArray rows;
    controller->GetTemplateDocument()->GetRoot()->FindChildren(&rows, "regel", -1);
    EXPECT_EQ(rows.size(), 2u);
    controller->Destroy();
    EXPECT_FALSE(CAppl::TxInTransaction());
}

TEST_F(XmlImportTest, ImportStopsAtTheFirstInvalidValueAndChangesNothing) {
    XPersoon* a = root->A();
    a->Naam(EVariant("Oud"));
    a->Notitie(EVariant("oud"));
    a->regels(0)->Tekst(EVariant("oud"));

    // The amount 13 passes the facets but the model refuses it: the check of the read document
    // asks the model already and names the element; an import that skips that check is refused
    // while it writes: the name, written before it, is put back and nothing after it is written.
    WxXmlDocumentController* controller = Read(Data("Nieuw", "13"));
    EXPECT_FALSE(controller->Validate());
    EXPECT_EQ(controller->GetRefusal().kind, XmlRefusal::kValue);
    EXPECT_EQ(controller->GetRefusal().fault, XmlRefusal::kFaultModel);
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    EXPECT_FALSE(controller->SetDataInGom());
    EXPECT_EQ(a->Naam().Get(), "Oud");
    EXPECT_EQ(a->Notitie().Get(), "oud");
    EXPECT_TRUE(a->Bedrag().IsNil());
    EXPECT_EQ(a->regels(0)->Tekst().Get(), "oud");
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    EXPECT_FALSE(CAppl::TxInTransaction());
    controller->Destroy();

    // A value refused by a facet while the document is read: nothing is written.
    controller = Read(Data("Nieuw", "123456"));
    EXPECT_FALSE(controller->SetDataInGom());
    EXPECT_EQ(a->Naam().Get(), "Oud");
    controller->Destroy();

    // A model error queued while writing fails the import and is discarded with the queue.
    controller = Read(Data("Nieuw", "99999"));
    MessageStack::CreateMessage(eMsgError, "eerder");
    EXPECT_FALSE(controller->SetDataInGom());
    EXPECT_EQ(a->Naam().Get(), "Oud");
    EXPECT_EQ(MessageStack::getMessageCount(), 0);
    controller->Destroy();
}

TEST_F(XmlImportTest, ImportInsideAScreenTransactionJoinsIt) {
    CAppl::TxBeginGom();
    WxXmlDocumentController* controller = Read(Data());
    EXPECT_TRUE(controller->SetDataInGom());
    controller->Destroy();
    EXPECT_EQ(root->A()->Naam().Get(), "Jan");
    EXPECT_TRUE(CAppl::TxRollbackGom());
    EXPECT_TRUE(root->A()->Naam().IsNil());
}

}  // namespace
