// CAppl::doPrint: printing a print script through the print layer (PrintService).

#include <string>

#include "engine/appl/Appl.h"
#include "engine/appl/PrintService.h"
#include "engine/messages/MessageStack.h"
#include "runtime/text/Messages.h"

namespace {

// Tells where a print to a file went.
constexpr int kAfdrukInBestand = 16155;

}  // namespace

bool CAppl::doPrint(const char* script, bool flag, const char* file, bool preview) {
    const bool toFile = file && *file;
    bool cancelled = false;
    const bool result =
        PrintService::get().Print(script, flag, toFile ? file : nullptr, preview, &cancelled);
    if (!result) {
        MessageStack::ShowAllMessagesInStack(false);
    } else if (toFile && !cancelled) {
        // The printout went to a file: the user is told which (the print settings give its full
        // path).
        bool found = false;
        const char* text = GetMelding(kAfdrukInBestand, &found);
        const std::string shown =
            FormatMeldingText(found && text ? text : "De afdruk staat in het bestand:\n%s", file);
        MessageStack::ShowMessage(eMsgInfo, shown.c_str());
    }
    return result;
}
