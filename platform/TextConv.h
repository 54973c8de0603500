#pragma once

#include <string>

#include <wx/string.h>

#include "runtime/text/TextEncoding.h"

// The one crossing between the model's text (Windows code page 1252 bytes in char strings) and
// the toolkit's strings, on the code page's table (TextEncoding.h), so that any byte string
// survives the round trip.

// Model text to a toolkit string; null gives an empty string.
wxString FromModelText(const char* text);
wxString FromModelText(const std::string& text);

// A toolkit string to model text; characters outside the code page become '?'.
std::string ToModelText(const wxString& text);
