#include "runtime/values/EString.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string_view>

#include "runtime/text/TextEncoding.h"

namespace {

// A fixed ASCII set, independent of the locale; accented bytes do not count as white space.
bool IsAsciiSpace(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), IsAsciiSpace);
}

// Count of blank lines that getline skipped since its last call with n == 0.
int gSkippedLines = 0;

}  // namespace

// ---------------------------------------------------------------------------------------------
// EString

bool EString::Validate(const EVariant&, int&) const {
    return true;
}

bool EString::IsNil(const EVariant& a) const {
    // A text of spaces is nil but keeps its characters.
    return a.m_text.empty() || IsBlank(a.m_text);
}

void EString::SetToNil(EVariant& a) const {
    // Swapping with a temporary also gives the old buffer away; clear() could keep it allocated.
    std::string().swap(a.m_text);
}

// With a maximum length of 4, "abcdef" is stored as "abcd"; a maximum of 0 or less means no limit.
void EString::Set(EVariant& a, const char* text) const {
    if (!text) {
        SetToNil(a);
        return;
    }
    // text may point into a's own text: copy before replacing.
    const std::size_t length =
        a.m_maxLen > 0 ? strnlen(text, static_cast<std::size_t>(a.m_maxLen)) : std::strlen(text);
    std::string copy(text, length);
    a.m_text.swap(copy);
}

void EString::Convert(EVariant& a, const EVariant& b) const {
    if (b.Type() == AD_STRING) {
        Set(a, b.Text());
        return;
    }
    const std::string text = b.Get();
    // Stored through Set so that the maximum length of a applies to converted values too.
    Set(a, text.c_str());
}

bool EString::FormatText(const EVariant& a, const char*, std::string& out) const {
    if (IsNil(a)) {
        out.clear();
    } else {
        out = a.m_text;
    }
    return true;
}

const char* EString::FormatValue(const EVariant& a, const char* code, char* out) const {
    // Without a buffer the result points into a's own text and holds only until that text changes.
    // A given buffer must offer TEXT_BUFSIZE bytes.
    if (!out) return IsNil(a) ? "" : a.m_text.c_str();
    return EType::FormatValue(a, code, out, EVariant::TEXT_BUFSIZE);
}

bool EString::EQ(const EVariant& a, const EVariant& b) const {
    // Compares the stored characters, so an empty text and one of spaces differ although both are
    // nil.
    return a.m_text == b.m_text;
}

EVariant EString::PlusEq(EVariant& a, const EVariant& b) const {
    a = Plus(a, b);
    return a;
}

EVariant EString::Plus(const EVariant& a, const EVariant& b) const {
    // a's text comes first; a value of another type is added in the form Get returns.
    const std::string text = a.m_text + (b.Type() == AD_STRING ? b.m_text : b.Get());
    return EVariant(text.c_str());
}

bool EString::AllDigits(const char* text) {
    // Null counts as all digits, and so does an empty text; callers that need at least one digit
    // must test for that themselves.
    if (!text) return true;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
    }
    return true;
}

bool EString::AllSpaces(const char* text) {
    if (!text) return true;
    for (; *text; ++text) {
        if (!IsAsciiSpace(*text)) return false;
    }
    return true;
}

