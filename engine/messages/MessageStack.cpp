/*
 * Collects messages on one static vector and hands them to their boxes newest first. Pop gives out
 * a bare pointer while the ownership of a stack-owned message moves to _peek, which the next Pop
 * empties; ShowMessage and Push look there first, so that a message just taken off can be shown or
 * queued again. The functions that show the queue loop over Pop and ShowMessage and leave it
 * empty. _maxseverity rises in Push and returns to none once the last message has gone.
 */
#include "engine/messages/MessageStack.h"

#include <algorithm>

#include "runtime/model/ModelHost.h"

std::vector<MessageStack::Node> MessageStack::_stack;
std::unique_ptr<Message> MessageStack::_peek;
eMsgSeverity MessageStack::_maxseverity = eMsgSeverityNone;

namespace {

// A composed message stays below this many characters.
constexpr size_t kMaxComposed = 1024;

}  // namespace

Message* MessageStack::CreateMessage(eMsgSeverity severity, const char* text, BaseController* focus,
                                     eMsgStyle style, const char* title, int helpTopic) {
    if (!_maker) return nullptr;
    std::unique_ptr<Message> controller =
        _maker(severity, helpTopic >= 1, text, focus, style, title, helpTopic);
    // Push takes a bare pointer and wraps it again for the node, so the ownership is let go here
    // first; two owners would delete the message twice.
    Message* result = controller.release();
    Push(result, true);
    return result;
}

Message* MessageStack::CreateMessage(Message* controller) {
    Push(controller, false);
    return controller;
}

int MessageStack::CreateMessage(eMsgSeverity severity, eMsgStyle style, const char* title,
                                int number1, int number2, int number3, int number4, int number5,
                                int number6) {
    const int numbers[6] = {number1, number2, number3, number4, number5, number6};
    // The joined text is a temporary that ends with this statement while the message stays queued,
    // so the message may not hold on to the pointer.
    CreateMessage(severity, NumberedText(numbers).c_str(), nullptr, style, title, 0);
    return 0;
}

eMsgReply MessageStack::ShowMessage(eMsgSeverity severity, const char* text, BaseController* focus,
                                    eMsgStyle style, const char* title, int helpTopic) {
    if (!_maker) return eMsgReplyNone;
    std::unique_ptr<Message> controller =
        _maker(severity, false, text, focus, style, title, helpTopic);
    controller->Show();
    return controller->GetReply();
}

eMsgReply MessageStack::ShowMessage(eMsgSeverity severity, eMsgStyle style, const char* title,
                                    int number1, int number2, int number3, int number4, int number5,
                                    int number6) {
    const int numbers[6] = {number1, number2, number3, number4, number5, number6};
    return ShowMessage(severity, NumberedText(numbers).c_str(), nullptr, style, title, 0);
}

eMsgReply MessageStack::ShowMessage(Message* controller, eMsgStyle style) {
    if (!controller) return eMsgReplyNone;
    if (style != eMsgStyleDefault) controller->SetStyle(style);
    // A box is modal: what runs while it is open (the system's end among it) may take further
    // messages off the stack, which would free the one shown under its own feet. It is held
    // here until it is closed, then lives on as the last one taken off, as before.
    std::unique_ptr<Message> shown;
    if (_peek.get() == controller) shown = std::move(_peek);
    controller->Show();
    const eMsgReply reply = controller->GetReply();
    // When another owned message was taken off during the box, _peek holds that one and this
    // message is freed on return; the caller may then use only the reply.
    if (shown && !_peek) _peek = std::move(shown);
    return reply;
}

std::string MessageStack::NumberedText(const int (&numbers)[6]) {
    std::string text;
    for (int number : numbers) {
        if (number == -1) break;
        if (number == 0) continue;
        const char* part = ModelHost::get().GetMelding(number, nullptr);
        const size_t length = part ? std::char_traits<char>::length(part) : 0;
        // A text that does not fit is left out and the next one is still tried: after 1000
        // characters one of 30 is skipped (1030), one of 20 is added (1020).
        if (text.size() + length < kMaxComposed) text.append(part ? part : "", length);
    }
    return text;
}

void MessageStack::Push(Message* controller, bool owned) {
    if (!controller) return;
    std::unique_ptr<Message> owner;
    // A message queued again right after it was taken off must live on: the stack keeps it.
    if (_peek.get() == controller) {
        owner = std::move(_peek);
    } else if (owned) {
        owner.reset(controller);
        controller->MarkOwnedByStack();
    }
    _maxseverity = std::max(_maxseverity, controller->GetSeverity());
    _stack.push_back({controller, std::move(owner)});
}

// Takes out each entry of a message the stack does not own, as the same one can be queued twice.
// Owned entries stay, since the stack itself deletes those.
void MessageStack::Forget(Message* controller) {
    for (auto it = _stack.begin(); it != _stack.end();) {
        if (it->controller == controller && !it->owned)
            it = _stack.erase(it);
        else
            ++it;
    }
    if (_stack.empty()) _maxseverity = eMsgSeverityNone;
}

Message* MessageStack::Pop() {
    // Frees the owned message of the previous Pop, even when the stack is empty, so a pointer from
    // that call is dead from here on.
    _peek.reset();
    if (_stack.empty()) return nullptr;
    Node top = std::move(_stack.back());
    _stack.pop_back();
    if (top.owned) _peek = std::move(top.owned);
    if (_stack.empty()) _maxseverity = eMsgSeverityNone;
    return top.controller;
}

int MessageStack::getMessageCount() {
    return static_cast<int>(_stack.size());
}

void MessageStack::FocusSince(int count, BaseController* focus) {
    // With a count of 2 and five messages queued, indexes 2 to 4 are looked at. A negative count
    // starts at 0, and a stack that has shrunk below count is left alone.
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < _stack.size(); ++i) {
        Node& node = _stack[i];
        // A script's own message keeps the field it was written for.
        if (node.owned && !node.controller->GetFocusController())
            node.controller->SetFocusController(focus);
    }
}

eMsgSeverity MessageStack::getSeverity() {
    return _maxseverity;
}

void MessageStack::ClearStack() {
    // The last Pop finds nothing and still empties _peek, so no owned message taken off here
    // outlives the loop.
    while (Pop()) {
    }
}

void MessageStack::Delete() {
    ClearStack();
    _peek.reset();
    _maxseverity = eMsgSeverityNone;
}

eMsgReply MessageStack::ShowAllMessagesInStack(bool stopOnCancel) {
    eMsgReply reply = eMsgReplyNone;
    // A message queued while a box is open lies on top and is shown next. The reply returned is
    // that of the last message shown.
    while (Message* controller = Pop()) {
        reply = ShowMessage(controller, eMsgStyleDefault);
        if (stopOnCancel && reply == eMsgReplyCancel) break;
    }
    ClearStack();
    return reply;
}

bool MessageStack::ConfirmWarnings() {
    while (Message* controller = Pop()) {
        const eMsgReply reply = ShowMessage(controller, eMsgStyleDefault);
        if (reply == eMsgReplyNo || reply == eMsgReplyCancel) {
            ClearStack();
            return false;
        }
    }
    // An empty stack confirms as well.
    return true;
}

void MessageStack::ShowError() {
    if (Message* controller = Pop()) ShowMessage(controller, eMsgStyleDefault);
    ClearStack();
}
