/*
 * Keeps one process-wide pointer to the host, which must stay alive while installed.
 */
#include "platform/controls/FileManagerHost.h"

namespace {

FileManagerHost* installed = nullptr;

}  // namespace

FileManagerHost& FileManagerHost::get() {
    static FileManagerHost none;
    return installed ? *installed : none;
}

void FileManagerHost::install(FileManagerHost* host) {
    installed = host;
}
