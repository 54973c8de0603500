#pragma once

// The connection preferences file: eleven text settings that tell the submission where to send
// and how long to wait.
//
// Layout (binary, no padding): the magic "BCM", the version byte 2, then per field one length
// byte L (text length + 1, 1 to 255) followed by L - 1 text bytes scrambled by CEncrypt under the
// file key and one zero byte that is not scrambled. The scrambling only hides the texts from a
// casual look: the file is not secret and the program's own file holds no password.
//
// CHttpPrefs reads such a file and makes one from the plain keyword file "HTTP.CFG" (lines
// "KEYWORD=value", keywords in any case; leading "/" lines are comments).

#include <cstddef>

class CHttpPrefs {
public:
    static constexpr unsigned char kVersion = 2;
    static constexpr std::size_t kFieldSize = 256;
    static constexpr std::size_t kFieldCount = 11;
    // The scrambler key of the file (the same for writing and reading; 0 would switch it off).
    static constexpr unsigned char kFileKey = 0x5A;
    // The keyword file WritePrefFile converts, in the current directory.
    static constexpr const char* kKeywordFile = "HTTP.CFG";
    // The keywords of the fields, in file order.
    static const char* const kKeywords[kFieldCount];

    CHttpPrefs();

    // Reads the file at path; true when the magic, the version and all eleven fields were read.
    // A file that cannot be read, has another magic or version, or is damaged (a length byte of
    // 0, a file that ends inside a field) gives false and leaves the fields as they were; the
    // version byte read is kept (GetVersion) also when it is wrong.
    bool ReadPrefFile(const char* path);
    // The same for the bytes of a file already in memory.
    bool ReadPrefData(const unsigned char* data, std::size_t size);
    // Converts the keyword file "HTTP.CFG" of the current directory into a preferences file at
    // out; false when the keyword file cannot be read or the output cannot be written (a failed
    // write leaves no partial file at out).
    bool WritePrefFile(const char* out);

    bool good() const { return mGood; }
    int GetVersion() const { return mVersion; }

    const char* GetHttpStartUrl() const { return mFields[0]; }
    const char* GetServiceUserID() const { return mFields[1]; }
    const char* GetServicePassword() const { return mFields[2]; }
    const char* GetConnectTimeout() const { return mFields[3]; }
    const char* GetSendTimeout() const { return mFields[4]; }
    const char* GetRecvTimeout() const { return mFields[5]; }
    const char* GetPemFile() const { return mFields[6]; }
    const char* GetTargetDomain() const { return mFields[7]; }
    const char* GetSourceDomain() const { return mFields[8]; }
    const char* GetSmtpUser() const { return mFields[9]; }
    const char* GetDigidStartUrl() const { return mFields[10]; }

private:
    static void EncryptBuffer(char* buffer, unsigned length, bool scramble);
    void RestoreKey() const;

    bool mGood = false;
    signed char mVersion = 0;
    unsigned char mSavedKey = 0;
    char mFields[kFieldCount][kFieldSize] = {};
};

// Installs the reader of the preferences file as the submission's connection-preferences hook
// (SetConnectionPrefsReader): the program calls it once at start-up.
void InstallHttpPrefsReader();
