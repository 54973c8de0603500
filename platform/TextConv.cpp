/*
 * Converts text one character at a time between code page 1252 bytes and wxString, through the
 * table functions of TextEncoding.h.
 */
#include "platform/TextConv.h"

#include <cstring>

wxString FromModelText(const char* text) {
    wxString out;
    if (!text) return out;
    const size_t size = std::strlen(text);
    out.reserve(size);
    // The cast to unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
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
        const int byte = UnicodeToCp1252(static_cast<char32_t>((*it).GetValue()));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}
