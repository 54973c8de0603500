/*
 * Gives the small elements of a screen their behaviour: choice items, check boxes, labels,
 * hotspots, instruction texts, lines, arrows and bitmaps. Each constructor makes the matching
 * view, which shows what the controller holds. A press ends in the model through a data reference,
 * and a refused value makes the elements read the model again. List items and radio buttons have
 * their value in the parent, so they compare their own choice with it. Printing needs no windows:
 * it asks the model what shows and draws on the panel at the element's row and column.
 */
#include "engine/controllers/ElementControllers.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/PrintPanel.h"
#include "engine/views/BaseView.h"
#include "engine/views/ElementViews.h"
#include "engine/views/ScreenCommands.h"
#include "platform/api/DisplaySettings.h"

namespace {

// False as well when there is no display settings service.
bool UseScreenReader() {
    DisplaySettings* factory = DisplaySettings::Get();
    return factory && factory->UseScreenReader();
}

bool HasNonBlank(const char* text) {
    // The cast matters: isspace is undefined for a negative char, which accented letters can be. A
    // null text ends the loop at once and counts as blank.
    for (const char* p = text; p && *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p))) return true;
    return false;
}

// An instruction file name: the script name and the id ("%s.i%02d").
std::string InstructionName(const char* script, int id) {
    // Room for any int: ".i", at most 11 characters and the closing zero make 14. Script "intro"
    // with id 7 gives "intro.i07"; an id of 100 or more keeps all its digits.
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".i%02d", id);
    return std::string(script ? script : "") + suffix;
}

}  // namespace

// --- Choice lists ---

ListboxController::ListboxController(int width, int height) : BaseGroupController(width, height) {
    SetView(std::make_unique<ListboxView>(this));
    SetBounds(width, height);
}

ListboxController::~ListboxController() = default;

// The size and the limits of the group's cursor change together, so that the layout of the items
// follows the new size.
void ListboxController::SetBounds(int width, int height) {
    SetSize(width, height);
    BoundGroupCursor(this, width, height);
}

// Stores the choice of the pressed item as the value of the list; a press from anything but a list
// item follows the base group rule.
bool ListboxController::Act(BaseController* from) {
    auto* item = dynamic_cast<ListboxItemController*>(from);
    if (!item) return BaseGroupController::Act(from);
    const bool stored = SetGomDataRefValue(item->GetChoice(), true);
    if (stored) {
        // An item that does not take the focus leaves it to the list as a whole, so that the
        // keyboard stays here.
        if (!BaseController::AcceptFocus(item) && View()) View()->SetFocus();
    } else if (BaseControllerList* items = GetSubControllers()) {
        // The model refused the choice: every item and its view is refreshed, so that the screen
        // shows the value still held and not the one pressed.
        for (int i = 0; i < items->Count(); ++i) {
            BaseController* other = items->GetItem(i);
            other->Update();
            if (other->View()) other->View()->Update();
        }
    }
    return stored;
}

// Clears the list by storing a single space, not an empty text. The item is deselected after the
// model accepts this, so a refusal leaves the selection as it was.
bool ListboxController::DeleteChoices(BaseController* from) {
    const bool stored = SetGomDataRefValue(" ", true);
    if (stored) {
        if (from && from->View()) from->View()->Deselect();
        if (View()) View()->SetFocus();
    }
    return stored;
}

void ListboxController::FillDynamicGroup() {
    // The helper calls back for a choice and its label and receives a new item; nothing here keeps
    // a pointer to it.
    FillDynamicChoices(*this, [](const char* choice, const char* label) -> BaseController* {
        auto* item = new ListboxItemController;
        item->SetChoice(choice);
        item->SetText(label);
        return item;
    });
}

bool ListboxController::Print(PrintPanel* panel, int& count, int& filled) {
    return PrintGroup(*this, panel, count, filled);
}

ListboxItemController::ListboxItemController() {
    SetView(std::make_unique<ListboxItemView>(this));
}

ListboxItemController::~ListboxItemController() = default;

// Takes the choice back instead of setting it: setting goes through the Act of the list. Outside a
// list nothing happens.
void ListboxItemController::Chosen() {
    if (auto* list = dynamic_cast<ListboxController*>(GetParent())) list->DeleteChoices(this);
}

