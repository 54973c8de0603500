#pragma once

// One message for the user as the message stack and the message box see it: its text,
// severity, style, title, help topic and the field it is about, and the reply it received. The
// messages are the message controllers of the controller layer (MessageController); the stack
// makes new ones through the maker that layer installs (MessageStack::SetMaker).
//
// GUI thread only.

#include "platform/api/PlatformTypes.h"

class BaseController;

class Message {
public:
    virtual ~Message() = default;

    // The text ("@@" references are replaced when it is shown).
    virtual const char* GetText() const = 0;
    virtual eMsgSeverity GetSeverity() const = 0;
    virtual eMsgStyle GetStyle() const = 0;
    virtual void SetStyle(eMsgStyle style) = 0;
    // Null when there is no title of its own.
    virtual const char* GetTitle() const = 0;
    // The box appends the footer texts (help, yes/no).
    virtual bool ShowFooter() const = 0;
    // The help topic of the box: its own, else that of the field it is about; 0 when neither
    // has one.
    virtual int BoxHelpTopic() const = 0;
    // The field the message is about (null when none).
    virtual BaseController* GetFocusController() const = 0;
    virtual void SetFocusController(BaseController* focus) = 0;

    // Shows the message modally; then the field it is about gets the focus.
    virtual void Show() = 0;
    // The reply the box received (0 before it was shown or without view).
    virtual eMsgReply GetReply() const = 0;

    // The stack owns this message (it was queued as the stack's own).
    virtual void MarkOwnedByStack() = 0;

protected:
    Message() = default;
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;
};
