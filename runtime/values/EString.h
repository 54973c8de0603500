#pragma once

// Handlers of texts (EString), characters (EChar) and yes/no values (EBoolean), and the
// character mappings of the outgoing message (EDIFACT UNOA/UNOB, UTF-8 of Windows-1252).

#include <cstddef>
#include <string>

#include "runtime/values/EType.h"
#include "runtime/values/EVariant.h"

class EString final : public EType {
public:
    constexpr EString() : EType(AD_STRING) {}

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;
    using EType::FormatValue;
    // With out null: the stored text itself (empty for nil).
    const char* FormatValue(const EVariant& a, const char* code, char* out) const override;
    bool EQ(const EVariant& a, const EVariant& b) const override;
    EVariant PlusEq(EVariant& a, const EVariant& b) const override;
    EVariant Plus(const EVariant& a, const EVariant& b) const override;

    // True for a null or empty text or one of decimal digits only.
    static bool AllDigits(const char* text);
    // True for a null or empty text or one of ASCII white space only.
    static bool AllSpaces(const char* text);
    // Line n (from 0) of a's text wrapped at width characters, blank lines skipped. A line holds
    // at most width + 1 characters, so out must hold width + 2 bytes; nothing beyond that is
    // written. False at the end of the text. The count of skipped lines is kept between calls
    // and reset by n == 0.
    static bool getline(const EVariant& a, char* out, int width, int n);
    static bool getline(const EVariant& a, std::string& out, int width, int n);
};

class EChar final : public EType {
public:
    constexpr EChar() : EType(AD_CHAR) {}

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;
    bool EQ(const EVariant& a, const EVariant& b) const override;
    bool LAND(const EVariant& a, const EVariant& b) const override;
    bool LOR(const EVariant& a, const EVariant& b) const override;
};

class EBoolean final : public EType {
public:
    constexpr EBoolean() : EType(AD_BOOLEAN) {}

    bool Validate(const EVariant& a, int& number) const override;
    bool IsNil(const EVariant& a) const override;
    void SetToNil(EVariant& a) const override;
    void Set(EVariant& a, const char* text) const override;
    void Convert(EVariant& a, const EVariant& b) const override;
    bool FormatText(const EVariant& a, const char* code, std::string& out) const override;
    bool EQ(const EVariant& a, const EVariant& b) const override;
    bool LAND(const EVariant& a, const EVariant& b) const override;
    bool LOR(const EVariant& a, const EVariant& b) const override;
};

// The EDIFACT character that stands for the Latin-1 byte c; with upper, lower-case letters come
// out in upper case (UNOA), without it they keep their case (UNOB).
char etConvertToUNOx(unsigned char c, bool upper);
char etConvertToUNOA(unsigned char c);
char etConvertToUNOB(unsigned char c);
// For a byte 0x80-0x9F that Windows-1252 assigns: its UTF-8 bytes and a terminator into out
// (at most 4 bytes); for every other byte nothing is written. Returns the number of UTF-8 bytes
// written (0 when nothing).
int etTranslateToUTF8(unsigned char c, char* out);
