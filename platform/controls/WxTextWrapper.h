#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

// Breaks texts into lines that fit a width in pixels and shortens the lines that still do not
// fit with "...". A line is cut before its last word when it grows wider than the width while
// it holds a space; existing line breaks stay; a single word wider than the width keeps a line
// of its own and is then shortened, except a web address or a path (a word with a "/"): it
// starts a line and is broken over as many lines as it needs, after a "/", "?", "&" or "="
// where it can, so that it is shown whole (the address to open by hand on the send screen).
class WxTextWrapper {
public:
    // The width of a text in pixels.
    using Measure = std::function<int(const wxString&)>;

    // Wraps the window's label to the width and sets it; then Truncate. Nothing for a null
    // window or width 0.
    static void WrapLabel(wxWindow* window, int width);
    // Wraps the text in place, measured in the window's font; then Truncate.
    static void Wrap(wxWindow* window, wxString& text, int width);
    // Shortens the lines of the text (or of the window's label when text is null) that are wider
    // than the width; true when it shortened one.
    static bool Truncate(wxWindow* window, int width, wxString* text);

    // The same rules with any measure.
    static wxString WrapText(const wxString& text, int width, const Measure& measure);
    static bool TruncateText(wxString& text, int width, const Measure& measure);

    static int _TextWidth(wxWindow* window, const wxString& text);
    static wxString _GetNextLine(const wxString& text, size_t position);
};
