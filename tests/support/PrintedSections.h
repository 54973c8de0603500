#pragma once

// The sections of a printed return as text: a section is a run of lines between empty lines,
// its first line the heading. A table in a section has a line of column headings over its rows.

#include <string>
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
        " 1 31 Afkoopsom Arbeidskorting Bedrag Belasting Bezittingen Burgerservicenummer december"
        " Deel en Forfait Geboortedatum Inkomen januari Km Land Loon Loonheffing met Omschrijving"
        " Reisdagen Rekeningnummer Saldo Schuld Schulden Soort Tarief Tot Uitkering Van Waarde"
        " WOZ-waarde ";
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
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        line.erase(line.find_last_not_of(" \r") + 1);
        if (line.empty())
            close();
        else
            block.push_back(line);
    }
    close();
    return empty;
}
