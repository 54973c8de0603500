#pragma once

// MD5 (RFC 1321), as the older channels carry it.

#include <cstddef>
#include <cstdint>

class EVariant;

struct md5_context {
    std::uint32_t total[2];  // message length in bits, low word first
    std::uint32_t state[4];
    unsigned char buffer[64];
};

void md5_starts(md5_context* ctx);
void md5_update(md5_context* ctx, const unsigned char* input, std::size_t length);
void md5_finish(md5_context* ctx, unsigned char digest[16]);
// One 64-byte block.
void md5_process(md5_context* ctx, const unsigned char data[64]);

// The 32 lower-case hexadecimal digits of the MD5 digest of the value's text; a nil value gives
// a nil text value.
EVariant md5hash(const EVariant& value);
