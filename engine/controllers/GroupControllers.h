#pragma once

// The containers of a screen script: rows, panels, plain groups, radio groups, balance groups and
// period groups. All of them are BaseGroupControllers.

#include "engine/controllers/BaseController.h"

// One line of elements. The constructor with a previous row (which may be null) is the one the
// script uses; it gives the row a view. The default constructor makes a row without view.
class RowController : public BaseGroupController {
public:
    RowController();
    explicit RowController(RowController* previous);
    ~RowController() override;

    void Flush() override;
    // The container rule; the first visible label with text becomes the row's label provider.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // The first element whose instruction text is visible shows it; else the previous row's.
    void ContextHelp() override;
    // The label that speaks for the row's elements.
    BaseController* GetLabelProvider() override { return mLabelProvider; }
    virtual RowController* getPrevious() const { return mPrevious; }
    // The minimum height in rows (kept by the view; 0 without view).
    void SetMinHeight(int rows);
    int GetMinHeight() const;
    // Prints the row's elements and moves the print cursor to the next line (or past the
    // minimum height); true when something printed or the row has a minimum height.
    bool Print(PrintPanel* panel, int& count, int& filled) override;

protected:
    BaseController* mLabelProvider = nullptr;
    RowController* mPrevious = nullptr;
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
    // The panel prints nothing itself.
    bool Print(PrintPanel*, int&, int&) override { return true; }
};

// A plain group of elements (no view of its own).
class GroupController : public BaseGroupController {
public:
    GroupController(int width, int height);
    ~GroupController() override;
    // The group's elements as one block of the printout.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

// One choice among several radio buttons (keyword "keuzegroep").
class RadioGroupController : public BaseGroupController {
public:
    RadioGroupController(int width, int height);
    ~RadioGroupController() override;

    // A radio was clicked: its choice is stored (with action) and the group's click actions run;
    // a refused choice brings every radio back to the model's value. The radio gets the focus.
    bool Act(BaseController* from) override;
    using BaseGroupController::Act;
    // Stores a blank choice; when stored every radio is deselected.
    bool DeleteChecks(BaseController* from);
    // The keyboard shortcut ch: the next radio (from from on, wrapping) whose text has "&ch".
    void JumpTo(BaseController* from, int ch);
    // Makes a radio per choice of the dynamic set.
    void FillDynamicGroup() override;
    bool Print(PrintPanel* panel, int& count, int& filled) override;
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
    bool IsBalanceGroup() const override { return true; }

    // One amount changed (step 0: typed; step 1: stepped up by one): the other becomes the total
    // minus it, and both are stored. False when the changed amount is refused.
    bool Calculate(BaseController* changed, int step);
    // Both amounts empty, or both filled and adding up to the total.
    bool Validate(const char* text) override;
    bool SaveModification() override;
    // Amounts that no longer add up to the total (one of them empty, or the total changed) are
    // cleared in the model before the container rule runs.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    bool Print(PrintPanel* panel, int& count, int& filled) override;

protected:
    BaseController* mFirst = nullptr;
    BaseController* mSecond = nullptr;

private:
    double Total() const;
};

// A start and an end day-and-month (keyword "periode"): the first child is the start, every
// later one the end.
class PeriodGroupController : public BaseGroupController {
public:
    PeriodGroupController(int width, int height);
    ~PeriodGroupController() override;

    void AddSubController(BaseController* child, bool append) override;
    bool GomHasValue() override;
    bool GomModified() override;
    // A field's own text passes; the checks pass (null) wants both days and the start not after
    // the end (message 1002, or 1003 while the end field has the focus).
    bool Validate(const char* text) override;
    bool Print(PrintPanel* panel, int& count, int& filled) override;
    BaseController* GetStart() const { return mStart; }
    BaseController* GetEnd() const { return mEnd; }

protected:
    BaseController* mStart = nullptr;
    BaseController* mEnd = nullptr;
};

// The layout bounds of the radio, balance and period groups and of lists: the larger of width
// and 64 columns, the larger of height and 50 rows.
void BoundGroupCursor(BaseController* group, int width, int height);

// The print of a container: its elements in order as an optional region of the printout,
// dropped when nothing printed or none of its value fields holds a value; elements beside a
// wrapped text print next to it. The counters grow by the group's own.
bool PrintGroup(BaseGroupController& group, PrintPanel* panel, int& count, int& filled);

// Fills group from its dynamic-set references: the start rule (true: there are choices) and the
// next rule, whose texts are "<x><choice>\t<label>"; a text without TAB is passed over, one
// shorter than two characters ends the set. make gives a new child for (choice, label).
void FillDynamicChoices(BaseGroupController& group,
                        BaseController* (*make)(const char* choice, const char* label));

// The backward focus search of a pane of the main window (menu, content): while a Control+Tab
// move is in progress and the pane remembers its last focus, that element; else the search
// cycles inside the pane.
BaseController* PreviousInFrame(BaseController* frame, BaseController* from,
                                BaseController::Predicate accept, BaseController::Predicate skip);
