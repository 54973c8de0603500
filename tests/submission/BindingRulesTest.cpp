// The read and write rules of the generated message bindings: required elements, schema order,
// unknown elements, the default id, enumerations and numbers, mustUnderstand.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "submission/BindingRules.h"
#include "tests/submission/service/TremloReplies.h"

// Hands XML texts to the message bindings and checks either the error code of the read or the XML
// that comes out when the filled object is written again. The fixture makes one gSOAP context per
// test and gives it this namespace table; the round-trip helpers read and write whole documents
// through it, while the reply helper steps through a SOAP envelope by hand. Tables of cases then
// vary one valid sample text at a time, so that an error code can be traced to the one thing that
// was changed.
extern SOAP_NMAC struct Namespace namespaces[];

namespace {

class BindingTest : public ::testing::Test {
protected:
    // gSOAP matches elements by namespace through this table, so it has to be in place before the
    // first read. Without it the prefixes in tags such as kzb:Meta would not be tied to their
    // namespaces.
    BindingTest() : ctx(soap_new()) { soap_set_namespaces(ctx, namespaces); }
    // The order matters: soap_destroy and soap_end release what was allocated through the context,
    // and soap_free then releases the context itself. Data that a read allocated in the context
    // may not be used after this.
    ~BindingTest() override {
        soap_destroy(ctx);
        soap_end(ctx);
        soap_free(ctx);
    }

    // Reads metadata and writes it back as the request would; "" when the read fails.
    std::string RoundTripMeta(const std::string& text, int* error = nullptr) {
        kzb__MetaType meta;
        // The result of the read goes out before the write is tried, so a caller who gets ""
        // together with SOAP_OK knows that the write failed.
        const int rc = ReadDocumentText(ctx, text.c_str(), meta);
        if (error) *error = rc;
        std::string out;
        if (rc != SOAP_OK || WriteDocumentText(ctx, meta, "kzb:Meta", out) != SOAP_OK) return "";
        return out;
    }

    // Gives "" for a failed read and for a failed write alike. A test that expects a text to be
    // absent therefore needs another check that the output is not empty.
    std::string RoundTripBericht(const std::string& text) {
        ber__BerichtType bericht;
        if (ReadDocumentText(ctx, text.c_str(), bericht) != SOAP_OK) return "";
        std::string out;
        if (WriteDocumentText(ctx, bericht, "ber:Bericht", out) != SOAP_OK) return "";
        return out;
    }

    // Reads a reply envelope as the client stub does, then checks its required elements.
    int ReadReply(const std::string& text, kzb__KlaarzettenBerichtResponseType& reply) {
        // The context only borrows this local stream, so it is detached again below before the
        // function returns.
        std::istringstream in(text);
        ctx->is = &in;
        // The steps must follow the nesting of the envelope, and && stops at the first that fails,
        // which leaves the reason in ctx->error.
        const bool read = soap_begin_recv(ctx) == SOAP_OK &&
                          soap_envelope_begin_in(ctx) == SOAP_OK &&
                          soap_recv_header(ctx) == SOAP_OK && soap_body_begin_in(ctx) == SOAP_OK &&
                          reply.soap_in(ctx, "kzb:KlaarzettenBerichtResponse", nullptr) &&
                          soap_body_end_in(ctx) == SOAP_OK &&
                          soap_envelope_end_in(ctx) == SOAP_OK && soap_end_recv(ctx) == SOAP_OK;
        // Done on failure as well, since the context outlives the stream and is used for the next
        // case.
        ctx->is = nullptr;
        if (!read) return ctx->error;
        return CheckRequiredElements(ctx, reply);
    }

