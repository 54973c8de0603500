/*
 * Builds the labels of a screen and the button that shows or hides an instruction. A label is
 * placed where the pen stands, takes its font and colours from its text style, and gets its text
 * later through SetText, which wraps it to the width given at creation. The button keeps one flag,
 * and setting it renews the tooltip and both pictures together. A click goes to the view and does
 * not change the flag here; Select and Deselect do that.
 */
#include "platform/controls/WxControlLabel.h"

#include <algorithm>

#include <wx/dcmemory.h>

#include "platform/FocusHandler.h"
#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/ControlBitmaps.h"
#include "platform/controls/ControlEvents.h"
#include "platform/controls/WxTextWrapper.h"

namespace {

constexpr eColoredItems kTextItem = static_cast<eColoredItems>(19);
constexpr eColoredItems kSectionText = static_cast<eColoredItems>(21);
constexpr eColoredItems kSectionBackground = static_cast<eColoredItems>(2);

// Tooltips of the instruction button: hidden and shown state.
constexpr int kShowInstruction = 2510;
constexpr int kHideInstruction = 2511;

}  // namespace

// --- Label base ---

void WxControlLabelBase::Create(ControlListener* view, int width, eTextAlign align,
                                eTextStyle style, unsigned long) {
    mStyle = style;
    mWidth = width;
    // The pen supplies the position and the parent, so the caller must have set both before this
    // call.
    mX = WxFactory::pen->GetX();
    mY = WxFactory::pen->GetY();
    auto* parentControl = dynamic_cast<WxPlatformControl*>(WxFactory::pen->GetParentWindow());
    wxWindow* parent = parentControl ? parentControl->getWxHandle() : nullptr;
    mAlign = align == eTextAlignRight ? wxALIGN_RIGHT : 0;
    if (mStyle == eTextStyleSection) {
        foreground_ = kSectionText;
        background_ = kSectionBackground;
        // A section label colours its whole parent, not only the area behind its own text.
        if (parent) parent->SetBackgroundColour(WxColors::GetColor(kSectionBackground));
    }
    // The font and colours are given before the window is made, which takes them all at once.
    // Given afterwards, each of them restyled the window, and the toolkit measured the label
    // again at each font (first at the parent's, which it inherits when made without one).
    if (window_) {
        if (const wxFont& font = Font(); font.IsOk()) window_->wxWindowBase::SetFont(font);
        foreground_ = foreground_ != eColoredItemNone ? foreground_ : kTextItem;
        window_->wxWindowBase::SetForegroundColour(WxColors::GetColor(foreground_));
        // A label without a background of its own takes its parent's. With no parent either, the
        // colour stays invalid, which the toolkit takes as none set.
        const wxColour background = background_ != eColoredItemNone
                                        ? WxColors::GetColor(background_)
                                        : (parent ? parent->GetBackgroundColour() : wxColour());
        window_->wxWindowBase::SetBackgroundColour(background);
    }
    doWxCreate(parent, window_ ? window_->GetId() : wxID_ANY, wxPoint(mX, mY), wxDefaultSize, 0,
               wxString());
    SetView(view);
}

const wxFont& WxControlLabelBase::Font() const {
    return mStyle == eTextStyleScreenTitle                            ? WxFonts::TitleFont()
           : mStyle == eTextStyleSection || mStyle == eTextStyleTitle ? WxFonts::BoldTextFont()
                                                                      : WxFonts::TextFont();
}

int WxControlLabelBase::TextInset() const {
    if (!window_ || mStyle == eTextStyleScreenTitle || mStyle == eTextStyleSection) return 0;
    const int line = window_->GetTextExtent("Hg").y;
    // Treats the label as text centred in a one-line field: the border plus half the height left
    // over. With a border of 2, a field of 21 and a line of 15 the inset is 2 + 3 = 5; a line of
    // 31 would give 2 - 5 and is held at 0.
    return std::max(0, WxMetrics::kFieldBorderY + (WxMetrics::wxAPP_FIELD_Y(1) - line) / 2);
}

