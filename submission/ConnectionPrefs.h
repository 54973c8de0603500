#pragma once

// What the submission reads of a connection preferences file.
//
// The file's reader belongs to the connection preferences (CHttpPrefs); the submission reaches
// it only through this hook, which the program installs at start-up (tests install their own).
// Without a reader every read fails, so a send stops with the unreadable-preferences message.

#include <functional>
#include <string>

// The first seven settings of the file, in file order.
struct ConnectionSettings {
    std::string httpStartUrl;     // endpoint of the receiving service
    std::string serviceUserId;    // user id of the first older channel
    std::string servicePassword;  // password of the first older channel
    std::string connectTimeout;   // decimal texts
    std::string sendTimeout;
    std::string recvTimeout;
    std::string pemFile;  // CA certificates file, relative to the settings file's directory
};

// Reads the file at path; true on success.
using ConnectionPrefsReader = std::function<bool(const char* path, ConnectionSettings& out)>;

void SetConnectionPrefsReader(ConnectionPrefsReader reader);
// The installed reader's answer; false without one.
bool ReadConnectionPrefs(const char* path, ConnectionSettings& out);

// The submission's time-out from its text: leading blanks and a sign are allowed, the number
// must take the whole rest of the text and fit an unsigned 32-bit integer; otherwise 0.
unsigned long ParseSendTimeout(const char* text);
