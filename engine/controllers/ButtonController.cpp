#include "engine/controllers/ButtonController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/PrintPanel.h"
#include "engine/views/BaseView.h"
#include "engine/views/ElementViews.h"
#include "engine/views/ScreenCommands.h"
#include "platform/api/DesktopServices.h"
#include "runtime/blocks/Blok.h"
#include "runtime/model/Component.h"
#include "runtime/values/EWaarde.h"

namespace {

// A field that has the focus and refuses its text stops the press (its messages are shown).
bool FocusedFieldValid() {
    BaseView* active = BaseView::GetCurrentActiveView();
    return !active || active->ValidateModel(nullptr, true);
}

// The block whose count of rows in use the reference names (an add-row button's count); null
// for any other reference.
CBlok* CountedBlock(const GOMREF* ref) {
    if (!ref) return nullptr;
    auto* block = dynamic_cast<CBlok*>(Component::Index(ref->GetObjectID()));
    if (!block || ref->GetMemberID() != block->MethodID("iAantalZichtbareRegels")) return nullptr;
    return block;
}

// Every row of the block is in use: a further row has no place to go.
bool BlockFull(CBlok* block) {
    return block && block->AantalZichtbaar() >= block->MaxAantalRegels();
}

// Whether the element's value lies in the component (or in a component below it).
bool BoundWithin(BaseController* element, const Component* component) {
    const GOMREF* ref = element ? element->GetGomDataRef() : nullptr;
    Component* c = ref ? Component::Index(ref->GetObjectID()) : nullptr;
    for (; c; c = c->Base() == c ? nullptr : c->Base())
        if (c == component) return true;
    return false;
}

// The first field of the row, in the focus order before the button, that takes the focus; null
// when none does.
BaseController* FirstFieldOfRow(BaseController* button, const Component* row) {
    BaseController* first = nullptr;
    BaseController* at = button;
    // A row has a handful of fields; the bound keeps a search that wraps round the screen short.
    for (int step = 0; step < 64; ++step) {
        BaseController* before =
            at->GetPrevController(nullptr, BaseController::AcceptFocus, nullptr);
        if (!before || before == button || !BoundWithin(before, row)) break;
        first = at = before;
    }
    return first;
}

}  // namespace

// --- Buttons ---

ButtonController::ButtonController(eButtons type) : mType(type), mVisible(type != eButtonPrint) {
    SetView(std::make_unique<ButtonView>(this));
}

ButtonController::~ButtonController() = default;

bool ButtonController::Act(const char*) {
    switch (mType) {
        case eButtonPopup: {
            if (!FocusedFieldValid()) return false;
            if (View()) View()->SetFocus();
            ScreenHost& host = ScreenHost::get();
            BaseController* const before = host.GetACTiveMember();
            const bool done = DoActions(eActionClick);
            if (!done) BaseView::ShowQueuedMessages();
            // A press that hid its own button (a row removed) hands the focus on to the next
            // control, as Tab would, instead of leaving it with a hidden one (where Enter does
            // nothing until a click). Only while the screen stayed: an action that replaced it
            // took this button with it.
            if (done && host.GetACTiveMember() == before && !AcceptFocus(this))
                SetNextFocus(nullptr);
            return done;
        }
        case eButtonPlus: {
            if (!FocusedFieldValid()) return false;
            if (View()) View()->SetFocus();
            GOMREF* ref = GetGomDataRef();
            CBlok* block = CountedBlock(ref);
            // A full block takes no further row (the button is greyed out; a screen reader
            // still reaches it).
            if (!ref || BlockFull(block)) return false;
            const long long count =
                static_cast<long long>(etconvert::atod(ref->GetValue().c_str(), true)) + 1;
            const std::string text = std::to_string(count);
            if (!ref->Validate(text.c_str(), this) || !ref->SetValue(text.c_str(), this))
                return false;
            ScreenHost& host = ScreenHost::get();
            BaseController* const before = host.GetACTiveMember();
            const bool done = Act(this);
            // The press that took the block's last row greyed the button out: the focus goes
            // to the row it added, where the user types next, instead of staying on a button
            // that no longer takes it. Only while the screen stayed.
            if (done && BlockFull(block) && host.GetACTiveMember() == before &&
                !AcceptFocus(this)) {
                const Component* row = block->regels(static_cast<unsigned short>(
                    std::min<long long>(count, block->MaxAantalRegels()) - 1));
                if (BaseController* first = FirstFieldOfRow(this, row))
                    first->View()->SetFocus();
                else
                    SetPreviousFocus(nullptr);
            }
            return done;
        }
        case eButtonToggle: {
            GOMREF* ref = GetGomDataRef();
            if (!ref) return false;
            const bool old = ref->GetValueBool();
            if (!ref->SetValueBool(!old, this)) return false;
            if (View()) {
                if (old)
                    View()->Deselect();
                else
                    View()->Select();
            }
            return Act(this);
        }
        case eButtonPrint:
        case eButtonFiles:
        case eButtonSettings:
            if (!BaseView::SaveCurrentActive()) {
                BaseView::ShowQueuedMessages();
                return false;
            }
            return GetParent() ? GetParent()->Act(static_cast<int>(mType)) : true;
        default:
            return GetParent() ? GetParent()->Act(static_cast<int>(mType)) : true;
    }
}

