#pragma once

// CGegFile: takes up a data file the user picked (through the file dialog): a pre-filled-data
// file is imported while that file kind is the enabled one, anything else is opened as a return;
// or a new return is started.
class CGegFile {
public:
    // With nieuw, starts a new return. Otherwise, while the pre-filled-data kind (purpose 4) of
    // the table of file kinds is enabled, imports file as pre-filled data (true when the import
    // opened an existing return or imported the data); else opens file as an existing return.
    bool Laad(const char* file, bool& nieuw);
};
