#pragma once

// The simple elements of a screen script: choice lists and their items, radio buttons, check
// boxes, labels, hotspots, instruction texts, lines, arrows and bitmaps.
//
// Most carry little logic: how a choice is stored, how a label speaks for its row and when it is
// hidden for screen readers, how an instruction text is found and shown.

#include <string>

#include "engine/controllers/BaseController.h"

// A choice list (keyword "keuzelijst").
class ListboxController : public BaseGroupController {
public:
    ListboxController(int width, int height);
    ~ListboxController() override;

    // Keeps width and height and bounds the layout cursor to at least 64 columns and 50 rows.
    void SetBounds(int width, int height);
    // An item was chosen: its choice is stored with action; a refusal brings every item back to
    // the model's value.
    bool Act(BaseController* from) override;
    bool Act(const char*) override { return true; }
    using BaseGroupController::Act;
    // Stores a blank choice; when stored the item is deselected and the list takes the focus.
    bool DeleteChoices(BaseController* from);
    // Makes an item per choice of the dynamic set.
    void FillDynamicGroup() override;
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

// The choice of a list item or radio button: set only while it has none yet.
class ChoiceHolder {
public:
    void SetChoice(const char* choice) {
        if (mChoice.empty() && choice) mChoice = choice;
    }
    // A character of value 0 is ignored.
    void SetChoice(char choice) {
        if (mChoice.empty() && choice != '\0') mChoice.assign(1, choice);
    }
    const char* GetChoice() const { return mChoice.c_str(); }

private:
    std::string mChoice;
};

class ListboxItemController : public BaseController, public ChoiceHolder {
public:
    ListboxItemController();
    ~ListboxItemController() override;
    // Only the chosen item prints, in the list's width.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
    const char* Choice() const override { return GetChoice(); }
    // The list clears the other choices.
    void Chosen() override;
};

class RadioController : public BaseController, public ChoiceHolder {
public:
    RadioController();
    ~RadioController() override;
    // Only the chosen radio prints its text.
    bool Print(PrintPanel* panel, int& count, int& filled) override;

    void SetWidth(int width) { mWidth = width; }
    int GetWidth() const { return mWidth; }
    int ViewWidth() const override { return mWidth; }
    const char* Choice() const override { return GetChoice(); }
    // The radio group clears the other choices.
    void Chosen() override;
    // The radio group moves to the button the character starts.
    void JumpByKey(int character) override;

private:
    int32_t mWidth = 0;
};

// A check box (keyword "icheck"): style 3 with "bold", else 2.
class CheckboxController : public BaseController {
public:
    explicit CheckboxController(int style);
    ~CheckboxController() override;

    void SetDisplayWidth(int width) override { mDisplayWidth = width; }
    virtual int GetDisplayWidth() const { return mDisplayWidth; }
    eTextStyle GetType() const { return mStyle; }
    int ViewWidth() const override { return GetDisplayWidth(); }
    eTextStyle TextStyle() const override { return mStyle; }
    // A click inverts the bound yes/no value (with action); a refusal shows the model's value.
    bool Act(const char* text) override;
    using BaseController::Act;
    // A ticked box prints its text.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
    int PrintValueFields() override { return HasGomDataRef() ? 1 : 0; }

private:
    eTextStyle mStyle;
    int32_t mDisplayWidth = 0;
};

// A label: style 0 screen title, 1 section heading ("rubriek"), 2 plain, 3 title ("titel").
class LabelController : public BaseController {
public:
    explicit LabelController(int style);
    ~LabelController() override;

    // A hotspot child takes the text between the label's two "~"; the label keeps its text
    // without them.
    void AddSubController(BaseController* child, bool append) override;
    // The first visible label with text of a row speaks for it; in screen-reader mode a label is
    // hidden when the field it belongs to speaks its own label.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // With the screen-reader modifications the label shows its spoken label.
    void SetAccLabel(const char* text) override;
    void SetDisplayWidth(int width) override;
    bool Validate(const char*) override { return true; }
    // A screen title prints between two lines; a wrapped text sets the wrapped flag.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
    void SetTextAlignment(int align);
    void SetMarker(int marker) { mMarker = marker; }
    int GetMarker() const { return mMarker; }
    eTextStyle GetType() const { return mStyle; }
    eTextStyle TextStyle() const override { return mStyle; }
    int GetDisplayWidth() const;
    eTextAlign GetTextAlignment() const;

private:
    eTextStyle mStyle;
    int32_t mMarker = 0;
};

// A hotspot inside a label; its view keeps the text and the number (the wrap width).
class HotspotController : public BaseController {
public:
    HotspotController(const char* text, int number);
    ~HotspotController() override;

