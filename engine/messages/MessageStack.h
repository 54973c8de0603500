#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/messages/Message.h"
#include "platform/api/PlatformTypes.h"

class BaseController;

// The one channel through which the program reports to the user. A message is either shown at
// once as a modal box that returns the user's reply, or queued to be shown when the operation
// that produced it has finished. The queue is a process-wide stack: it keeps the highest
// severity queued since it was last empty, and its messages are shown newest first.
//
// Message texts from numbers come from the installed message texts (ModelHost::GetMelding, which
// the application object answers). The messages themselves are made by the maker that the
// controller layer installs (a message is a controller with a view); without one nothing is
// made and nothing is shown. GUI thread only.
class MessageStack {
public:
    // Makes a message of the severity with its text, the field it is about, style, title and
    // help topic, ready to be shown; footer: the box appends the footer texts.
    using Maker = std::unique_ptr<Message> (*)(eMsgSeverity severity, bool footer, const char* text,
                                               BaseController* focus, eMsgStyle style,
                                               const char* title, int helpTopic);
    // Installs the maker (null: none).
    static void SetMaker(Maker maker) { _maker = maker; }

    // Queues a new message (owned by the stack) and returns it (null without maker). A help
    // topic of 1 or more gives it the footer with the help button.
    static Message* CreateMessage(eMsgSeverity severity, const char* text,
                                  BaseController* focus = nullptr,
                                  eMsgStyle style = eMsgStyleDefault, const char* title = nullptr,
                                  int helpTopic = 0);
    // Queues an existing message, not owned by the stack.
    static Message* CreateMessage(Message* controller);
    // Queues a message whose text joins the texts of the message numbers (0 skipped, -1 ends);
    // returns 0.
    static int CreateMessage(eMsgSeverity severity, eMsgStyle style, const char* title, int number1,
                             int number2 = -1, int number3 = -1, int number4 = -1, int number5 = -1,
                             int number6 = -1);

    // Shows a message at once and returns the reply; nothing is queued.
    static eMsgReply ShowMessage(eMsgSeverity severity, const char* text,
                                 BaseController* focus = nullptr,
                                 eMsgStyle style = eMsgStyleDefault, const char* title = nullptr,
                                 int helpTopic = 0);
    // Shows at once a message whose text joins the texts of the message numbers.
    static eMsgReply ShowMessage(eMsgSeverity severity, eMsgStyle style, const char* title,
                                 int number1, int number2 = -1, int number3 = -1, int number4 = -1,
                                 int number5 = -1, int number6 = -1);
    // Shows the message (a style other than 0 replaces its own) and returns its reply. A message
    // just taken off stays alive while it is shown, whatever is taken off meanwhile.
    static eMsgReply ShowMessage(Message* controller, eMsgStyle style);

    // Puts the message on top; owned: the stack deletes it after it has been taken off.
    static void Push(Message* controller, bool owned);
    // Takes a message that is being destroyed off the stack (wherever it stands), so that the
    // stack never points into a freed screen.
    static void Forget(Message* controller);
    // Takes the newest message off, or null. An owned message stays alive until the next Pop or
    // Delete, so that the caller can still show it (through ShowMessage) and read its reply.
    static Message* Pop();
    static int getMessageCount();
    // The stack's own messages queued after the first count that are about no field are about
    // focus: it gets the focus when their box closes.
    static void FocusSince(int count, BaseController* focus);
    // The highest severity queued since the stack was last empty; eMsgSeverityNone when empty.
    static eMsgSeverity getSeverity();
    // Pops every message.
    static void ClearStack();
    // Pops every message and deletes the last one taken off; at exit.
    static void Delete();
    // Shows the messages newest first; with stopOnCancel a Cancel reply drops the rest unseen.
    // The last reply, 0 for an empty stack.
    static eMsgReply ShowAllMessagesInStack(bool stopOnCancel);
    // Shows the messages newest first; a No or Cancel drops the rest and gives false.
    static bool ConfirmWarnings();
    // Shows the newest message and drops the others unseen.
    static void ShowError();

private:
    struct Node {
        Message* controller;
        std::unique_ptr<Message> owned;
    };

    // Joins the texts of the numbers up to the first -1 (0 skipped), leaving out a text that
    // would make the whole 1024 characters or longer.
    static std::string NumberedText(const int (&numbers)[6]);

    // The stack, newest last.
    static std::vector<Node> _stack;
    // The owned message last taken off, deleted at the next take-off.
    static std::unique_ptr<Message> _peek;
    static eMsgSeverity _maxseverity;
    static inline Maker _maker = nullptr;
};