    soap* ctx;
};

// Positions of the names in text, -1 for one that is absent.
std::vector<long> Positions(const std::string& text, std::initializer_list<const char*> names) {
    std::vector<long> at;
    for (const char* name : names) {
        const std::size_t p = text.find(name);
        // An absent name still takes a place, so index i of the result always belongs to name i.
        at.push_back(p == std::string::npos ? -1 : static_cast<long>(p));
    }
    return at;
}

const char* const kClassificatie =
    "<lg:Classificatie><lg:BerichtStroom>IB</lg:BerichtStroom>"
    "<lg:BerichtSoort>A</lg:BerichtSoort></lg:Classificatie>";
// The %s is a mark that Signing replaces with the identifier; no printf call sees it.
const char* const kSigning =
    "<ond:Ondertekening><ond:Belanghebbende><pg:Identificatie><idp:Soort>BSN</idp:Soort>"
    "<idp:ID>%s</idp:ID></pg:Identificatie></ond:Belanghebbende></ond:Ondertekening>";

// Replaces the two characters of the mark, so Signing("111") yields <idp:ID>111</idp:ID> within a
// full signing element.
std::string Signing(const std::string& id) {
    std::string s = kSigning;
    s.replace(s.find("%s"), 2, id);
    return s;
}

TEST_F(BindingTest, MetadataReadRules) {
    struct Case {
        const char* name;
        std::string logistiek;
        std::string signings;
        int error;  // of the read
    };
    const std::string herkomst = "<lg:Herkomst>WWW</lg:Herkomst>";
    // Each row after the first departs from the complete one in a single respect. A required
    // element left out gives SOAP_OCCURS, at the top level or nested deeper; a value that is not
    // in its enumeration gives SOAP_TYPE, and the comparison is case-sensitive.
    const Case cases[] = {
        {"complete", herkomst + kClassificatie, "", SOAP_OK},
        {"no origin", kClassificatie, "", SOAP_OCCURS},
        {"no classification", herkomst, "", SOAP_OCCURS},
        {"classification without its kind",
         herkomst + "<lg:Classificatie><lg:BerichtStroom>IB</lg:BerichtStroom></lg:Classificatie>",
         "", SOAP_OCCURS},
        {"person without identifier", herkomst + kClassificatie,
         "<ond:Ondertekening><ond:Belanghebbende><pg:Naam>X</pg:Naam></ond:Belanghebbende>"
         "</ond:Ondertekening>",
         SOAP_OCCURS},
        {"origin outside the table", "<lg:Herkomst>XYZ</lg:Herkomst>" + std::string(kClassificatie),
         "", SOAP_TYPE},
        {"platform in lower case",
         herkomst + kClassificatie +
             "<lg:InzendApplicatie><lg:Platform>w</lg:Platform>"
             "</lg:InzendApplicatie>",
         "", SOAP_TYPE},
        {"platform outside the table",
         herkomst + kClassificatie +
             "<lg:InzendApplicatie><lg:Platform>X</lg:Platform>"
             "</lg:InzendApplicatie>",
         "", SOAP_TYPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object per case, so that nothing read for an earlier row can fill in for an
        // element this row leaves out.
        kzb__MetaType meta;
        EXPECT_EQ(ReadDocumentText(ctx, SampleMetadata(c.logistiek, c.signings).c_str(), meta),
                  c.error);
    }
    // No signing at all: ond:Ondertekeningen must hold one.
    kzb__MetaType meta;
    // Cuts from the first signing up to the closing tag of the list, which leaves the list element
    // present but empty. The search text ends in ">", so it does not match the opening tag
    // <ond:Ondertekeningen>.
    std::string none = SampleMetadata();
    none.replace(none.find("<ond:Ondertekening>"),
                 none.find("</ond:Ondertekeningen>") - none.find("<ond:Ondertekening>"), "");
    EXPECT_EQ(ReadDocumentText(ctx, none.c_str(), meta), SOAP_OCCURS);
    // The object still tells after the failed read which element is missing, as a path from the
    // list to its child.
    EXPECT_EQ(MissingRequiredElement(meta), "ond:Ondertekeningen/ond:Ondertekening");
}

TEST_F(BindingTest, MetadataIsWrittenInSchemaOrderWithoutUnknownElements) {
    // Children in another order, an unknown child of lg:Klant and other prefixes for the same
    // namespaces.
    const std::string logistiek =
        "<lg:Klant><lg:Datum>2013-03-01</lg:Datum><lg:Onbekend>weg</lg:Onbekend>"
        "<lg:Kenmerk>K1</lg:Kenmerk></lg:Klant>"
        "<lg:InzendApplicatie><lg:Platform>M</lg:Platform><lg:Naam>V</lg:Naam>"
        "</lg:InzendApplicatie>" +
        std::string(kClassificatie) + "<lg:Herkomst>DIG</lg:Herkomst>";
    std::string text = SampleMetadata(logistiek, Signing("111") + Signing("222") + Signing("333"));
    int error = 0;
    const std::string out = RoundTripMeta(text, &error);
    ASSERT_EQ(error, SOAP_OK);
    // The names are given in the order the schema demands, which differs from the order in the
    // input, so rising positions prove that the writer sorted them.
    const auto at = Positions(
        out, {"<lg:Herkomst>DIG<", "<lg:Classificatie>", "<lg:InzendApplicatie>", "<lg:Naam>V<",
              "<lg:Platform>M<", "<lg:Klant>", "<lg:Kenmerk>K1<", "<lg:Datum>"});
    for (std::size_t i = 0; i < at.size(); ++i) {
        // Must come before the comparison: an absent name has position -1, and -1 < 40 would pass
        // as correct order.
        ASSERT_GE(at[i], 0) << i;
        if (i > 0) {
            EXPECT_LT(at[i - 1], at[i]) << i;
        }
    }
    EXPECT_EQ(out.find("Onbekend"), std::string::npos);
    const auto ids = Positions(out, {">111<", ">222<", ">333<"});
    // Repeated signings keep their input order. Testing the first for absence is enough, because
    // the other two must lie beyond it.
    EXPECT_TRUE(ids[0] >= 0 && ids[0] < ids[1] && ids[1] < ids[2]);

    // Other prefixes bound to the same namespaces read the same.
    std::string renamed = SampleMetadata();
    // Two passes are needed: "lg:" catches the tags, such as <lg:Klant>, but not the declaration
    // xmlns:lg=, where an equals sign follows the prefix.
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"lg:", "l2:"}, {"xmlns:lg=", "xmlns:l2="}}) {
        // The search goes on behind the inserted text, so a replacement is not examined again.
        for (std::size_t p = renamed.find(from); p != std::string::npos;
             p = renamed.find(from, p + to.size())) {
            renamed.replace(p, from.size(), to);
        }
    }
    EXPECT_EQ(RoundTripMeta(renamed), RoundTripMeta(SampleMetadata()));
}

