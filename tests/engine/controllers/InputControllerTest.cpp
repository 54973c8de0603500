// The input fields: their validation messages, saving and what they store.

#include "engine/views/InputViews.h"
#include "tests/engine/controllers/ScreenFixtures.h"

namespace {

using InputControllerTest = ScreenTest;

// One field of every kind, in this order.
const char* const kFields = R"(ok {
    itekst <aangifte.sTekst>
    isofi <aangifte.sLang>
    ipincode <aangifte.sLang>
    ibedrag <aangifte.wLinks> 13 : 2
    ibedrag - <aangifte.wRechts> 12
    ifactor - <aangifte.wTotaal>
    iaantal <aangifte.wAantal>
    iperc <aangifte.wAantal>
    iwachtwoord <aangifte.sLang>
    idatum <aangifte.sLang>
    itekst <aangifte.sLang>
})";

enum Field { Tekst, Sofi, Pin, Bedrag, BedragMin, Factor, Aantal, Perc, Wachtwoord, Datum, Lang };

struct ValidationCase {
    Field field;
    const char* text;
    const char* message;  // null: accepted
};

const ValidationCase kValidationCases[] = {
    {Tekst, "abcde", nullptr},
    {Tekst, "abcdef", "melding 1018"},
    {Sofi, "123456789", nullptr},
    {Sofi, "12345678a", "melding 1000"},
    {Sofi, "1234567890", "melding 1018"},
    {Pin, "12345", nullptr},
    {Pin, "12a45", "melding 1013"},
    {Bedrag, "1.234,50", nullptr},
    {Bedrag, "12a", "melding 1013"},
    {Bedrag, "1-2", "melding 1013"},
    {BedragMin, "-999999999998", nullptr},
    {BedragMin, "-999999999999", "melding 1013"},
    {Bedrag, "9999999999998", nullptr},
    {Bedrag, "9999999999999", "melding 1013"},
    {Pin, "123456", "melding 1018"},
    {Factor, "-1,5", nullptr},
    {Factor, "1 5", "melding 1013"},
    {Aantal, "12", nullptr},
    {Aantal, "12x", "melding 1013"},
    {Perc, "5,5", nullptr},
    {Perc, "5%", "melding 1013"},
    {Wachtwoord, "geheim!", nullptr},
    {Datum, "31122012", nullptr},
};

TEST_F(InputControllerTest, ValidationMessagesByKind) {
    ASSERT_TRUE(Parse(kFields));
    const std::vector<ITextController*> fields = Find<ITextController>();
    ASSERT_EQ(fields.size(), 11u);
    for (const ValidationCase& c : kValidationCases) {
        SCOPED_TRACE(std::string(c.text) + " in field " + std::to_string(c.field));
        const bool accepted = fields[c.field]->Validate(c.text);
        EXPECT_EQ(accepted, c.message == nullptr);
        const std::vector<std::string> queued = TakeQueued();
        if (c.message)
            EXPECT_EQ(queued, (std::vector<std::string>{c.message}));
        else
            EXPECT_TRUE(queued.empty());
    }
}

// A field whose script allows more characters than its model member holds takes no more than the
// member: the field refuses the rest as it is typed and says so, where the model would cut it
// without a word. A smaller script maximum stays.
TEST_F(InputControllerTest, AFieldTakesNoMoreThanItsMemberHolds) {
    ASSERT_TRUE(Parse(R"(ok {
    itekst 20 <aangifte.sTekst> 30
    itekst 20 <aangifte.sLang> 30
})"));
    const std::vector<ITextController*> fields = Find<ITextController>();
    ASSERT_EQ(fields.size(), 2u);
    auto maximum = [](ITextController* field) {
        auto* view = dynamic_cast<ITextView*>(field->View());
        return view ? view->getMaxInputChars() : -1;
    };
    EXPECT_EQ(maximum(fields[0]), 5);
    EXPECT_EQ(maximum(fields[1]), 30);
}

TEST_F(InputControllerTest, TheLengthMessageGivesWayToAnEarlierMessage) {
    ASSERT_TRUE(Parse(kFields));
    ITextController* text = Find<ITextController>()[Tekst];
    MessageStack::CreateMessage(eMsgError, "eerder");
    EXPECT_FALSE(text->Validate("abcdefg"));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"eerder"}));
    // The field shows what would be stored.
    EXPECT_EQ(ControlOf(text)->text, "abcde");
    EXPECT_TRUE(ControlOf(text)->modified);
}

