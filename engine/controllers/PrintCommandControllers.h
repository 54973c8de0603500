#pragma once

// The print sections and page commands of a script: header and footer rows, the start and end
// of a screen's block, page breaks and page numbers. They print into the print panel.

#include "engine/controllers/GroupControllers.h"

class PrintHeaderController : public RowController {
public:
    ~PrintHeaderController() override;
    // The members print into the page header, which fixes the number of header lines.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

class PrintFooterController : public RowController {
public:
    ~PrintFooterController() override;
    // The members print into the page footer.
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

// The base of the four print commands.
class PrintCommandController : public BaseController {
public:
    ~PrintCommandController() override;
};

// Opens the block of a screen section (whether visible or not); prints nothing itself.
class PrintCmdStartBlockController : public PrintCommandController {
public:
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

// Closes the block of a screen section.
class PrintCmdEndBlockController : public PrintCommandController {
public:
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

// When visible: the next scope starts on a new page.
class PrintCmdPageBreakController : public PrintCommandController {
public:
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};

// When visible: the page number, at the command's row and column.
class PrintCmdPageNumberController : public PrintCommandController {
public:
    bool Print(PrintPanel* panel, int& count, int& filled) override;
};
