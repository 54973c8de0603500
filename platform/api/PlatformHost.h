#pragma once

#include <string>

#include "platform/api/PlatformTypes.h"

class BaseView;
class PlatformControl;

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

    // --- Views: keys, clicks and screens (event routing, screens, panes, tasks, notes) ---

    // BaseView::Tabbed(backward): 1 backward, 0 forward.
    virtual void ViewTabbed(BaseView* view, int backward) {}
    // BaseView::FKeyAllowed(n, shift) and FKey(n, shift) for the function keys 2, 3, 5, 6, 7.
    virtual bool ViewFKeyAllowed(BaseView* view, int number, bool shift) { return false; }
    virtual void ViewFKey(BaseView* view, int number, bool shift) {}
    // BaseView::Help(): F1.
    virtual void ViewHelp(BaseView* view) {}
    // BaseView::ShortCutAvailable(n) and ShortCut(n): 1 next screen (Alt+Right), 2 previous
    // (Alt+Left).
    virtual bool ViewShortCutAvailable(BaseView* view, int shortcut) { return false; }
    virtual void ViewShortCut(BaseView* view, int shortcut) {}
    // BaseView::Clicked(): a click; true when something happened.
    virtual bool ViewClicked(BaseView* view) { return false; }
    // BaseView::Exit(): may the screen close? False keeps it open.
    virtual bool ViewExit(BaseView* view) { return true; }
    // BaseView::Deselect().
    virtual void ViewDeselect(BaseView* view) {}
    // BaseView::GetText() (for a bitmap view, the bitmap name) and SetText(text), model text.
    // The text stays valid until the next call; null when none.
    virtual const char* ViewText(BaseView* view) { return nullptr; }
    virtual void ViewSetText(BaseView* view, const char* text) {}
    // BaseView::GetPlatformControl(): the view's control; null when none.
    virtual PlatformControl* ViewPlatformControl(BaseView* view) { return nullptr; }
    // Whether the view's controller is bound to a model value (BaseController::GetGomDataRef).
    virtual bool ViewBoundToModel(BaseView* view) { return false; }
    // TaskView: the current task, done, a sub-task, a group with visible member tasks.
    virtual bool TaskIsActive(BaseView* view) { return false; }
    virtual bool TaskIsDone(BaseView* view) { return false; }
    virtual bool TaskIsSubTask(BaseView* view) { return false; }
    virtual bool TaskHasVisibleMembers(BaseView* view) { return false; }
    // ContextView::GetLayout(): 0 full width, 1 left half, 2 right half.
    virtual int ContextLayout(BaseView* view) { return 0; }
    // NoteView::getInstruction(): the instruction the note belongs to; null when none.
    virtual BaseView* NoteInstruction(BaseView* view) { return nullptr; }
    // BaseView::_messageHelptopic: the help topic of the message box that is open.
    virtual int MessageHelpTopic() { return 0; }
    virtual void SetMessageHelpTopic(int topic) {}

    // --- Views: input fields, choices and buttons ---

    // BaseView::Act(): the control was cleared (a radio deselected with Delete, a list left
    // without selection).
    virtual bool ViewAct(BaseView* view) { return true; }
    // BaseView::Arrow(direction): 0 left, 1 up, 2 right, 3 down.
    virtual bool ViewArrow(BaseView* view, int direction) { return true; }
    // BaseView::KeyPressed(key): a character typed on a choice control.
    virtual bool ViewKeyPressed(BaseView* view, char key) { return false; }
    // BaseView::SaveModification(): saves the control's text into the model; false when the
    // model refuses it.
    virtual bool ViewSaveModification(BaseView* view) { return true; }
    // BaseView::FormatDisplay / UnformatDisplay: converts the text between the display form
    // and the typed form. The text is a string, so no conversion can write past a buffer.
    virtual void ViewFormatDisplay(BaseView* view, std::string& text) {}
    virtual void ViewUnformatDisplay(BaseView* view, std::string& text) {}
    // BaseView::SetDirty() and Update(): redraw the view's control from the model.
    virtual void ViewSetDirty(BaseView* view) {}
    virtual void ViewUpdate(BaseView* view) {}
    // BaseView::GetValutaSoort(): the currency code of the value shown ("EUR" when none).
    virtual std::string ViewValutaSoort(BaseView* view) { return "EUR"; }
    // INumericView: re-formats a number while it is typed (FormatEdit); whether another digit
    // fits at a position (MaxDigitsReachedAtPosition); the digits allowed before the decimal
    // comma and the number of decimals.
    virtual void NumericFormatEdit(BaseView* view, std::string& text) {}
    virtual bool NumericDigitFits(BaseView* view, const std::string& text, int position) {
        return true;
    }
    virtual int NumericDigits(BaseView* view) { return 0; }
    virtual int NumericDecimals(BaseView* view) { return 0; }
    // MessageStack::getMessageCount().
    virtual int MessageCount() { return 0; }
    // wxAppController's IsActive: the program's window is the active one.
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
