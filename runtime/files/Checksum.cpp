/*
 * Computes CRC-32 and CRC-16 checksums from tables built at compile time. The CRC-32 functions
 * shift right and take in the low bit first; the CRC-16 functions shift left, high bit first. Both
 * keep their running value with the caller, who passes it in and gets it back. The CRC-32
 * functions invert nothing at the start or the end, so any such step is up to the caller.
 */
#include "runtime/files/Checksum.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 1U) ? (0xEDB88320U ^ (c >> 1)) : (c >> 1);
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint16_t, 256> MakeCrc16Table() {
    std::array<std::uint16_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // The byte starts in the top half, as the high bit leaves first. Bits pushed above bit 15
        // do not affect the test and are masked off when the entry is stored.
        std::uint32_t c = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000U) ? ((c << 1) ^ 0x1021U) : (c << 1);
        table[i] = static_cast<std::uint16_t>(c & 0xFFFFU);
    }
    return table;
}

constexpr auto kCrc32Table = MakeCrc32Table();

// Tables for eight bytes at a time: kCrc32Slices[k][b] is the CRC of byte b followed by k zero
// bytes, so that one step folds in eight bytes with eight lookups (the archives are checked
// whole at every start).
constexpr std::array<std::array<std::uint32_t, 256>, 8> MakeCrc32Slices() {
    std::array<std::array<std::uint32_t, 256>, 8> slices{};
    slices[0] = kCrc32Table;
    // Each table extends the previous one by one zero byte, so they must be built in ascending
    // order.
    for (std::size_t k = 1; k < slices.size(); ++k)
        for (std::size_t i = 0; i < 256; ++i)
            slices[k][i] = (slices[k - 1][i] >> 8) ^ kCrc32Table[slices[k - 1][i] & 0xFFU];
    return slices;
}

constexpr auto kCrc32Slices = MakeCrc32Slices();

// Put together byte by byte, so the result does not depend on the byte order of the machine or the
// alignment of p.
std::uint32_t LoadLE32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
constexpr auto kCrc16Table = MakeCrc16Table();

}  // namespace

unsigned long crc32(unsigned short byte, unsigned long crc) {
    // The CRC is a 32-bit quantity even where unsigned long is wider.
    crc &= 0xFFFFFFFFUL;
    return (crc >> 8) ^ kCrc32Table[(crc ^ byte) & 0xFFU];
}

unsigned long Crc32Block(unsigned long crc, const char* data, unsigned long long length) {
    while (data && length > 0) {
        // The buffer overload counts in an unsigned short, so longer data goes in pieces with the
        // CRC carried over: 100000 bytes become 65535 and 34465.
        const auto piece = static_cast<unsigned short>(length > 0xFFFF ? 0xFFFF : length);
        crc32(data, piece, &crc);
        data += piece;
        length -= piece;
    }
    return crc & 0xFFFFFFFFUL;
}

unsigned long crc32(const char* buffer, unsigned short length, unsigned long* crc) {
    if (!crc) return 0;
    if (!buffer) return *crc;
    auto value = static_cast<std::uint32_t>(*crc & 0xFFFFFFFFUL);
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
    std::size_t left = length;
    const auto& t = kCrc32Slices;
    for (; left >= 8; left -= 8, bytes += 8) {
        // The running value is folded into the first four bytes. The first byte has seven more
        // after it and so uses t[7], the last has none and uses t[0].
        const std::uint32_t low = value ^ LoadLE32(bytes);
        const std::uint32_t high = LoadLE32(bytes + 4);
        value = t[7][low & 0xFFU] ^ t[6][(low >> 8) & 0xFFU] ^ t[5][(low >> 16) & 0xFFU] ^
                t[4][low >> 24] ^ t[3][high & 0xFFU] ^ t[2][(high >> 8) & 0xFFU] ^
                t[1][(high >> 16) & 0xFFU] ^ t[0][high >> 24];
    }
    for (; left > 0; --left, ++bytes)
        value = (value >> 8) ^ kCrc32Table[(value ^ *bytes) & 0xFFU];
    *crc = value;
    return value;
}

// The new byte enters at the low end while the table is indexed by the byte leaving at the top.
// Bits of byte above the eighth would reach the upper half, so callers must pass 0 to 255.
unsigned short crc16(unsigned short byte, unsigned short crc) {
    const unsigned shifted = (static_cast<unsigned>(crc) << 8) & 0xFFFFU;
    return static_cast<unsigned short>(shifted ^ kCrc16Table[(crc >> 8) & 0xFFU] ^ byte);
}

unsigned short block_crc16(int length, unsigned short crc, const char* buffer) {
    if (buffer) {
        for (int i = 0; i < length; ++i)
            crc = crc16(static_cast<unsigned char>(buffer[i]), crc);
    }
    // Two zero bytes push the last data through the register: 'A' from 0 gives 0x0041, then
    // 0x4100, then 0x58E5. The result is therefore final and cannot be passed on to continue with
    // a next block.
    crc = crc16(0, crc);
    return crc16(0, crc);
}
