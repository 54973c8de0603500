#include "SigningFiles.h"

#include <mutex>

#include "ModelHost.h"

namespace {

std::mutex gSigningLock;
SigningFiles gFiles;

}  // namespace

SigningFiles CurrentSigningFiles() {
    std::lock_guard<std::mutex> lock(gSigningLock);
    if (!gFiles.keyFile.empty() && !gFiles.certFile.empty()) return gFiles;
    const std::string dir = ModelHost::get().GetResDir();
    return SigningFiles{dir + kSigningKeyName, dir + kSigningCertName};
}

void SetSigningFiles(const SigningFiles& files) {
    std::lock_guard<std::mutex> lock(gSigningLock);
    gFiles = files;
}
