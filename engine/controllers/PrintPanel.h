#pragma once

// The panel on which the elements of a print script print themselves (BaseController::Print):
// positions are relative to the panel's cursor. The print layer implements it
// (PrintPanelController, engine/print/PrintController.h), which puts what is printed into its
// page model.

#include "engine/controllers/GroupControllers.h"
#include "engine/controllers/PrintRole.h"
#include "platform/api/PlatformTypes.h"

class CPrintElem;

class PrintPanel : public PanelController {
public:
    bool StartBlock() override = 0;
    bool EndBlock() override = 0;
    virtual bool PrintText(const char* text, int rowOffset, int columnOffset, int width,
                           eTextAlign align, int wrapWidth, bool replaceReferences) = 0;
    // A screen title between two rules (PrintPanelController::PrintTitle).
    virtual bool PrintTitle(const char* text, int rowOffset, int columnOffset, int width,
                            eTextAlign align) = 0;
    virtual bool PrintLine(int rowOffset, int columnOffset, int width, eSigns sign, int pointSize,
                           eLineStyles style, int length, bool horizontal) = 0;
    virtual bool PrintArrow(int rowOffset, int columnOffset, int width, int endRowOffset,
                            int endColumn, int endFlag) = 0;
    virtual bool PrintCurrencySymbol(const char* symbol, char fallback, int rowOffset,
                                     int columnOffset, int width) = 0;
    virtual bool PageNumber(int rowOffset, int columnOffset) = 0;
    virtual bool NewPage() = 0;
    virtual bool SetPrintRow(int row) = 0;
    // An optional part: what is printed after the marker is dropped again when suppress.
    virtual const CPrintElem* StartOptional() = 0;
    virtual bool EndOptional(bool suppress, const CPrintElem* marker) = 0;
    // The last element printed into the body so far (null: none), and the role of every body
    // element printed after it (what a label printed is to the layout of the pages).
    virtual const CPrintElem* LastPrinted() const = 0;
    virtual void SetRole(const CPrintElem* after, PrintRole role) = 0;
    virtual bool StartHeader() = 0;
    virtual bool EndHeader() = 0;
    virtual bool StartFooter() = 0;
    virtual bool EndFooter() = 0;
    // The printout goes to a text file rather than a printer.
    virtual bool PrintingToFile() const = 0;
};
