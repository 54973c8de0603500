/*
 * Declares the toolkit's side of PrintDevice, which keeps no data of its own, so what lasts
 * between calls lives in the controls it makes. The virtual base lets a class joined from several
 * such parts hold one shared PrintDevice.
 */
#pragma once

#include "platform/api/PrintDevice.h"

// The printer of WxFactory: print jobs and the items of their pages, the job's page hooks and
// the currency symbol of the printed amounts.
class WxPrintDevice : public virtual PrintDevice {
public:
    // Null, with status 1, when the job cannot be created; the item creators below have no such
    // failure result.
    PlatformControl* CreatePrint(ControlListener* view, const char* fileName,
                                 bool preview) override;
    PlatformControl* CreatePrintLine(ControlListener* view, int row, int column, int width,
                                     eSigns sign, int pointSize, int length, eLineStyles style,
                                     bool horizontal) override;
    PlatformControl* CreatePrintArrow(ControlListener* view, int row, int column, int width,
                                      int endRow, int endColumn, int endFlag) override;
    PlatformControl* CreatePrintBitmap(ControlListener* view, int row, int column,
                                       ePrintBitmap kind) override;
    PlatformControl* CreatePrintCurrencySymbol(ControlListener* view, int row, int column,
                                               const char* symbol) override;
    PlatformControl* CreatePrintString(ControlListener* view, const char* text, int row, int column,
                                       int width) override;
    PlatformControl* CreatePrintFileTextLine(ControlListener* view) override;
    // A fixed 72; no job or printer is asked.
    int PrinterPageLength() override;
    // Of the four hooks from here to PrinterStop only PrinterNewPage acts on a job; the others
    // just set the status to 0.
    int PrinterEndPage() override;
    int PrinterNewPage() override;
    int PrinterStart() override;
    int PrinterStop() override;
    const char* GetCurrencySymbolString() override;
};
