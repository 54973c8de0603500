// The application object's calls into the screens (toolbar, file manager, directory chooser,
// progress screen) and its build identity.

#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/appl/Appl.h"
#include "engine/appl/ScreenStack.h"
#include "runtime/model/GOM.h"

void CAppl::ShowToolbarButtons(int kind, bool show) {
    if (kind == 1) ScreenStack::get().ShowToolbarButtons(8, show);
    if (kind == 2) ScreenStack::get().ShowToolbarButtons(512, show);
}

bool CAppl::OpenFileManager(const char* dir) {
    return ScreenStack::get().OpenFileManager(dir);
}

void CAppl::OpenFileManagerPopup() {
    ScreenStack::get().StartPopup("BESTAND", nullptr);
}

// A return just opened, started or imported may ask for a popup over its first screen (the
// overview of imported pre-filled data, once after the import). Whether it is due is the
// model's decision, asked once per restart and only when the popup can open. The popup is the
// screen stack's own: modal over the main screen, whose transaction it joins on OK.
void CAppl::OpenZelfOpenendePopup() {
    CGOM* gom = GetGOM();
    ScreenStack& screens = ScreenStack::get();
    if (!gom || !screens.MainScreenIsCurrent()) return;
    if (const char* script = gom->ZelfOpenendePopup()) screens.StartPopup(script, nullptr);
}

void CAppl::OpenDirectoryDialog(const char* dir) {
    ScreenStack::get().OpenDirectoryDialog(dir);
}

const char* CAppl::GetDirectoryDialogKeuze() {
    return ScreenStack::get().GetDirectoryDialogKeuze();
}

void CAppl::StopDirectoryDialog() {
    ScreenStack::get().StopDirectoryDialog();
}

void CAppl::CreateProgressDialog() {
    ScreenStack::get().CreateProgressDialog();
}

void CAppl::ShowProgressDialog() {
    ScreenStack::get().ShowProgressDialog();
}

void CAppl::ExitProgressDialog() {
    ScreenStack::get().ExitProgressDialog();
}

const char* CAppl::BuildNummer() {
    if (!mBuildNummer.empty()) return mBuildNummer.c_str();
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* signature = Signature();
    if (std::strlen(signature) > 256) return mBuildNummer.c_str();
    char month[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (std::sscanf(signature, "%3s %d %d %d:%d:%d", month, &day, &year, &hour, &minute, &second) !=
        6)
        return mBuildNummer.c_str();
    int index = -1;
    for (int i = 0; i < 12; ++i)
        if (std::strcmp(month, months[i]) == 0) index = i;
    if (index < 0) return mBuildNummer.c_str();
    std::tm start{};
    start.tm_year = Jaar() - 1 - 1900;
    start.tm_mday = 1;
    start.tm_isdst = -1;
    std::tm built{};
    built.tm_year = year - 1900;
    built.tm_mon = index;
    built.tm_mday = day;
    built.tm_hour = hour;
    built.tm_min = minute;
    built.tm_sec = second;
    built.tm_isdst = -1;
    const long seconds = static_cast<long>(std::difftime(std::mktime(&built), std::mktime(&start)));
    char text[64];
    std::snprintf(text, sizeof text, "%ld.%ld.%ld", seconds / 86400, (seconds % 86400) / 3600,
                  seconds % 3600);
    mBuildNummer = text;
    return mBuildNummer.c_str();
}
