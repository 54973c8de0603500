#pragma once

#include "platform/api/DesktopServices.h"

class wxHtmlHelpController;

// The desktop services of WxFactory: the help book, the description of the system, the browser
// and the clipboard.
class WxDesktopServices : public virtual DesktopServices {
public:
    ~WxDesktopServices() override;

    bool StartProgram(ProgramType type, const char* text, ...) override;
    char* PlatformVersionInfoString(char* buffer, int size) override;
    void PlatformTrace(const char* a, const char* b, const char* c) override {}
    bool startBrowser(const char* url, bool newWindow) override;
    bool copyStringToClipboard(const char* text) override;

    // --- Outside the interface ---
    // The help controller once the book was read (after the first use of help), else null.
    wxHtmlHelpController* GetHelpController() const { return helpController_; }
    // Init's step for the help system: true when the help book was found (it is read on first
    // use).
    bool InitHelp();
    // Reads the help book unless it was read already; says so when it cannot be read.
    bool LoadHelp();
    // Closes the help window and ends the help controller.
    void CloseHelp();

private:
    wxHtmlHelpController* helpController_ = nullptr;
};
