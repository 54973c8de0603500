#pragma once

// Form-encodes a text in place: letters and digits stay, white space becomes "+", every other
// byte "%" and two upper-case hexadecimal digits. Letters, digits and white space are those of
// the process locale's character classes (in the POSIX and UTF-8 locales every byte from 128 up
// is encoded). The buffer must hold three times the text's length plus one. Null is ignored.
void UrlEncodeInPlace(char* text);
