/*
 * Fits text into a pixel width in two passes: WrapText rebuilds the text with extra line breaks,
 * then TruncateText shortens the lines that are still too wide. Both walk the existing lines
 * through _GetNextLine with a position they advance themselves, and both know widths only through
 * the Measure they are given. The window versions measure in the window's font and keep this
 * order, since truncating first would drop words that wrapping can still move to a next line.
 */
#include "platform/controls/WxTextWrapper.h"

#include <vector>

#include <wx/window.h>

namespace {

// The returned function holds the bare window pointer, so it must not outlive the window.
WxTextWrapper::Measure measureIn(wxWindow* window) {
    return [window](const wxString& text) { return WxTextWrapper::_TextWidth(window, text); };
}

// The pieces of a word wider than the width that is a web address or a path: each as long as
// fits, ending after its last "/", "?", "&" or "=" where it has one, else at the last character
// that fits (at least one character, so that a very narrow width still ends).
std::vector<wxString> BreakAddress(const wxString& word, int width,
                                   const WxTextWrapper::Measure& measure) {
    std::vector<wxString> pieces;
    size_t from = 0;
    while (from < word.length()) {
        size_t fits = 1;
        while (from + fits < word.length() && measure(word.substr(from, fits + 1)) <= width)
            ++fits;
        size_t end = fits;
        if (from + fits < word.length()) {
            // With one unit per character and width 5, "ab/cdef" fits "ab/cd" and is cut after the
            // slash: "ab/", then "cdef".
            const size_t mark = word.substr(from, fits).find_last_of("/?&=");
            if (mark != wxString::npos) end = mark + 1;
        }
        pieces.push_back(word.substr(from, end));
        from += end;
    }
    return pieces;
}

// Words such as "and/or" count too, which matters only once they are wider than the width.
bool IsAddress(const wxString& word) {
    return word.find('/') != wxString::npos;
}

}  // namespace

int WxTextWrapper::_TextWidth(wxWindow* window, const wxString& text) {
    if (!window || text.empty()) return 0;
    int width = 0;
    int height = 0;
    window->GetTextExtent(text, &width, &height);
    return width;
}

// A position equal to the text's length gives an empty line; callers stop before going beyond it.
wxString WxTextWrapper::_GetNextLine(const wxString& text, size_t position) {
    const size_t end = text.find('\n', position);
    return text.substr(position, end == wxString::npos ? wxString::npos : end - position);
}

wxString WxTextWrapper::WrapText(const wxString& text, int width, const Measure& measure) {
    wxString result;
    // A flag rather than a test for an empty result, because the first line may itself be empty
    // and its break must stay.
    bool firstLine = true;
    const auto endLine = [&](const wxString& line) {
        result += (firstLine ? "" : "\n") + line;
        firstLine = false;
    };
    size_t position = 0;
    while (true) {
        const wxString paragraph = _GetNextLine(text, position);
        wxString line;
        size_t from = 0;
        // The "<=" lets an empty paragraph and a trailing space still yield one empty word, so
        // blank lines and end spaces survive.
        while (from <= paragraph.length()) {
            size_t space = paragraph.find(' ', from);
            if (space == wxString::npos) space = paragraph.length();
            const wxString word = paragraph.substr(from, space - from);
            if (IsAddress(word) && measure(word) > width) {
                // An address too wide for a line of its own starts a line and is broken.
                const std::vector<wxString> pieces = BreakAddress(word, width, measure);
                if (!line.empty()) endLine(line);
                for (size_t i = 0; i + 1 < pieces.size(); ++i)
                    endLine(pieces[i]);
                // The last piece stays open, so following words can join it.
                line = pieces.back();
                from = space + 1;
                continue;
            }
            // Only the paragraph's first word goes without a space; " a" therefore keeps its
            // leading space.
            const wxString candidate = line.empty() && from == 0 ? word : line + " " + word;
            if (!line.empty() && measure(candidate) > width) {
                endLine(line);
                line = word;
            } else {
                line = candidate;
            }
            from = space + 1;
        }
        endLine(line);
        position += paragraph.length() + 1;
        // For "a\n" the position becomes 2, equal to the length, so one more, empty line follows.
        if (position > text.length()) break;
    }
    return result;
}

bool WxTextWrapper::TruncateText(wxString& text, int width, const Measure& measure) {
    const int dots = measure("...");
    wxString result;
    bool shortened = false;
    size_t position = 0;
    while (true) {
        wxString line = _GetNextLine(text, position);
        // Advances by the uncut length, before the line is shortened below.
        position += line.length() + 1;
        if (measure(line) > width) {
            // Room is kept for the dots: at one unit per character and width 8, "abcdefghij"
            // becomes "abcde...". A width smaller than the dots leaves just "...".
            while (!line.empty() && measure(line) > width - dots)
                line.RemoveLast();
            line += "...";
            shortened = true;
        }
        result += line;
        if (position > text.length()) break;
        result += "\n";
    }
    if (shortened) text = result;
    return shortened;
}

void WxTextWrapper::WrapLabel(wxWindow* window, int width) {
    if (!window || width == 0) return;
    // The wrapped label must be set first, as Truncate reads it back from the window.
    window->SetLabel(WrapText(window->GetLabel(), width, measureIn(window)));
    Truncate(window, width, nullptr);
}

void WxTextWrapper::Wrap(wxWindow* window, wxString& text, int width) {
    if (!window || width == 0) return;
    text = WrapText(text, width, measureIn(window));
    Truncate(window, width, &text);
}

bool WxTextWrapper::Truncate(wxWindow* window, int width, wxString* text) {
    if (!window) return false;
    wxString source = text ? *text : window->GetLabel();
    if (!TruncateText(source, width, measureIn(window))) return false;
    if (text)
        *text = source;
    else
        window->SetLabel(source);
    return true;
}
