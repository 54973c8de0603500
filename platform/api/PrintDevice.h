#pragma once

#include "platform/api/PlatformControl.h"
#include "platform/api/PlatformStatus.h"
#include "platform/api/PlatformTypes.h"

class ControlListener;

// The printer: a print job and the items of its pages, and the job's page hooks.
class PrintDevice : public virtual PlatformStatus {
public:
    // The platform's printer; null without a platform.
    static PrintDevice* Get();

    // A print job: to the printer (empty file name), to the preview, or to a text file. A
    // refusal gives null and leaves a nonzero last-result code.
    virtual PlatformControl* CreatePrint(ControlListener* view, const char* fileName,
                                         bool preview) = 0;
    virtual PlatformControl* CreatePrintLine(ControlListener* view, int row, int column, int width,
                                             eSigns sign, int pointSize, int length,
                                             eLineStyles style, bool horizontal) = 0;
    virtual PlatformControl* CreatePrintArrow(ControlListener* view, int row, int column, int width,
                                              int endRow, int endColumn, int endFlag) = 0;
    virtual PlatformControl* CreatePrintBitmap(ControlListener* view, int row, int column,
                                               ePrintBitmap kind) = 0;
    virtual PlatformControl* CreatePrintCurrencySymbol(ControlListener* view, int row, int column,
                                                       const char* symbol) = 0;
    virtual PlatformControl* CreatePrintString(ControlListener* view, const char* text, int row,
                                               int column, int width) = 0;
    virtual PlatformControl* CreatePrintFileTextLine(ControlListener* view) = 0;
    // Returns the number of lines of a printed page and leaves it as the last-result code.
    virtual int PrinterPageLength() = 0;
    virtual int PrinterEndPage() = 0;
    virtual int PrinterNewPage() = 0;
    virtual int PrinterStart() = 0;
    virtual int PrinterStop() = 0;
    virtual const char* GetCurrencySymbolString() = 0;
};
