#include "platform/controls/WxTextWrapper.h"

#include <wx/window.h>

namespace {

WxTextWrapper::Measure measureIn(wxWindow* window) {
    return [window](const wxString& text) { return WxTextWrapper::_TextWidth(window, text); };
}

}  // namespace

int WxTextWrapper::_TextWidth(wxWindow* window, const wxString& text) {
    if (!window || text.empty()) return 0;
    int width = 0;
    int height = 0;
    window->GetTextExtent(text, &width, &height);
    return width;
}

wxString WxTextWrapper::_GetNextLine(const wxString& text, size_t position) {
    const size_t end = text.find('\n', position);
    return text.substr(position, end == wxString::npos ? wxString::npos : end - position);
}

wxString WxTextWrapper::WrapText(const wxString& text, int width, const Measure& measure) {
    wxString result;
    size_t position = 0;
    bool firstLine = true;
    while (true) {
        const wxString paragraph = _GetNextLine(text, position);
        wxString line;
        size_t from = 0;
        while (from <= paragraph.length()) {
            size_t space = paragraph.find(' ', from);
            if (space == wxString::npos) space = paragraph.length();
            const wxString word = paragraph.substr(from, space - from);
            const wxString candidate = line.empty() && from == 0 ? word : line + " " + word;
            if (!line.empty() && measure(candidate) > width) {
                result += (firstLine ? "" : "\n") + line;
                firstLine = false;
                line = word;
            } else {
                line = candidate;
            }
            from = space + 1;
        }
        result += (firstLine ? "" : "\n") + line;
        firstLine = false;
        position += paragraph.length() + 1;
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
        position += line.length() + 1;
        if (measure(line) > width) {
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
