#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/ControlListener.h"
#include "platform/api/PlatformHost.h"

// A stand-in for a view of the screen engine: the listener of the controls made for it. It
// answers from its fields and counts what the platform reports.
struct FakeView : ControlListener {
    bool visible = true;
    bool enabled = true;
    bool ldClicked = true;
    std::string accLabel;
    bool hasAccLabel = false;
    int ldClicks = 0;
    int releases = 0;

    ControlListener* view() { return this; }

    bool Showing() const override { return visible; }
    bool Usable() const override { return visible && enabled; }
    bool OnMouseDown() override {
        ++ldClicks;
        return ldClicked;
    }
    void OnControlReleased() override { ++releases; }
    const char* AccessibleLabel() const override {
        return hasAccLabel ? accLabel.c_str() : nullptr;
    }
};

// A queued or shown message as the host received it.
struct HostMessage {
    eMsgSeverity severity;
    std::string text;
    eMsgStyle style;
};

// Records what the platform asks of the engine; installed for the life of the object.
class PlatformRecordingHost : public PlatformHost {
public:
    PlatformRecordingHost() { PlatformHost::install(this); }
    ~PlatformRecordingHost() override { PlatformHost::install(nullptr); }
    PlatformRecordingHost(const PlatformRecordingHost&) = delete;
    PlatformRecordingHost& operator=(const PlatformRecordingHost&) = delete;

    const char* FontFaceName() const override { return face ? face->c_str() : nullptr; }
    std::string ProgramName() const override { return program; }
    std::string ResourceDir() const override { return resourceDir; }
    const char* GetMelding(int number, bool* found) override {
        const auto it = texts.find(number);
        if (found) *found = it != texts.end();
        return it != texts.end() ? it->second.c_str() : nullptr;
    }
    bool TextContainsDynamicText(const char* text) override {
        return std::string(text).find("@@") != std::string::npos;
    }
    void ReplaceDynamicText(char* buffer, int size, bool flag) override {
        std::string text(buffer);
        const auto at = text.find("@@naam");
        if (at != std::string::npos) text.replace(at, 6, "Jansen");
        text.copy(buffer, static_cast<size_t>(size - 1));
        buffer[std::min(text.size(), static_cast<size_t>(size - 1))] = '\0';
    }
    void QueueMessage(eMsgSeverity severity, const char* text, eMsgStyle style, const char*,
                      int) override {
        queued.push_back({severity, text ? text : "", style});
    }
    int ShowMessage(eMsgSeverity severity, const char* text, eMsgStyle style, const char*,
                    int) override {
        shown.push_back({severity, text ? text : "", style});
        return eMsgReplyOk;
    }
    void SetValueFieldsAcceptFocus(bool accept) override { valueFieldsAcceptFocus = accept; }
    void ReloadContent() override { ++reloads; }

    std::optional<std::string> face;
    std::string program = "zq2012";
    std::string resourceDir;
    std::map<int, std::string> texts;
    std::vector<HostMessage> queued;
    std::vector<HostMessage> shown;  // shown at once, each answered with OK
    bool valueFieldsAcceptFocus = true;
    int reloads = 0;
};
