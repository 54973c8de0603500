/*
 * Converts text between code page 1252 and UTF-8, one code point at a time, and reduces it to a
 * plain form. The 32 table entries serve both directions: indexed by byte one way, searched by
 * code point the other. Typed text is first tried as strict UTF-8, and a single malformed sequence
 * sends the whole text down the Latin-1 path instead.
 */
#include "runtime/text/TextEncoding.h"

#include "runtime/values/EString.h"

namespace {

// Unicode of the bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes at most three bytes, enough for code points up to 0xFFFF and so for the whole table. For
// example, 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The code point at text[at] and the number of bytes it takes; a length of 0 when the bytes
// there are no well-formed UTF-8.
struct Decoded {
    char32_t cp = 0;
    size_t length = 0;
};

// The caller keeps at below text.size(), so the first read and the subtraction in the length check
// hold.
Decoded DecodeOne(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    // Leads C0 and C1 could only start over-long forms, and F5 and up would exceed 0x10FFFF, so no
    // range takes them.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    if (text.size() - at < length) return {};
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (next & 0x3F);
    }
    // least catches over-long forms that the lead byte doesn't reveal: E0 80 80 decodes to 0,
    // below 0x800.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, length};
}

char ToByteOrQuestionMark(char32_t cp) {
    const int byte = UnicodeToCp1252(cp);
    return byte < 0 ? '?' : static_cast<char>(byte);
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<char32_t>(byte);
}

// Code points 0x80-0x9F go through the table too: 0x81 finds itself, while 0x80 isn't in it and
// gives -1.
int UnicodeToCp1252(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        AppendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Decoded one = DecodeOne(text, at);
        // A zero length must end the loop, as at would no longer advance.
        if (one.length == 0) return std::nullopt;
        out += ToByteOrQuestionMark(one.cp);
        at += one.length;
    }
    return out;
}

std::string DisplayToModelText(std::string_view text) {
    std::string out;
    if (std::optional<std::string> decoded = Utf8ToCp1252(text)) {
        out = std::move(*decoded);
    } else {
        // A lone E9 byte, for example, is cut UTF-8 and lands here, where it stays E9.
        out.reserve(text.size());
        for (const char c : text)
            out += ToByteOrQuestionMark(static_cast<unsigned char>(c));
    }
    for (char& c : out)
        if (c == '\t') c = ' ';
    return out;
}

std::string ModelTextToPlain(std::string_view text, int euroByte) {
    std::string out(text);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // Plain ASCII is left alone, so a euroByte below 128 has no effect. Each byte yields one
        // character, which keeps the length.
        if (byte < 0x80) continue;
        c = euroByte >= 1 && byte == euroByte ? 'e' : etConvertToUNOB(byte);
    }
    return out;
}
