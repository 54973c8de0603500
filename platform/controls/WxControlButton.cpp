#include "platform/controls/WxControlButton.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/api/AbstractPlatformFactory.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/ControlBitmaps.h"

namespace {

struct KindInfo {
    const char* tip;
    int message;
    int colour;
};

// Fixed tooltip, tooltip message and text colour item of a button kind.
KindInfo infoOf(eButtons kind) {
    switch (static_cast<int>(kind)) {
        case 1:
            return {"Rekenmachine gebruiken", 2503, 17};
        case 2:
            return {"Aanvullende informatie (F1)", 2504, 17};
        case 4:
            return {"Programma stoppen", 2506, 17};
        case 8:
            return {"Afdruk maken voor eigen gebruik", 2502, 17};
        case 16:
            return {"Uw gegevens bevestigen", 2501, 8};
        case 32:
            return {"Programma stoppen", 2506, 8};
        case 64:
            return {"Naar het eerstvolgende, nog niet bevestigde, scherm (F3)", 0, 8};
        case 65:
            return {"Ga verder (F3)", 0, 8};
        case 128:
            return {nullptr, 0, 8};
        case 512:
            return {"Nieuwe of bestaande aangifte openen (F5)", 2505, 17};
        case 2048:
            return {nullptr, 0, 6};
        case 16384:
            return {"Volgend scherm", 0, 6};
        case 16385:
            return {"Vorig scherm", 0, 6};
        case 16386:
            return {"Instellingen en (versie-)informatie (F2)", 2509, 17};
        case 32768:
            return {"Uw gegevens ondertekenen", 2508, 8};
        case 32774:
            return {"Aanvullende informatie (F1)", 2504, 14};
        default:
            return {nullptr, 0, 19};
    }
}

bool centredKind(eButtons kind) {
    switch (static_cast<int>(kind)) {
        case 16:
        case 32:
        case 64:
        case 65:
        case 128:
        case 32768:
            return true;
        default:
            return false;
    }
}

wxWindow* penParentWindow() {
    auto* parent = dynamic_cast<WxPlatformControl*>(WxFactory::pen->GetParentWindow());
    return parent ? parent->getWxHandle() : nullptr;
}

}  // namespace

// --- Base ---

const char* WxControlButtonBase::getToolTipText() {
    const KindInfo info = infoOf(kind_);
    if (info.message) {
        bool found = false;
        const char* text = PlatformHost::get().GetMelding(info.message, &found);
        if (found && text) {
            tip_ = text;
            return tip_.c_str();
        }
    }
    return info.tip;
}

void WxControlButtonBase::SetText(const char* text) {
    if (!text || !*text || !window_) return;
    const wxString adjusted = getAdjustedText(text);
    text_ = ToModelText(adjusted);
    // A kind with a tooltip of its own keeps it (given when the button was made).
    if (infoOf(kind_).tip) return;
    WxSettings::ShowToolTip(window_,
                            kind_ == eButtonPopup ? "Open \"" + adjusted + "\"" : adjusted);
}

void WxControlButtonBase::WxOnChar(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_RETURN) {
        DoClick();
        return;
    }
    event.Skip();
}

void WxControlButtonBase::DoClick() {
    if (!view_ || !view_->Usable() || !view_->Showing()) return;
    AbstractPlatformFactory* factory = AbstractPlatformFactory::thePlatFact;
    if (factory) factory->ShowBusy(this, true);
    view_->OnClick();
    if (factory) factory->ShowBusy(this, false);
}

wxString WxControlButtonBase::DoGetName() const {
    wxString name = FromModelText(GetText());
    name.Trim(true);
    if (name.empty() && window_) name = window_->GetLabel();
    return name + " knop";
}

// --- Button ---

WxControlButton::WxControlButton() : WxControlButtonBase(this) {}

bool WxControlButton::Create(ControlListener* view, eButtons kind, const char* text) {
    setType(kind);
    const bool empty = kind == eButtonPlus && (!text || !*text);
    // A plus button without text takes no room (a 0 by 0 picture is no bitmap here).
    wxBitmap placeholder(1, 1);
    wxWindow* parent = penParentWindow();
    // Font and background are given before the window is made, which takes them at once
    // (given afterwards, each restyled the button and the parent's font came first).
    if (const wxFont& font = Font(); font.IsOk()) wxWindowBase::SetFont(font);
    if (parent) wxWindowBase::SetBackgroundColour(parent->GetBackgroundColour());
    if (!wxBitmapButton::Create(parent, GetId(), placeholder,
                                wxPoint(WxFactory::pen->GetX(), WxFactory::pen->GetY()),
                                wxDefaultSize, wxBORDER_NONE | wxBU_EXACTFIT))
        return false;
    if (empty) SetMinSize(wxSize(0, 0));
    Bind(wxEVT_BUTTON, &WxControlButton::WxOnClicked, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        SetupColors();
        if (view_) {
            view_->OnModelChanged();
        }
        event.Skip();
    });
    Bind(wxEVT_MY_FONT_CHANGED, [this](wxCommandEvent& event) {
        SetupFonts();
        if (view_) {
            view_->OnModelChanged();
        }
        event.Skip();
    });
    SetView(view);
    if (const char* tip = getToolTipText(); tip && *tip)
        WxSettings::ShowToolTip(this, FromModelText(tip));
    else if (text && *text)
        WxSettings::ShowToolTip(this, getAdjustedText(text));
    SetCursor(wxCursor(wxCURSOR_HAND));
    wxBitmapButton::Show(true);
    wxBitmapButton::Show(false);
    return true;
}

