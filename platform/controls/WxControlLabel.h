#pragma once

#include <wx/bmpbuttn.h>
#include <wx/stattext.h>

#include "platform/WxControlLabelBase.h"

// A label of a screen on a toolkit static text.
class WxControlLabel : public wxStaticText, public WxControlLabelBase {
public:
    WxControlLabel();
    using WxControlLabelBase::Create;
    bool doWxCreate(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                    long style, const wxString& name) override;
    bool Stretch() override { return mStyle == eTextStyleSection; }

protected:
    // The size of the text in the label's own font. The toolkit measures a label in the font
    // its style was last validated with, which for a label not yet shown is the default font:
    // a title would then get the height of a text line and be cut off at the bottom.
    wxSize DoGetBestSize() const override;
};

// The small button beside a question that shows or hides its instruction text. It never takes
// the keyboard focus, and a click leaves the focus in the field being edited.
class WxControlInstruction : public wxBitmapButton, public WxPlatformControl {
public:
    WxControlInstruction();
    using WxPlatformControl::Create;
    bool Create(ControlListener* view);

    bool Select() override;
    void Deselect() override;
    const char* getToolTipText() override;
    bool AcceptsFocus() const override { return false; }
    bool IsSelected() const { return mSelected; }

private:
    void SetState(bool selected);
    void WxButtonClicked(wxCommandEvent& event);

    bool mSelected = false;
    std::string tip_;
};

// Draws a dotted focus frame 1 pixel inside the button's normal bitmap and makes the result
// its focus bitmap.
void MakeFocusBitmap(wxBitmapButton* button);
