/*
 * Takes a signed SOAP request apart into a report and checks its XML signature with the key from
 * the token the request carries. CheckSignedRequest parses the envelope, registers the wsu:Id
 * attributes, fills the report from the tree and hands the Signature element to xmlsec last, so
 * what was read stays in the report when the verification fails. Child, FirstElement, Attr and
 * Text accept a null node, so lookups can be chained and an absent part ends up as an empty
 * string. CanonicalElement uses the same canonicalization for one element of a document.
 */
#include "tests/submission/service/SignatureCheck.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

#include <memory>
#include <mutex>

namespace {

// Elements are matched on namespace URI and local name, so a request may bind these URIs to
// whatever prefixes it likes.
constexpr const char* kWsu =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
constexpr const char* kWsse =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
constexpr const char* kDs = "http://www.w3.org/2000/09/xmldsig#";
constexpr const char* kSoapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kWsa = "http://www.w3.org/2005/08/addressing";
constexpr const char* kBer = "http://www.korvandel.example/schemas/poort/bericht/2009/05";

const xmlChar* X(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

std::string S(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

bool Is(const xmlNode* node, const char* ns, const char* name) {
    return node && node->type == XML_ELEMENT_NODE && node->ns && S(node->ns->href) == ns &&
           S(node->name) == name;
}

xmlNode* Child(xmlNode* parent, const char* ns, const char* name) {
    for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next) {
        if (Is(c, ns, name)) return c;
    }
    return nullptr;
}

xmlNode* FirstElement(xmlNode* parent) {
    for (xmlNode* c = parent ? parent->children : nullptr; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) return c;
    }
    return nullptr;
}

// Without ns only an attribute in no namespace matches, so a plain Id is not taken for a wsu:Id. A
// missing attribute and an empty one both give "".
std::string Attr(xmlNode* node, const char* name, const char* ns = nullptr) {
    if (!node) return "";
    xmlChar* value = ns ? xmlGetNsProp(node, X(name), X(ns)) : xmlGetNoNsProp(node, X(name));
    std::string result = S(value);
    xmlFree(value);
    return result;
}

std::string Text(xmlNode* node) {
    if (!node) return "";
    xmlChar* value = xmlNodeGetContent(node);
    std::string result = S(value);
    xmlFree(value);
    return result;
}

// Keeps the prefix as the document wrote it, so the same element under another prefix gives
// another name. The node must not be null.
std::string QName(xmlNode* node) {
    const std::string prefix = node->ns && node->ns->prefix ? S(node->ns->prefix) + ":" : "";
    return prefix + S(node->name);
}

// libxml2 does not treat wsu:Id as an ID by itself; until it is registered, a reference such as
// "#id" finds no element and the verification fails. Recurses into children and loops over
// siblings.
void RegisterIds(xmlDoc* doc, xmlNode* node) {
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (xmlAttr* attr = xmlHasNsProp(node, X("Id"), X(kWsu))) {
            xmlChar* value = xmlNodeListGetString(doc, attr->children, 1);
            // When a value occurs twice, the first element in document order keeps it.
            if (value && !xmlGetID(doc, value)) xmlAddID(nullptr, doc, value, attr);
            xmlFree(value);
        }
        RegisterIds(doc, node->children);
    }
}

xmlNode* FindById(xmlNode* node, const std::string& id) {
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE) continue;
        if (Attr(node, "Id", kWsu) == id) return node;
        if (xmlNode* found = FindById(node->children, id)) return found;
    }
    return nullptr;
}

bool Inside(const xmlNode* node, const xmlNode* top) {
    for (; node; node = node->parent) {
        if (node == top) return true;
    }
    return false;
}

// Node filter for the canonicalization: keeps top and all that lies under it. A namespace
// declaration is an xmlNs behind the cast and has no parent pointer, so the element passed as
// parent is tested instead.
int Visible(void* top, xmlNodePtr node, xmlNodePtr parent) {
    const xmlNode* target = static_cast<const xmlNode*>(top);
    if (node && node->type == XML_NAMESPACE_DECL) return Inside(parent, target) ? 1 : 0;
    return Inside(node, target) ? 1 : 0;
}

