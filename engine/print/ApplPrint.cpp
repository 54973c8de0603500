// CAppl::doPrint: printing a print script through a print controller made for the call.

#include "Appl.h"
#include "MessageStack.h"
#include "PrintController.h"

bool CAppl::doPrint(const char* script, bool flag, const char* file, bool preview) {
    bool result = false;
    {
        PrintController printer;
        result = printer.Print(script, flag, file && *file ? file : nullptr, preview);
    }
    if (!result) MessageStack::ShowAllMessagesInStack(false);
    return result;
}
