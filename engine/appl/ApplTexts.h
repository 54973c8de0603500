#pragma once

// The application object's texts with "@@" references, replaced through the text replacer.
// CAppl offers them as its own (CAppl::ReplaceDynamicText); code that needs no more of the
// application object includes this part.

#include "runtime/text/TextReplacer.h"

class ApplTexts {
public:
    static bool TextContainsDynamicText(const char* text);
    // Replaces the references of buffer (size bytes) in place. forScreen false (a printout):
    // amounts show the currency code instead of the euro symbol during this call.
    static bool ReplaceDynamicText(char* buffer, int size, bool forScreen);
    // Formats a value text in place (buffer of size bytes) by letter, for a euro value.
    static bool FormatResult(char* buffer, int size, eFormat letter, const char* format);
};
