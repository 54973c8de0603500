#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/api/PlatformHost.h"

// A stand-in for a view of the screen engine: the platform layer sees it only as a BaseView
// pointer and reaches it through the host below.
struct FakeView {
    bool visible = true;
    bool enabled = true;
    bool ldClicked = true;
    std::string accLabel;
    bool hasAccLabel = false;
    int ldClicks = 0;
    int releases = 0;

    BaseView* view() { return reinterpret_cast<BaseView*>(this); }
    static FakeView& of(const BaseView* view) {
        return *reinterpret_cast<FakeView*>(const_cast<BaseView*>(view));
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
    void SetValueFieldsAcceptFocus(bool accept) override { valueFieldsAcceptFocus = accept; }
    void ReloadContent() override { ++reloads; }

    bool ViewVisible(BaseView* view) override { return view && FakeView::of(view).visible; }
    bool ViewEnabled(BaseView* view) override {
        return view && FakeView::of(view).visible && FakeView::of(view).enabled;
    }
    bool ViewLDClicked(BaseView* view) override {
        ++FakeView::of(view).ldClicks;
        return FakeView::of(view).ldClicked;
    }
    void ViewReleasePlatform(BaseView* view) override { ++FakeView::of(view).releases; }
    const char* ViewAccLabel(const BaseView* view) override {
        const FakeView& fake = FakeView::of(view);
        return fake.hasAccLabel ? fake.accLabel.c_str() : nullptr;
    }

    std::optional<std::string> face;
    std::string program = "zq2012";
    std::string resourceDir;
    std::map<int, std::string> texts;
    std::vector<HostMessage> queued;
    bool valueFieldsAcceptFocus = true;
    int reloads = 0;
};
