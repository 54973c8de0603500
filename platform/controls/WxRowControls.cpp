/*
 * Builds the rows of a screen and the read-only values, sum lines and arrows in them. Rows, lines
 * and arrows take their parent and start point from the shared WxFactory::pen, so the pen must be
 * set before their Create. Children first stand at fixed positions; InitializeSizer then has these
 * turned into nested sizers by AddToSizer and CreateNextLine, which share the open line (mLine)
 * and the open group (mGroup). Repainting a row lets its children decorate themselves and puts the
 * arrows, kept in one list, back in place.
 */
#include "platform/controls/WxRowControls.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/dcclient.h>

#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxControlLabelBase.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/ControlBitmaps.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlScreen.h"

namespace {

constexpr eColoredItems kLineItem = static_cast<eColoredItems>(19);
// Tooltip of a value field.
constexpr int kValueToolTip = 1304;

wxWindow* penParentWindow() {
    auto* parent = dynamic_cast<WxPlatformControl*>(WxFactory::pen->GetParentWindow());
    return parent ? parent->getWxHandle() : nullptr;
}

// The palette item of a row colour kind 2 to 6; none for the other kinds.
int rowColourItem(int kind) {
    switch (kind) {
        case colorKindWhite:
            return 22;
        case colorKindLightPurple:
            return 10;
        case colorKindPurple:
            return 9;
        case colorKindDarkPurple:
            return 7;
        case colorKindYear:
            return 2;
        default:
            return eColoredItemNone;
    }
}

std::vector<WxControlArrow*>& arrows() {
    static std::vector<WxControlArrow*> list;
    return list;
}

}  // namespace

// --- Row ---

WxControlRow::WxControlRow(int rows)
    : WxPlatformControl(this, true), mLineHeight(WxMetrics::wxAPP_CEL_Y(rows)) {}

WxControlRow::~WxControlRow() = default;

bool WxControlRow::Create(ControlListener* view) {
    wxWindow* parentWindow = penParentWindow();
    // Colours and font are given before the window is made, which takes them at once (given
    // afterwards, each restyled the row).
    const colorRef& colour = WxFactory::pen->GetColor();
    if (colour.kind == colorKindRGB) {
        wxWindowBase::SetBackgroundColour(WxColors::GetColorFromRGB(colour.value));
    } else {
        mColourItem = rowColourItem(colour.kind);
        if (mColourItem != eColoredItemNone)
            wxWindowBase::SetBackgroundColour(
                WxColors::GetColor(static_cast<eColoredItems>(mColourItem)));
        else if (parentWindow)
            wxWindowBase::SetBackgroundColour(parentWindow->GetBackgroundColour());
    }
    if (parentWindow) wxWindowBase::SetForegroundColour(parentWindow->GetForegroundColour());
    if (WxFonts::TextFont().IsOk()) wxWindowBase::SetFont(WxFonts::TextFont());
    if (!wxPanel::Create(parentWindow, GetId(),
                         wxPoint(WxFactory::pen->GetX(), WxFactory::pen->GetY()), wxSize(0, 0),
                         wxWANTS_CHARS))
        return false;
    Bind(wxEVT_PAINT, &WxControlRow::WxOnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
        if (wxWindow* parent = GetParent())
            wxPanel::SetForegroundColour(parent->GetForegroundColour());
        SetupRowColours();
        Refresh(true);
        event.Skip();
    });
    SetView(view);
    return true;
}

void WxControlRow::SetupRowColours() {
    if (mColourItem != eColoredItemNone)
        SetBackgroundColour(WxColors::GetColor(static_cast<eColoredItems>(mColourItem)));
    else if (wxWindow* parent = GetParent())
        SetBackgroundColour(parent->GetBackgroundColour());
}

