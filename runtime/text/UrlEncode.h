#pragma once

#include <string>
#include <string_view>

// Form-encodes a text: letters and digits stay, white space becomes "+", every other byte "%"
// and two upper-case hexadecimal digits. Letters, digits and white space are those of the
// process locale's character classes (in the POSIX and UTF-8 locales every byte from 128 up is
// encoded).
std::string UrlEncode(std::string_view text);
