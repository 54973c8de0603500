#pragma once

#include <string>

#include <wx/bmpbuttn.h>
#include <wx/window.h>

#include "platform/WxPlatformControl.h"
#include "platform/controls/WxCommitButton.h"

// Where the picture and the text of a button face go.
struct ButtonFaceLayout {
    wxSize face;
    wxPoint picture;
    wxPoint text;
};

// The common part of the buttons: the kind, the kind's tooltip and the click.
class WxControlButtonBase : public WxPlatformControl, public WxCommitButton {
public:
    WxControlButtonBase(wxWindow* window) : WxPlatformControl(window, true) {}

    // Keeps the text and sets the tooltip.
    void SetText(const char* text) override;
    // The text last set; this control's own copy.
    const char* GetText() const override { return text_.c_str(); }
    bool Select() override { return true; }
    void Deselect() override {}
    void WxOnChar(wxKeyEvent& event) override;
    // The kind's tooltip: its message when the messages are loaded, else the fixed text.
    const char* getToolTipText() override;

    void setType(eButtons kind) { kind_ = kind; }
    eButtons getType() const { return kind_; }
    eButtons GetButtonKind() const override { return kind_; }
    // The click: the view's Clicked when it is enabled and visible, inside the busy state.
    void DoClick() override;
    // The button in words: its text (or the widget's label) followed by " knop".
    wxString DoGetName() const;

protected:
    eButtons kind_ = eButtonNone;
    std::string tip_;
    std::string text_;
};

// A push button whose face is composed from the kind's picture and the button's text.
class WxControlButton : public wxBitmapButton, public WxControlButtonBase {
public:
    WxControlButton();
    using WxPlatformControl::Create;
    bool Create(ControlListener* view, eButtons kind, const char* text);

    void SetText(const char* text) override;
    void SetupFonts() override;
    void SetupColors() override;
    wxString GetName() const override { return DoGetName(); }
    bool AcceptsFocus() const override { return true; }
    // The face shows whether the button has the keyboard focus (the toolkit draws no focus
    // ring on a borderless bitmap button): the focus face while it has it.
    void WxOnFocus(bool gained) override;
    // The face follows the toolkit's focus as well: the frame goes when the focus moves on to
    // another window, and comes when the focus arrives, whichever way it came.
    void WxOnWindowFocus(bool gained, wxWindow* other) override;

    // The face: picture and text laid out for the button's kind on the parent's background.
    wxBitmap CreateButtonBitmap(const wxBitmap& picture, int style, const wxString& text);
    // Face size and places of picture and text, for a text of tw by th and a picture of pw by
    // ph pixels.
    static ButtonFaceLayout FaceLayout(eButtons kind, int tw, int th, int pw, int ph);
    const wxBitmap& Face() const { return face_; }
    // The face with the focus frame: a dotted rectangle in the text colour along its edge.
    const wxBitmap& FocusFace() const { return focusFace_; }
    // Whether the face shown now is the focus face.
    bool ShowsFocus() const { return showsFocus_; }

private:
    void WxOnClicked(wxCommandEvent& event);
    // The font of the button's kind.
    const wxFont& Font() const;

    // The face that goes with the focus state.
    void ShowFace();
    wxBitmap WithFocusFrame(const wxBitmap& face) const;

    wxBitmap face_;
    wxBitmap focusFace_;
    bool showsFocus_ = false;
    bool hasFocus_ = false;
};

// A fixed picture on a screen, loaded by name.
class WxControlBitmap : public wxWindow, public WxPlatformControl {
public:
    WxControlBitmap();
    using WxPlatformControl::Create;
    bool Create(ControlListener* view);
    // The bitmap name; null keeps it.
    void SetText(const char* name) override;
    void DrawControl(wxDC& dc) override;
    virtual wxBitmap GetBitmap();

private:
    std::string name_;
};