    const char* GetHotspotText() const;
    int GetNumber() const { return mNumber; }

private:
    int32_t mNumber;
};

// An instruction text: the explanation of one element, an entry of the explanations archive.
class InstructionController : public BaseController {
public:
    InstructionController();
    ~InstructionController() override;

    // Instructions are placed by the panel; the position of the cursor does not apply.
    void SetCol(int) override {}
    // Shows the view; an instruction never counts as visible content.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // Shows the text in the note panel (a "[tNNNN]" marker becomes the help topic) and moves the
    // focus to the explained element unless a field outside the menu has it.
    bool Act(const char* text) override;
    using BaseController::Act;
    bool Print(PrintPanel*, int&, int&) override { return false; }

    void SetHelpControl(BaseController* control) { mHelpControl = control; }
    BaseController* GetHelpControl() const { return mHelpControl; }
    // Keeps a copy of a non-empty name.
    void SetFile(const char* name);
    // The kept name; else "<content script>.i<id, 2 digits>" when there is a content screen
    // (then kept); else null.
    const char* GetFile();
    // Sets the id; with appendToFile and a kept name, the name becomes "<name>.i<id, 2 digits>".
    void SetID(int id, bool appendToFile);
    int GetID() const { return mId; }
    bool IsInstruction() const override { return true; }
    ViewOwner* ExplainedOwner() const override { return mHelpControl; }
    const char* InstructionFile() override { return GetFile(); }

private:
    BaseController* mHelpControl = nullptr;
    std::string mFile;
    int32_t mId = 0;
};

// A line (keyword "lijn").
class LineController : public BaseController {
public:
    LineController();
    ~LineController() override;
    bool Act(BaseController*) override { return true; }
    bool Act(const char*) override { return true; }
    using BaseController::Act;
    bool Print(PrintPanel* panel, int& count, int& filled) override;

    void SetIsHorizontal(bool horizontal) { mHorizontal = horizontal; }
    bool GetIsHorizontal() const { return mHorizontal; }
    void SetLength(int length) { mLength = length; }
    int GetLength() const { return mLength; }
    void SetSign(eSigns sign) { mSign = sign; }
    eSigns GetSign() const { return mSign; }
    void SetPointSize(int size) { mPointSize = size; }
    int GetPointSize() const { return mPointSize; }
    void SetStyle(eLineStyles style) { mStyle = style; }
    eLineStyles GetStyle() const { return mStyle; }
    bool LineShape(int* length, bool* horizontal, eSigns* sign) const override {
        *length = mLength;
        *horizontal = mHorizontal;
        *sign = mSign;
        return true;
    }

private:
    bool mHorizontal = true;
    int32_t mLength = 0;
    eSigns mSign = eSignNone;
    int32_t mPointSize = 1;
    eLineStyles mStyle = eLineStyleNone;
};

// An arrow (keyword "pijl").
class ArrowController : public BaseController {
public:
    ArrowController();
    ~ArrowController() override;
    bool Act(BaseController*) override { return true; }
    bool Act(const char*) override { return true; }
    using BaseController::Act;
    bool Print(PrintPanel* panel, int& count, int& filled) override;

    void BreaksOnX(bool breaks) { mBreaksOnX = breaks; }
    bool BreaksOnX() const { return mBreaksOnX; }
    bool ArrowShape(int* column, int* row, bool* breaksOnX) override;
    void SetEndRow(int row) { mEndRow = row; }
    int GetEndRow() const { return mEndRow; }
    void SetEndCol(int column) { mEndCol = column; }
    int GetEndCol() const { return mEndCol; }

private:
    bool mBreaksOnX = false;
    int32_t mEndRow = -1;
    int32_t mEndCol = -1;
};

// A picture (keyword "bitmap"); its text is the bitmap file's name.
class BitmapController : public BaseController {
public:
    BitmapController();
    ~BitmapController() override;
    bool Act(BaseController*) override { return true; }
    bool Act(const char*) override { return true; }
    using BaseController::Act;
};
