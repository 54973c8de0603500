/*
 * Shows one explanation in a small floating frame beside the control it explains. Create builds
 * the frame and its HTML pane hidden, SetText turns the text into a page, and the first Show adds
 * the caption and the sizer, then measures, places and opens the frame. The close button,
 * Shift+F1, Escape and the frame's own close request all end in the view's OnClick, so the view
 * decides whether the note goes away. The view also names the instruction explained, through which
 * the note finds its position and the window it belongs to.
 */
#include "platform/controls/WxControlNote.h"

#include <dlfcn.h>

#include <wx/dc.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>

#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/WxSettings.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlScreen.h"
#include "runtime/text/XmlEscape.h"

WxControlNote* WxControlNote::_instance = nullptr;

namespace {

// Shared by the caption button and the event that Shift+F1 queues, so one Bind in Create serves
// both.
const int kCloseId = 5001;
const char* const kTitle = "Toelichting";
// These four are cast from bare numbers, so renumbering eColoredItems would change the note's
// colours without a compile error.
const eColoredItems kBack = static_cast<eColoredItems>(13);
const eColoredItems kText = static_cast<eColoredItems>(14);
const eColoredItems kCaptionBack = static_cast<eColoredItems>(15);
const eColoredItems kCaptionText = static_cast<eColoredItems>(6);

// The note's HTML window shows only the text it is given: it opens no link, file or address.
class NoteHtmlWindow : public wxHtmlWindow {
public:
    using wxHtmlWindow::wxHtmlWindow;
    wxHtmlOpeningStatus OnOpeningURL(wxHtmlURLType, const wxString&, wxString*) const override {
        return wxHTML_BLOCK;
    }
    // Left empty because the base class would load the link's target.
    void OnLinkClicked(const wxHtmlLinkInfo&) override {}
};

// The search resumes after the inserted text, so a replacement may contain what it replaces, as
// PageFor needs for "<body>". An empty from would loop without end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string htmlColour(const wxColour& colour) {
    return ToModelText(colour.GetAsString(wxC2S_HTML_SYNTAX));
}

}  // namespace

WxControlNote::WxControlNote() : WxPlatformControl(this, true) {
    // The newest note is the one that getInstance and CloseByEscape see.
    _instance = this;
}

WxControlNote::~WxControlNote() {
    // A newer note may have taken the place already; destroying the older one must not clear it.
    if (_instance == this) _instance = nullptr;
}

void WxControlNote::Create(ControlListener* view) {
    WxPen& pen = *WxFactory::pen;
    // Kept so that the pen can be given its earlier parent back once the note's content is made;
    // otherwise later users of the pen would find the note as parent.
    PlatformControl* penParent = pen.GetParentWindow();
    auto* parent = dynamic_cast<WxPlatformControl*>(penParent);
    long style = wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT;
    if (!WxSettings::UseSystemColours()) style |= wxBORDER_NONE;
    wxFrame::Create(parent ? parent->getWxHandle() : nullptr, GetId(), kTitle, wxDefaultPosition,
                    wxDefaultSize, style, wxString());
    SetBackgroundStyle(wxBG_STYLE_ERASE);
    SetBackgroundColour(WxColors::GetColor(kBack));
    pen.SetParentWindow(this);
    html_ = new NoteHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                               wxHW_SCROLLBAR_NEVER | wxHW_NO_SELECTION, "htmlWindow");
    // Needs html_ to be set, as it returns at once without it.
    SetupFonts();
    // Shift+F1 in the text closes the note, as the close button does; every key goes on.
    html_->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && event.ShiftDown()) {
            // Queued, so the view's reaction runs after this key handler has returned. QueueEvent
            // takes ownership of the event.
            auto* click = new wxCommandEvent(wxEVT_BUTTON, kCloseId);
            click->SetEventObject(this);
            QueueEvent(click);
        }
        event.Skip();
    });
    pen.SetParentWindow(penParent);
    Bind(wxEVT_BUTTON, &WxControlNote::WxOnCloseButton, this, kCloseId);
    Bind(wxEVT_CLOSE_WINDOW, &WxControlNote::WxOnClose, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &WxControlNote::WxOnSysColourChanged, this);
    Bind(wxEVT_MY_FONT_CHANGED, &WxControlNote::WxOnFontChanged, this);
    Bind(wxEVT_ERASE_BACKGROUND, &WxControlNote::WxOnEraseBackground, this);
    SetView(view);
    // Qualified to bypass the note's own Hide, which could tell the instruction that it is
    // deselected.
    wxFrame::Hide();
}

