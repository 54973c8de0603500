#pragma once

// What the model runtime asks of the application object.
//
// The application object (CAppl) lives in the screen engine, which builds on the runtime; the
// runtime reaches it only through this interface so that the runtime builds and is tested on
// its own. CAppl derives from ModelHost and installs itself; tests install a fake.

class BaseController;
class EVariant;

class ModelHost {
public:
    virtual ~ModelHost() = default;

    // The tax year of the program (2012).
    virtual int Jaar() const = 0;

    // The product type: two capital letters packed into one integer, the first in the high byte.
    // Default: Z and Q.
    virtual int ProgrammaType() const;
    // The two-letter product code. Default: "ZQ".
    virtual const char* ProgrammaCode() const;

    // The program, resource, data and application-data directories, each ending with the path
    // separator, or "" when not known (the default: file names then resolve against the
    // current directory). The application-data directory is created on its first use.
    virtual const char* GetBinDir() const;
    virtual const char* GetResDir() const;
    virtual const char* GetDatDir() const;
    virtual const char* GetAppDatDir();

    // The text of entry name of the resource archive with the given code ("SCR", "MLD", ...),
    // null when absent (the default). The text stays valid until FreeReposBuffer(type) or the
    // next lookup in that archive; size (when not null) receives its length plus 1.
    virtual char* GetReposStream(const char* name, const char* type, long* size);
    // Releases the text handed out last by that archive. Default: nothing.
    virtual void FreeReposBuffer(const char* type);

    // The text of message number from the installed message texts; found (when not null) tells
    // whether the number itself has a text. Default: no message texts, so the built-in text for a
    // missing message and found false.
    virtual const char* GetMelding(int number, bool* found);
    // Shows a message at once and returns the reply (1 OK, 2 Yes, 3 No, 4 Cancel). severity: 1
    // information, 2 warning, 3 error; style: 0 by severity, 1 OK, 2 Yes/No, 3 OK/Cancel, 4
    // Yes/No/Cancel; title null for the severity's own. Default: writes the title and the text
    // to standard error and answers 1.
    virtual int ShowMessage(int severity, const char* text, int style, const char* title);
    // Queues a message to be shown later, newest first (the message stack); focus is the screen
    // field that gets the focus when it closes (may be null). severity and style as for
    // ShowMessage. Default: nothing is queued.
    virtual void CreateMessage(int severity, const char* text, BaseController* focus, int style);

    // A member accessor changed member of object with notify: the open screens update what they
    // show of it. Default: nothing (there are no screens).
    virtual bool DoNotifyUsers(int object, int member);
    // Writes value into member of object through the model root's query by ids (the undo log
    // writes old values back through it). Default: resets the evaluation cache and calls the
    // member on the component without notification (Component::Method); a negative member
    // answers the object's applicability.
    virtual EVariant QuerySet(int object, int member, const EVariant& value, bool raw,
                              bool* changed);

    // The host in force: the installed one, else a default with tax year 2012. Never null.
    static ModelHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(ModelHost* host);
};
