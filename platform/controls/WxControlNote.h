#pragma once

#include <string>

#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "platform/WxPlatformControl.h"

class wxHtmlWindow;
class WxControlScreen;

// The caption bar of a note: its title and its close button.
class NoteCaptionTitle : public wxStaticText {
public:
    using wxStaticText::wxStaticText;
};

class NoteCaptionButton : public wxBitmapButton {
public:
    using wxBitmapButton::wxBitmapButton;
};

// The explanation window beside an instruction of a screen: a small floating frame with a
// caption bar ("Toelichting" and a close button), an HTML text and optionally controls below
// it. The HTML window reads nothing but the text it is given: links and pictures that point
// elsewhere are refused.
class WxControlNote : public wxFrame, public WxPlatformControl {
public:
    WxControlNote();
    ~WxControlNote() override;

    using WxPlatformControl::Create;
    void Create(ControlListener* view);
    void DestroyControl() override;
    void Show() override;
    void Hide() override;
    void SetText(const char* text) override;
    bool HandleClick() override { return false; }
    void SetupFonts() override;
    wxSizer* InitializeSizer() override;
    void UpdateSizeHints() override;
    void AddToSizer(WxPlatformControl* child) override;
    wxSizer* getContainingSizer() override { return nullptr; }
    // The height of the text follows the page.
    void AddLayoutInputs(std::vector<long long>& fingerprint) const override {
        fingerprint.push_back(static_cast<long long>(std::hash<std::string>{}(page_)));
    }

    // Places the note beside its instruction (at the menu pane's right edge on a screen with a
    // menu).
    void AlignToScreen();
    static WxControlNote* getInstance() { return _instance; }
    // Escape: a shown note that explains the window on top (or any shown note when the main
    // window is on top) closes as by its close button, and the key goes no further; false when
    // no such note is shown.
    static bool CloseByEscape();
    // The note explains an element of the screen's window.
    bool Explains(WxControlScreen* screen) const;

    // The page a text becomes: plain text (without "<p>" and "<br />") is escaped as page text
    // (&, < and >; control characters but TAB and line breaks dropped) and its line breaks become
    // "<br />"; the body is wrapped in the note's text colour.
    static std::string PageFor(const std::string& shownText, const std::string& colour);
    const std::string& Page() const { return page_; }
    wxHtmlWindow* Html() const { return html_; }
    NoteCaptionTitle* CaptionTitle() const { return title_; }

private:
    void WxOnCloseButton(wxCommandEvent& event);
    void WxOnClose(wxCloseEvent& event);
    void WxOnSysColourChanged(wxSysColourChangedEvent& event);
    void WxOnFontChanged(wxCommandEvent& event);
    void WxOnEraseBackground(wxEraseEvent& event);

    NoteCaptionTitle* title_ = nullptr;
    NoteCaptionButton* button_ = nullptr;
    WxPlatformControl* firstChild_ = nullptr;
    wxHtmlWindow* html_ = nullptr;
    std::string page_;

    static WxControlNote* _instance;
};
