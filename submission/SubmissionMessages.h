#pragma once

// Numbers of the submission's messages in the messages archive (resources/mld/MELDING.H).

namespace meld {

// The exchange with the submission service.
inline constexpr long kVerzendenMislukt = 3630;        // the call did not succeed
inline constexpr long kBerichtOntbreekt = 3631;        // no return message
inline constexpr long kMetagegevensOntbreken = 3632;   // no signing metadata
inline constexpr long kAdresOntbreekt = 3634;          // no endpoint
inline constexpr long kCertificatenOntbreken = 3635;   // no CA certificates file named
inline constexpr long kWachttijdOntbreekt = 3636;      // time-out 0
inline constexpr long kGeenRuimteVoorAntwoord = 3637;  // a result buffer of size 0 or less
inline constexpr long kBerichtOnleesbaar = 3638;       // a text cannot be read as its type
inline constexpr long kOndertekenenMislukt = 3639;     // signing key, certificate or header
inline constexpr long kBeveiligingMislukt = 3640;      // TLS client set-up
inline constexpr long kAntwoordOnvolledig = 3641;      // no status, or no status text
inline constexpr long kGeenOndertekenAdres = 3642;     // no signing address in the reply
inline constexpr long kGeenTijdstip = 3643;            // no time in the reply
inline constexpr long kGeenControlecode = 3644;        // no digest in the sent signature
inline constexpr long kGeenBerichtKenmerk = 3645;      // no message id in the reply
inline constexpr long kDienstWeigert = 3646;           // "fout" with code 3
inline constexpr long kTijdstipTeLang = 3647;          // the reply's time does not fit
inline constexpr long kAdresseringMislukt = 3648;      // the addressing headers
inline constexpr long kVerzendingBezet = 3649;         // the send lock cannot be taken
inline constexpr long kGeenVerbinding = 3650;          // no connection with the service
inline constexpr long kOnvoldoendeGeheugen = 2911;     // no toolkit context

// The web-service client.
inline constexpr int kVerzendenAfgebroken = 3517;       // the user cancelled the endpoint check
inline constexpr int kInstellingenOnleesbaar = 5010;    // connection preferences unreadable
inline constexpr int kCertificatenNietGevonden = 5011;  // no CA certificates file at its path
inline constexpr int kThreadMislukt = 5012;             // the worker thread cannot be made
inline constexpr int kTitelVerzendenMislukt = 5013;     // title of a failed send
inline constexpr int kTitelVerzenden = 5014;            // title of the send's other messages

}  // namespace meld