void WxControlNote::DestroyControl() {
    WxPlatformControl::DestroyControl();
}

void WxControlNote::SetupFonts() {
    if (!html_ || !WxFonts::TextFont().IsOk()) return;
    const int p = WxFonts::TextFont().GetPointSize();
    // The pane's sizes for HTML font sizes 1 to 7, with the normal size 3 equal to the text font.
    // Fractions are cut off: 10 points gives 7, 8, 10, 12, 14, 17 and 20.
    const int sizes[7] = {
        static_cast<int>(p * 0.75), static_cast<int>(p * 0.83), p,    static_cast<int>(p * 1.2),
        static_cast<int>(p * 1.44), static_cast<int>(p * 1.73), 2 * p};
    const wxString face = WxFonts::TextFont().GetFaceName();
    html_->SetFonts(face, face, sizes);
}

wxSizer* WxControlNote::InitializeSizer() {
    // Show calls this each time; the caption and sizer are built once.
    if (wxSizer* sizer = GetSizer()) return sizer;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->SetMinSize(wxSize(WxMetrics::wxAPP_NOTE_X(), -1));
    title_ = new NoteCaptionTitle(this, wxID_ANY, kTitle, wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL | wxBORDER_NONE);
    title_->SetBackgroundColour(WxColors::GetColor(kCaptionBack));
    title_->SetForegroundColour(WxColors::GetColor(kCaptionText));
    if (WxFonts::BoldTextFont().IsOk()) title_->SetFont(WxFonts::BoldTextFont());
    const wxBitmap& close = WxBitmaps::ButtonNoteClose();
    button_ = new NoteCaptionButton(this, kCloseId, close, wxDefaultPosition, close.GetSize(),
                                    wxBORDER_NONE, wxDefaultValidator, "button");
    button_->SetCursor(wxCursor(wxCURSOR_HAND));
    auto* caption = new wxBoxSizer(wxHORIZONTAL);
    // This 10 pixel spacer and the caption's 1 pixel margin are counted again in
    // WxOnEraseBackground, which paints the bar behind them. Change them together.
    caption->Add(10, 10);
    caption->Add(title_, 1, wxEXPAND);
    caption->Add(button_, 0, wxLEFT, 1);
    sizer->Add(caption, 0, wxEXPAND | wxALL, 1);
    sizer->Add(html_, 1, wxEXPAND | wxALL, 10);
    // Set before PopulateSizer, since AddToSizer drops a child while the frame has no sizer.
    SetSizer(sizer);
    PopulateSizer();
    return sizer;
}

void WxControlNote::AddToSizer(WxPlatformControl* child) {
    wxSizer* sizer = GetSizer();
    if (!sizer || !child || !child->getWxHandle()) return;
    sizer->Add(child->getWxHandle(), 0, wxALIGN_RIGHT | wxALL, 10);
    // Remembered for WxOnSysColourChanged, which passes the colour change on to it.
    if (!firstChild_) firstChild_ = child;
}

void WxControlNote::UpdateSizeHints() {
    // Shared by all notes, so the extra layout pass is spent once in the process. A call before
    // html_ exists does not use it up.
    static bool firstLayout = true;
    if (!html_) return;
    if (firstLayout) {
        firstLayout = false;
        if (html_->GetInternalRepresentation())
            html_->GetInternalRepresentation()->Layout(WxMetrics::wxAPP_NOTE_X() - 20);
    }
    if (wxHtmlContainerCell* cell = html_->GetInternalRepresentation()) {
        // The 20 is the pane's sizer margin of 10 on the left and right: a note width of 300 lays
        // the text out at 280. The resulting height becomes the pane's minimum, because the pane
        // has no scrollbars to reach text that falls outside.
        cell->Layout(WxMetrics::wxAPP_NOTE_X() - 20);
        html_->SetMinSize(wxSize(1, cell->GetHeight()));
    }
    if (wxSizer* sizer = GetSizer()) sizer->SetSizeHints(this);
}

