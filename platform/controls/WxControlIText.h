#pragma once

#include <string>

#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/valtext.h>

#include "platform/WxMetrics.h"
#include "platform/WxPlatformControl.h"

// The validator of the non-numeric input fields: the toolkit text validator's key filter, with
// the program's own check of a whole text (a shown hint reads as empty; the view unformats the
// text first; no message here, the view reports the error).
class WxITextValidator : public wxTextValidator {
public:
    explicit WxITextValidator(long style = wxFILTER_NONE) : wxTextValidator(style) {}
    WxITextValidator(const WxITextValidator& other) = default;
    wxObject* Clone() const override { return new WxITextValidator(*this); }
    bool Validate(wxWindow* parent) override;

    // The check of a text against the filter style, in the toolkit's order; true when valid.
    bool TextFits(const wxString& text) const;
};

// An input field: a toolkit text control bound to an input view. The view formats the text for
// display when the field loses the focus and unformats it when it gets it; the field shows a
// grey hint while it is empty, limits the number of characters while it has the focus, filters
// keys through its validator and, for numeric and date fields, saves itself 1000 ms after the
// last key.
class WxControlIText : public wxTextCtrl, public WxPlatformControl {
public:
    static constexpr int kTimerId = 4;
    static constexpr int kSaveDelayMs = 1000;

    WxControlIText();
    ~WxControlIText() override;

    using WxPlatformControl::Create;
    using WxPlatformControl::SetForegroundColour;
    using wxTextCtrl::SetForegroundColour;
    virtual bool Create(ControlListener* view, int maxChar, int columns, int rows,
                        eInputFilter filter, long style);
    virtual int getMaxChar() { return mMaxChar; }
    // The field's rectangle in its parent (widened by the unit strip of amount fields).
    virtual wxRect GetWindowRect();
    // Draws the field's decoration (unit symbols) on a drawing context of its parent.
    virtual void doCustomPaint(wxDC& dc) {}
    virtual void CreateSize(wxPoint* position, wxSize* size, int columns, int rows);
    virtual wxValidator* CreateValidator(eInputFilter filter);
    virtual long CreateStyle(long style) { return style; }
    virtual void FormatOnFocusChange(bool gained);
    virtual void EvtText(wxCommandEvent& event);

    // wxTextCtrl
    bool IsModified() const override;
    wxString GetName() const override;

    // WxPlatformControl
    void DestroyControl() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void SetText(const char* text) override;
    const char* GetText() const override;
    bool SetDirty(bool dirty) override;
    bool HandleClick() override;
    void WxOnKeyDown(wxKeyEvent& event) override;
    void WxOnChar(wxKeyEvent& event) override;
    void WxOnFocus(bool gained) override;
    void SetupFonts() override;
    void SetupColors() override;
    int GetBorder() override { return WxMetrics::kFieldBorderY; }

    // The hint is the program's own: a grey text in the empty field that reads as empty.
    bool SetHint(const wxString& hint) override;
    void StartTimer();
    void StopTimer();
    bool TimerRunning() const { return mTimer != nullptr; }
    bool HintShown() const { return mHintShown; }
    eInputFilter GetFilter() const { return mFilter; }

protected:
    // Whether the field refuses the character when it is typed in place of [from, to) of its
    // text; a refusal is carried out here (a beep, and a word where the field gives one for the
    // character).
    virtual bool RefuseTyped(int character, long from, long to);
    // The tooltip of a typed field, set only while tooltips are on.
    void SetFieldToolTip(const std::string& text);
    // The toolkit's length limit of a single-line field; 0 is none.
    void SetLimit(int characters);
    // The control's text as model text.
    std::string ControlText() const;
    void WxOnTimer(wxTimerEvent& event);
    void WxOnCustomDecorate(wxCommandEvent& event);
    // The toolkit refused characters beyond the field's length: a beep, and the user is told
    // once (again only after the text was shorter than the length or the field was left).
    void EvtTextMaxLen(wxCommandEvent& event);

    std::string mHint;
    bool mHintShown = false;
    int mMaxChar = 0;
    wxTimer* mTimer = nullptr;
    // Read back by GetText, which the views call through a const pointer.
    mutable std::string mText;
    eInputFilter mFilter = eInputFilterNone;
    bool mLimitTold = false;
};
