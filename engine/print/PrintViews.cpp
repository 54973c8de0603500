/*
 * Connects the views of a printout to the controls the print device makes for them. An element
 * view takes its values through SetProps, which only stores them; Create hands them to the device,
 * and Print lets the resulting control print itself. SetProps therefore has to come before Create:
 * a second Create returns at once while a control exists, so later values do not reach it. Without
 * a print device Create sets no control.
 */
#include "engine/print/PrintViews.h"

#include "platform/api/PlatformControl.h"
#include "platform/api/PrintDevice.h"

void PrintView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (PrintDevice* factory = PrintDevice::Get())
        SetControl(factory->CreatePrint(this, KeptText().c_str(), mPreview));
}

void PrintView::Show() {
    PlatformControl* control = Control();
    if (!control) return;
    control->Show();
    // An open preview keeps the print job: the preview window ends it when it closes.
    PrintDevice* factory = PrintDevice::Get();
    // Only a preview whose last result is 0 is released here; a job for the printer, or a preview
    // with another result, stays with this view.
    if (mPreview && factory && factory->GetLastResult() == 0) ReleasePlatform();
}

bool PrintViewBase::Print() {
    return Control() ? Control()->Print() : false;
}

void PrintFileTextLineView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (PrintDevice* factory = PrintDevice::Get())
        SetControl(factory->CreatePrintFileTextLine(this));
}

// Needs Create first: without a control the line is dropped, not kept for later.
void PrintFileTextLineView::SetText(const char* line) {
    if (Control()) Control()->SetText(line);
}

void PrintLineView::SetProps(int row, int column, int width, eSigns sign, int pointSize, int length,
                             eLineStyles style, bool horizontal) {
    mRow = row;
    mColumn = column;
    mWidth = width;
    mSign = sign;
    mPointSize = pointSize;
    mLength = length;
    mStyle = style;
    mHorizontal = horizontal;
}

void PrintLineView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (PrintDevice* factory = PrintDevice::Get())
        SetControl(factory->CreatePrintLine(this, mRow, mColumn, mWidth, mSign, mPointSize, mLength,
                                            mStyle, mHorizontal));
}

void PrintArrowView::SetProps(int row, int column, int width, int endRow, int endColumn,
                              int endFlag) {
    mRow = row;
    mColumn = column;
    mWidth = width;
    mEndRow = endRow;
    mEndColumn = endColumn;
    mEndFlag = endFlag;
}

void PrintArrowView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (PrintDevice* factory = PrintDevice::Get())
        SetControl(
            factory->CreatePrintArrow(this, mRow, mColumn, mWidth, mEndRow, mEndColumn, mEndFlag));
}

// Null and "" are treated alike: both clear mHasText, and Create then passes null to the device.
void PrintStringView::SetProps(const char* text, int row, int column, int width) {
    mHasText = text && *text;
    mString = mHasText ? text : "";
    mRow = row;
    mColumn = column;
    mWidth = width;
}

void PrintStringView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (PrintDevice* factory = PrintDevice::Get())
        SetControl(factory->CreatePrintString(this, mHasText ? mString.c_str() : nullptr, mRow,
                                              mColumn, mWidth));
}

void PrintCurrencySymbolView::SetProps(int row, int column, const char* symbol) {
    mRow = row;
    mColumn = column;
    // Unlike the text of PrintStringView, an empty symbol still counts as one. Null leaves a
    // symbol set earlier in place.
    if (symbol) {
        mHasSymbol = true;
        mSymbol = symbol;
    }
}

void PrintCurrencySymbolView::Create() {
    if (Control()) return;
    BaseView::Create();
    if (PrintDevice* factory = PrintDevice::Get())
        SetControl(factory->CreatePrintCurrencySymbol(this, mRow, mColumn,
                                                      mHasSymbol ? mSymbol.c_str() : nullptr));
}