TEST_F(BindingTest, ReturnMessageKeepsItsIdAndOneChild) {
    // Without wsu:Id the default; with one, that one.
    EXPECT_NE(RoundTripBericht(SampleMessage()).find("wsu:Id=\"Bericht\""), std::string::npos);
    EXPECT_NE(RoundTripBericht(SampleMessage(" wsu:Id=\"X\"")).find("wsu:Id=\"X\""),
              std::string::npos);
    // Only the first child element is taken.
    const std::string two = RoundTripBericht(
        SampleMessage("", "<eerste xmlns=\"urn:t\"><a>1</a></eerste><tweede>2</tweede>"));
    EXPECT_NE(two.find("<eerste xmlns=\"urn:t\">"), std::string::npos) << two;
    // Says something only because the check above has shown that the output is not empty.
    EXPECT_EQ(two.find("tweede"), std::string::npos);
    // A new object holds the default id.
    EXPECT_STREQ(ber__BerichtType().wsu__Id, "Bericht");
}

TEST_F(BindingTest, ReplyReadRules) {
    struct Case {
        const char* name;
        TremloReplyFields fields;
        int error;
    };
    // Starts from the default fields, which make a complete reply, and applies one change, so a
    // row states just its difference.
    auto with = [](auto change) {
        TremloReplyFields f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"complete", {}, SOAP_OK},
        {"status only", with([](auto& f) {
             // Date, message id and address may all be absent together; only the status is
             // required.
             f.datumTijd.reset();
             f.berichtId.reset();
             f.url.reset();
         }),
         SOAP_OK},
        {"no status", with([](auto& f) { f.melding = false; }), SOAP_OCCURS},
        {"status without code", with([](auto& f) { f.code.reset(); }), SOAP_OCCURS},
        {"code with a letter", with([](auto& f) { f.code = "12a"; }), SOAP_TYPE},
        {"classification outside the three", with([](auto& f) { f.classificatie = "Fout"; }),
         SOAP_TYPE},
        {"unknown child", with([](auto& f) { f.extra = "<k:Nieuw>x</k:Nieuw>"; }), SOAP_OK},
        {"second status skipped", with([](auto& f) {
             // This status has no code, which by the row "status without code" would give
             // SOAP_OCCURS if it were read. SOAP_OK shows that it is passed over.
             f.extra = "<k:Melding><m:Classificatie>fout</m:Classificatie></k:Melding>";
         }),
         SOAP_OK},
        {"unknown child that must be understood", with([](auto& f) {
             // The same unknown element as in the row "unknown child", which is skipped there; the
             // mustUnderstand attribute alone turns skipping it into an error.
             f.extra =
                 "<k:Nieuw xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                 "SOAP-ENV:mustUnderstand=\"true\">x</k:Nieuw>";
         }),
         SOAP_MUSTUNDERSTAND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kzb__KlaarzettenBerichtResponseType reply;
        EXPECT_EQ(ReadReply(TremloReplyBody(c.fields), reply), c.error);
    }

    kzb__KlaarzettenBerichtResponseType reply;
    // A negative code is a valid number, and with the date left out the same read shows how an
    // absent optional element ends up.
    ASSERT_EQ(ReadReply(TremloReplyBody(with([](auto& f) {
                            f.code = "-3";
                            f.classificatie = "waarschuwing";
                            f.datumTijd.reset();
                        })),
                        reply),
              SOAP_OK);
    // Both are pointers that stay null when their element is absent, so this has to stop the test
    // before they are followed.
    ASSERT_TRUE(reply.kzb__Melding && reply.kzb__Melding->meld__Code);
    EXPECT_EQ(*reply.kzb__Melding->meld__Code, -3);
    EXPECT_EQ(*reply.kzb__Melding->meld__Classificatie,
              _meld__MeldingType_Classificatie__waarschuwing);
    // Absent is a null pointer, not an empty value.
    EXPECT_EQ(reply.kzb__DatumTijdKlaargezet, nullptr);
    EXPECT_STREQ(reply.kzb__BerichtID, "BER-0001");
}

TEST(BindingEnumTest, CodesAndTextsConvertBothWays) {
    soap* ctx = soap_new();
    EXPECT_STREQ(
        soap__meld__MeldingType_Classificatie2s(ctx, _meld__MeldingType_Classificatie__informatief),
        "informatief");
    // A value outside the enumeration is written as its decimal number instead of failing.
    EXPECT_STREQ(soap__meld__MeldingType_Classificatie2s(
                     ctx, static_cast<_meld__MeldingType_Classificatie>(9)),
                 "9");
    _idp__IdentificatiePersoonType_Soort soort{};
    EXPECT_EQ(soap_s2_idp__IdentificatiePersoonType_Soort(ctx, "BECON", &soort), SOAP_OK);
    EXPECT_EQ(soort, _idp__IdentificatiePersoonType_Soort__BECON);
    soap_free(ctx);
}

}  // namespace
