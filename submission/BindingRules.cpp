/*
 * Names the first required element that a document lacks, turns documents into text and back
 * through the gSOAP context, and bounds the length of replies. The overloads for reading and
 * writing share ReadText and WriteText, which lend the context a local string stream for one call;
 * a parsed object then goes through CheckRequiredElements before the read counts as successful.
 * The reply bound stands apart: LimitReplyLength puts ParseWithinLimit in front of the context's
 * header parsing, so it has to run before the reply is received.
 */
#include "submission/BindingRules.h"

#include <sstream>

#include "submission/ToolkitHook.h"

namespace {

// Collects the path of the first missing element while walking down a document.
class Walk {
public:
    // Notes name as missing unless present; false once something is missing.
    bool Need(bool present, const char* name) {
        // The first gap wins: from then on this returns false even for a present element, so
        // callers skip the deeper checks and the recorded path is never overwritten.
        if (!missing_.empty()) return false;
        if (!present) missing_ = path_ + name;
        return missing_.empty();
    }
    // Descends into child (when present) under name.
    template <class T, class F>
    void Into(const T* child, const char* name, F&& check) {
        // An absent child is no gap here. A required one needs a Need call first; Into alone
        // treats the element as optional.
        if (!missing_.empty() || !child) return;
        const std::string saved = path_;
        path_ += name;
        path_ += '/';
        check(*child);
        // Restoring the prefix lets the next sibling start from the parent's path. A subject
        // without an ID is thus reported as
        // lg:LogistiekeGegevens/lg:Identificatie/lg:Subject/idp:ID.
        path_ = saved;
    }
    const std::string& missing() const { return missing_; }

private:
    std::string path_;
    std::string missing_;
};

void Check(Walk& w, const idp__IdentificatiePersoonType& o) {
    w.Need(o.idp__Soort, "idp:Soort");
    w.Need(o.idp__ID, "idp:ID");
}

void Check(Walk& w, const tv__TijdvakType& o) {
    w.Need(o.tv__Begindatum, "tv:Begindatum");
    w.Need(o.tv__Einddatum, "tv:Einddatum");
}

void Check(Walk& w, const lg__LogistiekeGegevensType& o) {
    w.Need(o.lg__Herkomst, "lg:Herkomst");
    if (w.Need(o.lg__Classificatie, "lg:Classificatie")) {
        w.Into(o.lg__Classificatie, "lg:Classificatie", [&](const lg__ClassificatieType& c) {
            w.Need(c.lg__BerichtStroom, "lg:BerichtStroom");
            w.Need(c.lg__BerichtSoort, "lg:BerichtSoort");
        });
    }
    // The identification, both persons in it and the period may be absent, but one that is present
    // must be complete.
    w.Into(o.lg__Identificatie, "lg:Identificatie",
           [&](const _lg__LogistiekeGegevensType_Identificatie& i) {
               w.Into(i.lg__Subject, "lg:Subject", [&](const auto& p) { Check(w, p); });
               w.Into(i.lg__Aanleveraar, "lg:Aanleveraar", [&](const auto& p) { Check(w, p); });
           });
    w.Into(o.lg__Tijdvak, "lg:Tijdvak", [&](const auto& t) { Check(w, t); });
}

void Check(Walk& w, const _ond__Ondertekeningen& o) {
    // At least one signing is required; a count of 0 and a null array are both reported as a
    // missing ond:Ondertekening.
    if (!w.Need(o.__sizeOndertekening > 0 && o.ond__Ondertekening, "ond:Ondertekening")) return;
    for (int i = 0; i < o.__sizeOndertekening; ++i) {
        const ond__OndertekeningType* signing = o.ond__Ondertekening[i];
        if (!w.Need(signing, "ond:Ondertekening")) return;
        w.Into(signing, "ond:Ondertekening", [&](const ond__OndertekeningType& s) {
            if (!w.Need(s.ond__Belanghebbende, "ond:Belanghebbende")) return;
            w.Into(s.ond__Belanghebbende, "ond:Belanghebbende",
                   [&](const pg__PersoonsGegevensType& p) {
                       if (w.Need(p.pg__Identificatie, "pg:Identificatie")) {
                           w.Into(p.pg__Identificatie, "pg:Identificatie",
                                  [&](const auto& id) { Check(w, id); });
                       }
                   });
        });
    }
}

template <class T>
int ReadText(soap* ctx, const char* text, T& obj) {
    // A null text is read as an empty one, since a string stream cannot be built from a null
    // pointer.
    std::istringstream in(text ? text : "");
    ctx->is = &in;
    // A text is a document, never an HTTP message: no header of it is read (nor a length it
    // announces).
    const bool plain = (ctx->imode & SOAP_ENC_PLAIN) != 0;
    soap_set_imode(ctx, SOAP_ENC_PLAIN);
    const bool read = soap_begin_recv(ctx) == SOAP_OK && obj.soap_get(ctx, nullptr, nullptr) &&
                      soap_end_recv(ctx) == SOAP_OK;
    // The flag is cleared only when this call set it, so a caller's own plain mode survives.
    if (!plain) soap_clr_imode(ctx, SOAP_ENC_PLAIN);
    // The stream dies with this call, so the context must not keep its address.
    ctx->is = nullptr;
    // The object can come back null without an error code set; the fallback keeps such a failure
    // from being returned as SOAP_OK.
    if (!read) return ctx->error ? ctx->error : SOAP_SYNTAX_ERROR;
    return CheckRequiredElements(ctx, obj);
}

template <class T>
int WriteText(soap* ctx, const T& obj, const char* tag, std::string& out) {
    std::ostringstream os;
    ctx->os = &os;
    // gSOAP finds shared and repeated pointers in this pass, so it has to precede the sending.
    obj.soap_serialize(ctx);
    const int error =
        soap_begin_send(ctx) || obj.soap_out(ctx, tag, 0, nullptr) || soap_end_send(ctx)
            ? ctx->error
            : SOAP_OK;
    ctx->os = nullptr;
    // The text is handed over even after an error and may then be incomplete; the return value
    // decides whether it can be used.
    out = os.str();
    return error;
}

}  // namespace

