/*
 * Runs the containers of a screen script through visibility, user input and printing. Printing
 * comes together in PrintGroup, which calls Print on the children; nested containers therefore
 * recurse while sharing one print cursor and passing up counts of value fields and filled ones.
 * Input travels the other way: a child is handed to its group, which writes the model through
 * SetGomDataRefValue and, on refusal, updates the controllers and then their views. Balance and
 * period groups work on two remembered fields, so both must be known before their comparisons take
 * place.
 */
#include "engine/controllers/GroupControllers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "engine/controllers/ElementControllers.h"
#include "engine/controllers/MessageController.h"
#include "engine/controllers/PrintPanel.h"
#include "engine/views/BaseView.h"
#include "engine/views/ContainerViews.h"
#include "runtime/values/EWaarde.h"

namespace {

// Two amounts add up when they differ by less than this.
constexpr double kEpsilon = 2.220446049250313e-16;
// The texts of a dynamic set are read into a buffer of this size.
constexpr size_t kDynamicText = 256;

// Period messages: the end before the start, seen from the start and from the end field.
constexpr int kMeldingPeriodeStart = 1002;
constexpr int kMeldingPeriodeEinde = 1003;

// A null text is converted as an empty one, so texts from fields and from the model go through the
// same path.
double Amount(const char* text) {
    return etconvert::atod(text ? text : "", true);
}

bool IsEmpty(const char* text) {
    return !text || !*text;
}

std::string AmountText(double value) {
    char out[etconvert::DTOA_BUFSIZE];
    return etconvert::dtoa(value, out, nullptr);
}

// The children of a container, as a range-like loop helper.
template <class F>
void ForEachChild(BaseController& parent, F f) {
    // A container without a child list is passed over. Count is asked again on every pass, so the
    // loop follows a list that changes length while f runs.
    if (BaseControllerList* children = parent.GetSubControllers())
        for (int i = 0; i < children->Count(); ++i)
            f(children->GetItem(i));
}

}  // namespace

void BoundGroupCursor(BaseController* group, int width, int height) {
    // The sizes are lower limits applied separately: 40 by 80 becomes 64 by 80, and 0 by 0 becomes
    // 64 by 50.
    group->getCursor()->SetBounds(std::max(width, 64), std::max(height, 50));
}

void FillDynamicChoices(BaseGroupController& group,
                        BaseController* (*make)(const char* choice, const char* label)) {
    GOMREF* start = group.GetDynamicSetInitRef();
    GOMREF* next = group.GetDynamicSetNextRef();
    // Both references are needed, and a false start rule leaves the group as it was, without
    // asking the next rule for a text.
    if (!start || !next || !start->GetValueBool()) return;
    for (;;) {
        // The loop keeps no index: every GetValue has to deliver the following text of the set,
        // and a text shorter than two characters is what ends it.
        std::string text = next->GetValue();
        // Cutting comes before the search for the TAB, so 300 characters become 255 and a text
        // whose TAB lies beyond that point is passed over.
        if (text.size() >= kDynamicText) text.resize(kDynamicText - 1);
        if (text.size() < 2) break;
        const size_t tab = text.find('\t');
        if (tab == std::string::npos) continue;
        // The first character is not part of the choice. With "x12\tTwelve" the TAB is at 3, so
        // the choice is "12" and the label "Twelve"; with "x\tNone" the TAB is at 1 and the choice
        // stays empty.
        const std::string choice = tab > 1 ? text.substr(1, tab - 1) : std::string();
        const std::string label = text.substr(tab + 1);
        group.AddSubController(make(choice.c_str(), label.c_str()), true);
    }
}