void WxControlLabelBase::SetText(const char* text) {
    // Null, empty and unchanged texts leave the label as it is, so a label cannot be blanked here.
    // The comparison uses the text as it was given, before adjusting and wrapping.
    if (!text || !*text || mText == text) return;
    mText = text;
    if (!window_) return;
    // The text is shown as it is: an "&" (of a name, of an address) is no mnemonic. The
    // toolkit's own label text would take it as one and drop it.
    wxString shown = getAdjustedText(text);
    WxTextWrapper::Wrap(window_, shown, WxMetrics::wxAPP_CEL_X(mWidth));
    if (auto* control = dynamic_cast<wxControl*>(window_))
        control->SetLabelText(shown);
    else
        window_->SetLabel(shown);
}

const char* WxControlLabelBase::GetText() const {
    const auto* control = dynamic_cast<const wxControl*>(window_);
    // Reads the text back from the window, not from mText. The member shown_ holds the result, so
    // the returned pointer lasts only until the next call.
    shown_ = control   ? ToModelText(control->GetLabelText())
             : window_ ? ToModelText(window_->GetLabel())
                       : std::string();
    return shown_.c_str();
}

bool WxControlLabelBase::HandleClick() {
    WxPlatformControl* parent = getParent();
    // A label does nothing with a click itself; its parent decides, and without a parent the
    // answer is true.
    return parent ? parent->HandleClick() : true;
}

void WxControlLabelBase::SetupFonts() {
    if (!window_) return;
    if (const wxFont& font = Font(); font.IsOk()) window_->SetFont(font);
}

void WxControlLabelBase::SetupColors() {
    if (!window_) return;
    SetForegroundColour(foreground_ != eColoredItemNone ? foreground_ : kTextItem);
    // Without a background of its own the label copies the parent's current colour, so it has to
    // be set up again after the parent's colour changes.
    if (background_ != eColoredItemNone)
        window_->SetBackgroundColour(WxColors::GetColor(background_));
    else if (wxWindow* parent = window_->GetParent())
        window_->SetBackgroundColour(parent->GetBackgroundColour());
}

// --- Label ---

WxControlLabel::WxControlLabel() : WxControlLabelBase(this, true) {
    FollowSystemColours(*this, *this);
    Bind(wxEVT_MY_FONT_CHANGED, [this](wxCommandEvent&) { SetupFonts(); });
}

bool WxControlLabel::doWxCreate(wxWindow* parent, int id, const wxPoint& position,
                                const wxSize& size, long style, const wxString& name) {
    // The window starts with an empty text; SetText fills it once the width to wrap to is known.
    return wxStaticText::Create(parent, id, wxString(), position, size, style, name);
}

wxSize WxControlLabel::DoGetBestSize() const {
    wxSize size = wxStaticText::DoGetBestSize();
    const wxString text = GetLabelText();
    if (text.empty()) return size;
    int width = 0;
    int height = 0;
    size_t start = 0;
    // The test includes the length itself, so that a closing line break counts as one more, empty
    // line. For "ab\n" (length 3) the second round starts at 3, measures an empty line and leaves
    // start at 4; for "ab" start is 3 after one round and the loop ends.
    while (start <= text.length()) {
        size_t end = text.find('\n', start);
        if (end == wxString::npos) end = text.length();
        const wxString line = text.substr(start, end - start);
        int lineWidth = 0;
        int lineHeight = 0;
        // An empty line is measured as a space, so that it still adds the height of a line.
        GetTextExtent(line.empty() ? wxString(" ") : line, &lineWidth, &lineHeight);
        width = std::max(width, lineWidth);
        height += lineHeight;
        start = end + 1;
    }
    // The toolkit's size is only ever enlarged, in each direction separately.
    size.IncTo(wxSize(width, height));
    return size;
}

// --- Instruction ---

WxControlInstruction::WxControlInstruction() : WxPlatformControl(this, true) {}

