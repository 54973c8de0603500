#pragma once

// Byte scramblers of the program's own files.
//
// CEncrypt is the keyed scrambler of the connection preferences. It keeps texts usable as
// zero-terminated strings: none of its steps turns a non-zero byte into a zero byte, so any text
// without zero bytes comes back unchanged from scrambling followed by unscrambling with the same
// key. Key 0 switches it off.
class CEncrypt {
public:
    // The process-wide scrambler, made on first use with key 0.
    static CEncrypt* Instance();
    // Deletes the scrambler; the next Instance() makes a new one.
    static void Destroy();

    // Sets the key and derives the second key from it (never 0).
    void setEncryptKey(unsigned char key);
    unsigned char getEncryptKey() const { return mKey; }

    // Scrambles (scramble true) or unscrambles length bytes in place; nothing when the buffer is
    // null or the key is 0.
    void EncryptBuffer(char* buffer, unsigned length, bool scramble);

    // The passes. Byte pass: nibble exchange and XOR with the key, skipped where the XOR would
    // give 0.
    static void EncryptBuf(char* buffer, unsigned length, unsigned char key, bool scramble);
    // Chain pass: each byte XORed with its predecessor as scrambled (the key for the first).
    static void EncryptBuf2(char* buffer, unsigned length, unsigned char key, bool scramble);
    // Shuffle pass: mirrored pairs masked and exchanged; its own inverse.
    static void ShuffleBuf(char* buffer, unsigned length);

    CEncrypt(const CEncrypt&) = delete;
    CEncrypt& operator=(const CEncrypt&) = delete;

private:
    CEncrypt() = default;

    static CEncrypt* _encrypt;

    unsigned char mKey = 0;
    unsigned char mKey2 = 0;
};

// The nibble-exchange scrambler of the return data file and the resource archives: to scramble,
// exchange the two 4-bit halves of each byte and XOR it with key; to unscramble, XOR with key and
// exchange the halves. Every byte value round-trips. Nothing when buffer is null.
void EncryptBuffer(char* buffer, unsigned length, unsigned char key, bool scramble);
