#pragma once

// Sends of a test go to the loopback service: the connection preferences name it, requests are
// signed with the test PKI's signing key, and the program's file of trusted CA certificates holds
// the test PKI's authority. Header only: the includer links the submission library.

#include <filesystem>
#include <string>

#include "submission/ConnectionPrefs.h"
#include "submission/SigningFiles.h"
#include "tests/submission/service/TestHttpsService.h"
#include "tests/submission/service/TestPki.h"

class LoopbackSubmission {
public:
    // caFile is where the program reads its trusted CA certificates (the resource file with
    // the extension PEM); the test authority is written there.
    explicit LoopbackSubmission(const std::string& caFile) {
        const TestPki& pki = TestPki::Get();
        std::filesystem::copy_file(pki.trustedCaFile, caFile,
                                   std::filesystem::copy_options::overwrite_existing);
        SetSigningFiles(SigningFiles{pki.signing.keyFile, pki.signing.certFile});
        SetConnectionPrefsReader([this](const char*, ConnectionSettings& out) {
            out.httpStartUrl = service.Url();
            out.sendTimeout = "10";
            return true;
        });
    }
    ~LoopbackSubmission() {
        SetConnectionPrefsReader(nullptr);
        SetSigningFiles({});
    }
    LoopbackSubmission(const LoopbackSubmission&) = delete;
    LoopbackSubmission& operator=(const LoopbackSubmission&) = delete;

    TestHttpsService service{TestPki::Get().server.certFile, TestPki::Get().server.keyFile};
};
