#pragma once

// Buttons of the screen scripts (a popup button, a counter, a toggle, left and right buttons),
// of the commit panel at the bottom of every content screen and popup, and of the toolbar of the
// main window. The type of a button says what a press does.

#include "engine/controllers/BaseController.h"

class PanelController;

class ButtonController : public BaseController {
public:
    explicit ButtonController(eButtons type);
    ~ButtonController() override;

    // A press, by type: see the .cpp.
    bool Act(const char* text) override;
    using BaseController::Act;
    // The print and file-manager buttons follow their visible flag; the others the base rule.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // Only a script button prints its text.
    bool Print(PrintPanel* panel, int& count, int& filled) override;

    eButtons GetType() const { return mType; }
    eButtons ButtonType() const override { return mType; }
    bool IsAddRowButton() const override { return mType == eButtonPlus; }
    void SetVisible(bool visible) { mVisible = visible; }
    bool IsVisibleFlag() const { return mVisible; }

private:
    eButtons mType;
    // False for the print button, true for all others when made.
    bool mVisible;
};

// The buttons at the bottom of a content screen or popup, made from the screen's button set.
class CommitController : public BaseController {
public:
    explicit CommitController(PanelController* panel);
    ~CommitController() override;

    // Cancel (on a popup), previous and next screen when there are such, and one main button:
    // continue (0x40, 0x41 on a popup), close, sign, send, else OK. Then the views are made.
    void SetButtons(unsigned int mask);
    unsigned int GetButtons() const { return mButtons; }
    PanelController* getPaneltoCommit() const { return mPanel; }
    BaseView* CommittedPanelView() const override;
    // A press of one of the buttons: the matching command of the current screen. True.
    bool Act(int code) override;
    using BaseController::Act;

private:
    unsigned int mButtons = 0;
    PanelController* mPanel;
};

// The toolbar of the main window: quit, settings, calculator, help, print and file manager.
class ToolbarController : public BaseController {
public:
    ToolbarController();
    ~ToolbarController() override;

    bool Act(int code) override;
    using BaseController::Act;
    // Shows or hides the print (0x8) or file-manager (0x200) button.
    void ShowButtons(eButtons type, bool show);
    // Whether the print or file-manager button is visible on screen.
    bool IsButtonShown(eButtons type) const;
    // The focus cycles through the toolbar's buttons.
    BaseController* GetNextController(BaseController* from, Predicate accept,
                                      Predicate skip) override;
    BaseController* GetPrevController(BaseController* from, Predicate accept,
                                      Predicate skip) override;
    ButtonController* GetPrintButton() const { return mPrint; }
    ButtonController* GetFilesButton() const { return mFiles; }

private:
    ButtonController* mPrint = nullptr;
    ButtonController* mFiles = nullptr;
};
