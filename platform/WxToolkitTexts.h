#pragma once

// The toolkit's own texts in Dutch: the words of its windows and dialogs (the help window, the
// print preview, the file manager's stock button and folder tree, the command-line usage) come
// from its Dutch catalogue. Reading the catalogue costs about as much as building the first
// screen's fields, and none of its words is on the first screen, so it is read when first needed:
// before a window with toolkit words is made, at the user's first key, click or command, or for
// the command line. Read once per start of the toolkit, whose end deletes it.
void UseDutchToolkitCatalogue();