// Exclusive canonical form without comments: only namespace declarations the element's own content
// visibly uses are written, so unused ones on the envelope do not change the bytes. Gives "" on
// failure.
std::string Canonical(xmlDoc* doc, xmlNode* element) {
    xmlBufferPtr buffer = xmlBufferCreate();
    xmlOutputBufferPtr out = xmlOutputBufferCreateBuffer(buffer, nullptr);
    const int rc = xmlC14NExecute(doc, Visible, element, XML_C14N_EXCLUSIVE_1_0, nullptr, 0, out);
    // Closing flushes the output into the buffer, so it has to come before the read; the buffer
    // itself is freed separately.
    xmlOutputBufferClose(out);
    std::string result = rc >= 0 ? S(xmlBufferContent(buffer)) : "";
    xmlBufferFree(buffer);
    return result;
}

std::string Sha1Base64(const std::string& data) {
    unsigned char hash[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), hash, &length, EVP_sha1(), nullptr);
    // A SHA-1 hash of 20 bytes becomes 28 characters and a closing zero, which fits.
    unsigned char text[64] = {};
    EVP_EncodeBlock(text, hash, static_cast<int>(length));
    return reinterpret_cast<char*>(text);
}

// Whitespace goes first because EVP_DecodeBlock rejects line breaks inside the text. Input that
// cannot be decoded gives "".
std::string Base64Decode(std::string text) {
    std::string clean;
    for (char c : text) {
        if (c != '\n' && c != '\r' && c != ' ' && c != '\t') clean += c;
    }
    std::string out(clean.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) return "";
    // EVP_DecodeBlock counts padding as zero bytes: "QUI=" yields 3 bytes, and taking off one for
    // the "=" leaves "AB".
    std::size_t pad = 0;
    if (!clean.empty() && clean.back() == '=') ++pad;
    if (clean.size() > 1 && clean[clean.size() - 2] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

// xmlsec needs libxml2 ready first and its core before the crypto part. The once flag lets each
// check call this, also from several threads.
void InitXmlSec() {
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSecInit();
        xmlSecCryptoAppInit(nullptr);
        xmlSecCryptoInit();
    });
}

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