// Returns an empty string when the document is complete. The logistic data are checked first, so a
// gap there hides one in the signings.
std::string MissingRequiredElement(const kzb__MetaType& obj) {
    Walk w;
    if (w.Need(obj.lg__LogistiekeGegevens, "lg:LogistiekeGegevens")) {
        w.Into(obj.lg__LogistiekeGegevens, "lg:LogistiekeGegevens",
               [&](const auto& l) { Check(w, l); });
    }
    if (w.Need(obj.ond__Ondertekeningen, "ond:Ondertekeningen")) {
        w.Into(obj.ond__Ondertekeningen, "ond:Ondertekeningen",
               [&](const auto& o) { Check(w, o); });
    }
    return w.missing();
}

std::string MissingRequiredElement(const ber__BerichtType&) {
    return "";  // the attribute and the one child are both optional
}

std::string MissingRequiredElement(const kzb__KlaarzettenBerichtResponseType& obj) {
    Walk w;
    if (w.Need(obj.kzb__Melding, "kzb:Melding")) {
        w.Into(obj.kzb__Melding, "kzb:Melding", [&](const meld__MeldingType& m) {
            w.Need(m.meld__Classificatie, "meld:Classificatie");
            w.Need(m.meld__Code, "meld:Code");
            w.Need(m.meld__Tekst, "meld:Tekst");
        });
    }
    return w.missing();
}

int ReadDocumentText(soap* ctx, const char* text, kzb__MetaType& obj) {
    return ReadText(ctx, text, obj);
}

int ReadDocumentText(soap* ctx, const char* text, ber__BerichtType& obj) {
    // The error is kept rather than returned at once, so the default id is filled in after a
    // failed read too. That id points at the shared constant and must not be written through.
    const int error = ReadText(ctx, text, obj);
    // The toolkit clears an attribute that the element lacks; the message keeps its default id.
    if (!obj.wsu__Id) obj.wsu__Id = const_cast<char*>(kBerichtDefaultId);
    return error;
}

int ReadDocumentText(soap* ctx, const char* text, kzb__KlaarzettenBerichtResponseType& obj) {
    return ReadText(ctx, text, obj);
}

int WriteDocumentText(soap* ctx, const kzb__MetaType& obj, const char* tag, std::string& out) {
    return WriteText(ctx, obj, tag, out);
}

int WriteDocumentText(soap* ctx, const ber__BerichtType& obj, const char* tag, std::string& out) {
    return WriteText(ctx, obj, tag, out);
}

namespace {

// Both the registration and the lookup of the replaced hook use this key, so they have to pass the
// same one.
const char kReplyLimitId[] = "VELMORA-REPLYLIMIT/1.0";

using ParseHook = int (*)(struct soap*);

// The toolkit's reading of the HTTP header, then the length it announces: beyond the bound (a
// negative Content-Length reads as a huge number) the reply is refused before its body is read.
int ParseWithinLimit(struct soap* soap) {
    // The toolkit's own parser runs first because it is what fills in the length tested below.
    const ParseHook toolkitParse = ReplacedToolkitHook<ParseHook>(soap, kReplyLimitId);
    const int status = toolkitParse ? toolkitParse(soap) : SOAP_OK;
    // A length equal to the bound still passes. Beyond it, SOAP_LENGTH replaces whatever status
    // the toolkit's parser gave.
    if (soap->length > kMaxReplyLength) {
        soap->length = 0;
        return soap->error = SOAP_LENGTH;
    }
    return status;
}

}  // namespace

int LimitReplyLength(soap* ctx) {
    const int registered =
        ReplaceToolkitHook<ParseHook>(ctx, kReplyLimitId, &soap::fparse, ParseWithinLimit);
    // This second bound counts the bytes received, which also covers a reply that announces no
    // length. It is set only once the hook is in place.
    if (registered == SOAP_OK) ctx->recv_maxlength = kMaxReplyLength;
    return registered;
}
