/*
 * Returns the key and certificate paths that were set, or else builds both from the resource
 * directory.
 */
#include "submission/SigningFiles.h"

#include <mutex>

#include "runtime/model/ModelHost.h"

namespace {

std::mutex gLock;
SigningFiles gFiles;

}  // namespace

SigningFiles CurrentSigningFiles() {
    std::lock_guard<std::mutex> lock(gLock);
    // One empty name is enough for the fallback, so a set key never pairs with the default
    // certificate.
    if (!gFiles.keyFile.empty() && !gFiles.certFile.empty()) return gFiles;
    const std::string dir = ModelHost::get().GetResDir();
    return SigningFiles{dir + kSigningKeyName, dir + kSigningCertName};
}

void SetSigningFiles(const SigningFiles& files) {
    std::lock_guard<std::mutex> lock(gLock);
    gFiles = files;
}
