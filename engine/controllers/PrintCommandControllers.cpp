/*
 * Prints a script's header and footer rows and its page commands into the print panel. Both kinds
 * of row share one routine, which puts the members between the panel's start and end calls and
 * works with two cursors, the panel's and the section's own. The commands go straight to the
 * panel; those for blocks do not look at visibility, so a start and its end stay paired.
 */
#include "engine/controllers/PrintCommandControllers.h"

#include <algorithm>

#include "engine/controllers/PrintPanel.h"

namespace {

// Header and footer rows differ only in where their elements go.
bool PrintSection(RowController& section, PrintPanel* panel, int& count, int& filled, bool footer) {
    if (!panel || !section.GomVisible()) return false;
    if (footer)
        panel->StartFooter();
    else
        panel->StartHeader();
    Cursor* cursor = panel->getCursor();
    const int startRow = cursor->getRow();
    const int startColumn = cursor->getColumn();
    int lowest = section.GetRow();
    Cursor* own = section.getCursor();
    bool printed = false;
    if (BaseControllerList* members = section.GetSubControllers()) {
        for (BaseController* member : *members) {
            cursor->SetPos(startColumn + own->getColumn(), startRow + lowest);
            const int ownRow = own->getRow();
            if (member->Print(panel, count, filled)) {
                // A member may move the section's own cursor as well. The rows it moved, 2 for a
                // move from 2 to 4, are added to the panel's cursor, so that the next member
                // starts below them.
                if (own->getRow() != ownRow)
                    cursor->SetRow(cursor->getRow() + own->getRow() - ownRow);
                lowest = std::max(lowest, cursor->getRow());
                printed = true;
            }
        }
    }
    if (footer)
        panel->EndFooter();
    else
        panel->EndHeader();
    cursor->SetPos(own->getColumn(), std::max({lowest, cursor->getRow(), own->getRow()}));
    return printed;
}

}  // namespace

PrintHeaderController::~PrintHeaderController() = default;

bool PrintHeaderController::Print(PrintPanel* panel, int& count, int& filled) {
    return PrintSection(*this, panel, count, filled, false);
}

PrintFooterController::~PrintFooterController() = default;

bool PrintFooterController::Print(PrintPanel* panel, int& count, int& filled) {
    return PrintSection(*this, panel, count, filled, true);
}

PrintCommandController::~PrintCommandController() = default;

bool PrintCmdStartBlockController::Print(PrintPanel* panel, int&, int&) {
    if (panel) panel->StartBlock();
    return false;
}

bool PrintCmdEndBlockController::Print(PrintPanel* panel, int&, int&) {
    if (panel) panel->EndBlock();
    return false;
}

bool PrintCmdPageBreakController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || !GomVisible()) return false;
    return panel->NewPage();
}

bool PrintCmdPageNumberController::Print(PrintPanel* panel, int&, int&) {
    if (!panel || !GomVisible()) return false;
    // The row is applied by moving the cursor, which is why PageNumber gets row offset 0 and only
    // the column is passed on.
    panel->getCursor()->inc(GetRow());
    return panel->PageNumber(0, GetColumn());
}
