#pragma once

#include <memory>
#include <string>

#include "engine/controllers/BaseController.h"
#include "engine/messages/Message.h"
#include "platform/api/PlatformTypes.h"

// Which warnings the checks pass raises.
enum eMsgWarnings : int32_t {
    eMsgWarningsNone = 0,     // errors only
    eMsgWarningsAll = 1,      // every warning and information message
    eMsgWarningsChanged = 2,  // only those on fields changed in the screen transaction
};

// One message for the user: its text, severity, buttons, title, help topic and the field it is
// about, and the reply it received. Every message the program shows is one of these: the check
// messages of a screen's fields (with their conditions on the model) and those made in code
// through the message stack, which makes the latter through the maker this class installs. Its
// view (MessageView) shows it as a modal box.
class MessageController : public BaseController, public Message {
public:
    // A message of the severity; footer: the view appends the footer texts of messages with a
    // help topic.
    MessageController(eMsgSeverity severity, bool footer);
    // Releases the conditions; a message that is still queued leaves the message stack.
    ~MessageController() override;

    // The text of the message ("@@" references are replaced when it is shown).
    void SetText(const char* text);
    const char* GetText() const override;
    void SetSeverity(eMsgSeverity severity) { mSeverity = severity; }
    eMsgSeverity GetSeverity() const override { return mSeverity; }
    void SetStyle(eMsgStyle style) override { mStyle = style; }
    eMsgStyle GetStyle() const override { return mStyle; }
    void SetFocusController(BaseController* focus) override { mFocus = focus; }
    BaseController* GetFocusController() const override { return mFocus; }
    // An empty title is not stored: the box then takes the title of its severity.
    void SetTitle(const char* title) { mTitle = title ? title : ""; }
    // Null when there is no title of its own.
    const char* GetTitle() const override { return mTitle.empty() ? nullptr : mTitle.c_str(); }
    bool ShowFooter() const override { return mFooter; }
    int BoxHelpTopic() const override;
    // A condition (a visibility reference) that makes the message apply; an empty path makes it
    // apply only while its field has no value.
    void AddCondition(const char* path);
    bool OnlyWhenEmpty() const { return mOnlyWhenEmpty; }
    int ConditionCount() const { return static_cast<int>(mConditions.size()); }

    bool HasView() const { return View() != nullptr; }
    // The reply the box received (0 before it was shown or without view).
    eMsgReply GetReply() const override;

    // Messages keep their text when the model changes.
    void Update() override {}
    // Decides whether the check message applies and queues it on the message stack.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    // Shows the message modally; then the field it is about gets the focus.
    void Show() override;

    // The stack owns this message (it was queued as the stack's own).
    void MarkOwnedByStack() override { mOwnedByStack = true; }

    // The warnings mode of the checks pass; returns the previous mode.
    static eMsgWarnings ShowWarnings(eMsgWarnings mode);
    static eMsgWarnings GetShowWarnings() { return _showWarnings; }

private:
    bool mFooter;
    eMsgSeverity mSeverity;
    eMsgStyle mStyle = eMsgStyleDefault;
    BaseController* mFocus = nullptr;
    std::vector<GOMREF*> mConditions;
    bool mOnlyWhenEmpty = false;
    std::string mTitle;
    bool mOwnedByStack = false;

    static inline eMsgWarnings _showWarnings = eMsgWarningsAll;
};

// Queues the text of message number (the messages archive) with the severity and the field it
// is about.
void QueueMelding(eMsgSeverity severity, int number, BaseController* focus);

// The holder of one field's messages, in script order.
class CheckController : public BaseController {
public:
    CheckController() = default;
    ~CheckController() override;

    // Runs the messages' own decisions; an applying error ends the walk. Shown when some
    // message applies; the result says whether one did.
    bool CalcVisibility(bool* hasData, BaseController** labelOut) override;
    bool Print(PrintPanel*, int&, int&) override { return false; }
};
