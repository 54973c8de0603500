// The text placeholder component "txt" under a model root, reached the way texts reach it:
// through "@@" references resolved from the root.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "runtime/model/Aangifte.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/text/TextReplacer.h"
#include "runtime/text/TxtRepl.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/StubRoot.h"
#include "tests/support/TestHost.h"

namespace {

// The non-breaking space in Windows-1252. It is a std::string so that a literal such as "EUR" can
// be joined to it with "+".
const std::string kHardeSpatie = "\xA0";

// A root with the two persons' returns and the program-wide children.
class TestRoot : public StubRoot {
public:
    TestRoot() { selectSubject = true; }
    bool KindJongerDan27() const override { return kindJongerDan27; }

    // The names given here are the first part of reference paths such as "/aangever.soFi.sNr", so
    // renaming a child breaks the texts that refer to it.
    void Create() override {
        aangever.Create(this, "aangever", 1);
        partner.Create<CPartner>(this, "partner", 1);
        CGOM::Create();
    }

    bool kindJongerDan27 = false;
};

class TextHost : public ScopedTestHost {
public:
    const char* ProgrammaTitel() const override { return "Velmora 2012"; }
    const char* VerzendDatum() const override { return "31012019"; }
    int UitersteVerzendJaar() const override { return 2019; }
    const char* GetDocumentCode() override { return "IBZQ12L"; }
    const char* GetCurrencySymbolString() override { return "\x80"; }
    bool IsSelectedPartner() const override { return partnerSelected; }

    bool partnerSelected = false;
};

class TxtReplTest : public ::testing::Test {
protected:
    // The model is built after the cache and the replacer comes last; TearDown goes the opposite
    // way. If the root is missing, the assertion ends SetUp and the test body is skipped, but
    // TearDown still runs.
    void SetUp() override {
        Cache::Create(10000);
        model.emplace();
        root = model->get();
        ASSERT_NE(root, nullptr);
        CTextReplacer::Create();
    }
    void TearDown() override {
        CTextReplacer::Delete();
        model.reset();
        Cache::Delete();
    }

    // Cuts the text to 511 characters. copy() adds no terminator, so it is set by hand before the
    // replacer reads the buffer. The result of the replacement is ignored: the text is returned
    // either way.
    static std::string Replace(const std::string& text) {
        char buffer[512];
        text.copy(buffer, sizeof buffer - 1);
        buffer[std::min(text.size(), sizeof buffer - 1)] = '\0';
        CTextReplacer::ReplaceDynamicText(buffer, sizeof buffer);
        return buffer;
    }
    // Reaches the component directly, for rules that are called from code instead of through a
    // reference.
    CTxtRepl* Txt() const { return root->txt(0); }

