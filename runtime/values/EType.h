#pragma once

// EType: the handler of one value kind. EVariant dispatches every operation to the handler of
// its kind. Handlers are stateless singletons (one per kind, see EVariant::thisTypeHandler).

#include <cstddef>
#include <string>

#include "runtime/values/EVariant.h"

class EType {
public:
    explicit constexpr EType(ADType kind) : m_kind(kind) {}
    virtual ~EType() = default;
    EType(const EType&) = delete;
    EType& operator=(const EType&) = delete;

    ADType Kind() const { return m_kind; }

    // False with a message number when a is not acceptable; true otherwise.
    virtual bool Validate(const EVariant& a, int& number) const = 0;
    virtual bool IsNil(const EVariant& a) const = 0;
    virtual void SetToNil(EVariant& a) const = 0;
    // Parses text into a.
    virtual void Set(EVariant& a, const char* text) const = 0;
    // Stores b converted into a's kind; a source kind the handler does not convert leaves a.
    virtual void Convert(EVariant& a, const EVariant& b) const = 0;
    // The text form written into out, at most EVariant::TEXT_BUFSIZE bytes with the terminator;
    // an unknown code leaves out as it is. Returns out; with out null the text handler returns
    // its stored text and the others an empty text.
    virtual const char* FormatValue(const EVariant& a, const char* code, char* out) const;
    // As FormatValue, writing at most size bytes (terminator included) when size > 0.
    const char* FormatValue(const EVariant& a, const char* code, char* out, std::size_t size) const;

    virtual bool NE(const EVariant& a, const EVariant& b) const;
    virtual bool EQ(const EVariant& a, const EVariant& b) const;
    virtual bool LE(const EVariant& a, const EVariant& b) const;
    virtual bool GE(const EVariant& a, const EVariant& b) const;
    virtual bool LT(const EVariant& a, const EVariant& b) const;
    virtual bool GT(const EVariant& a, const EVariant& b) const;
    virtual bool LAND(const EVariant& a, const EVariant& b) const;
    virtual bool LOR(const EVariant& a, const EVariant& b) const;
    virtual bool LNOT(const EVariant& a) const;
    virtual EVariant PlusEq(EVariant& a, const EVariant& b) const;
    virtual EVariant MinEq(EVariant& a, const EVariant& b) const;
    virtual EVariant PlusPlus(EVariant& a) const;
    virtual EVariant MinMin(EVariant& a) const;
    virtual EVariant Minus(const EVariant& a) const;
    virtual EVariant Plus(const EVariant& a, const EVariant& b) const;
    virtual EVariant Min(const EVariant& a, const EVariant& b) const;
    virtual EVariant Mul(const EVariant& a, const EVariant& b) const;
    virtual EVariant Div(const EVariant& a, const EVariant& b) const;
    // The text form of a by format code (null: the default form). Returns false when the code
    // writes nothing (out then is untouched). Declared after the operations above so that their
    // virtual slots keep their order; FormatValue is built on it.
    virtual bool FormatText(const EVariant& a, const char* code, std::string& out) const = 0;

    // Defaults of the operations a kind does not define.
    static bool cmpOperatorNotImplemented(const EVariant& a, const EVariant& b);
    static EVariant arithOperatorNotImplemented();

    // Gives a none value a kind and that kind's nil (amount: subtype amount, 0 decimals and the
    // currency; date: both flags off; text: null, no maximum). No effect on a value with a kind.
    static void Attach(EVariant& a, ADType kind, const CValuta* valuta);
    // Stores b converted into a's kind (a none a stays none; a none b makes a nil).
    static void Init(EVariant& a, const EVariant& b);

private:
    ADType m_kind;
};
