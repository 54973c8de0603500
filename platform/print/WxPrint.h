#pragma once

// Printing on the toolkit: the print job (WxControlPrint) collects the elements the screen
// engine prints, page by page, and either sends the pages through the toolkit's print dialog
// to a printer (or PDF), shows them in a preview window, or, for a print file, writes the text
// lines to a file in the data directory. WxPrintout maps the character grid of 80 columns by 72
// lines onto a printed page inside a margin of 15 mm.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <wx/cmndata.h>
#include <wx/print.h>

#include "platform/WxPlatformControl.h"

class WxPrintout;

// The base of the print elements: Print() collects the element on the page being filled (it is
// then owned by the page); Print(printout) draws it.
class WxControlPrintBase : public WxPlatformControl {
public:
    WxControlPrintBase() : WxPlatformControl(nullptr, false) {}
    bool Print() override;
    virtual bool Print(WxPrintout* printout) { return true; }
    // A copy for the page: the view keeps (and ends) its own control.
    virtual std::unique_ptr<WxControlPrintBase> Clone() const = 0;
};

using WxPrintPage = std::vector<std::unique_ptr<WxControlPrintBase>>;

class WxControlPrint : public WxPlatformControl {
public:
    // Becomes the current print control.
    WxControlPrint();
    // Closes the print file (an error in it is reported); the current print control is cleared.
    ~WxControlPrint() override;

    // Takes the view, the file name and the preview flag and prepares the job; false (status 1)
    // when the print file is not to be or cannot be written.
    bool Create(ControlListener* view, const char* fileName, bool preview);
    using WxPlatformControl::Create;
    void DestroyControl() override;
    // Printing, or with preview the preview window.
    void Show() override;
    // The print file: "" or null means the printer; completed with "aangifte", "txt" and the
    // data directory where parts are missing.
    void SetText(const char* fileName) override;
    const char* GetText() const override { return fileName_.c_str(); }
    // Sends the pages to the printer through the toolkit's print dialog (shown the first time).
    bool Print() override;

    bool ToFile() const { return !fileName_.empty(); }
    std::FILE* getFile() const { return file_; }
    bool GetPreview() const { return preview_; }
    void SetPreview(bool preview) { preview_ = preview; }
    wxPrintDialogData& GetPrintDialogData() { return dialogData_; }

    WxPrintPage& getPrepPage();
    void nextPrepPage();
    WxPrintPage* getPreppedPage(int index);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage);
    bool HasPage(int page) const { return page >= 1 && page <= PageCount(); }
    void Cleanup() { pages_.clear(); }
    void RegisterPrintOut() { ++printouts_; }
    void UnregisterPrintOut();
    // Whether the print dialog is still to be shown; clears it.
    bool PrinterSelection();

    static WxControlPrint* GetPrintControl();

    // The preview window (wxPreviewFrame) is closed: the job ends with it.
    void PreviewClosed();

private:
    bool OpenFile();

    std::string fileName_;
    std::FILE* file_ = nullptr;
    std::vector<std::unique_ptr<WxPrintPage>> pages_;
    wxPrintDialogData dialogData_;
    bool preview_ = false;
    int printouts_ = 0;
    bool selectionPending_ = true;
};

// One rendering of the pages of the current print control.
class WxPrintout : public wxPrintout {
public:
    explicit WxPrintout(const wxString& title);
    ~WxPrintout() override;

    bool OnBeginDocument(int startPage, int endPage) override;
    void OnEndPrinting() override;
    void OnPreparePrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override;

    // The cell (column, line) relative to the page origin.
    wxPoint getPosition(int line, int column) const;
    // The width of a drawn line: one pixel of the printer, in a preview one of the screen.
    int LineWidth() const;
    double getCellWidth() const { return cellWidth_; }
    double getCellHeight() const { return cellHeight_; }
    int getMargin() const { return margin_; }
    // Font and grid for the device context; false when the user cancelled the font dialog.
    bool SelectPrinterFont(wxDC* dc);
    // Sets up a page: grid (again in a preview), origin at the margin, font, watermark.
    void InitDC(wxDC* dc);
    const wxFont* PrinterFont() const { return font_.get(); }

private:
    std::unique_ptr<wxFont> font_;
    double cellWidth_ = 1.0;
    double cellHeight_ = 1.0;
    int margin_ = 0;
    // A preview's device pixels per printer pixel (1 when printing).
    double previewScale_ = 1.0;
};

// The grid of a page: margin and cell size for a page of width x height pixels at resolution
// dots per inch.
struct PrintGrid {
    int margin;
    int cellWidth;
    int cellHeight;
};
PrintGrid ComputePrintGrid(int width, int height, int resolution);

// --- Elements ---

