/*
 * Lets windows run without the screen engine behind them. A test sets the switches of a FakeView
 * and hands the windows its view() pointer; the platform passes that pointer to WindowsHost, which
 * turns it back into the FakeView and answers from its fields. Tabs, keys, clicks, help requests
 * and deselections are added to one list of texts, so their order can be checked too. The host
 * installs itself when constructed and must outlive the windows that call it.
 */
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/api/PlatformHost.h"

// A stand-in for a view of the screen engine: the platform sees it only as a BaseView pointer
// and reaches it through the host below.
struct FakeView {
    bool visible = true;
    bool enabled = true;
    bool exitAllowed = true;
    bool fkeyAllowed = true;
    bool shortcutAvailable = true;
    bool clickAnswer = true;
    bool active = false, done = false, subTask = false, group = false, bound = false;
    int layout = 0;
    FakeView* instruction = nullptr;
    PlatformControl* control = nullptr;

    // The result is a FakeView address under another type: no BaseView member may be used through
    // it, and of() accepts only pointers that came from here.
    BaseView* view() { return reinterpret_cast<BaseView*>(this); }
    static FakeView& of(BaseView* view) { return *reinterpret_cast<FakeView*>(view); }
};

// Records what the windows ask of the engine.
class WindowsHost : public PlatformHost {
public:
    // The platform is given this object's address, which is why the host cannot be copied and why
    // the destructor installs null in its place.
    WindowsHost() { PlatformHost::install(this); }
    ~WindowsHost() override { PlatformHost::install(nullptr); }
    WindowsHost(const WindowsHost&) = delete;
    WindowsHost& operator=(const WindowsHost&) = delete;

    // A null view counts as neither visible nor enabled. The answers below that go through
    // FakeView::of need a real view.
    bool ViewVisible(BaseView* v) override { return v && FakeView::of(v).visible; }
    bool ViewEnabled(BaseView* v) override {
        return v && FakeView::of(v).visible && FakeView::of(v).enabled;
    }
    bool ViewLDClicked(BaseView* v) override { return v != nullptr; }
    void ViewTabbed(BaseView* v, int backward) override { calls.push_back(tabbed(backward)); }
    bool ViewFKeyAllowed(BaseView* v, int n, bool) override { return FakeView::of(v).fkeyAllowed; }
    void ViewFKey(BaseView* v, int n, bool shift) override;
    void ViewHelp(BaseView*) override { calls.push_back("Help"); }
    bool ViewShortCutAvailable(BaseView* v, int) override {
        return FakeView::of(v).shortcutAvailable;
    }
    void ViewShortCut(BaseView*, int n) override {
        calls.push_back("ShortCut " + std::to_string(n));
    }
    bool ViewClicked(BaseView* v) override {
        calls.push_back("Clicked");
        return FakeView::of(v).clickAnswer;
    }
    bool ViewExit(BaseView* v) override { return FakeView::of(v).exitAllowed; }
    void ViewDeselect(BaseView*) override { calls.push_back("Deselect"); }
    PlatformControl* ViewPlatformControl(BaseView* v) override { return FakeView::of(v).control; }
    bool ViewBoundToModel(BaseView* v) override { return FakeView::of(v).bound; }
    bool TaskIsActive(BaseView* v) override { return FakeView::of(v).active; }
    bool TaskIsDone(BaseView* v) override { return FakeView::of(v).done; }
    bool TaskIsSubTask(BaseView* v) override { return FakeView::of(v).subTask; }
    bool TaskHasVisibleMembers(BaseView* v) override { return FakeView::of(v).group; }
    int ContextLayout(BaseView* v) override { return FakeView::of(v).layout; }
    BaseView* NoteInstruction(BaseView* v) override {
        FakeView* i = FakeView::of(v).instruction;
        return i ? i->view() : nullptr;
    }
    int MessageHelpTopic() override { return helpTopic; }
    void SetMessageHelpTopic(int topic) override { helpTopic = topic; }
    const char* GetMelding(int number, bool* found) override {
        const auto it = texts.find(number);
        // An unknown number gives null and found false, so an existing but empty text can be told
        // from a missing one.
        if (found) *found = it != texts.end();
        return it != texts.end() ? it->second.c_str() : nullptr;
    }
    // The pictures of the GUI archive, read from the resource sources.
    const char* GetReposStream(const char* file, const char* archive, long* length) override;

    static std::string tabbed(int backward) { return "Tabbed " + std::to_string(backward); }

    std::vector<std::string> calls;
    // Gets one entry for each "FKey" text in calls, in the same order; the other calls add nothing
    // here.
    std::vector<int> keyStatesDuringFKey;
    std::map<int, std::string> texts;
    int helpTopic = 0;

private:
    // Keyed by lower-case file name. The pointers GetReposStream returns point into these strings,
    // so entries must not be changed or erased.
    std::map<std::string, std::string> files_;
};
