#pragma once

#include <string>

#include <wx/panel.h>
#include <wx/sizer.h>

#include "platform/WxPlatformControl.h"
#include "platform/controls/WxAmountFields.h"

// One screen row: a panel that turns the pen positions of its children into nested box sizers
// (lines of column groups), so that labels, fields and values keep their columns.
class WxControlRow : public wxPanel, public WxPlatformControl {
public:
    explicit WxControlRow(int rows);
    ~WxControlRow() override;
    using WxPlatformControl::Create;
    bool Create(ControlListener* view);

    void Show() override { WxPlatformControl::Show(); }
    void Hide() override { WxPlatformControl::Hide(); }
    bool SetView(ControlListener* view) override { return WxPlatformControl::SetView(view); }
    wxSizer* InitializeSizer() override;
    void UpdateSizeHints() override;
    void AddToSizer(WxPlatformControl* child) override;
    void Resize(WxPlatformControl*) override {}
    bool AcceptsFocus() const override { return false; }

    void AddToSizer(WxPlatformControl* child, wxSizer* sizer, bool adjust);
    void CreateNextLine(WxPlatformControl* child);
    int LineHeight() const { return mLineHeight; }
    int ColourItem() const { return mColourItem; }

private:
    void SetupRowColours();
    void WxOnPaint(wxPaintEvent& event);

    int mLineHeight;
    int mColourItem = eColoredItemNone;
    int mFirstOffset = 0;
    int mGroupX = 0;
    int mLineY = 0;
    int mGroupWidth = 0;
    bool mSingleLine = true;
    wxBoxSizer* mLine = nullptr;
    wxBoxSizer* mGroup = nullptr;
    WxPlatformControl* mLastChild = nullptr;
    WxPlatformControl* mFirstChild = nullptr;
};

// A computed amount: a read-only amount field that shows nothing when the value does not fit.
class WxControlValue : public WxControlIValue {
public:
    WxControlValue() : WxControlIValue(false) {}
    using WxControlIValue::Create;
    bool Create(ControlListener* view, int maxChars, int width);

    void SetText(const char* text) override;
    bool ControlOverflow() override { return mOverflow; }
    bool HandleClick() override { return true; }
    bool doCalcTimer() override { return false; }

private:
    int mMaxLength = 0;
    bool mOverflow = false;
};

// A summation line (horizontal, optionally ending in a sign) or a vertical line.
class WxControlLine : public wxWindow, public WxPlatformControl {
public:
    WxControlLine();
    using WxPlatformControl::Create;
    bool Create(ControlListener* view, int columns, bool horizontal, eSigns sign);
    bool Expand() override { return !mHorizontal; }
    void WxOnPaint(wxPaintEvent& event);
    // Draws the line on a surface of the window's size.
    void Draw(wxDC& dc, int width, int height);

private:
    eSigns mSign = eSignNone;
    bool mHorizontal = true;
};

// An angled arrow over the content from an element to a target cell; all arrows follow their
// source after each layout.
class WxControlArrow : public wxWindow, public WxPlatformControl {
public:
    WxControlArrow();
    ~WxControlArrow() override;
    using WxPlatformControl::Create;
    bool Create(ControlListener* view, int column, int row, bool flag);
    wxSizer* getContainingSizer() override { return nullptr; }
    void SetPositionInContent();
    // Moves every visible arrow to its source's place and repaints it.
    static void PaintAll();

private:
    void WxOnPaint(wxPaintEvent& event);

    WxPlatformControl* mSource = nullptr;
    int mSourceId = 0;
    WxPlatformControl* mContent = nullptr;
    int mContentId = 0;
    int mStartX = 0;
    int mStartY = 0;
    int mContentX = 0;
    int mContentY = 0;
    int mWidth = 0;
    int mHeight = 0;
    bool mFlag = false;
};
