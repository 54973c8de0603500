#pragma once

// The containers of a screen script: rows, panels, plain groups, radio groups, balance groups and
// period groups. All of them are BaseGroupControllers.
//
// This file holds what building a tree from a script needs (classes, constructors and the
// attributes the script sets); the behaviour of the containers builds on it.

#include "BaseController.h"

// One line of elements. The constructor with a previous row (which may be null) is the one the
// script uses; it gives the row a view. The default constructor makes a row without view.
class RowController : public BaseGroupController {
public:
    RowController();
    explicit RowController(RowController* previous);
    ~RowController() override;

    virtual RowController* getPrevious() const { return mPrevious; }
    // The minimum height in rows (kept for the view).
    void SetMinHeight(int rows) { mMinHeight = rows; }
    int GetMinHeight() const { return mMinHeight; }

protected:
    BaseController* mLabelProvider = nullptr;
    RowController* mPrevious = nullptr;
    // Stand-in: held here until the row's view keeps it.
    int32_t mMinHeight = 0;
};

// The body of a screen.
class PanelController : public BaseGroupController {
public:
    PanelController();
    ~PanelController() override;

    // Ends the chain of AddInstructionController: the instruction becomes the first child of
    // from (the panel's child that holds the element), at column 0 and the element's row.
    void AddInstructionController(BaseController* from, BaseController* instruction) override;
    virtual bool StartBlock() { return true; }
    virtual bool EndBlock() { return true; }
};

// A plain group of elements (no view of its own).
class GroupController : public BaseGroupController {
public:
    GroupController(int width, int height);
    ~GroupController() override;
};

// One choice among several radio buttons (keyword "keuzegroep").
class RadioGroupController : public BaseGroupController {
public:
    RadioGroupController(int width, int height);
    ~RadioGroupController() override;
};

// Two amounts that together make the group's total (keyword "verdeling").
class BalanceGroupController : public BaseGroupController {
public:
    BalanceGroupController(int width, int height);
    ~BalanceGroupController() override;

    // The first call records the first amount, every later one the second.
    virtual void RegisterBalance(BaseController* field, bool flag);
    BaseController* GetFirstAmount() const { return mFirst; }
    BaseController* GetSecondAmount() const { return mSecond; }

protected:
    BaseController* mFirst = nullptr;
    BaseController* mSecond = nullptr;
};

// A start and an end day-and-month (keyword "periode"): the first child is the start, every
// later one the end.
class PeriodGroupController : public BaseGroupController {
public:
    PeriodGroupController(int width, int height);
    ~PeriodGroupController() override;

    void AddSubController(BaseController* child, bool append) override;
    BaseController* GetStart() const { return mStart; }
    BaseController* GetEnd() const { return mEnd; }

protected:
    BaseController* mStart = nullptr;
    BaseController* mEnd = nullptr;
};

// The layout bounds of the radio, balance and period groups and of lists: the larger of width
// and 64 columns, the larger of height and 50 rows.
void BoundGroupCursor(BaseController* group, int width, int height);
