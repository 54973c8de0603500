#pragma once

// Byte order of the program's binary data: little-endian, whatever the machine's order.

#include <bit>
#include <cstdint>

constexpr uint16_t SwapBytes16(uint16_t value) {
    return static_cast<uint16_t>((value >> 8) | (value << 8));
}

constexpr uint32_t SwapBytes32(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) |
           (value << 24);
}

// A value between the machine's order and little-endian (the same operation both ways).
constexpr uint16_t LittleEndian16(uint16_t value) {
    return std::endian::native == std::endian::little ? value : SwapBytes16(value);
}

constexpr uint32_t LittleEndian32(uint32_t value) {
    return std::endian::native == std::endian::little ? value : SwapBytes32(value);
}
