#include "platform/api/AbstractPlatformFactory.h"

#include <utility>

AbstractPlatformFactory* AbstractPlatformFactory::thePlatFact = nullptr;

ControlFactory* ControlFactory::Get() {
    return AbstractPlatformFactory::thePlatFact;
}

PrintDevice* PrintDevice::Get() {
    return AbstractPlatformFactory::thePlatFact;
}

DisplaySettings* DisplaySettings::Get() {
    return AbstractPlatformFactory::thePlatFact;
}

DesktopServices* DesktopServices::Get() {
    return AbstractPlatformFactory::thePlatFact;
}

PlatformSession* PlatformSession::Get() {
    return AbstractPlatformFactory::thePlatFact;
}

namespace {

PlatformSession::KeyStateProbe& keyStateProbe() {
    static PlatformSession::KeyStateProbe probe;
    return probe;
}

PlatformSession::IniReader& iniReader() {
    static PlatformSession::IniReader reader;
    return reader;
}

}  // namespace

bool PlatformSession::getKeyState(eVirtualKeyCode key) {
    const auto& probe = keyStateProbe();
    return probe ? probe(key) : false;
}

void PlatformSession::getIniSetting(const char* section, const char* key,
                                    const char* /*defaultValue*/, char* buffer, int length,
                                    const char* /*file*/) {
    const auto& reader = iniReader();
    if (reader && section && key && buffer && length > 0) reader(section, key, buffer, length);
}

void PlatformSession::SetToolkitProbes(KeyStateProbe keyState, IniReader reader) {
    keyStateProbe() = std::move(keyState);
    iniReader() = std::move(reader);
}
