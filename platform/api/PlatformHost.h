#pragma once

#include <string>

#include "platform/api/PlatformTypes.h"

// What the platform layer asks of the application: fonts, the resource and data folders, message
// texts and the message stack, installed data.
//
// The platform builds below the screen engine (the engine reaches the toolkit only through
// AbstractPlatformFactory), so it reaches the application object and the message stack through
// this interface; what a control asks of its screen element goes to the element itself, the
// control's ControlListener. The engine derives a host from it and installs it at start-up,
// before it calls the factory's Init; tests install fakes. Every operation has a default that
// acts as if no application object existed yet.
class PlatformHost {
public:
    virtual ~PlatformHost() = default;

    // --- Application object ---

    // The face name given with the command-line option "font" (-L); null when the option was not
    // given, empty when it was given without a value (wxAppController::getLArg).
    virtual const char* FontFaceName() const { return nullptr; }
    // The program file name (CAppl::Program().Name()): names the single-instance lock and the
    // help book.
    virtual std::string ProgramName() const { return "zq2012"; }
    // The resource directory (CAppl::GetResDir()); the help book is this followed directly by
    // the program file name.
    virtual std::string ResourceDir() const { return std::string(); }
    // The text of a message of the messages archive (CAppl::GetMelding). Null or *found false
    // when there is no such message.
    virtual const char* GetMelding(int number, bool* found) {
        if (found) *found = false;
        return nullptr;
    }
    // The data directory (CAppl::GetDatDir); print files without a directory are put there.
    virtual std::string DataDir() const { return std::string(); }
    // Rebuilds the open screens after the full-screen setting changed
    // (wxAppController::ReloadContent).
    virtual void ReloadContent() {}
    // Whether the text holds "@@" references to model text rules, and their replacement in place
    // within size characters (CAppl::TextContainsDynamicText, CAppl::ReplaceDynamicText).
    virtual bool TextContainsDynamicText(const char* text) { return false; }
    virtual void ReplaceDynamicText(char* buffer, int size, bool flag) {}

    // Whether value fields (computed amounts on screens) take the keyboard focus
    // (ValueView::SetAcceptFocus); the platform sets false, having no screen-reader mode.
    virtual void SetValueFieldsAcceptFocus(bool accept) {}

    // --- Message stack ---

    // Queues a message without a field for later display (MessageStack::CreateMessage).
    virtual void QueueMessage(eMsgSeverity severity, const char* text, eMsgStyle style,
                              const char* title, int helpTopic) {}
    // Pops and discards every queued message.
    virtual void ClearMessages() {}
    // Shows one message at once, modally, and returns the reply (MessageStack::ShowMessage).
    virtual int ShowMessage(eMsgSeverity severity, const char* text, eMsgStyle style,
                            const char* title, int helpTopic) {
        return eMsgReplyOk;
    }

    // The help topic of the message box that is open (0: none).
    virtual int MessageHelpTopic() { return 0; }
    virtual void SetMessageHelpTopic(int topic) {}
    // The number of queued messages (MessageStack::getMessageCount()).
    virtual int MessageCount() { return 0; }
    // The program's window is the active one (wxAppController's IsActive).
    virtual bool ApplicationActive() { return true; }

    // --- Installed data ---

    // An entry of a resource archive (CAppl::GetReposStream(file, archive, &length)); null when
    // there is none. The bytes stay with the repository.
    virtual const char* GetReposStream(const char* file, const char* archive, long* length) {
        if (length) *length = 0;
        return nullptr;
    }
    // CAppl::TestVersie(): the supplier code is "TEST".
    virtual bool TestVersie() { return false; }
    // CAppl::GetDocumentCode(): printed on the menu background; empty when none.
    virtual std::string DocumentCode() { return std::string(); }

    // The host in force: the installed one, else a default. Never null.
    static PlatformHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(PlatformHost* host);
};
