#pragma once

// Replies of the submission service, as the test service sends them, and the two texts a send
// starts from (a return message and signing metadata).

#include <optional>
#include <string>

#include "tests/submission/service/TestHttpsService.h"

struct TremloReplyFields {
    std::optional<std::string> datumTijd = "2013-03-01T10:15:30Z";
    std::optional<std::string> berichtId = "BER-0001";
    std::optional<std::string> url = "https://ondertekenen.korvandel.example/teken";
    bool melding = true;
    std::optional<std::string> classificatie = "informatief";
    std::optional<std::string> code = "0";
    std::optional<std::string> tekst = "Het bericht is klaargezet.";
    std::string extra;  // further XML inside the response element
};

// The SOAP envelope of a reply with these fields (absent fields left out).
std::string TremloReplyBody(const TremloReplyFields& fields);
// An HTTP 200 reply with that envelope.
ScriptedReply TremloReply(const TremloReplyFields& fields = {});
// A SOAP fault with the HTTP status.
ScriptedReply TremloFault(const std::string& faultString, const std::string& detail,
                          int status = 500);

// The own namespaces, for building documents in tests.
namespace tremlo_ns {
inline constexpr const char* kKzb =
    "http://www.korvandel.example/schemas/tremlo/klaarzettenbericht/2009/11";
inline constexpr const char* kLg =
    "http://www.korvandel.example/schemas/poort/logistiekegegevens/2009/11";
inline constexpr const char* kOnd =
    "http://www.korvandel.example/schemas/poort/ondertekening/2009/11";
inline constexpr const char* kPg =
    "http://www.korvandel.example/schemas/poort/persoonsgegevens/2009/11";
inline constexpr const char* kIdp =
    "http://www.korvandel.example/schemas/poort/identificatiepersoon/2009/01";
inline constexpr const char* kBer = "http://www.korvandel.example/schemas/poort/bericht/2009/05";
inline constexpr const char* kMeld = "http://www.korvandel.example/schemas/poort/melding/2009/07";
inline constexpr const char* kWsu =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
}  // namespace tremlo_ns

// A return message text: ber:Bericht around one message document.
std::string SampleMessage(const std::string& attributes = "",
                          const std::string& content =
                              "<aangifte xmlns=\"urn:velmora:test\">"
                              "<bsn>123456782</bsn><bedrag>1500</bedrag>"
                              "</aangifte>");
// Signing metadata; logistiek replaces the logistic data's children, signings the
// ond:Ondertekening elements.
std::string SampleMetadata(const std::string& logistiek = "", const std::string& signings = "");