class WxControlPrintString : public WxControlPrintBase {
public:
    std::unique_ptr<WxControlPrintBase> Clone() const override {
        auto copy = std::make_unique<WxControlPrintString>();
        copy->CopyFrom(*this);
        return copy;
    }
    bool Create(ControlListener* view, const char* text, int line, int column, int width);
    using WxControlPrintBase::Create;
    using WxControlPrintBase::Print;
    bool Print(WxPrintout* printout) override;
    // The text as it is drawn.
    const wxString& Text() const { return text_; }

private:
    void CopyFrom(const WxControlPrintString& other) {
        text_ = other.text_;
        line_ = other.line_;
        column_ = other.column_;
        width_ = other.width_;
    }

    wxString text_;
    int line_ = 0, column_ = 0, width_ = 0;
};

class WxControlPrintLine : public WxControlPrintBase {
public:
    std::unique_ptr<WxControlPrintBase> Clone() const override {
        auto copy = std::make_unique<WxControlPrintLine>();
        copy->CopyFrom(*this);
        return copy;
    }
    bool Create(ControlListener* view, int line, int column, int width, eSigns sign, int pointSize,
                int length, eLineStyles style, bool horizontal);
    using WxControlPrintBase::Create;
    using WxControlPrintBase::Print;
    bool Print(WxPrintout* printout) override;

private:
    void CopyFrom(const WxControlPrintLine& other) {
        line_ = other.line_;
        column_ = other.column_;
        width_ = other.width_;
        sign_ = other.sign_;
        pointSize_ = other.pointSize_;
        length_ = other.length_;
        style_ = other.style_;
        horizontal_ = other.horizontal_;
    }

    int line_ = 0, column_ = 0, width_ = 0;
    eSigns sign_ = eSignNone;
    int pointSize_ = 0, length_ = 0;
    eLineStyles style_ = eLineStyleNone;
    bool horizontal_ = true;
};

class WxControlPrintArrow : public WxControlPrintBase {
public:
    std::unique_ptr<WxControlPrintBase> Clone() const override {
        auto copy = std::make_unique<WxControlPrintArrow>();
        copy->CopyFrom(*this);
        return copy;
    }
    bool Create(ControlListener* view, int line, int column, int width, int endLine, int endColumn,
                int endFlag);
    using WxControlPrintBase::Create;
    using WxControlPrintBase::Print;
    bool Print(WxPrintout* printout) override;

private:
    void CopyFrom(const WxControlPrintArrow& other) {
        line_ = other.line_;
        column_ = other.column_;
        width_ = other.width_;
        endLine_ = other.endLine_;
        endColumn_ = other.endColumn_;
        endFlag_ = other.endFlag_;
    }

    int line_ = 0, column_ = 0, width_ = 0, endLine_ = 0, endColumn_ = 0, endFlag_ = 0;
};

class WxControlPrintCurrencySymbol : public WxControlPrintBase {
public:
    std::unique_ptr<WxControlPrintBase> Clone() const override {
        auto copy = std::make_unique<WxControlPrintCurrencySymbol>();
        copy->CopyFrom(*this);
        return copy;
    }
    bool Create(ControlListener* view, int line, int column, const char* symbol);
    using WxControlPrintBase::Create;
    using WxControlPrintBase::Print;
    bool Print(WxPrintout* printout) override;

private:
    void CopyFrom(const WxControlPrintCurrencySymbol& other) {
        line_ = other.line_;
        column_ = other.column_;
        symbol_ = other.symbol_;
    }

    int line_ = 0, column_ = 0;
    wxString symbol_;
};

class WxControlPrintBitmap : public WxControlPrintBase {
public:
    std::unique_ptr<WxControlPrintBase> Clone() const override {
        auto copy = std::make_unique<WxControlPrintBitmap>();
        copy->CopyFrom(*this);
        return copy;
    }
    bool Create(ControlListener* view, int line, int column, ePrintBitmap kind);
    using WxControlPrintBase::Create;
    using WxControlPrintBase::Print;
    bool Print(WxPrintout* printout) override;

private:
    void CopyFrom(const WxControlPrintBitmap& other) {
        line_ = other.line_;
        column_ = other.column_;
        kind_ = other.kind_;
    }

    int line_ = 0, column_ = 0;
    ePrintBitmap kind_ = ePrintBitmapNone;
};

// Its SetText writes a line to the print file.
class WxControlPrintFileTextLine : public WxControlPrintBase {
public:
    std::unique_ptr<WxControlPrintBase> Clone() const override {
        return std::make_unique<WxControlPrintFileTextLine>();
    }
    bool Create(ControlListener* view);
    using WxControlPrintBase::Create;
    void SetText(const char* text) override;
};
