/*
 * Builds the names, paths and header texts of versioned files from a record's own parts and the
 * product type, code and year held by ModelHost. Name() and Header() keep their first result until
 * Set() drops it, so a later change in ModelHost does not show in a kept text. FullName() is
 * composed anew on each call, in one static buffer that all records share, so a caller copies the
 * path before asking for another.
 */
#include "runtime/files/FileVersion.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/model/ModelHost.h"

namespace {

// The two letters of a product type, first from the high byte.
std::string ProductLetters(int productType) {
    // The high byte comes first and a zero byte is left out: 0x4942 gives "IB", 0x0042 gives just
    // "B".
    std::string letters;
    for (int shift : {8, 0}) {
        const char letter = static_cast<char>((productType >> shift) & 0xFF);
        if (letter != '\0') letters += letter;
    }
    return letters;
}

std::string FourDigitYear(int year) {
    // Room for any 32-bit int with sign and terminator; a short year is padded, so 7 becomes
    // "0007".
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", year);
    return buffer;
}

// Turns the null of an unset string into "", so callers can append or dereference the result
// without a check.
const char* Text(const CLowString& text) {
    return text.Get() ? text.Get() : "";
}

constexpr char kHeaderEnd[] = "\r\n\x1a";

}  // namespace

char CFileVersion::mFullName[4095] = {};

CFileVersion::CFileVersion(const char* prefix_, const char* postfix_, const char* extension_,
                           const char* description_) {
    Set(prefix_, postfix_, extension_, description_);
}

void CFileVersion::Set(const char* prefix_, const char* postfix_, const char* extension_,
                       const char* description_) {
    prefix.Set(prefix_);
    postfix.Set(postfix_);
    description.Set(description_);
    if (extension_ && *extension_) {
        extension.Set(".");
        extension.Cat(extension_);
    } else {
        extension.Delete();
    }
    // The kept texts were made from the old parts; without this, Name() and Header() would go on
    // returning them.
    name.Delete();
    header.Delete();
}

const char* CFileVersion::Name() {
    if (!name.Get()) {
        ModelHost& host = ModelHost::get();
        std::string text = Text(prefix);
        text += ProductLetters(host.ProgrammaType());
        text += FourDigitYear(host.Jaar());
        text += Text(postfix);
        text += Text(extension);
        name.Set(text.c_str());
        name.Strlwr();
    }
    return Text(name);
}

const char* CFileVersion::PreFix() const {
    return Text(prefix);
}

const char* CFileVersion::PostFix() const {
    return Text(postfix);
}

const char* CFileVersion::Header() {
    if (!header.Get()) {
        ModelHost& host = ModelHost::get();
        std::string text = Text(description);
        text += ' ';
        text += host.ProgrammaCode() ? host.ProgrammaCode() : "";
        text += FourDigitYear(host.Jaar());
        text += kHeaderEnd;
        header.Set(text.c_str());
    }
    return Text(header);
}

bool CFileVersion::Exists() {
    const char* full = FullName();
    // An empty path is a refusal by ComposeFullName() and counts as absent. This call overwrites
    // the shared buffer too.
    return *full != '\0' && CheckFileExist(full);
}

const char* CFileVersion::Extension() const {
    return Text(extension);
}

const char* CFileVersion::ExtensionWithoutDot() const {
    const char* text = Text(extension);
    return *text == '.' ? text + 1 : text;
}

// Joins the parts without adding a slash, so directory must bring its own at the end. A null part
// counts as empty.
const char* CFileVersion::ComposeFullName(const char* directory, const char* file) {
    const std::size_t dirLength = directory ? std::strlen(directory) : 0;
    const std::size_t fileLength = file ? std::strlen(file) : 0;
    // Equality is refused as well, to leave room for the terminator: 4094 characters fit in the
    // 4095 bytes, 4095 do not.
    if (dirLength + fileLength >= sizeof mFullName) {
        // Refused: a cut name would address another file.
        mFullName[0] = '\0';
        return mFullName;
    }
    if (dirLength) std::memcpy(mFullName, directory, dirLength);
    if (fileLength) std::memcpy(mFullName + dirLength, file, fileLength);
    mFullName[dirLength + fileLength] = '\0';
    return mFullName;
}

const char* CBinFileVersion::FullName() {
    return ComposeFullName(ModelHost::get().GetBinDir(), Name());
}

const char* CResFileVersion::FullName() {
    return ComposeFullName(ModelHost::get().GetResDir(), Name());
}

const char* CDatFileVersion::FullName() {
    return ComposeFullName(ModelHost::get().GetDatDir(), Name());
}

const char* CApplicationDataFileVersion::FullName() {
    return ComposeFullName(ModelHost::get().GetAppDatDir(), Name());
}

CPrevApplicationDataFileVersion::CPrevApplicationDataFileVersion(int productType_, int year_)
    : CFileVersion("", "", "DAT", "Programmadata"), year(year_), productType(productType_) {
    code.Set(ProductLetters(productType).c_str());
}

// Bypasses Name(), which would take the product type and year from ModelHost instead of from this
// record.
const char* CPrevApplicationDataFileVersion::FullName() {
    std::string file = Text(code);
    file += FourDigitYear(year);
    file += Text(extension);
    // The extension is stored as ".DAT", so the joined text is lowered as a whole: code "IB" and
    // year 2008 give "ib2008.dat".
    CLowString lower(file.c_str());
    lower.Strlwr();
    return ComposeFullName(ModelHost::get().GetAppDatDir(), Text(lower));
}

const char* CPrevApplicationDataFileVersion::Header() {
    if (!header.Get()) {
        std::string text = "Programmadata ";
        text += Text(code);
        text += FourDigitYear(year);
        text += kHeaderEnd;
        header.Set(text.c_str());
    }
    return Text(header);
}