bool PrintGroup(BaseGroupController& group, PrintPanel* panel, int& count, int& filled) {
    if (!panel) return false;
    // The group's own value is counted before the visibility test, so a hidden group still adds
    // its field, and its value if it has one, to the caller's totals.
    if (GOMREF* ref = group.HasGomDataRef() ? group.GetGomDataRef() : nullptr) {
        ++count;
        if (ref->HasValue()) ++filled;
    }
    if (!group.GomVisible()) {
        group.Hide();
        // Children of a hidden group do not print, but their value fields still raise count. They
        // never raise filled here, so they weigh as unanswered in the caller's totals.
        ForEachChild(group, [&](BaseController* child) { count += child->PrintValueFields(); });
        return false;
    }
    Cursor* cursor = panel->getCursor();
    const int startRow = cursor->getRow();
    // SetCol takes a column without the cursor's offset while getColumn includes it, hence the
    // subtraction; otherwise the offset would be added twice when the column is put back.
    const int startColumn = cursor->getColumn() - cursor->GetOffset();
    cursor->SetCol(startColumn + group.GetColumn());
    cursor->SetRow(startRow + group.GetRow());
    const int childrenRow = cursor->getRow();
    // The early returns come before this point, so an opened region is closed on both paths below,
    // with this same marker.
    const CPrintElem* marker = panel->StartOptional();

    // Separate counters let the group judge its own fields; the caller's totals may already hold
    // values of earlier elements.
    int ownCount = 0;
    int ownFilled = 0;
    bool printed = false;
    int lowest = cursor->getRow();
    ForEachChild(group, [&](BaseController* child) {
        if (child->Print(panel, ownCount, ownFilled)) printed = true;
        // The lowest row is noted before the cursor may jump back. If a wrapped label runs from
        // row 10 to 12, the cursor returns to 10 for the field beside it, and after the loop it is
        // set to 12 again.
        lowest = std::max(lowest, cursor->getRow());
        // An element beside a wrapped text prints next to it.
        if (child->GetWrappedFlag()) cursor->SetRow(childrenRow);
    });
    // After a wrapped text the cursor goes to its last line: the row moves on from there, so
    // the next row follows that line without an empty line between them.
    if (cursor->getRow() < lowest) {
        if (!panel->PrintingToFile()) panel->SetPrintRow(lowest);
        cursor->SetRow(lowest);
    }
    count += ownCount;
    filled += ownFilled;
    // A group with text but no value fields is kept, since ownCount is 0. With two fields and none
    // filled it is dropped, labels included, yet those two fields are already in the caller's
    // count.
    if (!printed || (ownCount > 0 && ownFilled == 0)) {
        panel->EndOptional(true, marker);
        // A dropped region gives its rows back, so what follows prints in its place. A kept region
        // restores just the column and leaves the row at its end.
        cursor->SetRow(startRow);
        cursor->SetCol(startColumn);
        return false;
    }
    panel->EndOptional(false, marker);
    cursor->SetCol(startColumn);
    return printed;
}

// --- Rows ---

RowController::RowController() = default;

RowController::RowController(RowController* previous) : mPrevious(previous) {
    SetView(std::make_unique<RowView>(this));
}

RowController::~RowController() = default;

void RowController::Flush() {
    mLabelProvider = nullptr;
    BaseGroupController::Flush();
}

// The row passes its own label pointer instead of the caller's, so a label found here does not
// speak for elements outside the row. Clearing it first keeps a label that has since been hidden
// from lingering.
bool RowController::CalcVisibility(bool* hasData, BaseController**) {
    mLabelProvider = nullptr;
    return BaseGroupController::CalcVisibility(hasData, &mLabelProvider);
}

// The first visible instruction among the children wins; without one the call climbs through the
// previous rows until one has it or the chain ends.
void RowController::ContextHelp() {
    BaseController* shown = nullptr;
    ForEachChild(*this, [&](BaseController* child) {
        BaseController* instruction = child->GetCreatedInstructionController();
        if (!shown && instruction && instruction->View() && instruction->View()->Visible())
            shown = instruction;
    });
    if (shown) {
        shown->Act("");
    } else if (mPrevious) {
        mPrevious->ContextHelp();
    }
}

void RowController::SetMinHeight(int rows) {
    if (auto* view = dynamic_cast<RowView*>(View())) view->SetMinHeight(rows);
}