// Builds the sizers once: a later call returns the one already there, since by then the sizers and
// not the pen decide where the children stand. A row without children or height shrinks to nothing
// and yields null, so callers must allow for that.
wxSizer* WxControlRow::InitializeSizer() {
    if (wxSizer* existing = GetSizer()) return existing;
    if (GetChildren().empty() && mLineHeight == 0) {
        SetSize(0, 0);
        SetMinSize(wxSize(0, 0));
        return nullptr;
    }
    mLine = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(mLine);
    mLine->SetMinSize(0, mLineHeight);
    mSingleLine = true;
    mFirstOffset = mGroupX = mLineY = mGroupWidth = 0;
    mGroup = nullptr;
    mFirstChild = mLastChild = nullptr;
    // AddToSizer treats the first and last child differently, so both must be known before any
    // child is added.
    LoopChildren(this, [this](WxPlatformControl* child) {
        if (!mFirstChild) mFirstChild = child;
        mLastChild = child;
    });
    PopulateSizer();
    return GetSizer();
}

void WxControlRow::UpdateSizeHints() {
    if (wxSizer* sizer = GetSizer()) sizer->SetSizeHints(this);
}

void WxControlRow::AddToSizer(WxPlatformControl* child, wxSizer* sizer, bool adjust) {
    int border = child->GetBorder();
    int flags = border ? (wxTOP | wxBOTTOM) : 0;
    // A text label keeps its inset above only: level with the text of a field beside it.
    if (auto* label = dynamic_cast<WxControlLabelBase*>(child); label && border == 0) {
        border = label->TextInset();
        flags = border ? wxTOP : 0;
    }
    if (child->Expand()) flags |= wxEXPAND;
    sizer->Add(child->getWxHandle(), child->Stretch() ? 1 : 0, flags, border);
}

// Turns the child's x into sizer widths. mGroup is a box not yet in the line that starts at
// mGroupX and is filled for mGroupWidth; the next child fixes its width and adds it to the line.
// Children at x 0 (50 wide), 100 (30 wide) and 200 give a group of 100 with the first, a group of
// 100 with the second, and the last directly in the line, so they start at 0, 100 and 200.
void WxControlRow::AddToSizer(WxPlatformControl* child) {
    wxWindow* window = child ? child->getWxHandle() : nullptr;
    if (!window || !mLine) return;
    const wxPoint position = window->GetPosition();
    const wxSize size = window->GetSize();
    const int x = position.x;
    const int y = position.y;
    const int w = size.x;
    const bool right = child->GetAlignment() == wxALIGN_RIGHT;
    const bool first = child == mFirstChild;
    const bool last = child == mLastChild;
    const bool adjust = child->AdjustMinSize();

    if (first) mFirstOffset = x;
    // mLineY starts at 0, so a first child at y 20 also opens a new line, below an empty one 20
    // high.
    if (y != mLineY) CreateNextLine(child);

    if (first) {
        if (right) {
            // Ends at the right edge of a group as wide as the child's x.
            auto* edge = new wxBoxSizer(wxHORIZONTAL);
            edge->SetMinSize(mFirstOffset, 1);
            edge->Add(1, 1, 1);
            AddToSizer(child, edge, adjust);
            mLine->Add(edge, 0, last ? 0 : wxEXPAND);
            if (!last) {
                mGroup = new wxBoxSizer(wxHORIZONTAL);
                mGroup->Add(1, 1, 1);
                mGroupX = x;
                mGroupWidth = 0;
            }
        } else if (last) {
            mLine->Add(mFirstOffset, 10);
            AddToSizer(child, mLine, adjust);
        } else {
            mGroup = new wxBoxSizer(wxHORIZONTAL);
            mGroup->Add(mFirstOffset, 10);
            mGroupX = 0;
            mGroupWidth = mFirstOffset + w;
            AddToSizer(child, mGroup, adjust);
        }
        return;
    }

    if (!mGroup) mGroup = new wxBoxSizer(wxHORIZONTAL);
    const int d = x - mGroupX;
    if (d < mGroupWidth) {
        // The child starts inside the span of the current group: the group nests.
        mGroup->SetMinSize(d, 1);
        auto* outer = new wxBoxSizer(wxHORIZONTAL);
        if (!mGroup->IsEmpty())
            outer->Add(mGroup, 0, wxEXPAND);
        else
            delete mGroup;
        if (last) mLine->Add(outer, 0, wxEXPAND);
        mGroup = outer;
        // mGroupX stays, so the width is counted from there: a group from 0, 70 wide, with a child
        // at 60 that is 40 wide becomes max(70, 100) = 100. The inner box asks for at least 60 but
        // grows with its contents, so the child lands after them rather than over them.
        mGroupWidth = std::max(mGroupX + mGroupWidth, x + w) - mGroupX;
        AddToSizer(child, mGroup, adjust);
        if (last) mGroup = nullptr;
        return;
    }
    // The stretch spacer takes up the rest of the group. Before a right-aligned child it pushes
    // that child to the group's end, so its right edge falls at x; any other child starts at x
    // after the group has closed.
    if (x != mGroupX) mGroup->Add(0, 0, 1);
    mGroup->SetMinSize(d, 1);
    if (right) AddToSizer(child, mGroup, adjust);
    if (!mGroup->IsEmpty())
        mLine->Add(mGroup, 0, wxEXPAND);
    else
        delete mGroup;
    mGroup = nullptr;
    if (last) {
        if (!right) AddToSizer(child, mLine, adjust);
        return;
    }
    mGroup = new wxBoxSizer(wxHORIZONTAL);
    mGroupX = x;
    // A right-aligned child lies left of x, so nothing is filled yet. A next child at the same x
    // gives d = 0, which is not below 0, and so does not nest; the empty group is then deleted.
    mGroupWidth = right ? 0 : w;
    if (!right) AddToSizer(child, mGroup, adjust);
}

