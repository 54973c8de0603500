#pragma once

// The views of the containers: panels, frames (the panes of the main window), groups with their
// period, balance and radio variants, and rows.

#include "engine/views/BaseView.h"
#include "engine/views/BaseViewText.h"

class BaseGroupController;

class PanelView : public BaseView {
public:
    using BaseView::BaseView;
    void Create() override;
    bool AcceptFocus() override { return false; }
};

// A pane of the main window; it remembers the element that had the focus in it last.
class FrameView : public BaseView {
public:
    using BaseView::BaseView;
    bool AcceptFocus() override { return true; }
    // Gives the focus to the element that had it last, else the first element that takes it.
    bool SetFocus() override;
    // Remembers the current active view before the focus leaves the frame.
    bool CtlTabbed(int direction) override;
    void ResetLastFocus() { mLastFocus = nullptr; }
    BaseView* GetLastFocus() const { return mLastFocus; }
    void SetLastFocus(BaseView* view) { mLastFocus = view; }
    // A Control+Tab move between the frames is in progress (set by the screen layer).
    static void SetTabbing(bool tabbing) { _IsTabbing = tabbing; }
    static bool IsTabbing() { return _IsTabbing; }

private:
    BaseView* mLastFocus = nullptr;
    static inline bool _IsTabbing = false;
};

class GroupView : public BaseView {
public:
    GroupView(BaseController* controller, bool useLabelProvider)
        : BaseView(controller), mUseLabelProvider(useLabelProvider) {}
    void Create() override;
    bool AcceptFocus() override { return false; }
    // Left and Up move to the previous member of the group, Right and Down to the next.
    bool Arrow(int direction) override;
    bool UseLabelProvider() override { return mUseLabelProvider; }
    // The control of the row's label that speaks for the group.
    PlatformControl* GetLabelProvider() override;

protected:
    virtual PlatformControl* MakeControl();

private:
    bool mUseLabelProvider;
};

class PeriodGroupView : public GroupView {
public:
    using GroupView::GroupView;

protected:
    PlatformControl* MakeControl() override;
};

class BalanceGroupView : public GroupView {
public:
    using GroupView::GroupView;

protected:
    PlatformControl* MakeControl() override;
};

class RadioGroupView : public GroupView {
public:
    using GroupView::GroupView;

protected:
    PlatformControl* MakeControl() override;
};

// One line of elements; it forces the control's state on every show and hide.
class RowView : public BaseViewText {
public:
    using BaseViewText::BaseViewText;
    void Create() override;
    void Show() override;
    void Hide() override;
    bool AcceptFocus() override { return false; }
    void SetMinHeight(int rows) { mMinHeight = rows; }
    int GetMinHeight() const { return mMinHeight; }

private:
    int32_t mMinHeight = 0;
};
