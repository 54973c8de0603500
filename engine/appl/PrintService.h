#pragma once

// Printing as the application object sees it.
//
// GUI thread only.

// What the application object asks of the print layer above it: printing a print script. The
// print layer installs its answer before main (engine/print/PrintController.cpp). The default
// cannot print.
class PrintService {
public:
    virtual ~PrintService() = default;

    // Prints the print script called script (archive "PRT") through a print controller made for
    // the call: file is the target file or null for the printer, preview asks for a preview,
    // flag for a confirmation after each page. Whether it succeeded; cancelled receives whether
    // the user cancelled it. Default: false, not cancelled.
    virtual bool Print(const char* script, bool flag, const char* file, bool preview,
                       bool* cancelled);

    // The service in force: the installed one, else the default. Never null.
    static PrintService& get();
    // Installs a service (null restores the default). The caller keeps ownership.
    static void install(PrintService* service);
};
