/*
 * Runs one send from a plain struct of inputs and gathers the outputs in another, so a test can
 * change a single input and compare strings instead of buffers. The defaults are complete except
 * for the endpoint, which the caller must fill in. RunExchange owns the output buffers and copies
 * them out before it returns.
 */
#pragma once

// One submission call against the loopback service, with the test PKI's signing files.

#include <gtest/gtest.h>

#include <string>

#include "submission/SigningFiles.h"
#include "submission/VexaSoap.h"
#include "tests/submission/service/TestHttpsService.h"
#include "tests/submission/service/TestPki.h"
#include "tests/submission/service/TremloReplies.h"

struct ExchangeResult {
    bool ok = false;
    std::string url;
    std::string digest;
    std::string messageId;
    std::string timestamp;
    long errorNumber = -1;
    std::string errorText;
    int kind = -1;
};

struct ExchangeCall {
    std::string message = SampleMessage();
    std::string metadata = SampleMetadata();
    std::string endpoint;
    std::string caFile = TestPki::Get().trustedCaFile;
    int timeout = 10;
    int timestampSize = 1024;
};

inline SigningFiles TestSigning() {
    const TestPki& pki = TestPki::Get();
    return SigningFiles{pki.signing.keyFile, pki.signing.certFile};
}

inline ExchangeResult RunExchange(const ExchangeCall& call) {
    ExchangeResult r;
    // The "x" shows whether the call writes these buffers, even when the expected text is empty.
    char url[1024] = "x";
    char digest[1024] = "x";
    char messageId[1024] = "";
    char timestamp[1024] = "";
    char errorText[1024] = "x";
    // At least one byte, while the call still gets the true size, such as 0.
    std::string stamp(static_cast<std::size_t>(std::max(call.timestampSize, 1)), '\0');
    r.ok = VexaSoapSend(call.message.c_str(), call.metadata.c_str(), call.endpoint.c_str(),
                        call.caFile.c_str(), call.timeout, url, sizeof url, digest, sizeof digest,
                        messageId, sizeof messageId, stamp.data(), call.timestampSize,
                        r.errorNumber, errorText, sizeof errorText, &r.kind, TestSigning());
    (void)timestamp;
    r.url = url;
    r.digest = digest;
    r.messageId = messageId;
    r.timestamp = stamp.c_str();
    r.errorText = errorText;
    return r;
}
