#include "engine/views/ContainerViews.h"

#include "engine/controllers/BaseController.h"
#include "engine/controllers/GroupControllers.h"
#include "platform/api/ControlFactory.h"
#include "platform/api/Pen.h"

void PanelView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(factory->CreatePanel(this));
}

bool FrameView::SetFocus() {
    if (!mLastFocus) {
        BaseController* controller = GetController();
        BaseController* first =
            controller ? controller->GetNextController(nullptr, BaseController::AcceptFocus,
                                                       BaseController::IsHidden)
                       : nullptr;
        if (!first || !first->View()) return false;
        mLastFocus = first->View();
    }
    return mLastFocus->SetFocus();
}

bool FrameView::CtlTabbed(int direction) {
    mLastFocus = GetCurrentActiveView();
    return BaseView::CtlTabbed(direction);
}

void GroupView::Create() {
    if (Control()) return;
    BaseView::Create();
    SetControl(MakeControl());
}

PlatformControl* GroupView::MakeControl() {
    ControlFactory* factory = ControlFactory::Get();
    return factory ? factory->CreateGroup(this) : nullptr;
}

PlatformControl* PeriodGroupView::MakeControl() {
    ControlFactory* factory = ControlFactory::Get();
    return factory ? factory->CreatePeriodGroup(this) : nullptr;
}

PlatformControl* BalanceGroupView::MakeControl() {
    ControlFactory* factory = ControlFactory::Get();
    return factory ? factory->CreateBalanceGroup(this) : nullptr;
}

PlatformControl* RadioGroupView::MakeControl() {
    ControlFactory* factory = ControlFactory::Get();
    return factory ? factory->CreateRadioGroup(this) : nullptr;
}

bool GroupView::Arrow(int direction) {
    if (direction < 0 || direction > 3) return BaseView::Arrow(direction);
    BaseController* group = GetController();
    BaseView* active = GetCurrentActiveView();
    BaseController* from = active ? active->GetController() : nullptr;
    BaseController* member = nullptr;
    if (group) {
        member =
            direction <= 1
                ? group->GetPrevInMe(from, BaseController::AcceptFocus, BaseController::IsHidden)
                : group->GetNextInMe(from, BaseController::AcceptFocus, BaseController::IsHidden);
    }
    if (member && member->View() && SaveCurrentActive()) {
        member->View()->SetFocus();
        return true;
    }
    ShowQueuedMessages();
    return false;
}

PlatformControl* GroupView::GetLabelProvider() {
    if (!mUseLabelProvider || !GetController()) return nullptr;
    BaseController* provider = GetController()->GetLabelProvider();
    return provider && provider->View() ? provider->View()->GetPlatformControl() : nullptr;
}

void RowView::Create() {
    if (Control()) return;
    if (MayWait()) {
        mWaiting = true;
        return;
    }
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get()) SetControl(NewControl(*factory));
}

PlatformControl* RowView::NewControl(ControlFactory& factory) {
    return factory.CreateRow(this, mMinHeight);
}

PlatformControl* RowView::MakePlacedControl(ControlFactory& factory) {
    Pen* pen = factory.GetPen();
    PlatformControl* penParent = pen ? pen->GetParentWindow() : nullptr;
    BaseView::Create();
    PlatformControl* control = NewControl(factory);
    if (pen) pen->SetParentWindow(penParent);
    if (!control) return nullptr;
    control->PlaceBefore(NextMadeControl());
    if (!EnabledFlag()) control->Disable();
    return control;
}

void RowView::Flush() {
    mWaiting = false;
    BaseViewText::Flush();
}

bool RowView::MayWait() const {
    if (sMaking > 0 || !ControlFactory::Get()) return false;
    BaseController* row = GetController();
    if (!row) return false;
    for (BaseController* c = row->GetParent(); c; c = c->GetParent())
        if (dynamic_cast<BalanceGroupController*>(c)) return false;
    auto holdsBalance = [](auto& self, BaseController* c) -> bool {
        if (dynamic_cast<BalanceGroupController*>(c)) return true;
        BaseControllerList* children = c->GetSubControllers();
        for (int i = 0; children && i < children->Count(); ++i)
            if (self(self, children->GetItem(i))) return true;
        return false;
    };
    return !holdsBalance(holdsBalance, row);
}

void RowView::MakeLate() {
    if (!mWaiting || Control()) return;
    mWaiting = false;
    BaseController* row = GetController();
    ControlFactory* factory = ControlFactory::Get();
    if (!row || !factory) return;
    SetControl(MakePlacedControl(*factory));
    if (!Control()) return;
    // The members' views set the pen's parent window too: it is put back after them.
    Pen* pen = factory->GetPen();
    PlatformControl* penParent = pen ? pen->GetParentWindow() : nullptr;
    ++sMaking;
    row->CreateMemberViews();
    --sMaking;
    if (pen) pen->SetParentWindow(penParent);
    auto takeState = [](auto& self, BaseController* c) -> void {
        BaseControllerList* children = c->GetSubControllers();
        for (int i = 0; children && i < children->Count(); ++i) {
            BaseController* child = children->GetItem(i);
            if (BaseView* view = child->View()) view->TakeStateIntoControl();
            self(self, child);
        }
    };
    takeState(takeState, row);
}

PlatformControl* RowView::NextMadeControl() const {
    BaseController* row = GetController();
    PlatformControl* parent = GetParentControl();
    if (!row || !parent) return nullptr;
    // The first made control in c's subtree that lies directly in parent; a made control that
    // lies elsewhere holds its subtree's controls.
    auto firstIn = [parent](auto& self, BaseController* c) -> PlatformControl* {
        if (BaseView* view = c->View(); view && view->GetOwnControl())
            return view->GetParentControl() == parent ? view->GetOwnControl() : nullptr;
        BaseControllerList* children = c->GetSubControllers();
        for (int i = 0; children && i < children->Count(); ++i)
            if (PlatformControl* found = self(self, children->GetItem(i))) return found;
        return nullptr;
    };
    for (BaseController* c = row; BaseController* up = c->GetParent(); c = up) {
        BaseControllerList* siblings = up->GetSubControllers();
        bool after = false;
        for (int i = 0; siblings && i < siblings->Count(); ++i) {
            BaseController* sibling = siblings->GetItem(i);
            if (sibling == c) {
                after = true;
            } else if (after && sibling) {
                if (PlatformControl* found = firstIn(firstIn, sibling)) return found;
            }
        }
        if (up->View() && up->View()->GetOwnControl() == parent) break;
    }
    return nullptr;
}

void RowView::Show() {
    MakeLate();
    SetVisibleFlag(false);
    BaseViewText::Show();
}

void RowView::Hide() {
    SetVisibleFlag(true);
    BaseViewText::Hide();
}
