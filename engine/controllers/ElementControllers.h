#pragma once

// The simple elements of a screen script: choice lists and their items, radio buttons, check
// boxes, labels, hotspots, instruction texts, lines, arrows and bitmaps.
//
// This file holds what building a tree from a script needs (classes, constructor arguments and
// the attributes the script sets); their behaviour builds on it.

#include <string>

#include "BaseController.h"

// A choice list (keyword "keuzelijst").
class ListboxController : public BaseGroupController {
public:
    ListboxController(int width, int height);
    ~ListboxController() override;

    // Keeps width and height and bounds the layout cursor to at least 64 columns and 50 rows.
    void SetBounds(int width, int height);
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
};

class RadioController : public BaseController, public ChoiceHolder {
public:
    RadioController();
    ~RadioController() override;

    void SetWidth(int width) { mWidth = width; }
    int GetWidth() const { return mWidth; }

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

private:
    eTextStyle mStyle;
    int32_t mDisplayWidth = 0;
};

// A label: style 0 screen title, 1 section heading ("rubriek"), 2 plain, 3 title ("titel").
class LabelController : public BaseController {
public:
    explicit LabelController(int style);
    ~LabelController() override;

    void SetDisplayWidth(int width) override { mDisplayWidth = width; }
    void SetTextAlignment(int align) { mAlign = static_cast<eTextAlign>(align); }
    void SetMarker(int marker) { mMarker = marker; }
    int GetMarker() const { return mMarker; }
    eTextStyle GetType() const { return mStyle; }
    int GetDisplayWidth() const { return mDisplayWidth; }
    eTextAlign GetTextAlignment() const { return mAlign; }

private:
    eTextStyle mStyle;
    int32_t mMarker = 0;
    // Stand-in: the label view's, kept here until it exists.
    int32_t mDisplayWidth = 0;
    eTextAlign mAlign = eTextAlignLeft;
};

// A hotspot inside a label.
class HotspotController : public BaseController {
public:
    HotspotController(const char* text, int number);
    ~HotspotController() override;

    const char* GetHotspotText() const { return mText.c_str(); }
    int GetNumber() const { return mNumber; }

private:
    // Stand-in: the hotspot view's, kept here until it exists.
    std::string mText;
    int32_t mNumber;
};

// An instruction text: the explanation of one element, an entry of the explanations archive.
class InstructionController : public BaseController {
public:
    InstructionController();
    ~InstructionController() override;

    // Instructions are placed by the panel; the position of the cursor does not apply.
    void SetCol(int) override {}

    void SetHelpControl(BaseController* control) { mHelpControl = control; }
    BaseController* GetHelpControl() const { return mHelpControl; }
    // Keeps a copy of a non-empty name.
    void SetFile(const char* name);
    // The kept name (null when none).
    const char* GetFile() const { return mFile.empty() ? nullptr : mFile.c_str(); }
    // Sets the id; with appendToFile and a kept name, the name becomes "<name>.i<id, 2 digits>".
    void SetID(int id, bool appendToFile);
    int GetID() const { return mId; }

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

    void BreaksOnX(bool breaks) { mBreaksOnX = breaks; }
    bool BreaksOnX() const { return mBreaksOnX; }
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
};
