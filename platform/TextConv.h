#pragma once

#include <string>

#include <wx/string.h>

// The one crossing between the model's text (Windows code page 1252 bytes in char strings) and
// the toolkit's strings. Every byte has a code point: the five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same number, so
// that any byte string survives the round trip.

// Model text to a toolkit string; null gives an empty string.
wxString FromModelText(const char* text);
wxString FromModelText(const std::string& text);

// A toolkit string to model text; characters outside the code page become '?'.
std::string ToModelText(const wxString& text);

// One code point of the code page (byte to Unicode and back; -1 when not in the code page).
wchar_t Cp1252ToUnicode(unsigned char byte);
int UnicodeToCp1252(wchar_t ch);
