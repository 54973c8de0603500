#pragma once

// What the file manager dialog asks of the application object: the program's file kinds, the
// headers of a return file, loading a return, the return that is open and the queued messages.
// The program installs a host that answers through the application object (CAppl::TheHeaders,
// IsAangifte, LaadBestand, CGOM::GetBestandNaam); tests install their own. No toolkit header.

#include <string>
#include <vector>

class FileManagerHost {
public:
    // One kind of file of the program (an entry of the table of file kinds).
    struct Kind {
        std::string extension;  // with or without a leading "."
        int productType = 0;
        int year = 0;
        bool enabled = false;
        unsigned purpose = 0;  // 1 returns, 2 last year's returns, 4 pre-filled data
    };
    // What the header of a return file says.
    struct Header {
        std::string name;
        std::string number;
        std::string partnerName;
        std::string partnerNumber;
        int year = 0;
        int productType = 0;
        std::string sendTime;
        std::string partnerSendTime;
        std::string sendType;
        // The header reads but the file does not read whole (cut short, a wrong checksum).
        bool damaged = false;
    };

    virtual ~FileManagerHost() = default;

    virtual std::vector<Kind> FileKinds() { return {}; }
    // CAppl::IsAangifte: false for a file that is no return of a known kind; with whether the
    // file reads whole (CGOM::CheckAangifte).
    virtual bool ReadHeader(const std::string& path, Header& header) { return false; }
    // CAppl::LaadBestand: loads the return; updateKind receives the kind of update (0 none).
    virtual bool Load(const std::string& path, int& updateKind) { return false; }
    // The return file that is open ("" when none).
    virtual std::string CurrentReturn() { return std::string(); }
    // The program's tax year.
    virtual int ProgramYear() { return 2012; }
    // The pre-filled-data edition.
    virtual bool IsOvixVersion() { return false; }
    // The help topic of the file manager.
    virtual int HelpTopic() { return 0; }
    // Shows every message waiting on the message stack.
    virtual void ShowQueuedMessages() {}

    // The host in force: the installed one, else a default that knows no files. Never null.
    static FileManagerHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(FileManagerHost* host);
};
