#include "engine/views/ContainerViews.h"

#include "engine/controllers/BaseController.h"
#include "platform/api/ControlFactory.h"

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
    BaseView::Create();
    if (ControlFactory* factory = ControlFactory::Get())
        SetControl(factory->CreateRow(this, mMinHeight));
}

void RowView::Show() {
    SetVisibleFlag(false);
    BaseViewText::Show();
}

void RowView::Hide() {
    SetVisibleFlag(true);
    BaseViewText::Hide();
}
