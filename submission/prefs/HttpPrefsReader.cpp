/*
 * Fills the submission's connection settings from the preferences file through a local CHttpPrefs.
 * Seven of its eleven fields are passed on, and only after the whole file was read; otherwise the
 * reader returns false before touching out.
 */
#include "submission/ConnectionPrefs.h"
#include "submission/prefs/HttpPrefs.h"

void InstallHttpPrefsReader() {
    SetConnectionPrefsReader([](const char* path, ConnectionSettings& out) {
        CHttpPrefs prefs;
        if (!prefs.ReadPrefFile(path)) return false;
        out.httpStartUrl = prefs.GetHttpStartUrl();
        out.serviceUserId = prefs.GetServiceUserID();
        out.servicePassword = prefs.GetServicePassword();
        out.connectTimeout = prefs.GetConnectTimeout();
        out.sendTimeout = prefs.GetSendTimeout();
        out.recvTimeout = prefs.GetRecvTimeout();
        out.pemFile = prefs.GetPemFile();
        return true;
    });
}
