/*
 * Keeps the installed preferences reader behind a lock and turns a time-out's text into a number.
 */
#include "submission/ConnectionPrefs.h"

#include <cctype>
#include <cstdint>
#include <mutex>
#include <utility>

namespace {

std::mutex gLock;
ConnectionPrefsReader gReader;

}  // namespace

void SetConnectionPrefsReader(ConnectionPrefsReader reader) {
    std::lock_guard<std::mutex> lock(gLock);
    gReader = std::move(reader);
}

bool ReadConnectionPrefs(const char* path, ConnectionSettings& out) {
    // The reader is copied under the lock and called outside it, so a slow read holds up no other
    // thread and a reader may itself install another.
    ConnectionPrefsReader reader;
    {
        std::lock_guard<std::mutex> lock(gLock);
        reader = gReader;
    }
    return reader && reader(path ? path : "", out);
}

unsigned long ParseSendTimeout(const char* text) {
    if (!text) return 0;
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
    std::uint64_t value = 0;
    for (; *p; ++p) {
        if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
        value = value * 10 + static_cast<std::uint64_t>(*p - '0');
        // Checked after each digit, so the 64-bit value cannot wrap: "4294967295" is accepted,
        // "4294967296" gives 0.
        if (value > UINT32_MAX) return 0;
    }
    if (negative && value != 0) return 0;  // does not fit an unsigned number
    return static_cast<unsigned long>(value);
}
