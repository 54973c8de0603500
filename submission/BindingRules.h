#pragma once

// Reading and checking the submission service's documents with the generated bindings.
//
// The toolkit checks the occurrences of required elements only in strict mode, and strict mode
// would also refuse the unknown elements that a document may carry (they are skipped). So the
// readers here read in the normal mode and then check every required element of the type, as
// the schema gives them; a missing one fails the read with the toolkit's occurrence error.

#include <string>

#include "submission/TremloBindings.h"

// The qualified path of the first required element that obj lacks ("lg:LogistiekeGegevens/
// lg:Herkomst"), or "" when it has all of them.
std::string MissingRequiredElement(const kzb__MetaType& obj);
std::string MissingRequiredElement(const ber__BerichtType& obj);
std::string MissingRequiredElement(const kzb__KlaarzettenBerichtResponseType& obj);

// Checks obj after a read: on a missing element sets the context's error to the occurrence
// error, with the element's path as the fault detail. Returns the context's error (0: fine).
template <class T>
int CheckRequiredElements(soap* ctx, const T& obj) {
    const std::string missing = MissingRequiredElement(obj);
    if (missing.empty()) return ctx->error;
    return soap_set_receiver_error(ctx, "Validation constraint violation: missing element",
                                   soap_strdup(ctx, missing.c_str()), SOAP_OCCURS);
}

// The most a reply of the service may be, announced (Content-Length) or received: a reply is a
// few kilobytes.
inline constexpr ULONG64 kMaxReplyLength = 1024 * 1024;

// Bounds what ctx receives to kMaxReplyLength with the toolkit's own limit on the received
// length, and refuses with SOAP_LENGTH a reply whose Content-Length exceeds it (a negative one
// reads as a huge number) before anything is allocated for its body. Registered once per context
// (a second call changes nothing). SOAP_OK, or the toolkit's error when it cannot be registered.
int LimitReplyLength(soap* ctx);

// The wsu:Id of a return message whose text gives none.
inline constexpr const char* kBerichtDefaultId = "Bericht";

// Reads text as one document into obj (which keeps its defaults for what the text leaves out),
// accepting a root element of any name, and checks its required elements. The objects read
// belong to the context. Returns 0 or the toolkit's error code.
int ReadDocumentText(soap* ctx, const char* text, kzb__MetaType& obj);
int ReadDocumentText(soap* ctx, const char* text, ber__BerichtType& obj);
int ReadDocumentText(soap* ctx, const char* text, kzb__KlaarzettenBerichtResponseType& obj);

// Writes obj as the element tag into out, as the request writes it (no type attribute, members
// in schema order, absent members left out). Returns 0 or the toolkit's error code.
int WriteDocumentText(soap* ctx, const kzb__MetaType& obj, const char* tag, std::string& out);
int WriteDocumentText(soap* ctx, const ber__BerichtType& obj, const char* tag, std::string& out);
