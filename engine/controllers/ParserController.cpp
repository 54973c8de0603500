/*
 * Keeps a script's model references in a reference tree of its own. Flushing and releasing make
 * that tree the active one for as long as they run and put the previous tree back afterwards.
 * Visibility is calculated once for each dirty mark, which SetDirty sets after a Reset. The window
 * title is built here and handed to the screen host.
 */
#include "engine/controllers/ParserController.h"

#include <cstring>

#include "engine/appl/Appl.h"
#include "platform/api/DisplaySettings.h"

namespace {

// A window title holds at most this many bytes, its terminating zero included.
constexpr std::size_t kTitleSize = 1024;

// Makes the active reference tree tree for the life of the object.
class ActiveTree {
public:
    explicit ActiveTree(GOMREFTree* tree) : mPrevious(GOMREF::SetActiveTree(tree)) {}
    ~ActiveTree() { GOMREF::SetActiveTree(mPrevious); }
    ActiveTree(const ActiveTree&) = delete;
    ActiveTree& operator=(const ActiveTree&) = delete;

private:
    GOMREFTree* mPrevious;
};

}  // namespace

ParserController::ParserController() : mTree(std::make_unique<GOMREFTree>()) {
    SetDirty();
}

ParserController::~ParserController() {
    // The children go first, while the tree that takes their references still exists; then the
    // root's own references are released, again with that tree active, and the tree itself goes
    // last.
    ParserController::Flush();
    {
        ActiveTree active(mTree.get());
        ReleaseGomRefs();
    }
    mTree.reset();
}

void ParserController::Flush() {
    ActiveTree active(mTree.get());
    BaseController::Flush();
}

bool ParserController::CalcVisibility(bool* hasData, BaseController** labelOut) {
    // A root that is not dirty answers false without looking at its children, so false does not
    // prove that nothing is visible.
    if (!mDirty) return false;
    const bool result = BaseController::CalcVisibility(hasData, labelOut);
    mDirty = false;
    return result;
}

bool ParserController::UseScreenReaderMods() {
    DisplaySettings* factory = DisplaySettings::Get();
    return factory && factory->UseScreenReader();
}

void ParserController::SetTitle(const char* text) {
    ScreenHost& host = ScreenHost::get();
    bool popup = false;
    if (!host.HasCurrentScreen(&popup)) return;
    std::string title;
    if (!popup) {
        CAppl* appl = CAppl::getAppl();
        title = appl ? appl->ProgrammaTitel() : "";
        title += " - ";
    }
    title += text ? text : "";
    // A title of 1024 bytes or more is cut to 1023, so that the copy below, size() + 1 bytes with
    // the zero, fits the buffer.
    if (title.size() >= kTitleSize) title.resize(kTitleSize - 1);
    if (CAppl::TextContainsDynamicText(title.c_str())) {
        char buffer[kTitleSize];
        std::memcpy(buffer, title.c_str(), title.size() + 1);
        CAppl::ReplaceDynamicText(buffer, static_cast<int>(kTitleSize), true);
        title = buffer;
    }
    host.SetCurrentScreenTitle(title.c_str());
}

void ParserController::SetDirty() {
    Reset();
    mDirty = true;
}

void ParserController::Recalc(bool members) {
    if (mTree) mTree->Recalc(members);
}

bool ParserController::SetScriptName(const char* name) {
    if (!name || std::strlen(name) > kMaxScriptName) return false;
    mScriptName = name;
    return true;
}