bool RowController::Print(PrintPanel* panel, int& count, int& filled) {
    if (!panel) return false;
    Cursor* cursor = panel->getCursor();
    const int startRow = cursor->getRow();
    const int minHeight = GetMinHeight();
    const bool printed = PrintGroup(*this, panel, count, filled);
    // With start row 5 and minimum height 3, content ending on row 6 moves the cursor to 8, while
    // content ending on row 9 moves it to 10.
    if (printed) {
        if (cursor->getRow() - startRow < minHeight)
            cursor->SetRow(startRow + minHeight);
        else
            cursor->SetRow(cursor->getRow() + 1);
    } else if (!HasSubControllers() && minHeight > 0) {
        cursor->SetRow(startRow + minHeight);
    }
    return printed || minHeight > 0;
}

int RowController::GetMinHeight() const {
    const auto* view = dynamic_cast<const RowView*>(View());
    return view ? view->GetMinHeight() : 0;
}

// --- Panels and groups ---

PanelController::PanelController() {
    SetView(std::make_unique<PanelView>(this));
}

PanelController::~PanelController() = default;

void PanelController::AddInstructionController(BaseController* from, BaseController* instruction) {
    if (!from || !instruction) return;
    Cursor* cursor = from->getCursor();
    // The layout cursor is borrowed, so its position is copied first and put back afterwards;
    // otherwise later elements would be laid out from the instruction's place. Passing the
    // negative offset makes SetCol land on column 0.
    const Cursor saved = *cursor;
    cursor->SetCol(-cursor->GetOffset());
    cursor->SetRow(from->GetRow());
    from->AddSubController(instruction, false);
    cursor->SetCol(saved.getColumn() - saved.GetOffset());
    cursor->SetRow(saved.getRow());
}

GroupController::GroupController(int width, int height) : BaseGroupController(width, height) {}

GroupController::~GroupController() = default;

bool GroupController::Print(PrintPanel* panel, int& count, int& filled) {
    // The null test has to be repeated here because the block is opened before PrintGroup makes
    // its own. The block is closed whether or not something printed.
    if (!panel) return false;
    panel->StartBlock();
    const bool printed = PrintGroup(*this, panel, count, filled);
    panel->EndBlock();
    return printed;
}

bool RadioGroupController::Print(PrintPanel* panel, int& count, int& filled) {
    return PrintGroup(*this, panel, count, filled);
}

bool BalanceGroupController::Print(PrintPanel* panel, int& count, int& filled) {
    return PrintGroup(*this, panel, count, filled);
}

bool PeriodGroupController::Print(PrintPanel* panel, int& count, int& filled) {
    return PrintGroup(*this, panel, count, filled);
}

// --- Radio groups ---

RadioGroupController::RadioGroupController(int width, int height)
    : BaseGroupController(width, height) {
    SetView(std::make_unique<RadioGroupView>(this, true));
    BoundGroupCursor(this, width, height);
}

RadioGroupController::~RadioGroupController() = default;

bool RadioGroupController::Act(BaseController* from) {
    auto* radio = dynamic_cast<RadioController*>(from);
    if (!radio) return BaseGroupController::Act(from);
    const bool stored = SetGomDataRefValue(radio->GetChoice(), true);
    if (stored) {
        // The queued messages are shown from here when DoActions returns false.
        if (!DoActions(eActionClick)) BaseView::ShowQueuedMessages();
    } else {
        ForEachChild(*this, [](BaseController* child) {
            // The controller is updated before its view, so that the view draws from the refreshed
            // state.
            child->Update();
            if (child->View()) child->View()->Update();
        });
    }
    if (radio->View()) radio->View()->SetFocus();
    return stored;
}

bool RadioGroupController::DeleteChecks(BaseController*) {
    // The blank is a single space, not an empty text. Views are deselected just when it was
    // stored, so a refusal leaves the screen as it was.
    const bool stored = SetGomDataRefValue(" ", true);
    if (stored)
        ForEachChild(*this, [](BaseController* child) {
            if (child->View()) child->View()->Deselect();
        });
    return stored;
}

namespace {

// The text has "&" followed by ch (compared without case).
bool HasShortcut(const char* text, int ch) {
    if (!text) return false;
    // The casts to unsigned char are needed because tolower is undefined for negative values,
    // which accented letters can be in a plain char. An "&" at the very end of the text matches
    // nothing.
    const int wanted = std::tolower(static_cast<unsigned char>(ch));
    for (const char* p = std::strchr(text, '&'); p && p[1]; p = std::strchr(p + 1, '&'))
        if (std::tolower(static_cast<unsigned char>(p[1])) == wanted) return true;
    return false;
}

}  // namespace