bool WxControlInstruction::Create(ControlListener* view) {
    auto* parentControl = dynamic_cast<WxPlatformControl*>(WxFactory::pen->GetParentWindow());
    const wxBitmap bitmap = InstructionBitmap(false);
    // Without a picture the button is still made, with a bitmap of 1 by 1, so that the rest of the
    // setup has a valid window.
    const wxSize size = bitmap.IsOk() ? bitmap.GetSize() : wxSize(1, 1);
    if (!wxBitmapButton::Create(parentControl ? parentControl->getWxHandle() : nullptr, GetId(),
                                bitmap.IsOk() ? bitmap : wxBitmap(1, 1),
                                wxPoint(WxFactory::pen->GetX(), WxFactory::pen->GetY()), size,
                                wxBORDER_NONE, wxDefaultValidator, "Invulinstructie"))
        return false;
    Bind(wxEVT_BUTTON, &WxControlInstruction::WxButtonClicked, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        // Setting the same state again fetches the picture anew and rebuilds the focus picture
        // from it.
        SetState(mSelected);
        event.Skip();
    });
    MakeFocusBitmap(this);
    SetView(view);
    if (const char* tip = getToolTipText(); tip && *tip)
        WxSettings::ShowToolTip(this, FromModelText(tip));
    SetCursor(wxCursor(wxCURSOR_HAND));
    return true;
}

const char* WxControlInstruction::getToolTipText() {
    bool found = false;
    // The tooltip names what the next click does, so a selected button offers to hide. The
    // built-in Dutch text stands in when the host has no message; tip_ keeps the text alive for
    // the returned pointer.
    const char* text =
        PlatformHost::get().GetMelding(mSelected ? kHideInstruction : kShowInstruction, &found);
    tip_ = found && text ? text : mSelected ? "Toelichting verbergen" : "Toelichting weergeven";
    return tip_.c_str();
}

void WxControlInstruction::SetState(bool selected) {
    mSelected = selected;
    const char* tip = getToolTipText();
    WxSettings::ShowToolTip(this, FromModelText(tip ? tip : ""));
    const wxBitmap bitmap = InstructionBitmap(selected);
    if (bitmap.IsOk()) SetBitmapLabel(bitmap);
    // The focus picture is drawn from the normal one, so this must follow SetBitmapLabel.
    MakeFocusBitmap(this);
}

bool WxControlInstruction::Select() {
    SetState(true);
    return true;
}

void WxControlInstruction::Deselect() {
    SetState(false);
}

void WxControlInstruction::WxButtonClicked(wxCommandEvent&) {
    // Clicks are dropped while the program is busy or the button is being destroyed.
    if ((AbstractPlatformFactory::thePlatFact && AbstractPlatformFactory::thePlatFact->IsBusy()) ||
        IsBeingDeleted())
        return;
    // The focused control is noted before the view is called, since handling the click may move
    // the focus. When the view returns false, the focus is left where it is.
    WxPlatformControl* focus = FocusHandler::getFocusControl();
    if (view_ && !view_->OnClick()) return;
    FocusHandler::SetFocus(focus, false);
}

void MakeFocusBitmap(wxBitmapButton* button) {
    if (!button) return;
    const wxBitmap normal = button->GetBitmapLabel();
    if (!normal.IsOk()) return;
    const int w = normal.GetWidth();
    const int h = normal.GetHeight();
    wxBitmap focus(w, h);
    {
        // The drawing context lives in its own block, so that it has released the bitmap before
        // the button takes it.
        wxMemoryDC dc(focus);
        dc.DrawBitmap(normal, 0, 0, true);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // A solid white frame goes under the black dots, so the gaps between them are white and
        // the frame shows on dark and light pictures alike. For a picture of 16 by 16 it runs from
        // pixel 1 to pixel 14.
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawRectangle(1, 1, w - 2, h - 2);
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.DrawRectangle(1, 1, w - 2, h - 2);
    }
    button->SetBitmapFocus(focus);
}
