// The screens' host in force, and the default one, which has no screens.

#include "engine/appl/ScreenHost.h"

namespace {

ScreenHost gDefaultScreenHost;
ScreenHost* gScreenHost = nullptr;

}  // namespace

BaseController* ScreenHost::SetACTiveMember(BaseController* member) {
    BaseController* previous = mActive;
    mActive = member;
    return previous;
}

BaseController* ScreenHost::GetACTiveMember() const {
    return mActive;
}

ScreenHost& ScreenHost::get() {
    return gScreenHost ? *gScreenHost : gDefaultScreenHost;
}

void ScreenHost::install(ScreenHost* host) {
    gScreenHost = host;
}
