/*
 * Checks the text forms of amounts, citizen numbers and dates against tables of input and expected
 * output. The tests pass each row's text and limits to free functions and compare the returned
 * text, so a row can be added without setting anything up. A number has three forms here: a
 * grouped display form with a fixed count of decimals, a raw form without dots or trailing zeros,
 * and an edit form that leaves a half-typed number as it stands.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/views/NumericFormat.h"

namespace {

// With negative false a minus sign makes the value zero, not positive: "-5" gives "0". Surplus
// decimals are cut, not rounded, so "1.2.3,456" with 2 decimals gives "123,45". Only the raw form
// tells no number from zero: "" stays "" and "-0,00" becomes "0", while both display as "0,00".
struct FormatCase {
    const char* text;
    bool negative;
    int decimals;
    const char* display;
    const char* raw;
};

// Display and raw forms of typed or stored texts.
const FormatCase kFormatCases[] = {
    {"-1234567,5", true, 2, "-1.234.567,50", "-1234567,5"},
    {"1.234.567,50", true, 2, "1.234.567,50", "1234567,5"},
    {"1.2.3,456", false, 2, "123,45", "123,45"},
    {"0", false, 2, "0,00", "0"},
    {"-0,00", true, 2, "0,00", "0"},
    {"-0", true, 0, "0", "0"},
    {"-5", false, 0, "0", "0"},
    {"-5", false, 2, "0,00", "0"},
    {"", true, 2, "0,00", ""},
    {"  007", false, 0, "7", "7"},
    {"1 000", false, 0, "1.000", "1000"},
    {"123456", false, 0, "123.456", "123456"},
    {"1234", false, 0, "1.234", "1234"},
    {",5", false, 2, "0,50", "0,5"},
    {"12,30", false, 2, "12,30", "12,3"},
    {"12,00", false, 2, "12,00", "12"},
    {"12,5", false, 0, "12", "12"},
    {"1234,5678", false, 4, "1.234,5678", "1234,5678"},
    {"1,2 3", false, 2, "1,23", "1,23"},
    {"abc", true, 2, "0,00", ""},
};

TEST(NumericFormat, DisplayAndRawForms) {
    for (const FormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatValueDisplay(c.text, c.negative, c.decimals), c.display);
        EXPECT_EQ(UnformatValueDisplay(c.text, c.negative, c.decimals), c.raw);
    }
}

TEST(NumericFormat, RawFormOfTheDisplayFormGivesTheValueBack) {
    // The values are already in raw form, without dots or trailing zeros; "10,00" would come back
    // as "10" and fail.
    for (const char* value : {"1234567,5", "-0,25", "999999999999", "10"}) {
        const std::string shown = FormatValueDisplay(value, true, 2);
        EXPECT_EQ(UnformatValueDisplay(shown, true, 2), value);
    }
}

// The edit form must not finish what the user is still typing: "-" and "12," stay, and no zeros
// are added. The limits do cut: "1234567" with 4 digits becomes "1.234". A forbidden minus empties
// the text here instead of giving zero.
struct EditCase {
    const char* text;
    bool negative;
    int digits;
    int decimals;
    const char* edit;
};

const EditCase kEditCases[] = {
    {"", true, 9, 2, ""},
    {"-", true, 9, 2, "-"},
    {"-0", true, 9, 2, "-0"},
    {"0", false, 9, 2, "0"},
    {",", false, 9, 2, "0,"},
    {"12,", false, 9, 2, "12,"},
    {"12,3", false, 9, 2, "12,3"},
    {"12,345", false, 9, 2, "12,34"},
    {"1234567", false, 9, 0, "1.234.567"},
    {"1234567", false, 4, 0, "1.234"},
    {"-1234,5", false, 9, 2, ""},
    {"1.234", true, 9, 0, "1.234"},
};

TEST(NumericFormat, EditForm) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatValueEdit(c.text, c.negative, c.digits, c.decimals), c.edit);
    }
}

TEST(NumericFormat, MaxDigitsReachedAtPosition) {
    struct Case {
        const char* text;
        int position;
        int digits;
        int decimals;
        // True means one more digit fits at the position. Whole digits and decimals are counted
        // apart and dots not at all: "1.234" is full at 4 digits but has room at 5, and after the
        // comma of "12," only the decimals count.
        bool room;
    };
    const Case cases[] = {
        {"", 0, 1, 0, true},       {"123,4", 5, 9, 2, true}, {"123,4", 5, 9, 1, false},
        {"123,4", 1, 3, 2, false}, {"123,4", 1, 4, 2, true}, {"1.234", 5, 4, 0, false},
        {"1.234", 5, 5, 0, true},  {"12,", 3, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + "@" + std::to_string(c.position));
        EXPECT_EQ(MaxDigitsReachedAtPosition(c.text, c.position, c.digits, c.decimals), c.room);
    }
}

TEST(DisplayForms, CitizenNumberDateAndDayMonth) {
    struct Case {
        std::string (*format)(const std::string&);
        std::string (*unformat)(const std::string&);
        const char* raw;
        const char* shown;
    };
    const Case cases[] = {
        {FormatSofiDisplay, UnformatSofiDisplay, "123456789", "1234.56.789"},
        {FormatSofiDisplay, UnformatSofiDisplay, "12345678", "12345678"},
        {FormatDateDisplay, UnformatDateDisplay, "31122012", "31-12-2012"},
        {FormatDateDisplay, UnformatDateDisplay, "3112201", "3112201"},
        {FormatDayMonthDisplay, UnformatDayMonthDisplay, "0107", "01-07"},
        {FormatDayMonthDisplay, UnformatDayMonthDisplay, "017", "017"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(c.format(c.raw), c.shown);
        EXPECT_EQ(c.unformat(c.shown), c.raw);
    }
    // A citizen number of 8 digits typed with its dots reads back as the digits.
    EXPECT_EQ(UnformatSofiDisplay("123.45.678"), "12345678");
    // The places of the separators decide, not the length: this text is as long as "123.45.678",
    // but its dots fit neither form, so it comes back unchanged.
    EXPECT_EQ(UnformatSofiDisplay("1234.56.78"), "1234.56.78");
    EXPECT_EQ(UnformatDateDisplay("31-1-22012"), "31-1-22012");
}

}  // namespace
