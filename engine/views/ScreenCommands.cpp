#include "engine/views/ScreenCommands.h"

namespace {

ScreenCommands* installed = nullptr;

}  // namespace

ScreenCommands& ScreenCommands::get() {
    static ScreenCommands none;
    return installed ? *installed : none;
}

void ScreenCommands::install(ScreenCommands* commands) {
    installed = commands;
}