void RadioGroupController::JumpTo(BaseController* from, int ch) {
    if (!from) return;
    BaseController* target = nullptr;
    BaseController* radio = from;
    // The current radio is tested first, then its successors, until the search returns to it or
    // finds no next element.
    do {
        if (HasShortcut(radio->GetText(), ch)) {
            target = radio;
            break;
        }
        radio = GetNextInMe(radio, BaseController::AcceptFocus, BaseController::IsHidden);
    } while (radio && radio != from);
    if (!target) return;
    auto* chosen = dynamic_cast<RadioController*>(target);
    GOMREF* ref = GetGomDataRef();
    // Pressing the shortcut of the radio whose choice is already stored changes nothing; without
    // this return the choice would be blanked and stored again, and the click actions would run
    // once more.
    if (target == from && chosen && ref && ref->GetValue() == chosen->GetChoice()) return;
    DeleteChecks(from);
    Act(target);
    if (target->View()) target->View()->Select();
}

void RadioGroupController::FillDynamicGroup() {
    FillDynamicChoices(*this, [](const char* choice, const char* label) -> BaseController* {
        auto* radio = new RadioController;
        radio->SetChoice(choice);
        radio->SetText(label);
        return radio;
    });
}

// --- Balance groups ---

BalanceGroupController::BalanceGroupController(int width, int height)
    : BaseGroupController(width, height) {
    SetView(std::make_unique<BalanceGroupView>(this, true));
    BoundGroupCursor(this, width, height);
}

BalanceGroupController::~BalanceGroupController() = default;

void BalanceGroupController::RegisterBalance(BaseController* field, bool) {
    if (!mFirst) {
        mFirst = field;
    } else {
        mSecond = field;
    }
}

double BalanceGroupController::Total() const {
    // The total is read from the model at every call, so a changed total counts at once; a group
    // without a reference has total 0.
    GOMREF* ref = GetGomDataRef();
    return ref ? Amount(ref->GetValue().c_str()) : 0.0;
}

bool BalanceGroupController::Calculate(BaseController* changed, int step) {
    // Until both amounts are registered there is nothing to balance, and the views stay untouched.
    if (!changed || !mFirst || !mSecond) return false;
    BaseController* other = changed == mFirst ? mSecond : mFirst;
    const std::string changedText = changed->GetText();
    const std::string otherText = other->GetText();
    double changedAmount = Amount(changedText.c_str());
    double otherAmount = Amount(otherText.c_str());
    // Emptying one amount by typing empties the other as well, giving the pair of empty fields
    // that Validate accepts.
    if (changedText.empty() && step == 0) {
        if (other->View()) other->View()->SetText("");
    } else {
        const double total = Total();
        changedAmount += step;
        // With total 100, typing 30 gives 30 and 70, and a step of 1 then gives 31 and 69. Typing
        // 150, or stepping up from 100, ends at 100 and 0; a result below zero also becomes the
        // total.
        if (changedAmount < 0 || changedAmount > total) changedAmount = total;
        otherAmount = total - changedAmount;
        if (changed->View()) changed->View()->SetText(AmountText(changedAmount).c_str());
        if (other->View()) other->View()->SetText(AmountText(otherAmount).c_str());
    }
    if (!changed->Validate(nullptr)) {
        // The other amount shows its own value again.
        if (other->View()) other->View()->SetText(otherText.c_str());
        return false;
    }
    // The texts are read again because the views may now hold corrected amounts.
    const std::string first = changed->GetText();
    const std::string second = other->GetText();
    // Both stores are attempted, even if the first is refused, and both run without action; Act
    // then follows once for the pair. A refused store still returns true, after both fields are
    // updated from the model.
    const bool storedFirst = changed->SetGomDataRefValue(first.c_str(), false);
    const bool storedSecond = other->SetGomDataRefValue(second.c_str(), false);
    if (storedFirst && storedSecond) {
        Act(this);
    } else {
        for (BaseController* field : {changed, other}) {
            field->Update();
            if (field->View()) field->View()->Update();
        }
    }
    return true;
}

