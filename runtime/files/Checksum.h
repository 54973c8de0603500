#pragma once

// CRC routines of the program's own file formats.
//
// crc32 is the reflected CRC-32 of IEEE 802.3 (table of polynomial 0xEDB88320). The program
// starts it at 0 and never inverts it at the end, so it differs from the zlib/PNG CRC: the CRC
// of "abc" is 0xCA6598D0.
//
// crc16 is the non-reflected CRC-16/CCITT (polynomial 0x1021); block_crc16 started at 0 is
// CRC-16/XMODEM.

// One CRC-32 step: (crc >> 8) ^ table[(crc ^ byte) & 0xFF].
unsigned long crc32(unsigned short byte, unsigned long crc);

// Runs the step over length bytes of buffer, stores the result in *crc and returns it. The
// length is 16 bits wide: callers feed larger blocks in pieces of at most 65535 bytes. A null
// buffer (with a non-zero length) or a null crc adds nothing.
unsigned long crc32(const char* buffer, unsigned short length, unsigned long* crc);

// Continues crc over length bytes of data, of any length (fed to crc32 in pieces of at most
// 65535 bytes), and returns it. A null data adds nothing.
unsigned long Crc32Block(unsigned long crc, const char* data, unsigned long long length);

// One CRC-16 step: ((crc << 8) & 0xFFFF) ^ table[crc >> 8] ^ byte.
unsigned short crc16(unsigned short byte, unsigned short crc);

// Applies crc16 to each of length bytes of buffer and then to two zero bytes.
unsigned short block_crc16(int length, unsigned short crc, const char* buffer);
