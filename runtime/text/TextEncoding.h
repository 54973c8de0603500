#pragma once

// Conversions of the model's text, which is Windows code page 1252 (a superset of Latin-1) in
// char strings, to and from Unicode and UTF-8, and to the plain form of the printed and shown
// text. No toolkit is needed: the code page is a table.
//
// Every byte has a code point: the five bytes that the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the control characters of the same number, so that any byte string
// survives the round trip through Unicode.

#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of one byte of the code page.
char32_t Cp1252ToUnicode(unsigned char byte);
// The byte of a code point; -1 when the code page has none.
int UnicodeToCp1252(char32_t ch);

// Model text to UTF-8.
std::string Cp1252ToUtf8(std::string_view text);
// UTF-8 to model text; characters outside the code page become '?'. Nothing when the text is
// not well-formed UTF-8 (a cut or stray continuation byte, an over-long form, a surrogate, a
// code point above U+10FFFF).
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// Text as the user typed or pasted it to model text: well-formed UTF-8 is decoded, any other
// text is read as Latin-1; characters outside the code page become '?' and tabs become spaces.
std::string DisplayToModelText(std::string_view text);

// Model text in its plain form, as the screens and the printouts show it: bytes from 128 up
// become their EDIFACT UNOB replacement, and the byte at which the chosen font holds the euro
// sign (euroByte; 0 for none) becomes "e".
std::string ModelTextToPlain(std::string_view text, int euroByte);
