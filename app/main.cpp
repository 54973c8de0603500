// The program's entry: the toolkit runs the application; a start-up that ended early decides
// the exit status itself (1 after a failed start, 0 when the user left to fetch pre-filled
// data or asked for the help text). The help text is given before the toolkit starts, so that
// it needs no display. The signals with which the system ends the program are caught from the
// first moment of the start.

#include <wx/app.h>

#include "app/AppController.h"

int main(int argc, char** argv) {
    if (wxAppController::HelpWithoutToolkit(argc, argv)) return 0;
    wxAppController::CatchSystemEnd();
    const int result = wxEntry(argc, argv);
    const int status = wxAppController::StartupStatus();
    return status >= 0 ? status : result;
}
