#pragma once

#include "engine/views/BaseView.h"

class Message;

// The view of a message: a modal message box made, shown and destroyed in one Show.
class MessageView : public BaseView {
public:
    // Buffer of the shown text.
    static constexpr int kTextBuffer = 1024;

    // The view of message, whose controller is owner (the same object).
    MessageView(ViewOwner* owner, Message* message) : BaseView(owner), mMessage(message) {}

    // The box is made by Show.
    void Create() override {}
    // Shows the box modally and keeps the reply. An empty text shows nothing and answers 0.
    void Show() override;
    eMsgReply GetReply() const { return mReply; }

private:
    Message* mMessage;
    eMsgReply mReply = eMsgReplyNone;
};
