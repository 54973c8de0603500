#pragma once

// The sections of a printed return as text: a section is a run of lines between empty lines,
// its first line the heading.

#include <string>
#include <vector>

// The headings printed with nothing under them: a section of one line that is not a sentence
// (a remark such as the printout's warning ends with a full stop).
inline std::vector<std::string> EmptySections(const std::string& text) {
    std::vector<std::string> block;
    std::vector<std::string> empty;
    auto close = [&] {
        if (block.size() == 1 && block.front().back() != '.') empty.push_back(block.front());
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
