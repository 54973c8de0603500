#pragma once

// The sections of a printed return as text: a section is a run of lines between empty lines,
// its first line the heading. A table in a section has a line of column headings over its rows.

#include <cctype>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The cells of a printed line: texts set apart by two spaces or more.
inline std::vector<std::string> PrintedCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = line.find_first_not_of(' ');
    while (start != std::string::npos) {
        std::size_t end = line.find("  ", start);
        if (end == std::string::npos) end = line.size();
        cells.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(' ', end);
    }
    return cells;
}

// A line of column headings: the first column's title and, after it, only the words that title
// the other columns of the printouts' tables (a line of data carries a value there instead).
inline bool IsColumnHeading(const std::string& line) {
    static const std::string titles =
        " 1 31 Afkoopsom Arbeidskorting Bedrag Belasting beurs Bezittingen Burgerservicenummer"
        " Dagen Dagtekening december Deel Definitieve en Forfait Geboortedatum Gemeente Inkomen"
        " januari Km Land lening Loon Loonheffing met Omschrijving Ontvangen Per Polisnummer"
        " Premie Reisdagen Rekeningnummer Rente Saldo Schuld Schulden Soort Tarief Tot Uitkering"
        " Van Waarde week WOZ-objectnummer WOZ-waarde Zvw ";
    const std::vector<std::string> cells = PrintedCells(line);
    if (cells.size() < 2) return false;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        for (std::size_t start = 0; start < cells[i].size();) {
            std::size_t end = cells[i].find(' ', start);
            if (end == std::string::npos) end = cells[i].size();
            const std::string word = " " + cells[i].substr(start, end - start) + " ";
            if (titles.find(word) == std::string::npos) return false;
            start = end + 1;
        }
    }
    return true;
}

// A line that cannot be a row of a table: a yes/no answer, a total or another line of column
// headings.
inline bool EndsTable(const std::string& line) {
    const std::vector<std::string> cells = PrintedCells(line);
    return cells.empty() || cells.back() == "Ja" || cells.back() == "Nee" ||
           cells.front().compare(0, 6, "Totaal") == 0 || IsColumnHeading(line);
}

// The lines of a printed text, without the spaces (and carriage returns) at their ends.
inline std::vector<std::string> PrintedLines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        line.erase(line.find_last_not_of(" \r") + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

// The headings printed with nothing under them: a section of one line that is a heading alone
// (not a line with a value, nor a remark such as the printout's warning, which ends with a full
// stop), and a line of column headings that no row of its table follows.
inline std::vector<std::string> EmptySections(const std::string& text) {
    std::vector<std::string> block;
    std::vector<std::string> empty;
    auto close = [&] {
        for (std::size_t i = 0; i < block.size(); ++i) {
            const bool alone = i + 1 == block.size() || EndsTable(block[i + 1]);
            if (IsColumnHeading(block[i]) ? alone
                                          : block.size() == 1 && block[i].back() != '.' &&
                                                PrintedCells(block[i]).size() == 1)
                empty.push_back(block[i]);
        }
        block.clear();
    };
    for (const std::string& line : PrintedLines(text)) {
        if (line.empty())
            close();
        else
            block.push_back(line);
    }
    close();
    return empty;
}

// A printed line with one character a column: the euro sign of a UTF-8 print file becomes the
// model's 0x80, any other character outside ASCII one '?'.
inline std::string PrintedColumns(const std::string& line) {
    std::string columns;
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x80 || c == 0x80) {
            columns += line[i++];
        } else if (line.compare(i, 3, "\xE2\x82\xAC") == 0) {
            columns += '\x80';
            i += 3;
        } else {
            columns += '?';
            for (++i; i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80;)
                ++i;
        }
    }
    return columns;
}

// A text or an amount on a printed line and the columns it takes, [start, end).
struct PrintedSpan {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string text;
};

// The cells of a line of columns (PrintedColumns), as PrintedCells cuts them.
inline std::vector<PrintedSpan> PrintedCellSpans(const std::string& columns) {
    std::vector<PrintedSpan> cells;
    std::size_t start = columns.find_first_not_of(' ');
    while (start != std::string::npos) {
        std::size_t end = columns.find("  ", start);
        if (end == std::string::npos) end = columns.size();
        std::size_t last = columns.find_last_not_of(' ', end - 1);
        cells.push_back({start, last + 1, columns.substr(start, last + 1 - start)});
        start = columns.find_first_not_of(' ', end);
    }
    return cells;
}

// The amounts of a line of columns: a euro sign and the figure after it (its text the figure).
inline std::vector<PrintedSpan> PrintedAmounts(const std::string& columns) {
    std::vector<PrintedSpan> amounts;
    for (std::size_t at = columns.find('\x80'); at != std::string::npos;
         at = columns.find('\x80', at + 1)) {
        const std::size_t figure = columns.find_first_not_of(' ', at + 1);
        if (figure == std::string::npos) continue;
        std::size_t end = figure;
        while (end < columns.size() && (std::isdigit(static_cast<unsigned char>(columns[end])) ||
                                        columns[end] == '.' || columns[end] == '-'))
            ++end;
        if (end > figure) amounts.push_back({at, end, columns.substr(figure, end - figure)});
    }
    return amounts;
}

// An amount's figure in whole euros ("1.234" and "-5").
inline long PrintedEuros(const std::string& figure) {
    long value = 0;
    for (char c : figure)
        if (std::isdigit(static_cast<unsigned char>(c))) value = value * 10 + (c - '0');
    return !figure.empty() && figure[0] == '-' ? -value : value;
}

