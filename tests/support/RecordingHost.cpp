/*
 * Answers the model's calls at once, without a user, and keeps messages and notifications in call
 * order for a test to read.
 */
#include "tests/support/RecordingHost.h"

const char* RecordingHost::GetMelding(int number, bool* found) {
    auto it = texts.find(number);
    // Stored in the map because the returned pointer must stay valid after this call.
    if (it == texts.end()) it = texts.emplace(number, "M" + std::to_string(number)).first;
    if (found) *found = true;
    return it->second.c_str();
}

void RecordingHost::CreateMessage(int severity, const char* text, BaseController* focus,
                                  int style) {
    messages.push_back({severity, text ? text : "", focus, style});
}

int RecordingHost::ShowMessage(int, const char* text, int, const char*) {
    shown.emplace_back(text ? text : "");
    if (replies.empty()) return defaultReply;
    // Each reply serves once: with replies {2, 3}, three calls return 2, 3 and defaultReply.
    const int reply = replies.front();
    replies.erase(replies.begin());
    return reply;
}

bool RecordingHost::HostDoNotifyUsers(int object, int member) {
    notified.emplace_back(object, member);
    return true;
}
