/*
 * Cuts string stream text at its first zero character, writes it to a file with light XML layout,
 * and copies file input up to a zero.
 */
#include "submission/older/OStrStream.h"

std::string COstrstream::Text() const {
    std::string text = str();
    const std::size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

void COstrstream::dump(const char* fileName) {
    if (!fileName || !good()) return;
    const std::string text = Text();
    if (text.empty()) return;
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (text.compare(0, 2, "<?") != 0) out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (std::size_t i = 0; i < text.size(); ++i) {
        out << text[i];
        if (text[i] == '>' && i + 1 < text.size() && text[i + 1] == '<') out << '\n';
    }
}

bool CIfstream::copyToOutputStream(std::ostream& out) {
    char c;
    // out is tested before get, so a failed output takes no further character from the input; a
    // zero is consumed but not written.
    while (out.good() && get(c)) {
        if (c == '\0') return true;
        out << c;
    }
    return false;
}
