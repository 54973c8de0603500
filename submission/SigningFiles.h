#pragma once

// Where the program's signing key and certificate are. The build generates them (PEM, an RSA
// key without a pass phrase and its X.509 certificate) into the resource directory of the
// install tree; they are never part of the source tree. Tests point to their own.

#include <string>

struct SigningFiles {
    std::string keyFile;
    std::string certFile;
};

// The file names in the resource directory (resources/CMakeLists.txt generates them).
inline constexpr const char* kSigningKeyName = "ondertekening-sleutel.pem";
inline constexpr const char* kSigningCertName = "ondertekening-certificaat.pem";

// The files in force: those set with SetSigningFiles, otherwise the two files of the resource
// directory. Safe to call from any thread.
SigningFiles CurrentSigningFiles();
// Sets the files (empty names restore the resource directory's).
void SetSigningFiles(const SigningFiles& files);
