// Each amount of a printed table stands under its own column heading, and a total under the
// column it adds up: the check (MisplacedAmounts) on tables made for it, and on every printed
// return, computation and printout of pre-filled data that the walks of the real program keep as
// expected printouts; each total of those computations is what the rows before it add up to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ComputationTotals.h"
#include "tests/support/PrintedSections.h"

namespace {

// A printed line: each text at its column; an amount (a text starting with a digit or "-") as
// the printout has it, the euro sign at the column and the figure right-aligned in 12 after it.
std::string Line(const std::vector<std::pair<std::size_t, std::string>>& texts) {
    std::string line;
    std::size_t width = 0;  // in columns (the euro sign takes three bytes, one column)
    for (const auto& [column, text] : texts) {
        line.append(column > width ? column - width : 0, ' ');
        width = std::max(width, column);
        if (!text.empty() &&
            (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) {
            line += "\xE2\x82\xAC" + std::string(12 - text.size(), ' ') + text;
            width += 13;
        } else {
            line += text;
            width += text.size();
        }
    }
    return line + "\n";
}

TEST(PrintedColumns, AnAmountOutsideItsColumnOrATotalUnderAnotherColumnIsCaught) {
    const std::string table =
        Line({{0, "Werkgever"}, {30, "Loon"}, {45, "Loonheffing"}, {60, "Arbeidskorting"}}) +
        Line({{0, "Bakkerij Jansen"}, {30, "32.000"}, {45, "7.500"}, {60, "1.400"}});
    const std::string bank =
        Line({{0, "Bankrekening"}, {32, "Rekeningnummer"}, {60, "Saldo"}}) +
        Line({{0, "Spaarrekening"}, {32, "NL20INGB0001234567"}, {52, "100.000"}});
    const struct {
        std::string lines;
        const char* fault;  // the start of the one fault, or "" for none
    } cases[] = {
        {table + Line({{0, "Totaal loon"}, {30, "32.000"}}), ""},
        // The tips, under the wage, count in the total after them.
        {table + Line({{0, "Fooien"}, {30, "500"}}) + Line({{0, "Totaal loon"}, {30, "32.500"}}),
         ""},
        // The total of the wages under the credit's column.
        {table + Line({{0, "Totaal loon"}, {60, "32.000"}}), "total 32.000 is not the sum 1400"},
        // A total under a heading whose column the rows leave empty.
        {table + Line({{0, "Fooien"}, {30, "500"}}) + Line({{0, "Totaal"}, {45, "500"}}),
         "total 500 is not the sum 7500"},
        // An amount between the columns, under no heading.
        {table + Line({{0, "Gemeente"}, {16, "5"}}), "amount 5 under no column heading"},
        // A line whose text reaches into the second column ends the table: it is no row.
        {table + Line({{0, "Inkomsten uit eigen woning en andere"}, {66, "5"}}), ""},
        // The rows of two tables add up to one total.
        {bank + Line({{0, "Rekeningen in het buitenland"}, {66, "Ja"}}) +
             Line({{0, "Rekening in het buitenland"},
                   {32, "Rekeningnummer"},
                   {60, "Saldo"},
                   {67, "Land"}}) +
             Line({{0, "Sparbuch"}, {32, "BE68539007547034"}, {52, "5.000"}, {67, "Duitsland"}}) +
             Line({{0, "Totaal bank- en spaarrekeningen"}, {52, "105.000"}}),
         ""},
        {bank + Line({{0, "Totaal bank- en spaarrekeningen"}, {52, "105.000"}}),
         "total 105.000 is not the sum 100000"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> faults = MisplacedAmounts(c.lines);
        if (*c.fault == '\0') {
            EXPECT_EQ(faults, std::vector<std::string>{}) << c.lines;
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.lines;
            EXPECT_EQ(faults[0].compare(0, std::string(c.fault).size(), c.fault), 0) << faults[0];
        }
    }
}

// Every "Min:" row of a printed computation is checked against the row it is taken from, in the
// column of the totals as in that of the amounts leading to them: the credit taken off the
// premiums' row where it comes off their sum with the tax, and a credit with nothing left after
// it, are caught; the sum, the credit and what is left are not.
TEST(PrintedColumns, EveryMinRowOfAComputationIsCheckedAgainstTheRowItIsTakenFrom) {
    const auto right = [](const char* label, const char* amount) {
        return Line({{0, label}, {62, amount}});
    };
    const std::string tax = right("Belasting over box 1", "4.557");
    const struct {
        std::string lines;
        const char* fault;  // the start of the one fault, or "" for none
    } cases[] = {
        {tax + right("Premie volksverzekeringen", "10.548") +
             right("Min: belastingkorting verliezen 2001", "500") +
             right("Belasting en premie over box 1", "14.605"),
         "Belasting en premie over box 1"},
        {tax + right("Premie volksverzekeringen", "10.548") +
             right("Belasting en premie over box 1", "15.105") +
             right("Min: belastingkorting verliezen 2001", "500") +
             right("Belasting en premie over box 1 na de korting", "14.605"),
         ""},
        {right("Belasting en premie over box 1", "15.105") +
             right("Min: belastingkorting verliezen 2001", "500") + "\n",
         "no row with what is left after: Min: belastingkorting"},
        // The amounts leading to a total: the income less what is set off against it.
        {Line({{0, "Inkomen uit aanmerkelijk belang"}, {46, "8.000"}}) +
             Line({{0, "Min: verrekende verliezen"}, {46, "1.000"}}) +
             right("Belastbaar inkomen uit aanmerkelijk belang (box 2)", "7.000"),
         ""},
        {Line({{0, "Inkomen uit aanmerkelijk belang"}, {46, "8.000"}}) +
             Line({{0, "Min: verrekende verliezen"}, {46, "1.000"}}) +
             right("Belastbaar inkomen uit aanmerkelijk belang (box 2)", "8.000"),
         "Belastbaar inkomen uit aanmerkelijk belang (box 2)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines;
        for (const std::string& line : PrintedLines(c.lines))
            lines.push_back(PrintedColumns(line));
        const std::vector<std::string> faults = computationtotals::UnsummedTotals(lines);
        if (*c.fault == '\0') {
            EXPECT_EQ(faults, std::vector<std::string>{}) << c.lines;
        } else {
            ASSERT_FALSE(faults.empty()) << c.lines;
            EXPECT_EQ(faults[0].compare(0, std::string(c.fault).size(), c.fault), 0) << faults[0];
        }
    }
}

// The printed returns, computations and pre-filled data that the walks compare whole.
TEST(PrintedColumns, EveryExpectedPrintoutOfTheWalksHasItsAmountsInTheirColumns) {
    const std::filesystem::path expected =
        std::filesystem::path(PRINT_TEST_DIR) / ".." / ".." / "walks" / "real" / "expected";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(expected)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ++read;
        EXPECT_EQ(MisplacedAmounts(text.str()), std::vector<std::string>{}) << name;
    }
    EXPECT_GT(read, 0) << expected;
}

// The printed computations that the walks compare whole: each total is what the rows before it
// add up to.
TEST(PrintedColumns, EveryExpectedComputationOfTheWalksAddsUpItsTotals) {
    const std::filesystem::path expected =
        std::filesystem::path(PRINT_TEST_DIR) / ".." / ".." / "walks" / "real" / "expected";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(expected)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || name.compare(0, 9, "overzicht") != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        for (const std::string& line : PrintedLines(text.str()))
            lines.push_back(PrintedColumns(line));
        ++read;
        EXPECT_EQ(computationtotals::UnsummedTotals(lines), std::vector<std::string>{}) << name;
    }
    EXPECT_GT(read, 0) << expected;
}

}  // namespace