bool BalanceGroupController::Validate(const char*) {
    if (!mFirst || !mSecond) return true;
    const char* first = mFirst->GetText();
    const char* second = mSecond->GetText();
    // With total 100, 30 and 70 pass, 30 and 60 fail, and 30 beside an empty field fails.
    if (IsEmpty(first) && IsEmpty(second)) return true;
    if (IsEmpty(first) || IsEmpty(second)) return false;
    return std::fabs(Amount(first) + Amount(second) - Total()) < kEpsilon;
}

bool BalanceGroupController::SaveModification() {
    if (!mFirst || !mSecond) return true;
    return mFirst->SaveModification() && mSecond->SaveModification();
}

bool BalanceGroupController::CalcVisibility(bool* hasData, BaseController** labelOut) {
    GOMREF* first = mFirst ? mFirst->GetGomDataRef() : nullptr;
    GOMREF* second = mSecond ? mSecond->GetGomDataRef() : nullptr;
    if (first && second && mFirst->HasGomDataRef() && mSecond->HasGomDataRef()) {
        // If 30 and 70 are stored and the total becomes 120, the sum is 20 short and both are
        // cleared. This has to precede the base call, which would otherwise judge the group by
        // outdated values.
        const bool firstFilled = first->HasValue();
        const bool secondFilled = second->HasValue();
        bool consistent = !firstFilled && !secondFilled;
        if (firstFilled && secondFilled)
            consistent = std::fabs(Amount(first->GetValue().c_str()) +
                                   Amount(second->GetValue().c_str()) - Total()) < kEpsilon;
        if (!consistent) {
            if (firstFilled) mFirst->SetGomDataRefValue("", false);
            if (secondFilled) mSecond->SetGomDataRefValue("", false);
        }
    }
    return BaseGroupController::CalcVisibility(hasData, labelOut);
}

// --- Period groups ---

PeriodGroupController::PeriodGroupController(int width, int height)
    : BaseGroupController(width, height) {
    SetView(std::make_unique<PeriodGroupView>(this, true));
    BoundGroupCursor(this, width, height);
}

PeriodGroupController::~PeriodGroupController() = default;

void PeriodGroupController::AddSubController(BaseController* child, bool append) {
    // The order of the calls decides the roles, whatever append says: a child placed in front is
    // still the end if it is added second.
    if (!mStart) {
        mStart = child;
    } else {
        mEnd = child;
    }
    BaseGroupController::AddSubController(child, append);
}

bool PeriodGroupController::GomHasValue() {
    // A period has a value when both days do, but counts as modified as soon as one of them is.
    return mStart && mEnd && mStart->GomHasValue() && mEnd->GomHasValue();
}

bool PeriodGroupController::GomModified() {
    return (mStart && mStart->GomModified()) || (mEnd && mEnd->GomModified());
}

bool PeriodGroupController::Validate(const char* text) {
    if (text) return true;
    // A period missing one of its fields fails without queueing a message.
    if (!mStart || !mEnd) return false;
    if (GOMREF::PeriodValid(mStart, mEnd)) return true;
    BaseView* active = BaseView::GetCurrentActiveView();
    BaseController* focus = active ? active->GetController() : nullptr;
    // The message follows the focus: 1003 on the end field when that is active, 1002 on the start
    // field when that is, and 1002 without a field when the focus is elsewhere.
    if (focus == mEnd)
        QueueMelding(eMsgError, kMeldingPeriodeEinde, mEnd);
    else
        QueueMelding(eMsgError, kMeldingPeriodeStart, focus == mStart ? mStart : nullptr);
    return false;
}

BaseController* PreviousInFrame(BaseController* frame, BaseController* from,
                                BaseController::Predicate accept, BaseController::Predicate skip) {
    auto* view = dynamic_cast<FrameView*>(frame->View());
    // The remembered element is returned as it is, without applying accept or skip; those guide
    // just the ordinary search below.
    if (view && FrameView::IsTabbing() && view->GetLastFocus() &&
        view->GetLastFocus()->GetController())
        return view->GetLastFocus()->GetController();
    return frame->GetPrevInMe(from, accept, skip);
}
