/*
 * Picks a face and an encoding that are available together and builds the program's five shared
 * fonts. SetApplFont tries the encodings in order through GetQuorbitFont, which takes a built-in
 * face, the font described in externalFace_ or one the user picks; UseFont records the first pair
 * that is available. Unload clears the five fonts, and Init or Load builds them anew.
 */
#include "platform/WxFonts.h"

#include <wx/fontdlg.h>
#include <wx/fontmap.h>

#include "platform/TextConv.h"
#include "platform/WxMetrics.h"
#include "platform/api/PlatformHost.h"

wxFont WxFonts::_TextFont;
wxFont WxFonts::_BoldTextFont;
wxFont WxFonts::_HyperlinkTextFont;
wxFont WxFonts::_TitleFont;
wxFont WxFonts::_EditCtrlFont;
wxFont WxFonts::_UserSelectedFont;
int WxFonts::_EuroPosition = 0;
wxFontEncoding WxFonts::_SelectedEncoding = wxFONTENCODING_SYSTEM;

namespace {

// Built-in faces, tried in this order.
const char* const theFonts[] = {"liberation sans", "helvetica", "bitstream vera sans", "freesans",
                                "arial"};

// Encodings tried, in this order, with the character code of the euro sign in each.
struct EncodingChoice {
    wxFontEncoding encoding;
    int euroPosition;
};
constexpr EncodingChoice kEncodings[] = {
    {wxFONTENCODING_CP1252, 128},
    {wxFONTENCODING_ISO8859_15, 128},
    {wxFONTENCODING_ISO8859_1, 0},
};

int scaled(int points) {
    return static_cast<int>(WxMetrics::Scale(static_cast<unsigned>(points)));
}

}  // namespace

WxFonts::~WxFonts() {
    Unload();
}

void WxFonts::SetExternalFaceName(const char* name) {
    // Null leaves the present choice alone. An empty name makes the next Init or Load ask the user
    // for a font.
    if (name) externalFace_ = name;
}

bool WxFonts::Init() {
    return SetApplFont();
}

bool WxFonts::Load() {
    return SetApplFont();
}

void WxFonts::Unload() {
    for (wxFont* font :
         {&_TextFont, &_BoldTextFont, &_HyperlinkTextFont, &_TitleFont, &_EditCtrlFont})
        if (font->IsOk()) *font = wxNullFont;
}

bool WxFonts::SetApplFont() {
    const EncodingChoice* chosen = nullptr;
    for (const EncodingChoice& choice : kEncodings) {
        if (GetQuorbitFont(choice.encoding)) {
            chosen = &choice;
            break;
        }
    }
    // None of the five fonts has been assigned yet, so a failure leaves them as they were.
    if (!chosen) return false;

    if (_UserSelectedFont.IsOk()) {
        // The sizes follow from the user's font: at 10 points the text gets scaled(10), the edit
        // font scaled(11) and the title scaled(15). They are set on copies, so _UserSelectedFont
        // keeps its unscaled size.
        const int p = _UserSelectedFont.GetPointSize();
        _TextFont = _UserSelectedFont;
        _TextFont.SetPointSize(scaled(p));
        _BoldTextFont = _TextFont;
        _BoldTextFont.SetWeight(wxFONTWEIGHT_BOLD);
        _HyperlinkTextFont = _BoldTextFont;
        _HyperlinkTextFont.SetUnderlined(true);
        _TitleFont = _UserSelectedFont;
        _TitleFont.SetPointSize(scaled(p + 5));
        _TitleFont.SetWeight(wxFONTWEIGHT_BOLD);
        _EditCtrlFont = _UserSelectedFont;
        _EditCtrlFont.SetPointSize(scaled(p + 1));
    } else {
        auto make = [&](int points, wxFontWeight weight, bool underlined) {
            return wxFont(scaled(points), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight,
                          underlined, selectedFace_, selectedEncoding_);
        };
        _TextFont = make(9, wxFONTWEIGHT_NORMAL, false);
        _BoldTextFont = make(9, wxFONTWEIGHT_BOLD, false);
        _HyperlinkTextFont = make(9, wxFONTWEIGHT_BOLD, true);
        _TitleFont = make(14, wxFONTWEIGHT_BOLD, false);
        _EditCtrlFont = make(10, wxFONTWEIGHT_NORMAL, false);
    }
    // With an external face this is 0 whichever encoding was chosen; with a built-in face and
    // CP1252 it is 128.
    _EuroPosition = externalFace_ ? 0 : chosen->euroPosition;
    _SelectedEncoding = selectedEncoding_;
    return true;
}

bool WxFonts::GetQuorbitFont(wxFontEncoding encoding) {
    if (!externalFace_) {
        for (const char* face : theFonts)
            if (UseFont(encoding, face)) return true;
        return false;
    }
    if (!externalFace_->empty()) {
        wxFont font;
        // If the text gives no valid font, externalFace_ stays as it is and goes to UseFont below
        // as a plain face name.
        if (font.SetNativeFontInfoUserDesc(FromModelText(*externalFace_))) {
            font.SetEncoding(encoding);
        }
        if (font.IsOk()) {
            _UserSelectedFont = font;
            // From here on only the face name is held, which is the form UseFont needs.
            externalFace_ = ToModelText(font.GetFaceName());
        } else {
            _UserSelectedFont = wxNullFont;
        }
    } else {
        const wxFont picked = wxGetFontFromUser(nullptr, wxNullFont, wxString());
        if (picked.IsOk()) {
            _UserSelectedFont = picked;
            externalFace_ = ToModelText(picked.GetFaceName());
            // Shows the whole description rather than just the face, in the form
            // SetNativeFontInfoUserDesc reads.
            const std::string text =
                "Het gekozen font kan als argument aan het programma worden meegegegeven als:\n"
                " -L \"" +
                ToModelText(picked.GetNativeFontInfoUserDesc()) + "\"";
            PlatformHost::get().ShowMessage(eMsgInfo, text.c_str(), eMsgStyleDefault, nullptr, 0);
        }
    }
    return UseFont(encoding, externalFace_->c_str());
}

bool WxFonts::UseFont(wxFontEncoding encoding, const char* face) {
    const wxString name = FromModelText(face);
    // Checked before anything is stored: a refused pair leaves the earlier selection in place.
    if (!wxFontMapper::Get()->IsEncodingAvailable(encoding, name)) return false;
    selectedFace_ = name;
    selectedEncoding_ = encoding;
    return true;
}
