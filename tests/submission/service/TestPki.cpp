/*
 * Generates keys and certificates with OpenSSL and writes them as PEM files for the service and
 * its clients. The constructor first makes two self-signed authorities, then has them issue server
 * certificates that differ from the good one in a single respect, and last makes a self-signed
 * signing pair. MakeCert builds all the certificates, and Require turns a failed step into an
 * exception, so a half-made set is not handed out.
 */
#include "tests/submission/service/TestPki.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test PKI: ") + what);
}

Key EcKey() {
    Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "EC key");
    return key;
}

Key RsaKey() {
    Key key(EVP_RSA_gen(2048));
    Require(key != nullptr, "RSA key");
    return key;
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    // The values are given as plain text and need no configuration database.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so the original is still ours to free.
    X509_EXTENSION_free(ext);
}

// A certificate for key with common name cn, signed by issuerKey (self-signed without issuer).
// Valid from notBefore to notAfter, in seconds from now.
Cert MakeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca,
              const char* altNames, long notBefore, long notAfter, long serial) {
    Cert cert(X509_new());
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), notBefore);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), notAfter);
    X509_set_pubkey(cert.get(), key);
    // Points into the certificate itself, so the entries added below change its subject directly.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Velmora test"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn),
                               -1, -1, 0);
    // Without an issuer the certificate names itself. Its subject must be filled in by now, since
    // it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // Verifiers accept an issuer only if it is marked as an authority, so the CA certificates need
    // these extensions.
    if (ca) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "CA:FALSE");
    }
    if (altNames) AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
    // Signing comes last because the signature covers all fields set above. X509_sign returns the
    // signature's length, or 0 on failure.
    Require(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "sign");
    return cert;
}

void WriteCert(const std::string& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "w");
    Require(f && PEM_write_X509(f, cert), "write certificate");
    std::fclose(f);
}

void WriteKey(const std::string& path, EVP_PKEY* key) {
    FILE* f = std::fopen(path.c_str(), "w");
    // No cipher and no passphrase: the key is stored unencrypted, so it loads without a prompt.
    Require(f && PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr), "write key");
    std::fclose(f);
}

constexpr long kDay = 24L * 3600L;
// Both forms are listed so that a client may connect by address or by name and still pass the host
// check.
constexpr const char* kLocalNames = "IP:127.0.0.1,DNS:localhost";

}  // namespace

TestPki::TestPki() {
    Key caKey = EcKey();
    Cert ca = MakeCert(caKey.get(), "Velmora test CA", nullptr, caKey.get(), true, nullptr, -kDay,
                       30 * kDay, 1);
    Key otherKey = EcKey();
    Cert other = MakeCert(otherKey.get(), "Velmora other CA", nullptr, otherKey.get(), true,
                          nullptr, -kDay, 30 * kDay, 2);
    trustedCaFile = dir_ / "trusted-ca.pem";
    untrustedCaFile = dir_ / "untrusted-ca.pem";
    WriteCert(trustedCaFile, ca.get());
    WriteCert(untrustedCaFile, other.get());
    garbageCaFile = dir_ / "garbage-ca.pem";
    std::ofstream(garbageCaFile) << "dit is geen certificaat\n";

    // Makes a key, has the given authority certify it and stores both files under name. The lambda
    // hides the member called server, which is why the first call writes this->server.
    auto server = [&](KeyPair& pair, const char* name, X509* issuer, EVP_PKEY* issuerKey,
                      const char* cn, const char* alt, long from, long to, long serial) {
        Key key = EcKey();
        Cert cert = MakeCert(key.get(), cn, issuer, issuerKey, false, alt, from, to, serial);
        pair.certFile = dir_ / (std::string(name) + "-cert.pem");
        pair.keyFile = dir_ / (std::string(name) + "-key.pem");
        WriteCert(pair.certFile, cert.get());
        WriteKey(pair.keyFile, key.get());
    };
    server(this->server, "server", ca.get(), caKey.get(), "127.0.0.1", kLocalNames, -kDay,
           30 * kDay, 10);
    server(serverUntrusted, "untrusted", other.get(), otherKey.get(), "127.0.0.1", kLocalNames,
           -kDay, 30 * kDay, 11);
    // Issuer and dates are good here, so a refusal can only come from the host name.
    server(serverWrongHost, "wronghost", ca.get(), caKey.get(), "elders.invalid",
           "DNS:elders.invalid", -kDay, 30 * kDay, 12);
    // Valid from ten days ago until two days ago; the names and the issuer are good, which leaves
    // the dates as the one reason to refuse it.
    server(serverExpired, "expired", ca.get(), caKey.get(), "127.0.0.1", kLocalNames, -10 * kDay,
           -2 * kDay, 13);

    // Self-signed and not an authority: it belongs to neither of the two CAs above.
    Key signKey = RsaKey();
    Cert signCert = MakeCert(signKey.get(), "Velmora ondertekening", nullptr, signKey.get(), false,
                             nullptr, -kDay, 30 * kDay, 20);
    signing.certFile = dir_ / "signing-cert.pem";
    signing.keyFile = dir_ / "signing-key.pem";
    WriteCert(signing.certFile, signCert.get());
    WriteKey(signing.keyFile, signKey.get());
    // Given a null pointer, i2d_X509 allocates the buffer itself, and it must be released with
    // OPENSSL_free.
    unsigned char* der = nullptr;
    const int length = i2d_X509(signCert.get(), &der);
    Require(length > 0, "DER");
    signingCertDer.assign(reinterpret_cast<const char*>(der), static_cast<std::size_t>(length));
    OPENSSL_free(der);
}

const TestPki& TestPki::Get() {
    // Built once, even when several threads ask at the same time, and kept until the program ends.
    // If the constructor throws, the next call tries again.
    static TestPki pki;
    return pki;
}
