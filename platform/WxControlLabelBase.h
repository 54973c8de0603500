#pragma once

#include <string>

#include "platform/WxPlatformControl.h"

// The common part of every label (labels, task labels): position, width in screen columns,
// alignment, text style and the text. The toolkit window comes from the class that derives from
// it. A label can belong to another control as its extra label: that control shows, hides,
// enables and names itself through it.
class WxControlLabelBase : public WxPlatformControl {
public:
    using WxPlatformControl::WxPlatformControl;

    using WxPlatformControl::Create;
    // Takes position and parent from the pen; the last argument is not used.
    virtual void Create(ControlListener* view, int width, eTextAlign align, eTextStyle style,
                        unsigned long unused);
    // Makes the toolkit window; the base makes none.
    virtual bool doWxCreate(wxWindow* parent, int id, const wxPoint& position, const wxSize& size,
                            long style, const wxString& name) {
        return false;
    }

    // Nothing for a null or empty text or the text already shown; else the text is shown and
    // wrapped to the label's width.
    void SetText(const char* text) override;
    // The label as shown (wrapped); this label's own copy.
    const char* GetText() const override;
    // A click on a label is a click on the control that holds it.
    bool HandleClick() override;
    long GetAlignment() override { return mAlign; }
    void SetupFonts() override;
    void SetupColors() override;
    bool AdjustMinSize() override { return true; }
    // Space above the label in its row, so that the first line of a text label stands level with
    // the text of an input field beside it (a field is taller than a line of text and keeps a
    // border above it), and so that a text under a section band keeps a gap to it. Screen titles
    // and section bands have none.
    int TextInset() const;

    eTextStyle GetStyle() const { return mStyle; }
    // The font of the label's text style.
    const wxFont& Font() const;
    int GetWidth() const { return mWidth; }

protected:
    int mWidth = 0;
    int mX = 0;
    int mY = 0;
    long mAlign = 0;
    eTextStyle mStyle = eTextStyleScreenTitle;
    std::string mText;
    mutable std::string shown_;
    // The background palette item; none keeps the parent's background.
    eColoredItems background_ = eColoredItemNone;
};