namespace {

// The element's choice is the value its list or group holds.
bool IsChosen(BaseController* element, const char* choice) {
    // The texts must match exactly. An empty choice never matches, so a list without a value does
    // not make such an item the chosen one.
    BaseController* parent = element->GetParent();
    GOMREF* ref = parent ? parent->GetGomDataRef() : nullptr;
    return ref && choice && *choice && ref->GetValue() == choice;
}

// Printing asks the model whether an element shows (print scripts make no windows).
bool IsShown(BaseController* element) {
    return element->GomVisible();
}

}  // namespace

// Just the chosen item reaches the paper. The counters are left alone here, since the value
// belongs to the list and not to the item.
bool ListboxItemController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || !IsChosen(this, GetChoice()) || !IsShown(this)) return false;
    auto* list = dynamic_cast<ListboxController*>(GetParent());
    const int width = list ? list->GetWidth() : 0;
    return panel->PrintText(GetText(), GetRow(), GetColumn(), width, eTextAlignLeft, width, false);
}

RadioController::RadioController() {
    SetView(std::make_unique<RadioView>(this));
}

RadioController::~RadioController() = default;

// Clears the group's value through the group, as a list item does through its list.
void RadioController::Chosen() {
    if (auto* group = dynamic_cast<RadioGroupController*>(GetParent())) group->DeleteChecks(this);
}

void RadioController::JumpByKey(int character) {
    if (auto* group = dynamic_cast<RadioGroupController*>(GetParent()))
        group->JumpTo(this, character);
}

bool RadioController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || !IsChosen(this, GetChoice()) || !IsShown(this)) return false;
    return panel->PrintText(GetText(), GetRow(), 0, 0, eTextAlignLeft, 0, false);
}

// --- Check boxes ---

CheckboxController::CheckboxController(int style) : mStyle(static_cast<eTextStyle>(style)) {
    SetView(std::make_unique<CheckboxView>(this));
}

CheckboxController::~CheckboxController() = default;

// Stores the opposite of the present value: true becomes false. When the model refuses, the box
// and its view are refreshed to show the old value again.
bool CheckboxController::Act(const char*) {
    GOMREF* ref = GetGomDataRef();
    if (!ref) return false;
    const bool stored = SetGomDataRefValue(!ref->GetValueBool(), true);
    if (stored) {
        if (View()) View()->SetFocus();
    } else {
        Update();
        if (View()) View()->Update();
    }
    return stored;
}

bool CheckboxController::Print(PrintPanel* panel, int& count, int& filled) {
    GOMREF* ref = GetGomDataRef();
    if (!panel || !ref) return false;
    // Counted before the tests below, so a hidden or unticked box still adds to count, and to
    // filled when it has a value. Moving these lines down would change the totals.
    ++count;
    if (ref->HasValue()) ++filled;
    if (!GomVisible()) {
        Hide();
        return false;
    }
    // An unticked box leaves nothing on paper, not even its text.
    if (!ref->GetValueBool()) return false;
    return panel->PrintText(GetText(), GetRow(), GetColumn(), mDisplayWidth, eTextAlignLeft,
                            mDisplayWidth, false);
}

// --- Labels ---

LabelController::LabelController(int style) : mStyle(static_cast<eTextStyle>(style)) {
    SetView(std::make_unique<LabelView>(this));
}

LabelController::~LabelController() = default;

// The width lives in the view, not here: without a label view it is dropped, and the getter
// answers 0.
void LabelController::SetDisplayWidth(int width) {
    if (auto* view = dynamic_cast<LabelView*>(View())) view->SetDisplayWidth(width);
}

int LabelController::GetDisplayWidth() const {
    auto* view = dynamic_cast<LabelView*>(View());
    return view ? view->GetDisplayWidth() : 0;
}

void LabelController::SetTextAlignment(int align) {
    if (auto* view = dynamic_cast<LabelView*>(View()))
        view->SetTextAlignment(static_cast<eTextAlign>(align));
}

eTextAlign LabelController::GetTextAlignment() const {
    auto* view = dynamic_cast<LabelView*>(View());
    return view ? view->GetTextAlignment() : eTextAlignLeft;
}

// A label's text can hold a part between two tildes that belongs to its child. "Read ~this~ now"
// has them at 5 and 10: the child gets "this" and the label keeps "Read this now". The text must
// be set before the child is added, or there is nothing to split.
void LabelController::AddSubController(BaseController* child, bool append) {
    BaseController::AddSubController(child, append);
    const std::string text = GetText();
    const size_t open = text.find('~');
    // With no first tilde this stays npos, so the one test below covers both no tilde and a single
    // one. Searching on from npos + 1 would start again at 0.
    const size_t close = open == std::string::npos ? open : text.find('~', open + 1);
    if (close == std::string::npos || !child) return;
    const std::string inner = text.substr(open + 1, close - open - 1);
    child->SetText(inner.c_str());
    const std::string plain = text.substr(0, open) + inner + text.substr(close + 1);
    SetText(plain.c_str());
}