void WxControlButton::SetText(const char* text) {
    WxControlButtonBase::SetText(text);
    const wxBitmap picture = ButtonPicture(kind_);
    SetBitmapLabel(wxBitmap(1, 1));
    SetBitmapPressed(wxNullBitmap);
    SetBitmapFocus(wxNullBitmap);
    face_ = wxBitmap();
    focusFace_ = wxBitmap();
    if (!picture.IsOk()) return;
    face_ = CreateButtonBitmap(picture, 0, getAdjustedText(text ? text : ""));
    focusFace_ = WithFocusFrame(face_);
    ShowFace();
    if (kind_ == eButtonPopup || kind_ == eButtonPlus) SetMinSize(face_.GetSize());
}

wxBitmap WxControlButton::WithFocusFrame(const wxBitmap& face) const {
    if (!face.IsOk()) return wxBitmap();
    wxBitmap framed(face.GetSize());
    wxMemoryDC dc(framed);
    dc.DrawBitmap(face, 0, 0, false);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(WxColors::GetColor(static_cast<eColoredItems>(infoOf(kind_).colour)), 1,
                    wxPENSTYLE_DOT));
    dc.DrawRectangle(0, 0, face.GetWidth(), face.GetHeight());
    dc.SelectObject(wxNullBitmap);
    return framed;
}

void WxControlButton::ShowFace() {
    showsFocus_ = hasFocus_ && focusFace_.IsOk();
    if (const wxBitmap& shown = showsFocus_ ? focusFace_ : face_; shown.IsOk()) {
        SetBitmapLabel(shown);
    }
}

void WxControlButton::WxOnFocus(bool gained) {
    hasFocus_ = gained;
    ShowFace();
}

void WxControlButton::WxOnWindowFocus(bool gained, wxWindow* other) {
    // A window deactivated keeps its focus for when it comes back: the frame stays.
    if (!gained && !other) return;
    if (hasFocus_ == gained) return;
    hasFocus_ = gained;
    ShowFace();
}

ButtonFaceLayout WxControlButton::FaceLayout(eButtons kind, int tw, int th, int pw, int ph) {
    ButtonFaceLayout l;
    const int h = std::max(th, ph) + 4;
    if (centredKind(kind)) {
        const int w = std::max(tw, pw) + 4;
        l.face = wxSize(w, h);
        l.picture = wxPoint((w - pw) / 2, (h - ph) / 2);
        l.text = wxPoint((w - tw) / 2, (h - th) / 2);
    } else if (kind == eButtonNext) {
        l.face = wxSize(tw + pw + 8, h);
        l.picture = wxPoint(tw + 6, (h - ph) / 2);
        l.text = wxPoint(4, (h - th) / 2);
    } else {
        l.face = wxSize(tw + 6 + pw + 2, h);
        l.picture = wxPoint(2, (h - ph) / 2);
        l.text = wxPoint(pw + 6, (h - th) / 2);
    }
    return l;
}

wxBitmap WxControlButton::CreateButtonBitmap(const wxBitmap& picture, int, const wxString& text) {
    int tw = 0;
    int th = 0;
    wxClientDC measure(this);
    measure.SetFont(GetFont());
    if (!text.empty()) measure.GetMultiLineTextExtent(text, &tw, &th);
    const ButtonFaceLayout l = FaceLayout(kind_, tw, th, picture.GetWidth(), picture.GetHeight());
    wxBitmap face(l.face.x, l.face.y);
    wxMemoryDC dc(face);
    const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : *wxWHITE;
    dc.SetBackground(wxBrush(background));
    dc.Clear();
    dc.DrawBitmap(picture, l.picture.x, l.picture.y, true);
    dc.SetFont(GetFont());
    dc.SetTextForeground(WxColors::GetColor(static_cast<eColoredItems>(infoOf(kind_).colour)));
    if (!text.empty()) dc.DrawText(text, l.text.x, l.text.y);
    dc.SelectObject(wxNullBitmap);
    return face;
}

const wxFont& WxControlButton::Font() const {
    return kind_ == eButtonPopup ? WxFonts::HyperlinkTextFont() : WxFonts::BoldTextFont();
}

void WxControlButton::SetupFonts() {
    if (const wxFont& font = Font(); font.IsOk()) SetFont(font);
}

void WxControlButton::SetupColors() {
    if (wxWindow* parent = GetParent()) SetBackgroundColour(parent->GetBackgroundColour());
}

void WxControlButton::WxOnClicked(wxCommandEvent&) {
    if ((AbstractPlatformFactory::thePlatFact && AbstractPlatformFactory::thePlatFact->IsBusy()) ||
        IsBeingDeleted())
        return;
    DoClick();
}

// --- Bitmap ---

WxControlBitmap::WxControlBitmap() : WxPlatformControl(this, true) {}

void WxControlBitmap::SetText(const char* name) {
    if (name) name_ = name;
}

wxBitmap WxControlBitmap::GetBitmap() {
    return NamedBitmap(name_);
}

bool WxControlBitmap::Create(ControlListener* view) {
    const wxBitmap bitmap = GetBitmap();
    if (!bitmap.IsOk()) return false;
    if (!wxWindow::Create(penParentWindow(), GetId(),
                          wxPoint(WxFactory::pen->GetX(), WxFactory::pen->GetY()), bitmap.GetSize(),
                          0, FromModelText(name_)))
        return false;
    SetMinSize(bitmap.GetSize());
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        wxPaintDC dc(this);
        DrawControl(dc);
        event.Skip();
    });
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    SetView(view);
    return true;
}

void WxControlBitmap::DrawControl(wxDC& dc) {
    const wxBitmap bitmap = GetBitmap();
    if (dc.IsOk() && bitmap.IsOk()) dc.DrawBitmap(bitmap, 0, 0, true);
}
