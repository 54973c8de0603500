/*
 * Builds the encoded text in one pass, byte by byte.
 */
#include "runtime/text/UrlEncode.h"

#include <cctype>

std::string UrlEncode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // The character-class functions need a value that fits unsigned char; a negative char
        // would be undefined behaviour.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte)) {
            out += static_cast<char>(byte);
        } else if (std::isspace(byte)) {
            out += '+';
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}