void WxControlRow::CreateNextLine(WxPlatformControl* child) {
    const int y = child->getWxHandle()->GetPosition().y;
    // The first line is the row's own sizer until a second one comes; then a column takes its
    // place. The false keeps SetSizer from deleting the old sizer, which the column now owns.
    if (mSingleLine) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(mLine, 0, wxEXPAND);
        SetSizer(column, false);
        mSingleLine = false;
    }
    // The finished line gets the distance to the new one as its least height, so a child at y 40
    // starts 40 below a line at 0.
    mLine->SetMinSize(0, y - mLineY);
    // The open group belongs to the old line and is closed with the width filled so far; the new
    // one counts x from 0 again. For the first child there is no such group.
    if (child != mFirstChild) {
        if (!mGroup) mGroup = new wxBoxSizer(wxHORIZONTAL);
        mGroup->SetMinSize(mGroupWidth, 1);
        mLine->Add(mGroup, 0);
        mGroup = new wxBoxSizer(wxHORIZONTAL);
        mGroupWidth = 0;
        mGroupX = 0;
    }
    mLine = new wxBoxSizer(wxHORIZONTAL);
    mLine->SetMinSize(0, mLineHeight);
    GetSizer()->Add(mLine, 0, wxEXPAND);
    mLineY = y;
}

void WxControlRow::WxOnPaint(wxPaintEvent& event) {
    for (wxWindow* child : GetChildren()) {
        if (!child->IsShown()) continue;
        wxCommandEvent decorate(wxEVT_MY_CUSTOM_DECORATE, 0);
        decorate.SetEventObject(child);
        child->GetEventHandler()->ProcessEvent(decorate);
    }
    WxControlArrow::PaintAll();
    event.Skip();
}

// --- Value ---

bool WxControlValue::Create(ControlListener* view, int maxChars, int width) {
    if (!WxControlIValue::Create(view, maxChars, width, wxTE_READONLY)) return false;
    mMaxLength = width;
    const char* tip = PlatformHost::get().GetMelding(kValueToolTip, nullptr);
    WxSettings::ShowToolTip(this, FromModelText(tip ? tip : ""));
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        if (IsShown()) Refresh();
        event.Skip();
    });
    return true;
}

