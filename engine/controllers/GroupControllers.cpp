#include "GroupControllers.h"

#include <algorithm>
#include <memory>

#include "BaseView.h"

void BoundGroupCursor(BaseController* group, int width, int height) {
    group->getCursor()->SetBounds(std::max(width, 64), std::max(height, 50));
}

RowController::RowController() = default;

RowController::RowController(RowController* previous) : mPrevious(previous) {
    // Stand-in view until the row view exists.
    SetView(std::make_unique<BaseView>(this));
}

RowController::~RowController() = default;

PanelController::PanelController() {
    // Stand-in view until the panel view exists.
    SetView(std::make_unique<BaseView>(this));
}

PanelController::~PanelController() = default;

void PanelController::AddInstructionController(BaseController* from, BaseController* instruction) {
    if (!from || !instruction) return;
    Cursor* cursor = from->getCursor();
    const Cursor saved = *cursor;
    cursor->SetCol(-cursor->GetOffset());
    cursor->SetRow(from->GetRow());
    from->AddSubController(instruction, false);
    cursor->SetCol(saved.getColumn() - saved.GetOffset());
    cursor->SetRow(saved.getRow());
}

GroupController::GroupController(int width, int height) : BaseGroupController(width, height) {}

GroupController::~GroupController() = default;

RadioGroupController::RadioGroupController(int width, int height)
    : BaseGroupController(width, height) {
    SetView(std::make_unique<BaseView>(this));  // stand-in view
    BoundGroupCursor(this, width, height);
}

RadioGroupController::~RadioGroupController() = default;

BalanceGroupController::BalanceGroupController(int width, int height)
    : BaseGroupController(width, height) {
    SetView(std::make_unique<BaseView>(this));  // stand-in view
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

PeriodGroupController::PeriodGroupController(int width, int height)
    : BaseGroupController(width, height) {
    SetView(std::make_unique<BaseView>(this));  // stand-in view
    BoundGroupCursor(this, width, height);
}

PeriodGroupController::~PeriodGroupController() = default;

void PeriodGroupController::AddSubController(BaseController* child, bool append) {
    if (!mStart) {
        mStart = child;
    } else {
        mEnd = child;
    }
    BaseGroupController::AddSubController(child, append);
}
