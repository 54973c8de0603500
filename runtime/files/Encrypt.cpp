/*
 * Scrambles and unscrambles byte buffers in place, in two independent ways. CEncrypt keeps a key
 * byte and a second one derived from it, and runs three reversible passes over the buffer; they
 * share one guarded XOR, which keeps text free of zero bytes. setEncryptKey has to run before
 * CEncrypt::EncryptBuffer changes anything, since key 0 leaves the buffer as it is. The free
 * EncryptBuffer takes its key as an argument, uses no shared state and a plain XOR, so its output
 * may hold zero bytes.
 */
#include "runtime/files/Encrypt.h"

namespace {

unsigned char SwapNibbles(unsigned char b) {
    return static_cast<unsigned char>(((b & 0x0FU) << 4) | ((b >> 4) & 0x0FU));
}

// XOR that leaves a byte alone when it equals the mask, so that no non-zero byte becomes 0.
unsigned char GuardedXor(unsigned char b, unsigned char mask) {
    return b != mask ? static_cast<unsigned char>(b ^ mask) : b;
}

// Rotates the key left by 3 bits and XORs it with 0x5C: key 0x01 gives 0x08, then 0x54. Key 0x8B
// alone rotates to 0x5C itself and would give 0, so it gets 0xA7.
unsigned char SecondKey(unsigned char key) {
    const unsigned char rotated = static_cast<unsigned char>((key << 3) | (key >> 5));
    const unsigned char derived = static_cast<unsigned char>(rotated ^ 0x5CU);
    return derived != 0 ? derived : 0xA7U;
}

unsigned char ShuffleMask(unsigned i) {
    return static_cast<unsigned char>((i * 0x1DU + 0x6BU) & 0xFFU);
}

}  // namespace

CEncrypt* CEncrypt::_encrypt = nullptr;

CEncrypt* CEncrypt::Instance() {
    if (!_encrypt) _encrypt = new CEncrypt();
    return _encrypt;
}

void CEncrypt::Destroy() {
    delete _encrypt;
    _encrypt = nullptr;
}

void CEncrypt::setEncryptKey(unsigned char key) {
    mKey = key;
    mKey2 = SecondKey(key);
}

void CEncrypt::EncryptBuffer(char* buffer, unsigned length, bool scramble) {
    if (!buffer || mKey == 0) return;
    if (scramble) {
        EncryptBuf2(buffer, length, mKey2, true);
        ShuffleBuf(buffer, length);
        EncryptBuf2(buffer, length, mKey2, true);
        EncryptBuf(buffer, length, mKey, true);
        ShuffleBuf(buffer, length);
        EncryptBuf2(buffer, length, mKey2, true);
        EncryptBuf(buffer, length, mKey, true);
    } else {
        // The sequence above in reverse, each pass undone in turn. A change to one branch needs
        // the mirrored change in the other, or scrambled texts no longer come back.
        EncryptBuf(buffer, length, mKey, false);
        EncryptBuf2(buffer, length, mKey2, false);
        ShuffleBuf(buffer, length);
        EncryptBuf(buffer, length, mKey, false);
        EncryptBuf2(buffer, length, mKey2, false);
        ShuffleBuf(buffer, length);
        EncryptBuf2(buffer, length, mKey2, false);
    }
}

void CEncrypt::EncryptBuf(char* buffer, unsigned length, unsigned char key, bool scramble) {
    if (!buffer) return;
    for (unsigned i = 0; i < length; ++i) {
        auto b = static_cast<unsigned char>(buffer[i]);
        if (!scramble) b = GuardedXor(b, key);
        b = SwapNibbles(b);
        // With key 0x14, 0x41 swaps to 0x14, equals the key and stays. Undoing skips the XOR as
        // well and swaps back to 0x41.
        if (scramble) b = GuardedXor(b, key);
        buffer[i] = static_cast<char>(b);
    }
}

void CEncrypt::EncryptBuf2(char* buffer, unsigned length, unsigned char key, bool scramble) {
    if (!buffer || length == 0) return;
    if (scramble) {
        // The predecessor of each byte is already scrambled when it is used.
        unsigned char previous = key;
        for (unsigned i = 0; i < length; ++i) {
            const auto b = GuardedXor(static_cast<unsigned char>(buffer[i]), previous);
            buffer[i] = static_cast<char>(b);
            previous = b;
        }
    } else {
        // Backwards, so that the predecessor is still in its scrambled form.
        for (unsigned i = length; i-- > 0;) {
            const auto previous = i > 0 ? static_cast<unsigned char>(buffer[i - 1]) : key;
            buffer[i] =
                static_cast<char>(GuardedXor(static_cast<unsigned char>(buffer[i]), previous));
        }
    }
}

void CEncrypt::ShuffleBuf(char* buffer, unsigned length) {
    if (!buffer || length < 2) return;
    // Both bytes of a pair use the same mask, so a second run takes it off again while exchanging
    // them back. With length 5 the pairs are 0-4 and 1-3, and byte 2 stays as it is.
    for (unsigned i = 0; i < length / 2; ++i) {
        const unsigned j = length - 1 - i;
        const unsigned char mask = ShuffleMask(i);
        const auto a = GuardedXor(static_cast<unsigned char>(buffer[i]), mask);
        const auto b = GuardedXor(static_cast<unsigned char>(buffer[j]), mask);
        buffer[i] = static_cast<char>(b);
        buffer[j] = static_cast<char>(a);
    }
}

void EncryptBuffer(char* buffer, unsigned length, unsigned char key, bool scramble) {
    if (!buffer) return;
    for (unsigned i = 0; i < length; ++i) {
        auto b = static_cast<unsigned char>(buffer[i]);
        if (scramble) {
            b = static_cast<unsigned char>(SwapNibbles(b) ^ key);
        } else {
            b = SwapNibbles(static_cast<unsigned char>(b ^ key));
        }
        buffer[i] = static_cast<char>(b);
    }
}
