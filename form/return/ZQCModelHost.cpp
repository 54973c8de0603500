#include "form/return/ZQCModelHost.h"

namespace {
ZQCModelHost gDefault;
ZQCModelHost* gInstalled = nullptr;
}  // namespace

ZQCModelHost& ZQCModelHost::get() {
    return gInstalled ? *gInstalled : gDefault;
}

void ZQCModelHost::install(ZQCModelHost* host) {
    gInstalled = host;
}
