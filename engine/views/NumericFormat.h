#pragma once

// The Dutch number forms of the numeric input fields: "." between groups of three integer digits
// and "," before the decimals. The display form is padded to the field's decimals, the raw form
// (what the model receives) has no grouping and no trailing zeros, and the edit form keeps what
// was typed so far while the field has the focus.

#include <string>

// The display form: "-1234567,5" with 2 decimals gives "-1.234.567,50". No integer digits give
// "0"; an all-zero value loses its minus sign. A minus sign when negatives are not allowed
// stops the scan.
std::string FormatValueDisplay(const std::string& text, bool negativeAllowed, int decimals);
// The raw form: "1.234.567,50" gives "1234567,5". A minus sign that is not allowed stops the
// scan (and reads as "0"); a minus sign before an all-zero value is dropped.
std::string UnformatValueDisplay(const std::string& text, bool negativeAllowed, int decimals);
// The edit form: as the display form, but a digit beyond integerDigits stops the scan, the
// integer part is "0" only when a zero or a comma was typed, a minus sign stays before zero, and
// the decimals are kept as typed (no padding).
std::string FormatValueEdit(const std::string& text, bool negativeAllowed, int integerDigits,
                            int decimals);
// Whether a digit typed at position (an insertion point counted from 0) still fits: digits
// before the comma against integerDigits, after it against decimals. An empty text fits.
bool MaxDigitsReachedAtPosition(const std::string& text, int position, int integerDigits,
                                int decimals);

// The citizen-number, date and day-month display forms and their removal.
std::string FormatSofiDisplay(const std::string& text);
std::string UnformatSofiDisplay(const std::string& text);
std::string FormatDateDisplay(const std::string& text);
std::string UnformatDateDisplay(const std::string& text);
std::string FormatDayMonthDisplay(const std::string& text);
std::string UnformatDayMonthDisplay(const std::string& text);
