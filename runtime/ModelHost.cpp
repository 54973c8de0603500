#include "ModelHost.h"

namespace {

class DefaultHost final : public ModelHost {
public:
    int Jaar() const override { return 2012; }
};

DefaultHost gDefaultHost;
ModelHost* gHost = nullptr;

}  // namespace

ModelHost& ModelHost::get() {
    return gHost ? *gHost : gDefaultHost;
}

void ModelHost::install(ModelHost* host) {
    gHost = host;
}
