#pragma once

// The views of a printout. PrintView holds the platform's print job (printer, preview or print
// file); the element views are made for one element each by the print panel, make its control,
// let it print and are destroyed with it.

#include <string>

#include "engine/views/BaseView.h"
#include "platform/api/PlatformTypes.h"

class PrintView : public BaseView {
public:
    using BaseView::BaseView;

    // The print job: CreatePrint with the file name (the view's text; empty: the printer).
    void Create() override;
    // The platform opens the preview of the collected pages or sends them to the printer.
    void Show() override;
    void SetPreview(bool preview) { mPreview = preview; }
    bool GetPreview() const { return mPreview; }
    // The print file name ("" for the printer).
    const std::string& FileName() { return KeptText(); }
    void SetFileName(const char* name) { KeptText() = name ? name : ""; }

private:
    bool mPreview = false;
};

class PrintViewBase : public BaseView {
public:
    using BaseView::BaseView;
    bool AcceptFocus() override { return false; }
    // The control prints itself; false without control.
    virtual bool Print();
};

class PrintFileTextLineView : public PrintViewBase {
public:
    using PrintViewBase::PrintViewBase;
    void Create() override;
    // The line goes straight to the control.
    void SetText(const char* line) override;
};

class PrintLineView : public PrintViewBase {
public:
    using PrintViewBase::PrintViewBase;
    void SetProps(int row, int column, int width, eSigns sign, int pointSize, int length,
                  eLineStyles style, bool horizontal);
    void Create() override;

private:
    int mRow = 0, mColumn = 0, mWidth = 0;
    eSigns mSign = eSignNone;
    int mPointSize = 0, mLength = 0;
    eLineStyles mStyle = eLineStyleNone;
    bool mHorizontal = true;
};

class PrintArrowView : public PrintViewBase {
public:
    using PrintViewBase::PrintViewBase;
    void SetProps(int row, int column, int width, int endRow, int endColumn, int endFlag);
    void Create() override;

private:
    int mRow = 0, mColumn = 0, mWidth = 0, mEndRow = 0, mEndColumn = 0, mEndFlag = 0;
};

class PrintStringView : public PrintViewBase {
public:
    using PrintViewBase::PrintViewBase;
    void SetProps(const char* text, int row, int column, int width);
    void Create() override;

private:
    bool mHasText = false;
    std::string mString;
    int mRow = 0, mColumn = 0, mWidth = 0;
};

class PrintCurrencySymbolView : public PrintViewBase {
public:
    using PrintViewBase::PrintViewBase;
    void SetProps(int row, int column, const char* symbol);
    void Create() override;

private:
    int mRow = 0, mColumn = 0;
    bool mHasSymbol = false;
    std::string mSymbol;
};
