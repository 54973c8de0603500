#pragma once

// A small public-key infrastructure made afresh for each test run: a trusted and an untrusted
// certificate authority, server certificates for 127.0.0.1 (good, from the untrusted
// authority, for another host name, expired), a signing key with its certificate, and a file
// that is no CA file at all. Everything lives in a temporary directory.

#include <string>

#include "tests/support/TestFiles.h"

struct KeyPair {
    std::string certFile;
    std::string keyFile;
};

class TestPki {
public:
    TestPki();
    TestPki(const TestPki&) = delete;
    TestPki& operator=(const TestPki&) = delete;

    // The one instance of the test run, made on first use.
    static const TestPki& Get();

    std::string trustedCaFile;    // PEM of the trusted authority
    std::string untrustedCaFile;  // PEM of the other authority
    std::string garbageCaFile;    // a file that holds no certificate
    KeyPair server;               // 127.0.0.1 and localhost, from the trusted authority
    KeyPair serverUntrusted;      // the same names, from the untrusted authority
    KeyPair serverWrongHost;      // another host name, from the trusted authority
    KeyPair serverExpired;        // 127.0.0.1 and localhost, expired, from the trusted authority
    KeyPair signing;              // RSA signing key and its certificate
    std::string signingCertDer;   // the signing certificate in DER

private:
    TempDir dir_;
};