bool ButtonController::CalcVisibility(bool* hasData, BaseController** labelOut) {
    // An add-row button is greyed out while its block has no row left to add (read-only for
    // the pass, so that its view is not enabled and disabled again on every pass).
    if (mType == eButtonPlus) {
        const GOMREF* ref = GetGomDataRef();
        mReadOnly = (ref && ref->GetType() == GRT_RULE) || BlockFull(CountedBlock(ref));
    }
    if (mType != eButtonPrint && mType != eButtonFiles)
        return BaseController::CalcVisibility(hasData, labelOut);
    if (hasData) *hasData = HasGomDataRef();
    if (BaseControllerList* children = GetSubControllers())
        for (int i = 0; i < children->Count(); ++i) {
            bool childHasData = false;
            children->GetItem(i)->CalcVisibility(&childHasData, labelOut);
        }
    if (View()) {
        if (mVisible)
            View()->Show();
        else
            View()->Hide();
        if (GOMREF* enabled = GetGomEnabledRef()) {
            if (enabled->GetValueBool())
                View()->Enable();
            else
                View()->Disable();
        }
    }
    return mVisible;
}

bool ButtonController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || mType != eButtonPopup || !GomVisible()) return false;
    const char* text = GetText();
    if (!text || !*text) return false;
    return panel->PrintText(text, GetRow(), GetColumn(), 0, eTextAlignLeft, 0, false);
}

// --- Commit panel ---

CommitController::CommitController(PanelController* panel) : mPanel(panel) {
    SetView(std::make_unique<CommitView>(this));
}

BaseView* CommitController::CommittedPanelView() const {
    return mPanel ? mPanel->View() : nullptr;
}

CommitController::~CommitController() = default;

void CommitController::SetButtons(unsigned int mask) {
    mButtons = mask;
    if (BaseControllerList* children = GetSubControllers()) {
        while (BaseController* child = children->First()) {
            children->Remove(child);
            child->Flush();
            delete child;
        }
    }
    ScreenCommands& screens = ScreenCommands::get();
    const bool main = screens.IsMainScreen();
    auto add = [this](eButtons type) { AddSubController(new ButtonController(type), true); };
    if (!main && (mask & eButtonCancel)) add(eButtonCancel);
    if (screens.HasPreviousScreen()) add(eButtonPrevious);
    if (screens.HasNextScreen()) add(eButtonNext);
    if (mask & eButtonContinue)
        add(main ? eButtonContinue : eButtonContinuePopup);
    else if (mask & eButtonStop)
        add(eButtonStop);
    else if (mask & eButtonSign)
        add(eButtonSign);
    else if (mask & eButtonSend)
        add(eButtonSend);
    else
        add(eButtonOk);
    CreateView();
}

bool CommitController::Act(int code) {
    ScreenCommands& screens = ScreenCommands::get();
    switch (code) {
        case eButtonContinue:
        case eButtonContinuePopup:
        case eButtonSend:
        case eButtonSign:
            screens.doContinue();
            break;
        case eButtonNext:
            screens.doNext();
            break;
        case eButtonPrevious:
            screens.doPrevious();
            break;
        case eButtonCancel:
            screens.doCancel();
            break;
        case eButtonOk:
            screens.doOk();
            break;
        case eButtonStop:
            if (View()) View()->Exit();
            break;
        default:
            break;
    }
    return true;
}

// --- Toolbar ---

ToolbarController::ToolbarController() {
    SetView(std::make_unique<ToolbarView>(this));
    Cursor* cursor = getCursor();
    cursor->Reset();
    auto add = [this, cursor](int step, eButtons type) {
        *cursor + step;
        auto* button = new ButtonController(type);
        AddSubController(button, true);
        return button;
    };
    add(3, eButtonQuit);
    add(14, eButtonSettings);
    add(14, eButtonCalculator);
    add(22, eButtonHelp);
    mPrint = add(12, eButtonPrint);
    mFiles = add(14, eButtonFiles);
}

ToolbarController::~ToolbarController() = default;

bool ToolbarController::Act(int code) {
    ScreenCommands& screens = ScreenCommands::get();
    switch (code) {
        case eButtonQuit:
            if (View()) View()->Exit();
            break;
        case eButtonCalculator:
            if (DesktopServices* factory = DesktopServices::Get())
                factory->StartProgram(ProgramCalculator, nullptr);
            break;
        case eButtonHelp:
            if (View()) View()->Help();
            break;
        case eButtonFiles:
            if (FocusedFieldValid()) screens.OpenFileManagerPopup();
            break;
        case eButtonSettings:
            if (FocusedFieldValid()) screens.StartPopup("SETTINGS", nullptr);
            break;
        case eButtonPrint:
            if (FocusedFieldValid()) screens.StartPopup("PRINT", nullptr);
            break;
        default:
            break;
    }
    return true;
}

void ToolbarController::ShowButtons(eButtons type, bool show) {
    if (type == eButtonPrint && mPrint) mPrint->SetVisible(show);
    if (type == eButtonFiles && mFiles) mFiles->SetVisible(show);
}

bool ToolbarController::IsButtonShown(eButtons type) const {
    const ButtonController* button = type == eButtonPrint   ? mPrint
                                     : type == eButtonFiles ? mFiles
                                                            : nullptr;
    return button && button->View() && button->View()->Visible();
}

BaseController* ToolbarController::GetNextController(BaseController* from, Predicate accept,
                                                     Predicate skip) {
    if (from && IsLastInList(from))
        if (BaseController* next = ScreenHost::get().TabIntoNeighbour(this, true, accept, skip))
            return next;
    return GetNextInMe(from, accept, skip);
}

BaseController* ToolbarController::GetPrevController(BaseController* from, Predicate accept,
                                                     Predicate skip) {
    auto* view = dynamic_cast<ToolbarView*>(View());
    if (view && view->IsTabbing() && view->GetLastFocus() && view->GetLastFocus()->GetController())
        return view->GetLastFocus()->GetController();
    if (from && IsFirstInList(from))
        if (BaseController* previous =
                ScreenHost::get().TabIntoNeighbour(this, false, accept, skip))
            return previous;
    return GetPrevInMe(from, accept, skip);
}
