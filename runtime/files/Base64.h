#pragma once

// Base64 of RFC 4648 (section 4 alphabet, "=" padding, no line breaks) for buffers,
// zero-terminated strings and whole files.

class CBase64 {
public:
    // Result codes.
    static constexpr int kOk = 0;
    static constexpr int kInputFileError = 101;   // input file cannot be opened or read
    static constexpr int kOutputFileError = 102;  // output file cannot be opened or written
    static constexpr int kInputTooLarge = 103;    // EncodeFile input over kMaxEncodeFileSize
    static constexpr int kBufferError = 104;      // no output buffer, no memory, or bad length

    static constexpr long kMaxEncodeFileSize = 32000;

    // Fills the shared decoding table.
    CBase64();
    virtual ~CBase64() = default;

    // Writes 4 characters for every 3 input bytes, the last group padded with "="; no line
    // breaks and no terminating zero. out holds 4 * ((length + 2) / 3) bytes. 104 when out is
    // null, else 0 (nothing written for a length of 0 or less).
    int Encode(const char* in, int length, char* out);
    // Decodes length characters. The expected length is ((length + 3) / 4) * 3, less one for each
    // of the last two characters that is "="; out holds that many bytes plus a terminating zero,
    // which follows the decoded bytes on success. Characters outside the alphabet are skipped,
    // so they shorten the result. 104 when out is null or the decoded length differs from the
    // expected one, else 0.
    int Decode(const char* in, int length, char* out);
    int EncodeString(const char* text, char* out);
    int DecodeString(const char* text, char* out);
    // Encodes a file of at most kMaxEncodeFileSize bytes into one line of text.
    int EncodeFile(const char* inPath, const char* outPath);
    // Decodes a file, ignoring its line breaks. The output file is written only when the text
    // decodes; otherwise the result is Decode's and the output file is left alone.
    int DecodeFile(const char* inPath, const char* outPath);

private:
    static void FillBase64Codes();
    // The decoded length that length characters of in must give; toDecode (when not null)
    // receives the number of characters before the padding.
    static long ExpectedLength(const char* in, int length, int* toDecode);
    static unsigned char sDecode[256];
};
