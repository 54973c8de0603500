#pragma once

#include <string>

#include "PlatformTypes.h"

class BaseView;

// What the platform layer asks of the screen engine and the application object.
//
// The platform builds below the screen engine (the engine reaches the toolkit only through
// AbstractPlatformFactory), so it reaches the application object, the message stack and the
// views through this interface. The engine derives a host from it and installs it at start-up,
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

    // --- Views (BaseView) ---

    // BaseView::Visible(); false for a null view.
    virtual bool ViewVisible(BaseView* view) { return false; }
    // BaseView::Enabled(): visible and enabled.
    virtual bool ViewEnabled(BaseView* view) { return false; }
    // BaseView::LD_Clicked(): a mouse press; true when it may continue as a click.
    virtual bool ViewLDClicked(BaseView* view) { return false; }
    // BaseView::ReleasePlatform(): the view forgets its control without ending it.
    virtual void ViewReleasePlatform(BaseView* view) {}
    // BaseView::GetAccLabel(): the accessibility label; null when none.
    virtual const char* ViewAccLabel(const BaseView* view) { return nullptr; }

    // The host in force: the installed one, else a default. Never null.
    static PlatformHost& get();
    // Installs a host (null restores the default). The caller keeps ownership.
    static void install(PlatformHost* host);
};
