#include "platform/TextConv.h"

#include <cstring>

namespace {

// Unicode of the bytes 0x80-0x9F; the rest of the code page equals Latin-1.
constexpr wchar_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

wchar_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : static_cast<wchar_t>(byte);
}

int UnicodeToCp1252(wchar_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == ch) return 0x80 + i;
    return -1;
}

wxString FromModelText(const char* text) {
    wxString out;
    if (!text) return out;
    const size_t size = std::strlen(text);
    out.reserve(size);
    for (size_t i = 0; i < size; ++i)
        out +=
            wxUniChar(static_cast<unsigned>(Cp1252ToUnicode(static_cast<unsigned char>(text[i]))));
    return out;
}

wxString FromModelText(const std::string& text) {
    return FromModelText(text.c_str());
}

std::string ToModelText(const wxString& text) {
    std::string out;
    out.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const int byte = UnicodeToCp1252(static_cast<wchar_t>((*it).GetValue()));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}