// With the screen reader changes in force the spoken label also replaces the text on screen; an
// empty one leaves the text as it is.
void LabelController::SetAccLabel(const char* text) {
    BaseController::SetAccLabel(text);
    if (text && *text && ScreenCommands::get().UseScreenReaderMods()) SetText(text);
}

namespace {

// The element speaks a label: its own, or one of a label provider above it.
bool IsLabelled(BaseController* c) {
    const char* label = c->GetAccLabel();
    return label && *label;
}

}  // namespace

// The base rule decides first; a screen reader can then hide a label whose words are already
// spoken with a field.
bool LabelController::CalcVisibility(bool* hasData, BaseController** labelOut) {
    if (!BaseController::CalcVisibility(hasData, labelOut)) return false;
    // The first label with real text wins. It is handed out before the screen reader rules below,
    // so a label they hide is still reported to the caller.
    if (labelOut && !*labelOut && HasNonBlank(GetText())) *labelOut = this;
    if (!UseScreenReader()) return true;

    bool visible = true;
    // A label with its own spoken text stays, whatever its siblings are.
    if (!mAccLabel.empty()) {
        visible = true;
    } else if (mStyle == eTextStylePlain && mMarker != 0) {
        visible = false;
    } else if (BaseControllerList* siblings =
                   GetParent() ? GetParent()->GetSubControllers() : nullptr) {
        int labelled = 0;
        bool instruction = false;
        for (int i = 0; i < siblings->Count(); ++i) {
            BaseController* c = siblings->GetItem(i);
            if (c != this && c->HasGomDataRef() && IsLabelled(c)) ++labelled;
            if (c->GetCreatedInstructionController()) instruction = true;
        }
        // This counts all siblings that are not labelled fields, this label included. One label
        // beside one labelled field gives labelled 1 and others 1: it is hidden, unless a sibling
        // has an instruction. With a second label others is 2, and it is hidden even then.
        const int others = siblings->Count() - labelled;
        visible = labelled == 0 || (instruction && others < 2);
    }
    // The base rule let the label show, so it has to be hidden explicitly and not just reported as
    // hidden.
    if (!visible) Hide();
    return visible;
}

bool LabelController::Print(PrintPanel* panel, int&, int&) {
    const char* text = GetText();
    if (!panel || !IsShown(this) || !text || !*text) return false;
    Cursor* cursor = panel->getCursor();
    const int before = cursor->getRow();
    const int width = GetDisplayWidth();
    // Taken before printing, as the role set below has to apply to what this label adds after that
    // element.
    const CPrintElem* last = panel->LastPrinted();
    // A screen title stands between two rules.
    const bool printed =
        mStyle == eTextStyleScreenTitle
            ? panel->PrintTitle(text, GetRow(), GetColumn(), width, GetTextAlignment())
            : panel->PrintText(text, GetRow(), GetColumn(), width, GetTextAlignment(), width, true);
    // A section's heading, or a fixed text (a row of them can head a table), for the layout.
    if (printed && mStyle != eTextStyleScreenTitle)
        panel->SetRole(last,
                       mStyle == eTextStyleSection ? PrintRole::SectionHeading : PrintRole::Label);
    // The group the label stands in brings the cursor back for the elements beside it.
    if (width > 0 && cursor->getRow() > before) SetWrappedFlag(true);
    return printed;
}

// --- Hotspots ---

HotspotController::HotspotController(const char* text, int number) : mNumber(number) {
    SetView(std::make_unique<HotspotView>(this, number, text));
}

HotspotController::~HotspotController() = default;

// The text is kept by the view; without one the answer is an empty text, not null.
const char* HotspotController::GetHotspotText() const {
    return View() ? View()->GetText() : "";
}

// --- Instruction texts ---

InstructionController::InstructionController() {
    SetView(std::make_unique<InstructionView>(this));
}

InstructionController::~InstructionController() {
    ScreenCommands& screens = ScreenCommands::get();
    // The note may still refer to this instruction and would be left with a dangling pointer.
    if (screens.NoteInstruction() == this) screens.NoteHideInstruction(this);
}

void InstructionController::SetFile(const char* name) {
    if (name && *name) mFile = name;
}

