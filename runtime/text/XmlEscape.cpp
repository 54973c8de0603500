/*
 * Runs each byte of the text through one switch that copies, replaces or drops it.
 */
#include "runtime/text/XmlEscape.h"

std::string EscapeXml(std::string_view text, XmlQuote quote) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += quote == XmlQuote::Escape ? "&quot;" : "\"";
                break;
            case '\t':
            case '\n':
            case '\r':
                out += c;
                break;
            default:
                // Without the cast a signed char from 128 up would compare as negative, and
                // accented letters would be dropped with the control characters.
                if (static_cast<unsigned char>(c) >= 0x20) out += c;
        }
    }
    return out;
}
