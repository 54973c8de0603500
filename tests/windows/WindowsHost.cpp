/*
 * Holds the two host answers that need more than a line: a function key is logged together with
 * the key state the platform reports at that moment, and a picture is read from the source
 * directory once and served from memory afterwards.
 */
#include "tests/windows/WindowsHost.h"

#include <cctype>

#include "platform/api/AbstractPlatformFactory.h"

void WindowsHost::ViewFKey(BaseView*, int n, bool shift) {
    calls.push_back("FKey " + std::to_string(n) + (shift ? " shift" : ""));
    keyStatesDuringFKey.push_back(AbstractPlatformFactory::thePlatFact->GetKeyState());
}

const char* WindowsHost::GetReposStream(const char* file, const char* archive, long* length) {
    if (length) *length = 0;
    if (!file) return nullptr;
    std::string name(file);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = files_.find(name);
    if (it == files_.end()) {
        std::ifstream in(std::string(VELMORA_GUI_SOURCES) + "/" + name, std::ios::binary);
        if (!in) return nullptr;
        // Map entries stay where they are when others are added, so pointers handed out earlier
        // remain valid for the host's lifetime.
        it = files_.emplace(name, std::string(std::istreambuf_iterator<char>(in), {})).first;
    }
    if (length) *length = static_cast<long>(it->second.size());
    return it->second.data();
}