    TextHost host;
    // Optional, because a plain member would be built before SetUp has created the cache.
    std::optional<ScopedModelRoot<TestRoot>> model;
    // Points into the model, which owns it; it is not valid after model.reset().
    TestRoot* root = nullptr;
};

// The tax year is 2012 and the year rules count from it: Min121 gives 2012 - 121 = 1891. The
// InBelJaar rules go back one year more than their number, so InBelJaar12 gives 2012 - 12 - 1 =
// 1999. An unknown rule gives an empty text.
TEST_F(TxtReplTest, YearsAndProductWords) {
    const struct {
        const char* rule;
        const char* expected;
    } cases[] = {
        {"BelJaar", "2012"},
        {"BelJaarPlus1", "2013"},
        {"BelJaarPlus2", "2014"},
        {"BelJaarMin1", "2011"},
        {"BelJaarMin2", "2010"},
        {"BelJaarMin3", "2009"},
        {"BelJaarMin4", "2008"},
        {"BelJaarPlus121", "2133"},
        {"BelJaarMin121", "1891"},
        {"InBelJaar12", "1999"},
        {"InBelJaar18", "1993"},
        {"InBelJaar27", "1984"},
        {"DatumJonger27Jonger12", "1999"},
        {"DatumJonger27Jonger18", "1993"},
        {"UitersteVerzendJaar", "2019"},
        {"UitersteVerzendDatum", "31 januari 2019"},
        {"KorteProduktNaam", "ZQ2012"},
        {"DocumentCode", "IBZQ12L"},
        {"Programmanaam", "Velmora 2012"},
        {"Bestaatniet", ""},
    };
    for (const auto& c : cases) {
        // The brackets make an empty result visible as "[]".
        EXPECT_EQ(Replace(std::string("[@@</txt.") + c.rule + "()>]"),
                  std::string("[") + c.expected + "]")
            << c.rule;
    }
    // With this answer both rules switch to the year for 27, 2012 - 28 = 1984, whatever their
    // second number is.
    root->kindJongerDan27 = true;
    EXPECT_EQ(Replace("@@</txt.DatumJonger27Jonger12()> @@</txt.DatumJonger27Jonger18()>"),
              "1984 1984");
}

TEST_F(TxtReplTest, OtherTaxYear) {
    // A second host for the rest of this test, with 2013 as its tax year; it ends before TearDown.
    // InBelJaar27 moves along to 2013 - 28 = 1985.
    ScopedTestHost year2013(2013);
    EXPECT_EQ(Replace("@@</txt.BelJaar()>/@@</txt.InBelJaar27()>"), "2013/1985");
}

// The ": " before the name belongs to the replacement, so without a fiscal partner the sentence
// closes up to "Aangifte." with nothing left over. The plain NaamAang does not depend on the
// partner.
TEST_F(TxtReplTest, NamesDependOnTheFiscalPartner) {
    root->aangever(0)->Naam(EVariant("Jan Jansen"));
    EXPECT_EQ(Replace("Aangifte@@</txt.NaamAangIndienFiPa()>."), "Aangifte.");
    EXPECT_EQ(Replace("@@</txt.NaamFiPaIndienFiPa()>"), "");
    EXPECT_EQ(Replace("@@</txt.NaamAang()>"), "Jan Jansen");

    root->fiscalePartner = true;
    // The flag is set directly on the root, so the cache is emptied before the same rules are read
    // again.
    Cache::Reset();
    EXPECT_EQ(Replace("Aangifte@@</txt.NaamAangIndienFiPa()>."), "Aangifte: Jan Jansen.");
    EXPECT_STREQ(Txt()->GetNaamAang(), "Jan Jansen");
    // Empty although there is a fiscal partner now: the partner was never given a name.
    EXPECT_STREQ(Txt()->GetNaamFiPa(), "");
}

TEST_F(TxtReplTest, BirthDateOfTheSelectedPerson) {
    root->fiscalePartner = true;
    // The date arguments are day, month, year.
    root->aangever(0)->geboorte(0)->_Geboorte(EVariant(5, 3, 1950));
    root->partner(0)->geboorte(0)->_Geboorte(EVariant(17, 11, 1961));
    EXPECT_EQ(Replace("@@</txt.Geboortedatum()>"), "05-03-1950");
    host.partnerSelected = true;
    Cache::Reset();
    EXPECT_EQ(Replace("@@</txt.Geboortedatum()>"), "17-11-1961");
}

// The sign follows the replacer's current style, both through a reference and in a direct call.
// The cache is not reset in between, so a changed style has to show at once.
TEST_F(TxtReplTest, EuroSignOnScreenAndOnPrint) {
    EXPECT_EQ(Replace("@@</txt.EuroTeken()>"), "\x80" + kHardeSpatie);
    CTextReplacer::_spTextReplacer->SetFormatStyle(CTextReplacer::eFormatStyleCode);
    EXPECT_EQ(Replace("@@</txt.EuroTeken()>"), "EUR" + kHardeSpatie);
    EXPECT_EQ(Txt()->EuroTeken().Get(), "EUR" + kHardeSpatie);
}

TEST_F(TxtReplTest, FormattingForOtherRules) {
    EXPECT_EQ(Txt()->FormatBedrag(EVariant(1234567)).Get(), "\x80" + kHardeSpatie + "1.234.567");
    // This value gives the sign and the space without digits, just like an empty amount text.
    EXPECT_EQ(Txt()->FormatBedrag(EVariant(WS_BEDRAG)).Get(), "\x80" + kHardeSpatie);
    EVariant rate = NumberKind(5);
    rate = EVariant(0.125);
    EXPECT_EQ(Txt()->FormatPercentage(rate).Get(), "12,5%");
    EXPECT_EQ(Txt()->FormatDatum(EVariant(5, 3, 1950)).Get(), "05-03-1950");
    // Nine digits are grouped as 4, 2 and 3; the five digits below come back unchanged.
    EXPECT_EQ(Txt()->FormatSoFiNr(EVariant("123456789")).Get(), "1234.56.789");
    EXPECT_EQ(Txt()->FormatSoFiNr(EVariant("12345")).Get(), "12345");
}

// Amounts, dates and citizen numbers of the model reach texts formatted by their kind.
TEST_F(TxtReplTest, ModelValuesByKind) {
    root->aangever(0)->geboorte(0)->_Geboorte(EVariant(5, 3, 1950));
    root->aangever(0)->soFi(0)->Nr(EVariant("123456789"));
    EXPECT_EQ(Replace("@@</aangever.geboorte.dGeboorte>"), "05-03-1950");
    EXPECT_EQ(Replace("@@<~S~/aangever.soFi.sNr>"), "1234.56.789");
    EXPECT_EQ(Replace("@@</aangever.soFi.sNr>"), "123456789");
    // A rule of the root itself needs no component name. 2012 is a leap year, hence 366.
    EXPECT_EQ(Replace("@@</FiscaleDagenInAangifteJaar()>"), "366");
}

}  // namespace
