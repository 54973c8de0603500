#pragma once

// Checks a signed submission request independently of the toolkit that made it: the signature
// is verified with libxmlsec1 against the certificate in the request's security token, and the
// digest of the return message is computed anew (exclusive canonical XML, SHA-1) with libxml2.

#include <map>
#include <string>
#include <vector>

struct SignatureReport {
    bool parsed = false;    // the text is well-formed XML with a SOAP envelope
    bool verified = false;  // the signature and every reference digest are valid
    std::string error;      // why it did not verify

    std::vector<std::string> headerBlocks;  // qualified names of the SOAP header's children
    std::map<std::string, std::string> mustUnderstand;  // header block -> attribute value
    std::string messageId;                              // wsa5:MessageID
    std::string to;                                     // wsa5:To
    std::string action;                                 // wsa5:Action

    std::string canonicalization;  // SignedInfo's CanonicalizationMethod
    std::string signatureMethod;
    std::vector<std::string> referenceUris;  // in SignedInfo order
    std::vector<std::string> digestMethods;
    std::vector<std::vector<std::string>> transforms;
    std::vector<std::string> digestValues;
    std::string keyReference;   // URI of the KeyInfo's security token reference
    std::string tokenId;        // wsu:Id of the BinarySecurityToken
    std::string tokenCertDer;   // its certificate, DER
    std::string berichtId;      // wsu:Id of ber:Bericht
    std::string berichtDigest;  // computed digest of ber:Bericht, Base64
    std::string berichtChild;   // local name of ber:Bericht's first child element
    std::string bodyElement;    // qualified name of the body's first child
};

SignatureReport CheckSignedRequest(const std::string& envelope);

// The canonical form (exclusive, without comments) of the element with wsu:Id id.
std::string CanonicalElement(const std::string& document, const std::string& id);
