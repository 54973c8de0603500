#pragma once

// Identification and account numbers typed by the user.
//
// CSoFiNp: a citizen service number, refused at input (message 1000) when its range or check
// digit is wrong; CSoFiNnp and CSoFiNpEnNnp accept the numbers of non-natural persons, or
// either. CBecon: the registration number of a tax adviser, with an error rule. CRekening: a
// domestic bank account number, with a warning rule and its form for the outgoing message.
// Every check accepts only ASCII digits.

#include "runtime/model/Component.h"

// A citizen number: exactly nine ASCII digits whose weighted sum passes the 11-test.
bool VoldoetAanElfProef(const std::string& nr);

class CSoFiNp : public Component {
public:
    // Message pushed for a refused number.
    static constexpr int MELDING_ONJUIST = 1000;

    GOM_MEMBERS(CSoFiNp, Component);
    GOM_SAVED(sNr, Nr, TextKind(9));
    // The number in its display form (nine characters as 1234.56.789); empty when not applying.
    GOM_VRULE(TXTNr);
    // The number was stored before the current screen and was not typed on it.
    GOM_VRULE(VISIsOpgeslagen);
    GOM_END_MEMBERS();

    // Whether the number lies in the accepted ranges (natural persons).
    virtual bool ValtInRange(long number, BaseController* controller);

    // Applies and has a number.
    bool Beantwoord() override;
    // The input check of sNr: nine digits, in range, with the right check digit.
    bool Validate(MemberFn member, const EVariant& value, BaseController* controller) override;

    void Create() override {}
};

// The number of a non-natural person.
class CSoFiNnp : public CSoFiNp {
public:
    bool ValtInRange(long number, BaseController* controller) override;
};

// The number of a natural or a non-natural person.
class CSoFiNpEnNnp : public CSoFiNnp {
public:
    bool ValtInRange(long number, BaseController* controller) override;
};

class CBecon : public Component {
public:
    GOM_MEMBERS(CBecon, Component);
    GOM_SAVED(sBeconNr, BeconNr, TextKind(6));
    // A filled number that is not six digits with the right check digit (stored value).
    GOM_VRULE(ERRBeconNrNietOK);
    GOM_END_MEMBERS();

    // The adviser number counts as answered whenever it applies.
    bool Beantwoord() override;
    bool Valid() override { return Component::Valid(); }

    void Create() override {}
};

class CRekening : public Component {
public:
    // The length of the number in the outgoing message.
    static constexpr int BER_LENGTE = 10;

    GOM_MEMBERS(CRekening, Component);
    GOM_SAVED(sNr, Nr, TextKind(9));
    // The stored number is not a plausible account number (stored value).
    GOM_RULE(WRNRekeningNummerNietOk);
    // The number padded with leading '0' characters to ten; empty when empty or not applying.
    GOM_RULE(BERRekNr);
    GOM_END_MEMBERS();

    // Applies and has a number.
    bool Beantwoord() override;
    bool Valid() override { return Component::Valid(); }

    void Create() override {}
};
