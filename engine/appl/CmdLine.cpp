/*
 * Checks program arguments against lists of names and looks up the ones that passed, and
 * separately tests whether a file is a saved return. SetArguments fills mArguments, which
 * IsArgumentPassed and GetArgValue search, so it has to run before them. A name that takes a value
 * keeps its "=" in the lists and comparisons, which makes "/f" and "/f=" two different names. The
 * file test shares nothing with the argument table but the upper-casing and splitting helpers'
 * namespace.
 */
#include "engine/appl/CmdLine.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/appl/FileKinds.h"
#include "runtime/model/ModelHost.h"

namespace {

// The names of a list "a;b=;c;".
std::vector<std::string> SplitNames(const char* list) {
    std::vector<std::string> names;
    std::string name;
    for (const char* p = list ? list : ""; *p; ++p) {
        // Only a ";" stores a name, so the last name needs one too: "a;b=;" gives "a" and "b=".
        if (*p == ';') {
            names.push_back(name);
            name.clear();
        } else {
            name.push_back(*p);
        }
    }
    return names;
}

// The name of an argument: up to and including its "=", or the whole argument.
std::string NameOf(const std::string& argument) {
    // The first "=" ends the name, so a value may contain more of them: "/f=a=b" has the name
    // "/f=".
    const size_t equals = argument.find('=');
    return equals == std::string::npos ? argument : argument.substr(0, equals + 1);
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool IsSavedReturnFile(ModelHost& host, const std::string& file) {
    std::error_code error;
    // The error-code form reports a failed lookup as false instead of throwing.
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return false;
    const std::string extension = Upper(std::filesystem::path(file).extension().string());
    std::ifstream in(file, std::ios::binary);
    char buffer[256] = {};
    in.read(buffer, sizeof buffer);
    // A file shorter than the buffer makes read fail, but gcount still tells how many bytes
    // arrived.
    const std::string start(buffer, static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    ModelFileKind kind;
    for (int i = 0; host.FileKind(i, &kind); ++i) {
        // The mask is 1 | 2 = 3, so a kind with purpose 4 alone is skipped.
        if ((kind.purpose & (eFilePurposeAangifte | eFilePurposeVorigJaar)) == 0) continue;
        if (kind.extension && !extension.empty() && Upper(kind.extension) == extension) return true;
        // An empty header would match every file, so it is ruled out before the comparison.
        const std::string header = kind.header ? kind.header : "";
        if (!header.empty() && start.compare(0, header.size(), header) == 0) return true;
    }
    return false;
}

CCmdLine::CCmdLine(const char* usage) : mUsage(usage ? usage : ""), mHasUsage(usage != nullptr) {}

void CCmdLine::DisplayUsage() const {
    if (mHasUsage) std::printf("%s\n", mUsage.c_str());
}

int CCmdLine::SetArguments(int argc, const char* const* argv, const char* allowed,
                           const char* required) {
    int result = 0;
    const std::vector<std::string> allowedNames = SplitNames(allowed);
    std::vector<std::string> missing = SplitNames(required);

    for (int i = 1; i < argc && argv; ++i) {
        const std::string argument = argv[i] ? argv[i] : "";
        const size_t equals = argument.find('=');
        if (equals != std::string::npos && equals + 1 == argument.size()) {
            std::printf("Er is geen waarde opgegeven voor \"%s\" argument.\n", argument.c_str());
            result = -1;
            continue;
        }
        const std::string name = NameOf(argument);
        if (std::find(allowedNames.begin(), allowedNames.end(), name) == allowedNames.end()) {
            std::printf("Argument '%s' is niet gedefinieerd.\n\n", name.c_str());
            result = -2;
            continue;
        }
        // The header argument carries a file-version header, which ends in CR LF 0x1A.
        mArguments.push_back(name == "/h=" ? argument + "\r\n\x1a" : argument);
        // Only an accepted argument strikes its name off; one refused above stays missing if it is
        // required.
        missing.erase(std::remove(missing.begin(), missing.end(), name), missing.end());
    }

    if (!missing.empty()) {
        for (const std::string& name : missing) {
            std::printf("Verplicht argument \"%s\" is niet meegegeven.\n", name.c_str());
        }
        std::printf("\n");
        result = -3;
    }
    if (result < 0) DisplayUsage();
    return result;
}

bool CCmdLine::IsArgumentPassed(const char* name) const {
    if (!name) return false;
    // The whole argument is compared, so "/f=" does not find a stored "/f=x".
    return std::find(mArguments.begin(), mArguments.end(), name) != mArguments.end();
}

const char* CCmdLine::GetArgValue(const char* name) const {
    if (!name) return nullptr;
    std::string key = name;
    if (key.empty() || key.back() != '=') key += '=';
    for (const std::string& argument : mArguments) {
        // For "/f=x" the key has length 3 and the result points at "x". The pointer leads into
        // mArguments, so a later SetArguments may invalidate it.
        if (NameOf(argument) == key) return argument.c_str() + key.size();
    }
    return nullptr;
}
