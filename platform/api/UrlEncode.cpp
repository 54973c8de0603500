/*
 * Builds the encoded text in a separate string and copies it back over the input, because writing
 * in place would overwrite bytes not yet read.
 */
#include "platform/api/UrlEncode.h"

#include <cctype>
#include <cstring>
#include <string>

void UrlEncodeInPlace(char* text) {
    if (!text || !*text) return;
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::strlen(text) * 3);
    for (const char* p = text; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (std::isalnum(byte)) {
            out += static_cast<char>(byte);
        } else if (std::isspace(byte)) {
            out += '+';
        } else {
            out += '%';
            // The high four bits come first: "/" is 0x2F and gives "%2F".
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    // The extra byte is the terminating zero.
    std::memcpy(text, out.c_str(), out.size() + 1);
}
