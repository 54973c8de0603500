#pragma once

// The send section of each person's return (child "verzend" of the return) and its signature
// (child "handtekening"): the send status kept with the return and the PIN entry of the send
// screen.

#include <string>

#include "runtime/model/Component.h"
#include "runtime/values/EVariant.h"

// The signature of a send: the PIN as typed twice and the type of signature. The shared class
// never applies; the income-tax signature decides when it does.
class CHandtekening : public Component {
public:
    GOM_MEMBERS(CHandtekening, Component);
    // The PIN fields are kept out of the undo log, so that no copy of a PIN is kept there.
    GOM_TRANSIENT_UNLOGGED(sPin1, Pin1, TextKind(5));
    GOM_TRANSIENT_UNLOGGED(sPin2, Pin2, TextKind(5));
    // One signature type for both persons: "P" is a PIN signature.
    GOM_CLASS_TRANSIENT(cHandtekeningType, HandtekeningType, AD_CHAR);
    // Clears both PIN fields.
    GOM_RULE(ResetPin);
    // The checks of the PIN entry: the PINs differ, the first or the second is not 5 long.
    GOM_RULE(ERRPinOngelijk);
    GOM_RULE(ERRPinTeKort);
    GOM_RULE(ERRPinTeKortPin2);
    GOM_END_MEMBERS();

    // The PIN length the checks require.
    static constexpr std::size_t kPinLengte = 5;
    // The information shown when a PIN signature is chosen.
    static constexpr int kMeldingPinGekozen = 5510;

    void Create() override {}
    bool Valid() override { return false; }
    // Shows message 5510 once a PIN signature is chosen on a signature that applies.
    void evtAfterSetValue(MemberFn member) override;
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
    // Sends the return through the application, when the section applies.
    GOM_RULE(ACTVerzend);
    // Visibility of the send screen: this person's send succeeded, the return was sent and
    // answered with a time stamp, the return counts as sent.
    GOM_VRULE(VISViaInternet);
    GOM_VRULE(VISIsVerzonden);
    GOM_VRULE(VISVerzendenIsOK);
    GOM_VRULE(VISVerzendenDone);
    // Values of the outgoing message about the software.
    GOM_VRULE(BERSoftwareLeverancier);
    GOM_VRULE(BERSoftwareVersie);
    GOM_VRULE(BEROperatingSystem);
    GOM_VRULE(BERProductVersie);
    GOM_END_MEMBERS();

    // The signing address the service returned is a well-formed https address: "https://", a
    // host of letters, digits, "-" and ".", an optional port, then only the characters of an
    // address (at most 2048 in all). Only such an address is opened or offered to be opened.
    static bool IsOndertekenAdres(const char* url);

    // The edition data of the outgoing message.
    struct Editie {
        std::string programmaCode;  // "ZQ"
        int jaar = 0;               // the tax year
        int major = 0;              // version numbers
        int minor = 0;
        int build = 0;
        int revision = 0;
        std::string ediLeverancierCode;  // four characters
        std::string leverancierCode;     // the product's supplier code
        char operatingSystem = 'L';
    };
    // What the rules need of the application: the edition data and the send itself. The shared
    // section takes the code, year and version from the model host and sends nothing; the
    // income-tax section asks the application object.
    virtual Editie ApplicatieEditie();
    virtual bool ApplicatieVerzend() { return false; }
    // The software version ("ZQ2012110" for 1.10, cut after 10 characters) and the product
    // version ("ZQ2012-1.10.1406.843-" and the supplier code, cut after 32) of the message.
    static std::string SoftwareVersie(const Editie& e);
    static std::string ProductVersie(const Editie& e);

    // Whether the person agreed to send; the shared section answers the number 0.
    virtual EVariant Akkoord();

    ComponentArrayOf<CHandtekening> handtekening;

    void Create() override;
    bool Valid() override;
};