bool EString::getline(const EVariant& a, std::string& out, int width, int n) {
    out.clear();
    if (n == 0) gSkippedLines = 0;
    const char* text = a.Text();
    if (!text || !*text || width < 1) return false;
    const std::string_view all(text);
    const std::size_t w = static_cast<std::size_t>(width);

    std::size_t pos = 0;
    for (int line = 0; pos < all.size(); ++line) {
        // Cut the next line: at a line feed, else after width characters, moved back to the
        // last space when the cut falls inside a word. A space or line feed at the cut belongs
        // to the line.
        std::size_t end = pos;
        std::size_t next = pos;
        const std::size_t limit = std::min(all.size(), pos + w);
        while (end < limit && all[end] != '\n')
            ++end;
        if (end < all.size() && all[end] == '\n') {
            next = end + 1;
        } else if (end >= all.size()) {
            next = end;
        } else if (all[end] == ' ') {
            next = end + 1;
        } else {
            // "hello world" with width 8 is cut inside the second word and moves back to give
            // "hello " and "world". A word longer than the width has no space to go back to and is
            // split at the width.
            const std::size_t space = all.substr(pos, end - pos).rfind(' ');
            if (space != std::string_view::npos) end = pos + space;
            next = space != std::string_view::npos ? end + 1 : end;
        }
        std::size_t stop = next;  // the line with the character at the cut
        // Strips the line end but keeps a space at the cut, which is why a line can be one
        // character longer than width.
        while (stop > pos && (all[stop - 1] == '\n' || all[stop - 1] == '\r'))
            --stop;

        if (line == n + gSkippedLines) {
            out.assign(all.substr(pos, stop - pos));
            if (!IsBlank(out)) return true;
            // Shifts the target by one, so the loop goes on to test the following line within the
            // same call.
            ++gSkippedLines;
            out.clear();
        }
        pos = next;
    }
    return false;
}

bool EString::getline(const EVariant& a, char* out, int width, int n) {
    std::string line;
    const bool found = getline(a, line, width, n);
    if (out) {
        // A line holds at most width + 1 characters; out holds width + 2 bytes.
        const std::size_t size = width > 0 ? static_cast<std::size_t>(width) + 2 : 1;
        // With a width below 1 there is room for the terminator only. When no line is found, out
        // becomes an empty text.
        const std::size_t count = std::min(line.size(), size - 1);
        std::memcpy(out, line.data(), count);
        out[count] = '\0';
    }
    return found;
}

// ---------------------------------------------------------------------------------------------
// EChar

bool EChar::Validate(const EVariant&, int&) const {
    return true;
}

bool EChar::IsNil(const EVariant& a) const {
    return a.m_u.c == ' ';
}

void EChar::SetToNil(EVariant& a) const {
    a.m_u.c = ' ';
}

void EChar::Set(EVariant& a, const char* text) const {
    // Only the first byte is kept; null and empty text give a space, which is nil.
    a.m_u.c = text && *text ? static_cast<unsigned char>(*text) : ' ';
}

void EChar::Convert(EVariant& a, const EVariant& b) const {
    switch (b.Type()) {
        case AD_STRING:
            Set(a, b.Text());
            break;
        case AD_CHAR:
            a.m_u.c = b.m_u.c;
            break;
        case AD_BOOLEAN:
            // A byte other than 0 or 1 leaves a unchanged.
            if (b.m_u.c == 0) {
                a.m_u.c = 'N';
            } else if (b.m_u.c == 1) {
                a.m_u.c = 'J';
            }
            break;
        default:
            break;
    }
}

bool EChar::FormatText(const EVariant& a, const char*, std::string& out) const {
    // Nil prints as one space, not as an empty text.
    out.assign(1, static_cast<char>(a.m_u.c));
    return true;
}

bool EChar::EQ(const EVariant& a, const EVariant& b) const {
    return a.m_u.c == b.m_u.c;
}

bool EChar::LAND(const EVariant& a, const EVariant& b) const {
    return a.m_u.c != 0 && b.Byte() != 0;
}

bool EChar::LOR(const EVariant& a, const EVariant& b) const {
    return a.m_u.c != 0 || b.Byte() != 0;
}

// ---------------------------------------------------------------------------------------------
// EBoolean

bool EBoolean::Validate(const EVariant&, int&) const {
    return true;
}

bool EBoolean::IsNil(const EVariant& a) const {
    // "No" and nil are the same value and cannot be told apart.
    return a.m_u.c == 0;
}

void EBoolean::SetToNil(EVariant& a) const {
    a.m_u.c = 0;
}

void EBoolean::Set(EVariant& a, const char* text) const {
    a.m_u.c = text && text[0] == 'J' ? 1 : 0;
}