// A text over the limit leaves the field empty with mOverflow set, so no cut-off number appears.
// The limit is getMaxChar, or the width given to Create when that is 0: with a width of 8,
// "12345678" shows and "-12345678" does not.
void WxControlValue::SetText(const char* text) {
    const int limit = getMaxChar() != 0 ? getMaxChar() : mMaxLength;
    const size_t length = text ? std::strlen(text) : 0;
    mOverflow = length > static_cast<size_t>(std::max(limit, 0));
    WxControlIValue::SetText(mOverflow ? "" : text);
}

// --- Line ---

WxControlLine::WxControlLine() : WxPlatformControl(this, true) {}

bool WxControlLine::Create(ControlListener* view, int columns, bool horizontal, eSigns sign) {
    mSign = sign;
    mHorizontal = horizontal;
    const int cw = WxMetrics::wxAPP_CEL_X(columns == 0 ? 13 : columns);
    const wxSize size = horizontal ? wxSize(cw, sign != eSignNone ? 5 : 1) : wxSize(1, 0);
    wxWindow* parent = penParentWindow();
    if (!wxWindow::Create(parent, GetId(),
                          wxPoint(WxFactory::pen->GetX() + 12, WxFactory::pen->GetY()), size, 0,
                          wxString()))
        return false;
    if (parent) SetBackgroundColour(parent->GetBackgroundColour());
    SetMinSize(size);
    Bind(wxEVT_PAINT, &WxControlLine::WxOnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    SetView(view);
    static const char* const kSigns[] = {"", " -", " +", " /", " x"};
    const int index = sign >= eSignMinus && sign <= eSignMultiply ? sign : 0;
    WxSettings::ShowToolTip(this,
                            horizontal ? wxString("Optellijn") + kSigns[index] : "Vertikale lijn");
    return true;
}

void WxControlLine::Draw(wxDC& dc, int width, int height) {
    dc.SetPen(wxPen(WxColors::GetColor(kLineItem), 1, wxPENSTYLE_SOLID));
    if (!mHorizontal) {
        dc.DrawLine(0, 0, 0, height);
        return;
    }
    if (mSign == eSignNone) {
        dc.DrawLine(0, 0, width, 0);
        return;
    }
    // The last 7 pixels are for the sign. At 100 by 5 the line runs from 0 to 93 at y 2, a minus
    // from 95 to 100, and a plus adds an upright at 97.
    const int s = width - 7;
    const int m = height / 2;
    dc.DrawLine(0, m, s, m);
    switch (mSign) {
        case eSignMinus:
            dc.DrawLine(s + 2, m, s + 7, m);
            break;
        case eSignPlus:
            dc.DrawLine(s + 2, m, s + 7, m);
            dc.DrawLine(s + 4, 0, s + 4, height);
            break;
        case eSignDivide:
            dc.DrawLine(s + 1, height, s + 7, -1);
            break;
        case eSignMultiply:
            dc.DrawLine(s + 1, height, s + 7, -1);
            dc.DrawLine(s + 2, 0, s + 7, height);
            break;
        default:
            break;
    }
}

void WxControlLine::WxOnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    const wxSize size = GetSize();
    Draw(dc, size.x, size.y);
    event.Skip();
}

// --- Arrow ---

WxControlArrow::WxControlArrow() : WxPlatformControl(this, true) {}

