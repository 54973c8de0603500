// The desktop services of WxFactory: the description of the system, the browser and the
// clipboard. Help (StartProgram) stays with the help book in WxFactory.cpp.

#include <cstdio>
#include <string>

#include <wx/clipbrd.h>
#include <wx/utils.h>

#include "platform/TextConv.h"
#include "platform/WxFactory.h"

char* WxFactory::PlatformVersionInfoString(char* buffer, int size) {
    if (!buffer || size <= 0) return buffer;
    const std::string os = ToModelText(wxGetOsDescription());
    const std::string toolkit = ToModelText(wxGetLibraryVersionInfo().GetVersionString());
    std::snprintf(buffer, static_cast<size_t>(size), "%s.\n%s.", os.c_str(), toolkit.c_str());
    return buffer;
}

bool WxFactory::startBrowser(const char* url, bool newWindow) {
    return wxLaunchDefaultBrowser(FromModelText(url ? url : ""),
                                  newWindow ? wxBROWSER_NEW_WINDOW : 0);
}

bool WxFactory::copyStringToClipboard(const char* text) {
    if (!wxTheClipboard->Open()) return false;
    const bool set = wxTheClipboard->SetData(new wxTextDataObject(FromModelText(text)));
    wxTheClipboard->Close();
    return set;
}
