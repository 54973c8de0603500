#pragma once

#include "platform/api/PlatformStatus.h"
#include "platform/api/PlatformTypes.h"

// What the desktop offers around the program: help, the browser, the clipboard and the
// description of the system.
class DesktopServices : public virtual PlatformStatus {
public:
    // The platform's desktop services; null without a platform.
    static DesktopServices* Get();

    // Starts a program; only ProgramHelp does anything (text: the help topic as a decimal
    // number, 0 or no number for the contents).
    virtual bool StartProgram(ProgramType type, const char* text, ...) = 0;
    virtual char* PlatformVersionInfoString(char* buffer, int size) = 0;
    virtual void PlatformTrace(const char* a, const char* b, const char* c) = 0;
    virtual bool startBrowser(const char* url, bool newWindow) = 0;
    virtual bool copyStringToClipboard(const char* text) = 0;
};
