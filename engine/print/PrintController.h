#pragma once

// Printing a print script: the root controller of the parsed script (PrintController) and its one
// panel (PrintPanelController), which receives the elements of every scope, prints them into the
// page model at the end of the scope and connects the page model with the platform through the
// print views. A progress dialog shows the page being printed and lets the user cancel.

#include <memory>

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/ParserController.h"
#include "engine/controllers/PrintPanel.h"
#include "platform/api/PlatformTypes.h"

class CPrintElem;
class CPrintPage;
class PrintView;
class ProgressDialog;

// The text shown in the progress dialog and queued when the platform cannot print.
inline constexpr const char* kPrintProblem = "Er is een probleem opgetreden bij het printen.";

class PrintPanelController : public PrintPanel {
public:
    // Starts the progress screen and makes the progress dialog.
    PrintPanelController();
    // Deletes the page model; ends the progress dialog (cancelled when the user cancelled).
    ~PrintPanelController() override;

    // Prepares a printout: cursor, flags, a new page model; starts the printer (not for a file);
    // shows the progress dialog at 0 percent.
    bool Init();
    // The end of a scope: prints the members into the page model, drops the scope when nothing
    // printed or none of its value fields holds a value, and outputs it.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
    bool PrintScope();
    // Stops the printer (the last footer), deletes the page model and reports in the progress
    // dialog.
    bool Finish();
    // Ends the progress dialog at once.
    void CancelProgress();

    // --- For the element controllers (positions relative to the cursor) ---
    bool PrintText(const char* text, int rowOffset, int columnOffset, int width, eTextAlign align,
                   int wrapWidth, bool replaceReferences) override;
    // A screen title between two rules of 78 columns (its references replaced, wrapped at the
    // width). On paper a rule lies on the upper edge of its row, so the rules on the title's row
    // and on the row below enclose it; in the print file a rule fills a text row of its own, so
    // there the title moves one row down, below its upper rule, and the cursor with it.
    bool PrintTitle(const char* text, int rowOffset, int columnOffset, int width,
                    eTextAlign align) override;
    bool PrintLine(int rowOffset, int columnOffset, int width, eSigns sign, int pointSize,
                   eLineStyles style, int length, bool horizontal) override;
    bool PrintArrow(int rowOffset, int columnOffset, int width, int endRowOffset, int endColumn,
                    int endFlag) override;
    bool PrintCurrencySymbol(const char* symbol, char fallback, int rowOffset, int columnOffset,
                             int width) override;
    bool PageNumber(int rowOffset, int columnOffset) override;
    bool NewPage() override;
    bool SetPrintRow(int row) override;
    bool StartBlock() override;
    bool EndBlock() override;
    const CPrintElem* StartOptional() override;
    bool EndOptional(bool suppress, const CPrintElem* marker) override;
    const CPrintElem* LastPrinted() const override;
    void SetRole(const CPrintElem* after, PrintRole role) override;
    bool StartHeader() override;
    bool EndHeader() override;
    bool StartFooter() override;
    bool EndFooter() override;
    bool PrintingToFile() const override;

    // --- For the page model (through the platform) ---
    int PrinterPageLength();
    bool PrinterStart();
    bool PrinterNewPage();
    bool PrinterEndPage();
    bool PrinterStop();
    bool PrintPrinterLine(int row, int column, int width, eSigns sign, int pointSize, int length,
                          eLineStyles style, bool horizontal);
    bool PrintPrinterArrow(int row, int column, int width, int endRow, int endColumn, int endFlag);
    bool PrintPrinterStringInGrid(const char* text, int row, int column, int width);
    bool PrintPrinterCurrencySymbol(int row, int column, const char* symbol);
    bool PrintFileTextLine(const char* text);

    // With a page: "Pagina: n" (and with page wait the wait for OK); without: the parser's
    // progress. A Cancel pressed in the progress window marks the print cancelled and stops the
    // parser.
    void UpdateProgress(int page, bool wait);

    void SetPageWait(bool wait) { mPageWait = wait; }
    bool CancelledByUser() const { return mCancelled; }
    void SetCancelled() { mCancelled = true; }
    CPrintPage* Page() const { return mPage.get(); }
    ProgressDialog* Progress() const { return mProgress; }

private:
    bool AddElement(CPrintElem* element);
    // A missing element control is a failure with a message, never a silent stop.
    bool ControlMissing();

    std::unique_ptr<CPrintPage> mPage;
    ProgressDialog* mProgress = nullptr;
    bool mPageWait = false;
    bool mCancelled = false;
};

class PrintController : public ParserController {
public:
    PrintController();
    ~PrintController() override;

    // Prints the print script name: to file (when given), to the preview or to the printer.
    // True when it succeeded or the user cancelled it; false with the reasons queued.
    bool Print(const char* name, bool pageWait, const char* file, bool preview);
    bool Init(bool pageWait, const char* file, bool preview);
    bool Finish();

    void SetScope(const char* path) override;
    void SetButtons(unsigned int) override {}
    BaseController* GetPanel() override { return mPanel; }
    void EndScope() override;
    bool SkipScope() override;
    bool UseScreenReaderMods() override { return false; }
    void SetTitle(const char*) override {}

    PrintPanelController* Panel() const { return mPanel; }
    PrintView* GetPrintView() const;
    bool CancelledByUser() const { return mPanel && mPanel->CancelledByUser(); }

private:
    PrintPanelController* mPanel;
};