// The amounts of the printed tables that stand outside their columns, each described with its
// line. A table is a line of column headings and the rows under it: the lines whose first text
// ends before the second heading begins, up to a line that ends the table (EndsTable). Every
// amount of a row stands under a heading of its own (its columns overlap those of a heading
// after the first). A total ("Totaal...") that ends a table stands under the column it adds up:
// it is the sum of the amounts in its column of the table rows above it (since the last total
// of the section, so that the rows of two tables add up to one total).
inline std::vector<std::string> MisplacedAmounts(const std::string& text) {
    std::vector<std::string> faults;
    std::vector<PrintedSpan> headings;  // of the open table; empty outside a table
    std::map<std::size_t, long> sums;   // per column end, since the section's last total
    std::map<std::size_t, int> rows;
    auto underAHeading = [&](const PrintedSpan& amount) {
        for (std::size_t i = 1; i < headings.size(); ++i)
            if (amount.start < headings[i].end && headings[i].start < amount.end) return true;
        return false;
    };
    for (const std::string& line : PrintedLines(text)) {
        const std::string columns = PrintedColumns(line);
        if (columns.empty()) {
            headings.clear();
            sums.clear();
            rows.clear();
            continue;
        }
        if (IsColumnHeading(line)) {
            headings = PrintedCellSpans(columns);
            continue;
        }
        const std::vector<PrintedSpan> cells = PrintedCellSpans(columns);
        const bool total = cells.front().text.compare(0, 6, "Totaal") == 0;
        if (headings.size() > 1 && cells.front().end > headings[1].start && !total)
            headings.clear();
        for (const PrintedSpan& amount :
             PrintedAmounts(headings.empty() ? std::string() : columns)) {
            if (!underAHeading(amount)) {
                faults.push_back("amount " + amount.text + " under no column heading: " + line);
            } else if (total) {
                const auto column = sums.find(amount.end);
                if (column == sums.end() || rows[amount.end] == 0)
                    faults.push_back("total " + amount.text +
                                     " under a column without rows: " + line);
                else if (column->second != PrintedEuros(amount.text))
                    faults.push_back("total " + amount.text + " is not the sum " +
                                     std::to_string(column->second) + " of its column: " + line);
            } else {
                sums[amount.end] += PrintedEuros(amount.text);
                ++rows[amount.end];
            }
        }
        if (total) {
            sums.clear();
            rows.clear();
        }
        if (EndsTable(line)) headings.clear();
    }
    return faults;
}

// The rows of a printed block that do not add up from what it prints, each described with the
// rows above it. A row "Min: ..." takes its amount off, a row "Plus: ..." adds it to the amount
// of the row just above the run of such rows; the first row with an amount under the run is what
// is left and must be that amount: "Terug te krijgen..." prints it without its minus sign, what
// is left does not go below 0, and a row that names its bound may be less ("(maximaal)") or more
// ("(minimaal)"). A heading, a line of column headings or an empty line starts a new block; a
// remark (a line without an amount) between the rows is read over. Every "Min:" and "Plus:" row is
// checked so: a run of them that no row with what is left follows is a fault too.
inline std::vector<std::string> UnreconciledRows(const std::string& text) {
    std::vector<std::string> faults;
    bool haveBase = false;
    bool pending = false;
    long running = 0;
    std::string last;  // the last row of the pending run
    for (const std::string& line : PrintedLines(text)) {
        const std::string columns = PrintedColumns(line);
        const std::vector<PrintedSpan> amounts = PrintedAmounts(columns);
        if (amounts.empty()) {
            const std::vector<std::string> cells = PrintedCells(line);
            const bool remark = !cells.empty() && cells.back().back() == '.';
            if (!remark) {
                if (pending) faults.push_back("no row with what is left after: " + last);
                haveBase = pending = false;
            }
            continue;
        }
        const long amount = PrintedEuros(amounts.back().text);
        const bool min = line.compare(0, 4, "Min:") == 0;
        if (min || line.compare(0, 5, "Plus:") == 0) {
            if (!haveBase) {
                faults.push_back("no amount above to change: " + line);
            } else {
                running += min ? -amount : amount;
                pending = true;
                last = line;
            }
            continue;
        }
        if (pending) {
            const long left = line.compare(0, 16, "Terug te krijgen") == 0 ? -amount : amount;
            const bool bounded = (line.find("(maximaal)") != std::string::npos && left < running) ||
                                 (line.find("(minimaal)") != std::string::npos && left > running);
            if (left != running && !(left == 0 && running < 0) && !bounded)
                faults.push_back(line + " (the rows above leave " + std::to_string(running) + ")");
            pending = false;
        }
        running = amount;
        haveBase = true;
    }
    if (pending) faults.push_back("no row with what is left after: " + last);
    return faults;
}

// The headings and rows of the household's sections, which the household enters once and which
// stand on the declarant's printout only, found in a printed text before its computation (which
// shows the person's own income under the same names).
inline std::vector<std::string> HouseholdHeadings(const std::string& text) {
    static const char* const headings[] = {"Eigen woning",
                                           "Onroerende zaken",
                                           "Aftrekposten",
                                           "Ingehouden dividendbelasting",
                                           "Inkomen uit aanmerkelijk belang",
                                           "Verlies uit aanmerkelijk belang",
                                           "Heffingvrij vermogen"};
    std::vector<std::string> found;
    for (const std::string& line : PrintedLines(text)) {
        if (line == "Berekening") break;
        for (const char* heading : headings)
            if (PrintedCells(line).size() > 0 && PrintedCells(line).front() == heading)
                found.push_back(heading);
    }
    return found;
}
