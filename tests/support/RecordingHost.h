#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestHost.h"

// A model host that records what the model asks of the application: queued messages, messages
// shown at once (answered from a script) and screen notifications. Message n has the text
// "M<n>" unless texts holds another.
class RecordingHost : public ScopedTestHost {
public:
    using ScopedTestHost::ScopedTestHost;

    const char* GetMelding(int number, bool* found) override;
    void CreateMessage(int severity, const char* text, BaseController* focus, int style) override;
    int ShowMessage(int severity, const char* text, int style, const char* title) override;
    bool HostDoNotifyUsers(int object, int member) override;

    struct Message {
        int severity;
        std::string text;
        BaseController* focus;
        int style;
    };
    // Queued messages, oldest first.
    std::vector<Message> messages;
    // Texts shown at once, and the replies to give them in turn (then defaultReply).
    std::vector<std::string> shown;
    std::vector<int> replies;
    int defaultReply = 1;
    // (object, member) of every notification.
    std::vector<std::pair<int, int>> notified;
    std::map<int, std::string> texts;
};