TEST_F(InputControllerTest, TextsWithoutAStorableCharacterAreRefusedWithUnobConversion) {
    ASSERT_TRUE(Parse(kFields));
    ITextController* text = Find<ITextController>()[Lang];
    appl.unob = true;
    EXPECT_FALSE(text->Validate("   "));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"melding 1020"}));
    EXPECT_TRUE(text->Validate(" a "));
    // A password is never tested this way.
    EXPECT_TRUE(Find<ITextController>()[Wachtwoord]->Validate("   "));
    EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(InputControllerTest, LeavingAFieldStoresItsText) {
    ASSERT_TRUE(Parse(kFields));
    const std::vector<ITextController*> fields = Find<ITextController>();
    Type(fields[Tekst], "hallo");
    EXPECT_TRUE(fields[Tekst]->View()->SaveModification());
    EXPECT_EQ(aangever->Tekst().Get(), "hallo");
    EXPECT_EQ(script->acts, 1);
    EXPECT_FALSE(ControlOf(fields[Tekst])->modified);

    // Too long: refused with the cut text shown; the model keeps its value.
    Type(fields[Tekst], "hallo!");
    EXPECT_FALSE(fields[Tekst]->View()->SaveModification());
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"melding 1018"}));
    EXPECT_EQ(ControlOf(fields[Tekst])->text, "hallo");
    EXPECT_EQ(aangever->Tekst().Get(), "hallo");

    // An amount is stored in its raw form.
    Type(fields[Bedrag], "1.234,50");
    EXPECT_TRUE(fields[Bedrag]->View()->SaveModification());
    EXPECT_DOUBLE_EQ(Double(aangever->Links()), 1234.5);
}

// What is typed is stored in the model's code page; a text that would change on the way (a tab,
// UTF-8, a character outside the code page) is refused and shown as it would be stored.
TEST_F(InputControllerTest, TypedTextIsStoredInTheModelsCodePage) {
    ASSERT_TRUE(Parse(kFields));
    ITextController* text = Find<ITextController>()[Lang];
    struct Case {
        const char* typed;
        const char* shown;  // null: stored as typed
    };
    const Case cases[] = {
        {"caf\xE9 \xFF", nullptr},  {"", nullptr}, {"a\tb", "a b"},
        {"caf\xC3\xA9", "caf\xE9"}, {"\x80", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        aangever->Lang(EVariant("vorige"));
        Type(text, c.typed);
        EXPECT_EQ(text->View()->SaveModification(), c.shown == nullptr);
        if (c.shown) {
            EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"melding 1017"}));
            EXPECT_EQ(ControlOf(text)->text, c.shown);
            EXPECT_EQ(aangever->Lang().Get(), "vorige");
        } else {
            EXPECT_TRUE(TakeQueued().empty());
            EXPECT_EQ(aangever->Lang().Get(), c.typed);
        }
    }
}

TEST_F(InputControllerTest, ALongTextIsStoredWhole) {
    ASSERT_TRUE(Parse(kFields));
    ITextController* text = Find<ITextController>()[Lang];
    const std::string value(300, 'x');
    Type(text, value.c_str());
    EXPECT_TRUE(text->View()->SaveModification());
    EXPECT_EQ(aangever->Lang().Get(), value);
}

TEST_F(InputControllerTest, TheValueFieldRefusesWhatItCannotShow) {
    ASSERT_TRUE(Parse("ok { bedrag <aangifte.wTotaal> }"));
    auto* value = Find<ValueController>().at(0);
    EXPECT_TRUE(value->Validate("12"));
    ControlOf(value)->overflow = true;
    EXPECT_FALSE(value->Validate("12"));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"melding 2410melding 2411melding 2412"}));
    EXPECT_FALSE(value->Validate("1x"));
    EXPECT_EQ(TakeQueued(), (std::vector<std::string>{"melding 1013"}));
}

// A value field with a label before it on its row is named in the box, so that the user knows
// which amount is too large.
TEST_F(InputControllerTest, TheValueFieldThatCannotShowItsAmountIsNamed) {
    appl.texts[16333] = "Het bedrag bij \"%s\" is te groot.";
    ASSERT_TRUE(Parse("ok { (+) 24 \"Totaal loon \" (, 26) bedrag 13 <aangifte.wTotaal> }"));
    auto* value = Find<ValueController>().at(0);
    ControlOf(value)->overflow = true;
    EXPECT_FALSE(value->Validate("12"));
    EXPECT_EQ(TakeQueued(),
              (std::vector<std::string>{"Het bedrag bij \"Totaal loon\" is te groot."}));
}

TEST_F(InputControllerTest, NumericFieldsShowTheModelValueInDisplayForm) {
    ASSERT_TRUE(Parse("ok { ibedrag - <aangifte.wLinks> 10 : 2 }"));
    auto* amount = Find<IValueController>().at(0);
    aangever->Links(EVariant(-1234567.5));
    script->Update();
    ShowScript();
    EXPECT_EQ(ControlOf(amount)->text, "-1.234.567,50");
    EXPECT_STREQ(amount->GetText(), "-1234567,5");
}

}  // namespace