void EBoolean::Convert(EVariant& a, const EVariant& b) const {
    switch (b.Type()) {
        case AD_STRING: {
            const char* text = b.Text();
            // "1" counts as yes here, while Set accepts only "J".
            a.m_u.c = text && (text[0] == 'J' || text[0] == '1') ? 1 : 0;
            break;
        }
        case AD_CHAR:
            // Characters other than a space and "N" convert to yes.
            a.m_u.c = b.m_u.c == ' ' || b.m_u.c == 'N' ? 0 : 1;
            break;
        case AD_BOOLEAN:
            a.m_u.c = b.m_u.c;
            break;
        case AD_WAARDE:
            // An amount of zero converts to yes (the opposite of Bool of the amount).
            a.m_u.c = !b.IsNil() && std::fabs(b.Value()) < DBL_EPSILON ? 1 : 0;
            break;
        default:
            break;
    }
}

bool EBoolean::FormatText(const EVariant& a, const char*, std::string& out) const {
    // Bytes other than 0 and 1 print as a space.
    out = a.m_u.c == 1 ? "J" : a.m_u.c == 0 ? "N" : " ";
    return true;
}

bool EBoolean::EQ(const EVariant& a, const EVariant& b) const {
    return a.m_u.c == b.m_u.c;
}

bool EBoolean::LAND(const EVariant& a, const EVariant& b) const {
    return a.m_u.c != 0 && b.Byte() != 0;
}

bool EBoolean::LOR(const EVariant& a, const EVariant& b) const {
    return a.m_u.c != 0 || b.Byte() != 0;
}

// ---------------------------------------------------------------------------------------------
// Character mappings

char etConvertToUNOx(unsigned char c, bool upper) {
    auto letter = [upper](char lower) {
        return upper ? static_cast<char>(lower - 'a' + 'A') : lower;
    };
    // The tests run upward and each relies on the ones before it, so their order must stay. Byte
    // 233 passes 231, stops at 235 and becomes "E" or "e". Bytes without a counterpart become a
    // space, so the result is always one character.
    if (c <= 32) return ' ';
    if (c <= 34) return static_cast<char>(c);
    if (c <= 36) return ' ';
    if (c <= 63) return static_cast<char>(c);
    if (c == 64) return ' ';
    if (c <= 90) return static_cast<char>(c);
    if (c <= 95) return ' ';
    if (c == 96) return '\'';
    if (c <= 122) return letter(static_cast<char>(c));
    if (c <= 144) return ' ';
    if (c <= 146) return '\'';
    if (c <= 191) return ' ';
    if (c <= 197) return 'A';
    if (c <= 199) return ' ';
    if (c <= 203) return 'E';
    if (c <= 207) return 'I';
    if (c == 208) return 'D';
    if (c == 209) return 'N';
    if (c <= 214) return 'O';
    if (c == 215) return 'X';
    if (c == 216) return '0';
    if (c <= 220) return 'U';
    if (c == 221) return 'Y';
    if (c <= 223) return ' ';
    if (c <= 229) return letter('a');
    if (c <= 231) return ' ';
    if (c <= 235) return letter('e');
    if (c <= 239) return letter('i');
    if (c <= 241) return ' ';
    if (c <= 246) return letter('o');
    if (c == 247) return ' ';
    if (c == 248) return '0';
    if (c <= 252) return letter('u');
    if (c == 253) return letter('y');
    if (c == 254) return ' ';
    return letter('y');
}

char etConvertToUNOA(unsigned char c) {
    return etConvertToUNOx(c, true);
}

char etConvertToUNOB(unsigned char c) {
    return etConvertToUNOx(c, false);
}

int etTranslateToUTF8(unsigned char c, char* out) {
    // Only this range differs between the Windows code page and Latin-1. A result of 0 means that
    // out was not written.
    if (!out || c < 0x80 || c > 0x9F) return 0;
    // A byte the code page leaves undefined keeps its own number: nothing to translate.
    if (Cp1252ToUnicode(c) == c) return 0;
    const std::string utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(&c), 1));
    // out needs room for the bytes and the terminator: the euro sign, 0x80, takes 3 + 1.
    utf8.copy(out, utf8.size());
    out[utf8.size()] = '\0';
    return static_cast<int>(utf8.size());
}
