#pragma once

#include <optional>
#include <string>

#include <wx/font.h>
#include <wx/fontenc.h>

// The program's fonts: one face chosen at start-up (given on the command line, picked in a font
// dialog, or the first usable of five built-in faces, in one of three single-byte encodings),
// from which the text, bold, hyperlink, title and edit-field fonts are derived, scaled with the
// screen scale. The fonts and the euro-sign position are process-wide; the factory owns the one
// instance that makes the choice.
class WxFonts {
public:
    WxFonts() = default;
    ~WxFonts();
    WxFonts(const WxFonts&) = delete;
    WxFonts& operator=(const WxFonts&) = delete;

    // The face from the command line ("font", -L): an empty text means that the user picks a
    // font in a dialog. Null leaves it unset.
    void SetExternalFaceName(const char* name);
    // Choose the fonts and build them; false when no font is usable in any encoding (the fonts
    // stay as they were).
    bool Init();
    bool Load();
    // Drops the five derived fonts (the user-selected font stays).
    void Unload();

    static wxFont& TextFont() { return _TextFont; }
    static wxFont& BoldTextFont() { return _BoldTextFont; }
    static wxFont& HyperlinkTextFont() { return _HyperlinkTextFont; }
    static wxFont& TitleFont() { return _TitleFont; }
    static wxFont& EditCtrlFont() { return _EditCtrlFont; }
    // Character code of the euro sign in the chosen encoding; 0 when it has none.
    static int EuroPosition() { return _EuroPosition; }
    static wxFontEncoding SelectedEncoding() { return _SelectedEncoding; }

    const wxString& GetSelectedFaceName() const { return selectedFace_; }
    wxFontEncoding GetSelectedEncoding() const { return selectedEncoding_; }

    bool SetApplFont();
    bool GetQuorbitFont(wxFontEncoding encoding);
    bool UseFont(wxFontEncoding encoding, const char* face);

private:
    wxString selectedFace_;
    wxFontEncoding selectedEncoding_ = wxFONTENCODING_SYSTEM;
    std::optional<std::string> externalFace_;

    static wxFont _TextFont;
    static wxFont _BoldTextFont;
    static wxFont _HyperlinkTextFont;
    static wxFont _TitleFont;
    static wxFont _EditCtrlFont;
    static wxFont _UserSelectedFont;
    static int _EuroPosition;
    static wxFontEncoding _SelectedEncoding;
};