// The name is made on first use and then kept, so a later change of id without appending does not
// alter it. Null when no file was set and there is no content script. The pointer holds until the
// name changes.
const char* InstructionController::GetFile() {
    if (mFile.empty()) {
        const char* script = ScreenCommands::get().ContentScriptName();
        if (!script) return nullptr;
        mFile = InstructionName(script, mId);
    }
    return mFile.c_str();
}

void InstructionController::SetID(int id, bool appendToFile) {
    mId = id;
    // Appends to the name as it stands: "help" with id 5 becomes "help.i05", and a second such
    // call adds another suffix. The file has to be set first; with an empty name the id is used
    // later by GetFile.
    if (appendToFile && !mFile.empty()) mFile = InstructionName(mFile.c_str(), id);
}

// The view is shown but the answer is false, and neither output is touched, so the caller gets no
// field and no label from an instruction.
bool InstructionController::CalcVisibility(bool*, BaseController**) {
    if (View()) View()->Show();
    return false;
}

namespace {

// The help topic marker "[tNNNN]" at the last "[" of text: its number, -1 when there is none.
int TopicMarker(const std::string& text, size_t* at) {
    const size_t open = text.rfind('[');
    // The marker is seven characters long. In "See this[t0042]" the bracket is at 8 and 8 + 7
    // equals the length 15, so it just fits and gives 42. The position is written on success
    // alone.
    if (open == std::string::npos || open + 7 > text.size()) return -1;
    if (text[open + 1] != 't' || text[open + 6] != ']') return -1;
    int topic = 0;
    for (size_t i = open + 2; i < open + 6; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
        topic = topic * 10 + (text[i] - '0');
    }
    *at = open;
    return topic;
}

}  // namespace

// Puts this instruction in the note and, where needed, moves the focus to the control it explains.
// False when the screen has no note.
bool InstructionController::Act(const char*) {
    ScreenCommands& screens = ScreenCommands::get();
    if (!screens.HasNote()) return false;
    // The text is handed over when the note shows another instruction. The marker is cut out of
    // the view's text too, so a later press finds none and the topic set the first time remains.
    if (screens.NoteInstruction() != this && View()) {
        std::string text = View()->GetText();
        size_t at = 0;
        const int topic = TopicMarker(text, &at);
        if (topic >= 0) {
            SetHelpTopic(topic);
            text.erase(at, 7);
            View()->SetText(text.c_str());
        }
        screens.NoteSetText(text.c_str());
    }
    screens.NoteShowInstruction(this);
    BaseView* active = BaseView::GetCurrentActiveView();
    // A focus outside the menu stays where it is, since the user may be typing there. With no
    // active control, or one in the menu, it moves on below.
    if (active && active->GetController() && !screens.IsInMenu(active->GetController()))
        return true;
    // A control that does not take the focus passes it to the next one that does.
    if (mHelpControl) {
        if (BaseController::AcceptFocus(mHelpControl))
            mHelpControl->View()->SetFocus();
        else
            mHelpControl->SetNextFocus(nullptr);
    }
    return true;
}

// --- Lines, arrows and bitmaps ---

LineController::LineController() {
    SetView(std::make_unique<LineView>(this));
}

LineController::~LineController() = default;

bool LineController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || !IsShown(this)) return false;
    // A point size of 0 means none was set and prints as 1.
    return panel->PrintLine(GetRow(), GetColumn(), mLength, mSign, mPointSize == 0 ? 1 : mPointSize,
                            mStyle, mLength, mHorizontal);
}

ArrowController::ArrowController() {
    SetView(std::make_unique<ArrowView>(this));
}

ArrowController::~ArrowController() = default;

// The arrow starts where its own cursor stands.
bool ArrowController::ArrowShape(int* column, int* row, bool* breaksOnX) {
    Cursor* cursor = getCursor();
    *column = cursor->getColumn();
    *row = cursor->getRow();
    *breaksOnX = mBreaksOnX;
    return true;
}

bool ArrowController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || !IsShown(this)) return false;
    Cursor* cursor = panel->getCursor();
    const int row = cursor->getRow();
    const bool printed =
        panel->PrintArrow(GetRow(), GetColumn(), 0, mEndRow - 1, mEndCol, mBreaksOnX ? 1 : 0);
    // The row is put back whether or not the arrow was drawn, so that it takes no height and what
    // follows prints beside it.
    cursor->SetRow(row);
    return printed;
}

BitmapController::BitmapController() {
    SetView(std::make_unique<BitmapView>(this));
}

BitmapController::~BitmapController() = default;
