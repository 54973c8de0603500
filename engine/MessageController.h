#pragma once

#include <string>

#include "PlatformTypes.h"

class BaseController;

// One message for the user: its text, severity, buttons, title, help topic and the field it is
// about, and the reply it received. The message stack queues and shows these.
//
// This is the part of the message that the message stack needs. It shows itself through the
// platform factory's message box directly; the screen engine's controller tree (checks on
// fields, conditions, the message view with its footers and text references, the focus after
// the box closes) builds on it.
class MessageController {
public:
    // A message of the severity; footer: the view appends the footer texts of messages with a
    // help topic.
    MessageController(eMsgSeverity severity, bool footer);
    virtual ~MessageController();
    MessageController(const MessageController&) = delete;
    MessageController& operator=(const MessageController&) = delete;

    void SetText(const char* text) { mText = text ? text : ""; }
    const char* GetText() const { return mText.c_str(); }
    void SetSeverity(eMsgSeverity severity) { mSeverity = severity; }
    eMsgSeverity GetSeverity() const { return mSeverity; }
    void SetStyle(eMsgStyle style) { mStyle = style; }
    eMsgStyle GetStyle() const { return mStyle; }
    void SetFocusController(BaseController* focus) { mFocus = focus; }
    BaseController* GetFocusController() const { return mFocus; }
    // An empty title is not stored: the box then takes the title of its severity.
    void SetTitle(const char* title) { mTitle = title ? title : ""; }
    // Null when there is no title of its own.
    const char* GetTitle() const { return mTitle.empty() ? nullptr : mTitle.c_str(); }
    void SetHelpTopic(int topic) { mHelpTopic = topic; }
    int GetHelpTopic() const { return mHelpTopic; }
    bool ShowFooter() const { return mFooter; }

    // Makes the view that shows the message (the platform's message box is made when it shows).
    void CreateView() { mHasView = true; }
    bool HasView() const { return mHasView; }
    // The reply the box received (0 before it was shown or without view).
    eMsgReply GetReply() const { return mHasView ? mReply : eMsgReplyNone; }

    // Shows the message modally. An empty text shows nothing and answers 0. Without a platform
    // factory the title and text go to standard error and the answer is OK.
    virtual void Show();

private:
    bool mFooter;
    eMsgSeverity mSeverity;
    eMsgStyle mStyle = eMsgStyleDefault;
    BaseController* mFocus = nullptr;
    std::string mTitle;
    std::string mText;
    int mHelpTopic = 0;
    bool mHasView = false;
    eMsgReply mReply = eMsgReplyNone;
};