SignatureReport CheckSignedRequest(const std::string& envelope) {
    InitXmlSec();
    SignatureReport report;
    // XML_PARSE_NONET keeps the parser from fetching anything over the network.
    std::unique_ptr<xmlDoc, DocFree> doc(xmlReadMemory(envelope.data(),
                                                       static_cast<int>(envelope.size()),
                                                       "request.xml", nullptr, XML_PARSE_NONET));
    xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!Is(root, kSoapEnv, "Envelope")) {
        report.error = "no SOAP envelope";
        return report;
    }
    report.parsed = true;
    RegisterIds(doc.get(), root);

    xmlNode* header = Child(root, kSoapEnv, "Header");
    for (xmlNode* block = FirstElement(header); block; block = block->next) {
        if (block->type != XML_ELEMENT_NODE) continue;
        report.headerBlocks.push_back(QName(block));
        const std::string mu = Attr(block, "mustUnderstand", kSoapEnv);
        // Keyed by the prefixed name, so of two blocks with the same name the later value stays.
        if (!mu.empty()) report.mustUnderstand[QName(block)] = mu;
    }
    report.messageId = Text(Child(header, kWsa, "MessageID"));
    report.to = Text(Child(header, kWsa, "To"));
    report.action = Text(Child(header, kWsa, "Action"));
    if (xmlNode* first = FirstElement(Child(root, kSoapEnv, "Body"))) {
        report.bodyElement = QName(first);
    }

    xmlNode* security = Child(header, kWsse, "Security");
    xmlNode* token = Child(security, kWsse, "BinarySecurityToken");
    report.tokenId = Attr(token, "Id", kWsu);
    report.tokenCertDer = Base64Decode(Text(token));
    xmlNode* signature = Child(security, kDs, "Signature");
    xmlNode* info = Child(signature, kDs, "SignedInfo");
    report.canonicalization = Attr(Child(info, kDs, "CanonicalizationMethod"), "Algorithm");
    report.signatureMethod = Attr(Child(info, kDs, "SignatureMethod"), "Algorithm");
    // Each Reference adds one entry to all four lists, empty where a part is absent, so the same
    // index describes the same reference throughout.
    for (xmlNode* ref = info ? info->children : nullptr; ref; ref = ref->next) {
        if (!Is(ref, kDs, "Reference")) continue;
        report.referenceUris.push_back(Attr(ref, "URI"));
        report.digestMethods.push_back(Attr(Child(ref, kDs, "DigestMethod"), "Algorithm"));
        report.digestValues.push_back(Text(Child(ref, kDs, "DigestValue")));
        std::vector<std::string> transforms;
        for (xmlNode* t = FirstElement(Child(ref, kDs, "Transforms")); t; t = t->next) {
            if (Is(t, kDs, "Transform")) transforms.push_back(Attr(t, "Algorithm"));
        }
        report.transforms.push_back(transforms);
    }
    xmlNode* keyRef =
        Child(Child(Child(signature, kDs, "KeyInfo"), kWsse, "SecurityTokenReference"), kWsse,
              "Reference");
    report.keyReference = Attr(keyRef, "URI");

    // The return message and its digest, computed here.
    xmlNode* body = Child(root, kSoapEnv, "Body");
    // Looks exactly three levels below Body and takes the first match; the tests on bericht in the
    // outer loops end them once the inner break has found it.
    xmlNode* bericht = nullptr;
    for (xmlNode* n = FirstElement(body); n && !bericht; n = n->next) {
        for (xmlNode* content = FirstElement(n); content && !bericht; content = content->next) {
            for (xmlNode* c = FirstElement(content); c; c = c->next) {
                if (Is(c, kBer, "Bericht")) {
                    bericht = c;
                    break;
                }
            }
        }
    }
    if (bericht) {
        report.berichtId = Attr(bericht, "Id", kWsu);
        // Computed from the tree, independently of xmlsec, so it can be compared with the
        // DigestValue the request states.
        report.berichtDigest = Sha1Base64(Canonical(doc.get(), bericht));
        if (xmlNode* child = FirstElement(bericht)) report.berichtChild = S(child->name);
    }

    if (!signature || report.tokenCertDer.empty()) {
        report.error = "no signature or no token";
        return report;
    }
    xmlSecKeyPtr key = xmlSecCryptoAppKeyLoadMemory(
        reinterpret_cast<const xmlSecByte*>(report.tokenCertDer.data()),
        static_cast<xmlSecSize>(report.tokenCertDer.size()), xmlSecKeyDataFormatCertDer, nullptr,
        nullptr, nullptr);
    if (!key) {
        report.error = "the token's certificate holds no usable key";
        return report;
    }
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // The context owns the key from here on and frees it when destroyed, so the key must not be
    // freed separately.
    ctx->signKey = key;
    // Only references of the form "#id" are accepted; an empty URI or an external one makes the
    // verification fail.
    ctx->enabledReferenceUris = xmlSecTransformUriTypeSameDocument;
    const int rc = xmlSecDSigCtxVerify(ctx, signature);
    // A zero rc only means that the processing ran to its end; a wrong digest or signature value
    // shows in the status, so both are needed.
    report.verified = rc == 0 && ctx->status == xmlSecDSigStatusSucceeded;
    if (!report.verified) report.error = rc < 0 ? "verification failed" : "signature invalid";
    xmlSecDSigCtxDestroy(ctx);
    return report;
}

// Finds the element by comparing wsu:Id values directly, so no IDs need registering. Gives "" when
// the document does not parse or no element matches.
std::string CanonicalElement(const std::string& document, const std::string& id) {
    std::unique_ptr<xmlDoc, DocFree> doc(xmlReadMemory(
        document.data(), static_cast<int>(document.size()), "doc.xml", nullptr, XML_PARSE_NONET));
    xmlNode* element = doc ? FindById(xmlDocGetRootElement(doc.get()), id) : nullptr;
    return element ? Canonical(doc.get(), element) : "";
}
