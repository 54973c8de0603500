/*
 * Keeps the host that the income-tax model calls, falling back to gDefault whenever gInstalled is
 * null.
 */
#include "form/return/ZQCModelHost.h"

#include "runtime/model/ModelHost.h"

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

void ZQCModelHost::HostCreateMessageMetHulp(int severity, const char* text, BaseController* focus,
                                            int style, int /*helpTopic*/) {
    // The runtime message has no help button, so the topic is dropped.
    ModelHost::get().CreateMessage(severity, text, focus, style);
}
