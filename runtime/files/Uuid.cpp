#include "runtime/files/Uuid.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/time.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

using Uuid = std::array<unsigned char, 16>;

// Offset between 15 October 1582 and 1 January 1970 in 100-nanosecond units.
constexpr std::uint64_t kGregorianOffset = 0x01B21DD213814000ULL;
// Identifiers made within one clock value before the routine waits for the clock to change.
constexpr unsigned kUuidsPerTick = 1024;

// Fixed text mixed into the node digest.
constexpr char kNodeText[] = "Velmora 2012 message identifier node";

// The process's last clock value and the identifiers made within it.
std::uint64_t gLastTime = 0;
unsigned gThisTick = kUuidsPerTick;

std::uint64_t SystemTime() {
    timeval tv{};
    ::gettimeofday(&tv, nullptr);
    return static_cast<std::uint64_t>(tv.tv_sec) * 10000000ULL +
           static_cast<std::uint64_t>(tv.tv_usec) * 10ULL + kGregorianOffset;
}

std::uint64_t CurrentTime() {
    for (;;) {
        const std::uint64_t now = SystemTime();
        if (now != gLastTime) {
            gThisTick = 0;
            gLastTime = now;
            return now;
        }
        if (gThisTick < kUuidsPerTick) {
            ++gThisTick;
            return now + gThisTick;
        }
    }
}

// Random bytes from OpenSSL; should the generator fail, the system's random device.
void RandomBytes(unsigned char* out, std::size_t length) {
    if (RAND_bytes(out, static_cast<int>(length)) == 1) return;
    std::random_device device;
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<unsigned char>(device());
}

bool Digest(const EVP_MD* md, const unsigned char* data, std::size_t length, unsigned char* out) {
    unsigned int outLength = 0;
    return EVP_Digest(data, length, out, &outLength, md, nullptr) == 1;
}

// A time-based (version 1) identifier with a random clock sequence and a node from a digest of
// the time of day, random bytes and a fixed text, with the multicast bit set.
Uuid MakeTimeUuid() {
    const std::uint64_t timestamp = CurrentTime();

    unsigned char clock[2];
    RandomBytes(clock, sizeof clock);
    const unsigned clockSeq = (static_cast<unsigned>(clock[0]) << 8) | clock[1];

    unsigned char seed[sizeof(timeval) + 16 + sizeof kNodeText] = {};
    timeval tv{};
    ::gettimeofday(&tv, nullptr);
    std::memcpy(seed, &tv, sizeof tv);
    RandomBytes(seed + sizeof tv, 16);
    std::memcpy(seed + sizeof tv + 16, kNodeText, sizeof kNodeText);
    unsigned char node[EVP_MAX_MD_SIZE] = {};
    if (!Digest(EVP_md5(), seed, sizeof seed, node)) RandomBytes(node, 6);
    node[0] |= 0x01;

    const auto timeLow = static_cast<std::uint32_t>(timestamp & 0xFFFFFFFFULL);
    const auto timeMid = static_cast<std::uint16_t>((timestamp >> 32) & 0xFFFFU);
    const auto timeHi = static_cast<std::uint16_t>(((timestamp >> 48) & 0x0FFFU) | (1U << 12));

    Uuid uuid{};
    uuid[0] = static_cast<unsigned char>(timeLow >> 24);
    uuid[1] = static_cast<unsigned char>(timeLow >> 16);
    uuid[2] = static_cast<unsigned char>(timeLow >> 8);
    uuid[3] = static_cast<unsigned char>(timeLow);
    uuid[4] = static_cast<unsigned char>(timeMid >> 8);
    uuid[5] = static_cast<unsigned char>(timeMid);
    uuid[6] = static_cast<unsigned char>(timeHi >> 8);
    uuid[7] = static_cast<unsigned char>(timeHi);
    uuid[8] = static_cast<unsigned char>(((clockSeq >> 8) & 0x3FU) | 0x80U);
    uuid[9] = static_cast<unsigned char>(clockSeq & 0xFFU);
    std::memcpy(uuid.data() + 10, node, 6);
    return uuid;
}

// The text form, "%8.8x-%4.4x-%4.4x-%2.2x%2.2x-" and six "%2.2x", into 37 bytes.
void Format(const Uuid& uuid, char* out) {
    const unsigned long timeLow = (static_cast<unsigned long>(uuid[0]) << 24) |
                                  (static_cast<unsigned long>(uuid[1]) << 16) |
                                  (static_cast<unsigned long>(uuid[2]) << 8) | uuid[3];
    const unsigned timeMid = (static_cast<unsigned>(uuid[4]) << 8) | uuid[5];
    const unsigned timeHi = (static_cast<unsigned>(uuid[6]) << 8) | uuid[7];
    std::snprintf(out, 37, "%8.8lx-%4.4x-%4.4x-%2.2x%2.2x-%2.2x%2.2x%2.2x%2.2x%2.2x%2.2x", timeLow,
                  timeMid, timeHi, uuid[8], uuid[9], uuid[10], uuid[11], uuid[12], uuid[13],
                  uuid[14], uuid[15]);
}

// A name-based (version 5) identifier: SHA-1 over the name space in network byte order and the
// name.
Uuid MakeNameUuid(const Uuid& nameSpace, const char* name, std::size_t nameLength) {
    unsigned char data[16 + 64] = {};
    std::memcpy(data, nameSpace.data(), 16);
    std::memcpy(data + 16, name, nameLength);
    unsigned char hash[EVP_MAX_MD_SIZE] = {};
    if (!Digest(EVP_sha1(), data, 16 + nameLength, hash)) RandomBytes(hash, 16);
    Uuid uuid{};
    std::memcpy(uuid.data(), hash, 16);
    uuid[6] = static_cast<unsigned char>((uuid[6] & 0x0FU) | 0x50U);
    uuid[8] = static_cast<unsigned char>((uuid[8] & 0x3FU) | 0x80U);
    return uuid;
}

}  // namespace

char* gen_uuid(char* out) {
    if (!out) return out;
    const Uuid nameSpace = MakeTimeUuid();
    const Uuid other = MakeTimeUuid();
    char name[37];
    Format(other, name);
    Format(MakeNameUuid(nameSpace, name, 36), out);
    return out;
}
