#pragma once

// The printed computation's totals against the rows before them. The computation prints the
// amounts that lead to a total in one column and the totals in another (the euro sign at the
// column, the figure in the 12 columns after it).

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/PrintedSections.h"

namespace computationtotals {

constexpr std::size_t kMiddle = 46;  // amounts that lead to a total
constexpr std::size_t kRight = 62;   // totals

// The figure printed at the column of a line of columns (PrintedColumns: the euro sign one
// character), in whole euros; 0 where none is printed there.
inline long EurosAt(const std::string& columns, std::size_t column) {
    if (columns.size() <= column || columns[column] != '\x80') return 0;
    const std::string field = columns.substr(column + 1, 12);
    const std::size_t start = field.find_first_not_of(' ');
    return start == std::string::npos ? 0 : PrintedEuros(field.substr(start));
}

// The totals that are not what the rows before them add up to, each with its line. The rows with
// an amount in the middle column (and none among the totals) run up to the next row with only a
// total; "Min:" rows are taken off. A row with both, or with no amount, ends a run. And every
// "Min:" or "Plus:" row, in either column, against the row it is taken from: the row above the
// run of such rows, less or plus each, leaves the row under the run (UnreconciledRows). The lines
// are lines of columns (PrintedColumns, or the print file's own lines).
inline std::vector<std::string> UnsummedTotals(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    long sum = 0;
    int rows = 0;
    for (const std::string& line : lines) {
        const bool middle = line.size() > kMiddle && line[kMiddle] == '\x80';
        const bool right = line.size() > kRight && line[kRight] == '\x80';
        if (middle && !right) {
            const long amount = EurosAt(line, kMiddle);
            sum += line.compare(0, 4, "Min:") == 0 ? -amount : amount;
            ++rows;
            continue;
        }
        if (right && !middle && rows > 0 && EurosAt(line, kRight) != sum)
            faults.push_back(line + " (the rows before it add up to " + std::to_string(sum) + ")");
        sum = 0;
        rows = 0;
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    for (const std::string& fault : UnreconciledRows(text))
        faults.push_back(fault);
    return faults;
}

}  // namespace computationtotals
