#pragma once

// The print sections and page commands of a script: header and footer rows, the start and end
// of a screen's block, page breaks and page numbers.
// Stand-in: the construction part only; printing builds on it.

#include "GroupControllers.h"

class PrintHeaderController : public RowController {
public:
    ~PrintHeaderController() override;
};

class PrintFooterController : public RowController {
public:
    ~PrintFooterController() override;
};

// The base of the four print commands.
class PrintCommandController : public BaseController {
public:
    ~PrintCommandController() override;
};

class PrintCmdStartBlockController : public PrintCommandController {};
class PrintCmdEndBlockController : public PrintCommandController {};
class PrintCmdPageBreakController : public PrintCommandController {};
class PrintCmdPageNumberController : public PrintCommandController {};
