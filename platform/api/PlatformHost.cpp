#include "platform/api/PlatformHost.h"

namespace {

PlatformHost gDefaultHost;
PlatformHost* gHost = nullptr;

}  // namespace

PlatformHost& PlatformHost::get() {
    return gHost ? *gHost : gDefaultHost;
}

void PlatformHost::install(PlatformHost* host) {
    gHost = host;
}
