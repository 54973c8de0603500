/*
 * Builds the print job and the items of its pages, and answers the page hooks of a running job.
 * Each creator makes a control with new, sets it up through its Create and hands over the raw
 * pointer without keeping it. Only CreatePrint looks at the result of that Create. The hooks are
 * given no job, so the one that turns the page asks WxControlPrint for it. Every method sets the
 * status, so a caller must read it before the next call.
 */
#include "platform/WxPrintDevice.h"

#include "platform/WxFonts.h"
#include "platform/WxToolkitTexts.h"
#include "platform/print/WxPrint.h"

PlatformControl* WxPrintDevice::CreatePrint(ControlListener* view, const char* fileName,
                                            bool preview) {
    SetStatus(0);
    UseDutchToolkitCatalogue();  // the preview's and the print dialog's words
    auto* job = new WxControlPrint;
    if (job->Create(view, fileName, preview)) return job;
    // The caller never sees a job whose Create failed, so it is deleted here. The comma expression
    // sets the status to 1 and then yields null.
    delete job;
    return SetStatus(1), nullptr;
}
PlatformControl* WxPrintDevice::CreatePrintLine(ControlListener* view, int row, int column,
                                                int width, eSigns sign, int pointSize, int length,
                                                eLineStyles style, bool horizontal) {
    SetStatus(0);
    auto* line = new WxControlPrintLine;
    line->Create(view, row, column, width, sign, pointSize, length, style, horizontal);
    return line;
}
PlatformControl* WxPrintDevice::CreatePrintArrow(ControlListener* view, int row, int column,
                                                 int width, int endRow, int endColumn,
                                                 int endFlag) {
    SetStatus(0);
    auto* arrow = new WxControlPrintArrow;
    arrow->Create(view, row, column, width, endRow, endColumn, endFlag);
    return arrow;
}
PlatformControl* WxPrintDevice::CreatePrintBitmap(ControlListener* view, int row, int column,
                                                  ePrintBitmap kind) {
    SetStatus(0);
    auto* bitmap = new WxControlPrintBitmap;
    bitmap->Create(view, row, column, kind);
    return bitmap;
}
PlatformControl* WxPrintDevice::CreatePrintCurrencySymbol(ControlListener* view, int row,
                                                          int column, const char* symbol) {
    SetStatus(0);
    auto* currency = new WxControlPrintCurrencySymbol;
    currency->Create(view, row, column, symbol);
    return currency;
}
PlatformControl* WxPrintDevice::CreatePrintString(ControlListener* view, const char* text, int row,
                                                  int column, int width) {
    SetStatus(0);
    auto* string = new WxControlPrintString;
    string->Create(view, text, row, column, width);
    return string;
}
PlatformControl* WxPrintDevice::CreatePrintFileTextLine(ControlListener* view) {
    SetStatus(0);
    auto* line = new WxControlPrintFileTextLine;
    line->Create(view);
    return line;
}

int WxPrintDevice::PrinterPageLength() {
    SetStatus(0);
    // The length passes through SetStatus too, replacing the 0 set just before: after this call a
    // status of 72 is no failure.
    return SetStatus(72);
}

int WxPrintDevice::PrinterEndPage() {
    return SetStatus(0);
}

// Advances the print job to its next page.
int WxPrintDevice::PrinterNewPage() {
    // Without a job, or with one that prints to a file, no page is prepared, and the status is 0
    // all the same.
    if (WxControlPrint* job = WxControlPrint::GetPrintControl(); job && !job->ToFile())
        job->nextPrepPage();
    return SetStatus(0);
}

int WxPrintDevice::PrinterStart() {
    return SetStatus(0);
}

int WxPrintDevice::PrinterStop() {
    return SetStatus(0);
}

// Returns a string literal, which lives for the whole run: a caller must not free or change it.
const char* WxPrintDevice::GetCurrencySymbolString() {
    SetStatus(0);
    // The euro sign of the model's code page; the toolkit edge shows it as the euro sign.
    return "\x80";
}