// PaintAll walks this list, so an arrow that ends must leave it.
WxControlArrow::~WxControlArrow() {
    auto& list = arrows();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

bool WxControlArrow::Create(ControlListener* view, int column, int row, bool flag) {
    mSource = dynamic_cast<WxPlatformControl*>(WxFactory::pen->GetParentWindow());
    WxControlScreen* screen = WxControlScreen::GetScreen(false);
    // The arrow lies in the scrolled part of the content pane, so that it scrolls with the rows.
    WxControlContent* pane = screen ? screen->Content(nullptr) : nullptr;
    mContent = pane ? pane->ScrollArea() : nullptr;
    mStartX = WxFactory::pen->GetX();
    mStartY = WxFactory::pen->GetY() + 7;
    // Column and row are cell positions, so the start point is taken off to get a size. Half the
    // bitmap's height is added as room for the lower half of the arrow head; WxOnPaint takes it
    // off again, together with 2, which puts the horizontal stroke 3 pixels above the row's cell
    // position.
    mWidth = WxMetrics::wxAPP_CEL_X(column) - mStartX - 3;
    mHeight = WxMetrics::wxAPP_CEL_Y(row) - mStartY + ArrowLeftBitmap().GetHeight() / 2 - 1;
    mFlag = flag;
    wxWindow* sourceWindow = mSource ? mSource->getWxHandle() : nullptr;
    wxWindow* contentWindow = mContent ? mContent->getWxHandle() : nullptr;
    // Without a content pane the arrow lies over its source.
    if (!wxWindow::Create(contentWindow ? contentWindow : sourceWindow, GetId())) return false;
    if (sourceWindow) {
        mSourceId = sourceWindow->GetId();
        SetBackgroundColour(sourceWindow->GetBackgroundColour());
    }
    if (contentWindow) mContentId = contentWindow->GetId();
    Bind(wxEVT_PAINT, &WxControlArrow::WxOnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    SetView(view);
    arrows().push_back(this);
    return true;
}

void WxControlArrow::SetPositionInContent() {
    // Source and content are looked up again: either may have ended meanwhile.
    WxPlatformControl* source = WxPlatformControl::getHandle(mSourceId);
    WxPlatformControl* content = WxPlatformControl::getHandle(mContentId);
    // The stored pointers are compared but not followed until the lookup by id returns the same
    // object, since an id may by now belong to another control.
    wxWindow* sourceWindow = source == mSource && source ? source->getWxHandle() : nullptr;
    wxWindow* contentWindow = content == mContent && content ? content->getWxHandle() : nullptr;
    if (!sourceWindow || !contentWindow) return;
    // Each row's repaint places every arrow: from the places the toolkit keeps where the content
    // holds the source (no round trip to the X server), else through the screen.
    wxPoint at(mStartX, mStartY);
    if (!WxPlatformControl::PointInAncestor(sourceWindow, contentWindow, at))
        at = contentWindow->ScreenToClient(sourceWindow->ClientToScreen(wxPoint(mStartX, mStartY)));
    mContentX = at.x;
    mContentY = at.y;
    // Moving and sizing just on a difference keeps a repaint from causing the next one through its
    // own arrows.
    if (GetPosition() != at) Move(at);
    if (GetSize() != wxSize(mWidth, mHeight)) SetSize(mWidth, mHeight);
}

void WxControlArrow::PaintAll() {
    for (WxControlArrow* arrow : arrows())
        if (arrow->IsVisible()) arrow->SetPositionInContent();
}

void WxControlArrow::WxOnPaint(wxPaintEvent& event) {
    wxPaintDC dc(this);
    if (!mFlag) {
        const wxBitmap arrow = ArrowLeftBitmap();
        const int ph = arrow.IsOk() ? arrow.GetHeight() : 0;
        const int pw = arrow.IsOk() ? arrow.GetWidth() : 0;
        // The y of the horizontal stroke: a height of 40 with a bitmap of 9 gives 40 - 4 - 2 = 34.
        // The bitmap is then drawn from 30, so its middle falls on the stroke.
        const int a = mHeight - ph / 2 - 2;
        dc.SetPen(wxPen(WxColors::GetColor(kLineItem), 1, wxPENSTYLE_SOLID));
        dc.DrawLine(0, 0, 0, a);
        dc.DrawLine(0, a, mWidth, a);
        if (arrow.IsOk()) dc.DrawBitmap(arrow, mWidth - pw, a - ph / 2, true);
    }
    event.Skip();
}