// For example, "a<b" with colour "#000000" becomes "<html><body><font
// color="#000000">a&lt;b</font></body></html>". Text that already has markup is coloured where it
// holds a literal "<body>" and "</body>".
std::string WxControlNote::PageFor(const std::string& shown, const std::string& colour) {
    std::string page = shown;
    // Escaping comes before the line breaks are replaced; the other way round the inserted "<br
    // />" would be escaped and shown as text.
    if (page.find("<p>") == std::string::npos && page.find("<br />") == std::string::npos)
        page = "<html><body>" + replaceAll(EscapeXml(page, XmlQuote::Escape), "\n", "<br />") +
               "</body></html>";
    page = replaceAll(page, "<body>", "<body><font color=\"" + colour + "\">");
    return replaceAll(page, "</body>", "</font></body>");
}

void WxControlNote::SetText(const char* text) {
    // Kept even without an HTML pane, as AddLayoutInputs hashes it to notice a changed text.
    page_ = PageFor(ToModelText(getAdjustedText(text ? text : "")),
                    htmlColour(WxColors::GetColor(kText)));
    if (!html_) return;
    html_->SetPage(FromModelText(page_));
    // Comes after SetPage, which resets the pane's background.
    html_->SetBackgroundColour(WxColors::GetColor(kBack));
}

// The window's role names the explanation shown (its entry, as "WONING.I02"): the title is
// "Toelichting" for each, and tools that read the windows (a screen reader, the walks) tell them
// apart by the role. The toolkit's header is not part of the build, so its function is looked up
// in the process (it is there whenever the windows are GTK ones).
namespace {
void SetWindowRole(wxWindow& window, const std::string& role) {
    using SetRole = void (*)(void*, const char*);
    // Looked up on the first call and kept; if the function is not found, the role is left unset.
    static const auto setRole =
        reinterpret_cast<SetRole>(::dlsym(RTLD_DEFAULT, "gtk_window_set_role"));
    if (setRole && window.GetHandle()) setRole(window.GetHandle(), role.c_str());
}
}  // namespace

void WxControlNote::Show() {
    // Comes first because it creates title_ and the sizer used below.
    InitializeSizer();
    SetTitle(kTitle);
    ControlListener* shown = view_ ? view_->InstructionOfNote() : nullptr;
    const char* entry = shown ? shown->ExplanationEntry() : nullptr;
    SetWindowRole(*this, entry ? entry : "");
    if (title_) title_->SetLabel(kTitle);
    if (wxSizer* sizer = GetSizer()) {
        sizer->ShowItems(true);
        sizer->Layout();
        UpdateSizeHints();
    }
    // Comes after the layout, since the position is computed from the frame's final size.
    AlignToScreen();
    WxPlatformControl::Disable();
    // Qualified because the Show without arguments hides the frame's Show(bool) in this class.
    wxFrame::Show(true);
    WxPlatformControl::Enable();
    if (ControlListener* instruction = view_ ? view_->InstructionOfNote() : nullptr)
        if (PlatformControl* control = instruction->ShownControl()) control->Select();
}

void WxControlNote::Hide() {
    WxPlatformControl::Hide();
    ControlListener* instruction = view_ ? view_->InstructionOfNote() : nullptr;
    // Asked after the window is hidden, and told only if the instruction still counts as showing.
    if (instruction && instruction->Showing()) instruction->OnDeselect();
}

void WxControlNote::AlignToScreen() {
    ControlListener* instruction = view_ ? view_->InstructionOfNote() : nullptr;
    auto* control =
        instruction ? dynamic_cast<WxPlatformControl*>(instruction->ShownControl()) : nullptr;
    wxWindow* target = control ? control->getWxHandle() : nullptr;
    if (!target) return;
    WxControlScreen* screen = WxControlScreen::GetScreen(false);
    // An instruction in another top-level window than the current screen leaves the note where it
    // is.
    if (screen && wxGetTopLevelParent(target) != screen->getWxHandle()) return;
    const wxSize size = GetSize();
    const wxPoint instructionAt = target->ClientToScreen(wxPoint(0, 0));
    WxControlMenu* menu = screen ? screen->Menu(nullptr) : nullptr;
    if (menu) {
        const wxPoint menuAt = menu->ClientToScreen(wxPoint(0, 0));
        const wxSize menuSize = menu->GetSize();
        // The note's right edge lies just inside the menu's, and its bottom is kept within the
        // menu. With the menu at (100, 50) sized 400 by 600, a note of 300 by 200 and an
        // instruction at y 500, x is 199 and y drops to 450, so the note moves to (199, 449).
        const int x = menuAt.x + menuSize.x - 1 - size.x;
        int y = instructionAt.y;
        if (menuAt.y + menuSize.y - size.y < y) y = menuAt.y + menuSize.y - size.y;
        Move(x, y - 1);
    } else {
        // Without a menu the note stands directly left of the instruction: at (500, 300) a note
        // 300 wide moves to (199, 299).
        Move(instructionAt.x - 1 - size.x, instructionAt.y - 1);
    }
}

