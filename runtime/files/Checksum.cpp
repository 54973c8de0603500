#include "runtime/files/Checksum.h"

#include <array>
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
        std::uint32_t c = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            c = (c & 0x8000U) ? ((c << 1) ^ 0x1021U) : (c << 1);
        table[i] = static_cast<std::uint16_t>(c & 0xFFFFU);
    }
    return table;
}

constexpr auto kCrc32Table = MakeCrc32Table();
constexpr auto kCrc16Table = MakeCrc16Table();

}  // namespace

unsigned long crc32(unsigned short byte, unsigned long crc) {
    // The CRC is a 32-bit quantity even where unsigned long is wider.
    crc &= 0xFFFFFFFFUL;
    return (crc >> 8) ^ kCrc32Table[(crc ^ byte) & 0xFFU];
}

unsigned long Crc32Block(unsigned long crc, const char* data, unsigned long long length) {
    while (data && length > 0) {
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
    unsigned long value = *crc;
    for (unsigned short i = 0; i < length; ++i)
        value = crc32(static_cast<unsigned char>(buffer[i]), value);
    *crc = value;
    return value;
}

unsigned short crc16(unsigned short byte, unsigned short crc) {
    const unsigned shifted = (static_cast<unsigned>(crc) << 8) & 0xFFFFU;
    return static_cast<unsigned short>(shifted ^ kCrc16Table[(crc >> 8) & 0xFFU] ^ byte);
}

unsigned short block_crc16(int length, unsigned short crc, const char* buffer) {
    if (buffer) {
        for (int i = 0; i < length; ++i)
            crc = crc16(static_cast<unsigned char>(buffer[i]), crc);
    }
    crc = crc16(0, crc);
    return crc16(0, crc);
}
