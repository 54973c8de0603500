#pragma once

// The toolkit's own dialogs: the print dialog and the page setup (which the toolkit runs in a
// loop of its own, from the print job), and the folder, file and font choosers. They are not
// windows of the program's, so closing the program's windows does not reach them.

// Answers every one that is open with Cancel, as its Cancel button would: the code that opened
// it goes on as after the user's Cancel. Whether one was open.
bool CancelToolkitDialogs();
