#include "platform/api/AbstractPlatformFactory.h"

#include <utility>

AbstractPlatformFactory* AbstractPlatformFactory::thePlatFact = nullptr;

namespace {

AbstractPlatformFactory::KeyStateProbe& keyStateProbe() {
    static AbstractPlatformFactory::KeyStateProbe probe;
    return probe;
}

AbstractPlatformFactory::IniReader& iniReader() {
    static AbstractPlatformFactory::IniReader reader;
    return reader;
}

}  // namespace

bool AbstractPlatformFactory::getKeyState(eVirtualKeyCode key) {
    const auto& probe = keyStateProbe();
    return probe ? probe(key) : false;
}

void AbstractPlatformFactory::getIniSetting(const char* section, const char* key,
                                            const char* /*defaultValue*/, char* buffer, int length,
                                            const char* /*file*/) {
    const auto& reader = iniReader();
    if (reader && section && key && buffer && length > 0) reader(section, key, buffer, length);
}

void AbstractPlatformFactory::SetToolkitProbes(KeyStateProbe keyState, IniReader reader) {
    keyStateProbe() = std::move(keyState);
    iniReader() = std::move(reader);
}
