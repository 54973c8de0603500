#pragma once

// CGomPrinter: the print settings behind the print screen (the root's child "printerInst"):
// which document, where the output goes, the name of an output file and whether to preview.
// None of its values is saved in the return data file.

#include "runtime/model/Component.h"
#include "runtime/values/EVariant.h"

class CGomPrinter : public Component {
public:
    GOM_MEMBERS(CGomPrinter, Component);
    // The letter of the document to print (the model's print action knows the letters).
    GOM_TRANSIENT(aangifte, Aangifte, AD_CHAR);
    // The output destination: 'B' an output file, 'P' the printer (with the preview switch).
    GOM_TRANSIENT(destination, Destination, AD_CHAR);
    // The output file name as the user typed it.
    GOM_TRANSIENT(filename, Filename, TextKind(35));
    GOM_TRANSIENT(preview, Preview, AD_BOOLEAN);
    GOM_RULE(VISBestand);
    GOM_RULE(VISPreview);
    GOM_RULE(ERRBestandsNaamFout);
    GOM_RULE(VISPrintVoorEigenGebruik);
    // With no document chosen, chooses the first that the root's print options ("printOpties")
    // offer: the print screen opens on it. True.
    GOM_RULE(ACTEersteKeuze);
    GOM_END_MEMBERS();

    void Create() override {}

    // The full path of the output file: the typed name with the extension "txt" (another
    // extension stays inside the name), placed in the data directory unless it is absolute.
    // The nil text when there is no name or the path would be 4095 characters or longer.
    EVariant GetFullPath();
};
