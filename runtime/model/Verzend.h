#pragma once

// The send section of each person's return (child "verzend" of the return) and its signature
// (child "handtekening"): the send status kept with the return and the PIN entry of the send
// screen.

#include "Component.h"
#include "EVariant.h"

// The signature of a send: the PIN as typed twice and the type of signature. The shared class
// never applies; the income-tax signature decides when it does.
class CHandtekening : public Component {
public:
    GOM_MEMBERS(CHandtekening, Component);
    GOM_TRANSIENT(sPin1, Pin1, TextKind(5));
    GOM_TRANSIENT(sPin2, Pin2, TextKind(5));
    // One signature type for both persons: "P" is a PIN signature.
    GOM_CLASS_TRANSIENT(cHandtekeningType, HandtekeningType, AD_CHAR);
    // Clears both PIN fields.
    GOM_RULE(ResetPin);
    GOM_END_MEMBERS();

    void Create() override {}
    bool Valid() override { return false; }
};

// The send section of one person's return.
class CVerzend : public Component {
public:
    GOM_MEMBERS(CVerzend, Component);
    // The return was sent: one value for the whole program, shared by both persons' sections.
    GOM_CLASS_SAVED(bDone, Done, AD_BOOLEAN);
    // This person's last send succeeded.
    GOM_SAVED(bVerzendOk, VerzendOk, AD_BOOLEAN);
    // The send type letter.
    GOM_SAVED(cVerzendType, VerzendType, AD_CHAR);
    // The time of the service's reply.
    GOM_SAVED(sVerzendTijdstip, VerzendTijdstip, TextKind(25));
    GOM_VRULE(ACTInitVerzenden);
    // Hands the sent flag to the application's guard against changing a sent return.
    GOM_VRULE(ACTAangifteVerzonden);
    // Clears the PIN fields of both persons' signatures.
    GOM_VRULE(ACTResetVerzendScherm);
    GOM_END_MEMBERS();

    // Whether the person agreed to send; the shared section answers the number 0.
    virtual EVariant Akkoord();

    ComponentArrayOf<CHandtekening> handtekening;

    void Create() override;
    bool Valid() override;
};
