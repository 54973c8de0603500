/*
 * Builds the SOAP replies, return message and signing metadata of the tests by joining strings.
 * Values go in without escaping, so a caller must pass text that is already valid XML and can also
 * pass markup on purpose. TremloReply and TremloFault wrap an envelope in a ScriptedReply for the
 * test service.
 */
#include "tests/submission/service/TremloReplies.h"

namespace {

// An absent value writes nothing, while an empty string writes an empty element: "" for m:Code
// gives <m:Code></m:Code>. Tests can thus tell a missing field from a blank one.
void Element(std::string& out, const char* name, const std::optional<std::string>& value) {
    if (value) out += std::string("<") + name + ">" + *value + "</" + name + ">";
}

std::string Envelope(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<SOAP-ENV:Body>" +
           body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

}  // namespace

std::string TremloReplyBody(const TremloReplyFields& f) {
    std::string body = std::string("<k:KlaarzettenBerichtResponse xmlns:k=\"") + tremlo_ns::kKzb +
                       "\" xmlns:m=\"" + tremlo_ns::kMeld + "\">";
    Element(body, "k:DatumTijdKlaargezet", f.datumTijd);
    Element(body, "k:BerichtID", f.berichtId);
    Element(body, "k:OndertekenURL", f.url);
    // With melding false the three fields inside are dropped even if set; with melding true and
    // all three absent an empty k:Melding remains.
    if (f.melding) {
        body += "<k:Melding>";
        Element(body, "m:Classificatie", f.classificatie);
        Element(body, "m:Code", f.code);
        Element(body, "m:Tekst", f.tekst);
        body += "</k:Melding>";
    }
    // The extra XML comes last and may use the prefixes k and m declared on the root.
    body += f.extra + "</k:KlaarzettenBerichtResponse>";
    return Envelope(body);
}

ScriptedReply TremloReply(const TremloReplyFields& fields) {
    return ScriptedReply{ScriptedReply::Kind::kHttp, 200, TremloReplyBody(fields)};
}

ScriptedReply TremloFault(const std::string& faultString, const std::string& detail, int status) {
    return ScriptedReply{
        ScriptedReply::Kind::kHttp, status,
        Envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode>"
                 "<faultstring>" +
                 faultString + "</faultstring><detail>" + detail + "</detail></SOAP-ENV:Fault>")};
}

// The attributes follow directly after a closing quote, so the text must begin with a space, as in
// ' wsu:Id="x"'. The wsu prefix is already declared.
std::string SampleMessage(const std::string& attributes, const std::string& content) {
    return std::string("<ber:Bericht xmlns:ber=\"") + tremlo_ns::kBer + "\" xmlns:wsu=\"" +
           tremlo_ns::kWsu + "\"" + attributes + ">" + content + "</ber:Bericht>";
}

// An empty argument selects the sample content, so it cannot be used to ask for an empty section.
// Replacement XML may use the prefixes lg, ond, pg and idp, which the root declares.
std::string SampleMetadata(const std::string& logistiek, const std::string& signings) {
    const std::string lg =
        logistiek.empty()
            ? "<lg:Herkomst>WWW</lg:Herkomst>"
              "<lg:Classificatie><lg:BerichtStroom>IB</lg:BerichtStroom>"
              "<lg:BerichtSoort>Aangifte</lg:BerichtSoort><lg:ModelJaar>2012</lg:ModelJaar>"
              "</lg:Classificatie>"
              "<lg:InzendApplicatie><lg:Naam>Velmora</lg:Naam><lg:Versie>ZQ2012110</lg:Versie>"
              "<lg:Platform>L</lg:Platform></lg:InzendApplicatie>"
            : logistiek;
    const std::string ond = signings.empty()
                                ? "<ond:Ondertekening><ond:Belanghebbende><pg:Identificatie>"
                                  "<idp:Soort>BSN</idp:Soort><idp:ID>123456782</idp:ID>"
                                  "</pg:Identificatie><pg:Naam>J. Jansen</pg:Naam>"
                                  "</ond:Belanghebbende></ond:Ondertekening>"
                                : signings;
    return std::string("<kzb:Meta xmlns:kzb=\"") + tremlo_ns::kKzb + "\" xmlns:lg=\"" +
           tremlo_ns::kLg + "\" xmlns:ond=\"" + tremlo_ns::kOnd + "\" xmlns:pg=\"" +
           tremlo_ns::kPg + "\" xmlns:idp=\"" + tremlo_ns::kIdp + "\"><lg:LogistiekeGegevens>" +
           lg + "</lg:LogistiekeGegevens><ond:Ondertekeningen>" + ond +
           "</ond:Ondertekeningen></kzb:Meta>";
}