bool WxControlNote::CloseByEscape() {
    WxControlNote* note = _instance;
    if (!note || !note->IsShown() || !note->view_) return false;
    // An explanation of the window Escape is pressed in closes before that window is left; one
    // of the main window under a popup leaves Escape to the popup.
    WxControlScreen* screen = WxControlScreen::GetScreen(false);
    // The window test applies only when there is a previous screen; otherwise any shown note that
    // has a view closes.
    if (screen && screen->PreviousScreen() && !note->Explains(screen)) return false;
    note->view_->OnClick();
    return true;
}

// Compares top-level windows, so a control nested at any depth counts. False when the view,
// instruction, control or screen is missing.
bool WxControlNote::Explains(WxControlScreen* screen) const {
    ControlListener* instruction = view_ ? view_->InstructionOfNote() : nullptr;
    auto* control =
        instruction ? dynamic_cast<WxPlatformControl*>(instruction->ShownControl()) : nullptr;
    wxWindow* target = control ? control->getWxHandle() : nullptr;
    return target && screen && wxGetTopLevelParent(target) == screen->getWxHandle();
}

void WxControlNote::WxOnCloseButton(wxCommandEvent&) {
    if (view_) view_->OnClick();
}

void WxControlNote::WxOnClose(wxCloseEvent& event) {
    if (view_) view_->OnClick();
    // The frame is not destroyed here and the event is not skipped, so the same window can be
    // shown again; the veto tells the caller that it did not close.
    if (event.CanVeto()) event.Veto();
}

void WxControlNote::WxOnSysColourChanged(wxSysColourChangedEvent&) {
    SetBackgroundColour(WxColors::GetColor(kBack));
    // The caption does not exist until InitializeSizer has run, and this event can come earlier.
    if (title_) {
        title_->SetBackgroundColour(WxColors::GetColor(kCaptionBack));
        title_->SetForegroundColour(WxColors::GetColor(kCaptionText));
    }
    if (button_) button_->SetBitmap(WxBitmaps::ButtonNoteClose());
    if (firstChild_ && firstChild_->getWxHandle()) {
        // The handler does not skip the event, so the toolkit's default passing to child windows
        // does not run; the first added control gets its own event here.
        wxSysColourChangedEvent forward;
        forward.SetEventObject(firstChild_->getWxHandle());
        firstChild_->getWxHandle()->GetEventHandler()->ProcessEvent(forward);
    }
    Refresh(true);
}

void WxControlNote::WxOnFontChanged(wxCommandEvent&) {
    SetupFonts();
    // The metric is read again, as the note's width may follow the font. Nothing is measured here;
    // UpdateSizeHints does that, at the latest on the next Show.
    if (wxSizer* sizer = GetSizer()) sizer->SetMinSize(wxSize(WxMetrics::wxAPP_NOTE_X(), -1));
    if (title_ && WxFonts::BoldTextFont().IsOk()) title_->SetFont(WxFonts::BoldTextFont());
    if (button_) {
        button_->SetBitmap(WxBitmaps::ButtonNoteClose());
        button_->SetMinSize(WxBitmaps::ButtonNoteClose().GetSize());
    }
}

void WxControlNote::WxOnEraseBackground(wxEraseEvent& event) {
    wxDC* dc = event.GetDC();
    // Before the caption exists there is no bar to paint, so the default erasing is left to do its
    // work.
    if (!dc || !title_) {
        event.Skip();
        return;
    }
    dc->SetBackground(wxBrush(GetBackgroundColour()));
    dc->Clear();
    dc->SetBrush(wxBrush(title_->GetBackgroundColour()));
    dc->SetPen(wxPen(GetBackgroundColour(), 1));
    const wxSize titleSize = title_->GetSize();
    // The bar starts at the caption's margin of 1 and covers the spacer of 10 plus the title: a
    // title 200 wide gives a bar 210 wide. The pen has the background colour, so the outline
    // blends into the frame.
    dc->DrawRectangle(1, 1, titleSize.x + 10, titleSize.y);
}
