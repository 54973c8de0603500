#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <sstream>
#include <string>
#include <unordered_map>

#include "runtime/files/FileSys.h"
#include "runtime/files/FileVersion.h"
#include "runtime/files/GOMrw.h"
#include "runtime/files/GOMrwIO.h"
#include "runtime/model/Component.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

// The return data file: data header, body and trailer; writing, reading and checking.

using namespace gomrw;

namespace {

// A temporary copy of a return unchanged for this long belongs to no save in progress.
constexpr int kStaleCopySeconds = 60;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The return data file

namespace {

// An object or member index as the record's prefix writes it: at least five digits, zeros in
// front ("%5.5d"). Written digit by digit: the formatted print of the two indexes was more than a
// quarter of the cost of building the file.
void AppendIndex(std::string& out, int value) {
    if (value < 0) {  // never written by the model; the formatted print keeps its form
        char text[16];
        std::snprintf(text, sizeof text, "%5.5d", value);
        out += text;
        return;
    }
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    out.append(count < 5 ? 5 - count : 0, '0');
    while (count > 0)
        out += digits[--count];
}

// A text for the data header: what would break the record (a TAB) made a blank, cut to max.
std::string HeaderText(const EVariant& value, std::size_t max) {
    std::string text = value.IsNone() ? std::string() : value.Format(nullptr);
    std::replace(text.begin(), text.end(), '\t', ' ');
    if (text.size() > max) text.resize(max);
    return text;
}

// Digest of one member-table chain: every entry's name and kind, table by table.
std::uint32_t TableDigest(const MemberTable* table) {
    static std::unordered_map<const MemberTable*, std::uint32_t> known;
    const auto found = known.find(table);
    if (found != known.end()) return found->second;
    std::uint32_t crc = 0;
    for (const MemberTable* t = table; t; t = t->base) {
        const std::string count = std::to_string(t->count) + ':';
        crc = AddCrc(crc, count.data(), count.size());
        for (int i = 0; i < t->count; ++i) {
            const char* name = t->entries[i].name ? t->entries[i].name : "";
            crc = AddCrc(crc, name, std::strlen(name) + 1);
            const char kind = static_cast<char>(t->entries[i].kind);
            crc = AddCrc(crc, &kind, 1);
        }
    }
    known.emplace(table, crc);
    return crc;
}

// Digest of the model's shape: per component its owner, name and member tables. Two builds
// with the same digest number the same members of the same components alike.
std::uint32_t LayoutDigest() {
    std::uint32_t crc = 0;
    const std::string head =
        std::to_string(Component::Count()) + '/' + std::to_string(Component::RootIndex()) + ':';
    crc = AddCrc(crc, head.data(), head.size());
    for (int i = 0; i < Component::Count(); ++i) {
        const Component* c = Component::Index(i);
        if (!c) {
            crc = AddCrc(crc, "-", 1);
            continue;
        }
        const std::string owner = std::to_string(c->Base() ? c->Base()->Item() : -1) + ':';
        crc = AddCrc(crc, owner.data(), owner.size());
        const char* name = c->Name() ? c->Name() : "";
        crc = AddCrc(crc, name, std::strlen(name) + 1);
        const std::uint32_t table = TableDigest(c->ObjectMembers());
        char bytes[4];
        for (int b = 0; b < 4; ++b)
            bytes[b] = static_cast<char>((table >> (8 * b)) & 0xFF);
        crc = AddCrc(crc, bytes, sizeof bytes);
    }
    return crc;
}

// Applies a value read from the file to a saved data member; other members (transient values,
// rules) are never set from a file.
void ApplyValue(Component* object, int member, const char* value) {
    GomRefType kind = GRT_NONE;
    if (!object || !Component::MemberInfo(object, member, &kind, nullptr)) return;
    if (kind != GRT_SAVED) return;
    object->Method(member, EVariant(value), true, nullptr, false);
}

// The layout digest of the model as it stands, computed once per shape of the tree.
std::uint32_t CurrentLayoutDigest() {
    static bool known = false;
    static unsigned version = 0;
    static std::uint32_t digest = 0;
    if (!known || version != Component::ShapeVersion()) {
        digest = LayoutDigest();
        version = Component::ShapeVersion();
        known = true;
    }
    return digest;
}

}  // namespace

std::string CGOMrw::BuildSignature() const {
    const char* signature = ModelHost::get().Signature();
    char digest[16];
    std::snprintf(digest, sizeof digest, " #%08x", static_cast<unsigned>(CurrentLayoutDigest()));
    std::string text = signature ? signature : "";
    // The record may hold neither a TAB nor an "=" (which would make it a data record).
    std::replace(text.begin(), text.end(), '\t', ' ');
    std::replace(text.begin(), text.end(), '=', ' ');
    return text + digest;
}

int CGOMrw::BuildFile(std::string& content, std::string& sofi) {
    ModelHost& host = ModelHost::get();
    std::ostringstream out(std::ios::binary);
    if (!WriteHeader(host.AangifteFile().Header(), &out)) return kErrWrite;

    // Data header, version 1.
    const bool partner = Bool(m_root->HeeftFiscalePartner());
    sofi = HeaderText(m_root->GetSofiAangever(), kMaxSofi);
    const std::string header[] = {
        "\n",
        HeaderText(m_root->NaamAangever(), kMaxNaam),
        sofi,
        partner ? HeaderText(m_root->NaamPartner(), kMaxNaam) : std::string(),
        partner ? HeaderText(m_root->GetSofiPartner(), kMaxSofi) : std::string(),
        HeaderText(m_root->GetVerzendTijdstipAangever(), kMaxTijdstip),
        HeaderText(m_root->GetVerzendTijdstipPartner(), kMaxTijdstip),
        HeaderText(m_root->GetVerzendType(), kMaxVerzendType),
    };
    for (const std::string& text : header) {
        if (!SetFields("", text.c_str()) || !WriteCRCBuffer(&out, true)) return kErrWrite;
    }

    // Body: the signature, then every saved member that holds a value.
    if (!SetFields("", BuildSignature().c_str()) || !WriteCRCBuffer(&out, true)) return kErrWrite;
    std::string record;
    for (int i = 0; i < Component::Count(); ++i) {
        Component* c = Component::Index(i);
        if (!c) continue;
        int offset = 0;
        for (const MemberTable* t = c->ObjectMembers(); t; t = t->base) {
            for (int k = 0; k < t->count; ++k) {
                const MemberEntry& entry = t->entries[k];
                if (entry.kind == GRT_RULE) break;
                if (entry.kind != GRT_SAVED) continue;
                const EVariant value = (c->*entry.fn)(EVariant::NULLVariant, true, false);
                if (value.IsNil()) continue;
                std::string text = value.Format(nullptr);
                // A TAB would end the field early: it is stored as a blank.
                std::replace(text.begin(), text.end(), '\t', ' ');
                record.clear();
                AppendIndex(record, i);
                AppendIndex(record, offset + k);
                record += Component::FullName(i, offset + k);
                record += '=';
                record += text;
                // A record too long to be read back is refused: nothing is written.
                if (!SetFields("", record.c_str()) || !WriteCRCBuffer(&out, true)) {
                    return kErrWrite;
                }
            }
            offset += t->count;
        }
    }

    // Trailer.
    const std::string crc = CrcText(m_crc);
    if (!SetFields(std::to_string(kTrailerItem).c_str(), crc.c_str()) ||
        !WriteCRCBuffer(&out, false)) {
        return kErrWrite;
    }
    if (!out) return kErrWrite;
    content = out.str();
    return kOk;
}

int CGOMrw::Write(bool keptAsCopy) {
    m_error = kErrCreate;
    m_cause = 0;
    if (!m_root) return m_error;
    const char* file = m_root->GetBestandNaam();
    const std::string name = file ? file : "";
    if (name.empty()) return m_error;
    // A folder (or a device) of that name is said as such: no file can be saved there.
    if (IsNoPlainFile(name.c_str())) return m_error = kErrNotAFile;
    // An existing file must be writable.
    if (CheckFileExist(name.c_str()) && CheckFileForReadOnly(name.c_str())) {
        m_cause = errno;
        return m_error = kErrReadOnly;
    }
    std::string content;
    std::string sofi;
    const int built = BuildFile(content, sofi);
    if (built != kOk) return m_error = built;
    if (!keptAsCopy) {
        if (IsOtherYearsFile(name)) return m_error = kErrOtherYear;
        if (IsOtherPersonsFile(name.c_str(), sofi)) return m_error = kErrOtherPerson;
    }
    // A damaged return may be all that is left of someone's work: it is kept as it is.
    if (!keptAsCopy && IsDamagedFile(name)) return m_error = kErrDamaged;
    RemoveStaleCopies(name, kStaleCopySeconds);
    m_error = ReplaceFile(name, std::string(), content, &m_cause);
    if (m_error == kOk) {
        m_boundFile = name;
        m_boundSofi = sofi;
    }
    return m_error;
}

bool CGOMrw::LoadReadFile(const char* name, bool checkOnly, std::string* bytes) {
    switch (LoadFile(name ? name : "", kMaxFileSize, bytes)) {
        case LoadResult::kLoaded:
            return true;
        case LoadResult::kMissing:
            m_error = (name && *name) || checkOnly ? kErrNoFile : kOk;
            return false;
        case LoadResult::kNotOpened: {
            ModelHost& host = ModelHost::get();
            if (host.NetwerkVersie()) {
                const std::string text = std::string("Bestand is in gebruik: ") + name +
                                         "\n\nU kunt deze aangifte op dit moment niet benaderen.";
                host.ShowMessage(msg::kFout, text.c_str(), msg::kStijlStandaard, nullptr);
            }
            m_error = kErrOpen;
            return false;
        }
        case LoadResult::kNotAFile:
            m_error = kErrNotAFile;
            return false;
        case LoadResult::kReadFailed:
            m_error = kErrRecord;
            return false;
        case LoadResult::kTooLarge:
            m_error = kErrTooLarge;
            return false;
    }
    return false;
}

int CGOMrw::ReadPass(const std::string& bytes, bool checkOnly) {
    std::istringstream in(bytes, std::ios::binary);
    m_in = &in;
    m_crc = 0;
    m_key = 0;
    int result = kOk;
    if (!CanRead(checkOnly) || !ReadDataHeader(checkOnly)) {
        result = m_error;
    } else if (CanTranslate()) {
        result = ReadBody(checkOnly);
    }
    m_in = nullptr;
    return result;
}

int CGOMrw::Read(bool checkOnly) {
    m_crc = 0;
    m_key = 0;
    m_error = kOk;
    if (!m_root) return m_error = kErrOpen;
    const char* file = m_root->GetBestandNaam();
    const std::string name = file ? file : "";
    std::string bytes;
    if (!LoadReadFile(name.c_str(), checkOnly, &bytes)) return m_error;

    // The whole file is verified (structure and trailer) before anything reaches the model.
    int result = ReadPass(bytes, true);
    if (result == kOk && !checkOnly) result = ReadPass(bytes, false);

    if (result == kOk && !checkOnly) {
        // Data written by a program with another supplier code or screen set.
        ModelHost& host = ModelHost::get();
        // The supplier code is kept to its first four characters (as a reset stores it).
        const char* melding = host.GetMelding(1500, nullptr);
        const EVariant ownCode(std::string(melding ? melding : "").substr(0, 4).c_str());
        const EVariant ownVersion(host.SchermNummer());
        const EVariant code = m_root->LeveranciersCode();
        const EVariant version = m_root->VersieNummer();
        if ((!code.IsNil() || !version.IsNil()) && (code != ownCode || version != ownVersion)) {
            m_root->ProgrammaEnDataVersiesGelijk(EVariant(false), true, false);
        }
        m_root->LeveranciersCode(ownCode, true, false);
        m_root->VersieNummer(ownVersion, true, false);
        m_boundFile = name;
        m_boundSofi = m_header.sofiAangever;
    }
    return m_error = result;
}

bool CGOMrw::CanRead(bool checkOnly) {
    m_error = kErrHeader;
    if (!ReadHeader(m_in)) return false;
    ModelHost& host = ModelHost::get();
    ModelFileKind kind;
    for (int i = 0; host.FileKind(i, &kind); ++i) {
        if (kind.productType == 0 || !kind.header || std::strcmp(kind.header, m_field2) != 0) {
            continue;
        }
        if (!checkOnly) {
            m_header.year = kind.year;
            m_header.productType = kind.productType;
        }
        m_error = kOk;
        return true;
    }
    return false;
}

bool CGOMrw::ParseDataHeader(DataHeader* header) {
    m_error = kErrHeader;
    const int key = NextByte(m_in);
    if (key < 0) return false;
    m_key = static_cast<unsigned char>(key);
    m_crc = 0;
    SetSep();

    // The next record's field 2, at most max characters.
    auto next = [&](std::size_t max, std::string* text) {
        if (!ReadCRCBuffer(m_in, true)) return false;
        const std::size_t length = std::strlen(m_field2);
        m_error = kErrHeader;
        if (length > max) return false;
        text->assign(m_field2, length);
        return true;
    };
    std::string first;
    if (!next(kMaxNaam, &first)) return false;
    header->version = 0;
    if (first.size() == 1 && static_cast<signed char>(first[0]) <= 40) {
        header->version = static_cast<signed char>(first[0]) - 9;
        if (!next(kMaxNaam, &header->naamAangever)) return false;
    } else {
        header->naamAangever = first;
    }
    if (!next(kMaxSofi, &header->sofiAangever) || !next(kMaxNaam, &header->naamPartner) ||
        !next(kMaxSofi, &header->sofiPartner)) {
        return false;
    }
    if (header->version == 1) {
        if (!next(kMaxTijdstip, &header->tijdstipAangever) ||
            !next(kMaxTijdstip, &header->tijdstipPartner) ||
            !next(kMaxVerzendType, &header->verzendType)) {
            return false;
        }
    }
    m_error = kOk;
    return true;
}

bool CGOMrw::ReadDataHeader(bool checkOnly) {
    DataHeader header;
    if (!ParseDataHeader(&header)) return false;
    if (!checkOnly) {
        m_header.version = header.version;
        m_header.naamAangever = header.naamAangever;
        m_header.sofiAangever = header.sofiAangever;
        m_header.naamPartner = header.naamPartner;
        m_header.sofiPartner = header.sofiPartner;
        // Version 0 has no send fields; another version keeps those of the last read.
        if (header.version == 0 || header.version == 1) {
            m_header.tijdstipAangever = header.tijdstipAangever;
            m_header.tijdstipPartner = header.tijdstipPartner;
            m_header.verzendType = header.verzendType.substr(0, 1);
        }
    }
    return true;
}

int CGOMrw::ApplyRecord(bool sameBuild, bool& tookOver) {
    char* equals = std::strchr(m_field2, '=');
    *equals = '\0';
    const char* name = m_field2;
    const char* value = equals + 1;
    const std::size_t nameLength = std::strlen(name);

    int object = -1;
    int member = -1;
    bool indexed = false;
    const char* path = name;
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
        // Two numbers of five digits; files of an older layout have two of four.
        const bool five = nameLength > 8 && std::isdigit(static_cast<unsigned char>(name[8]));
        if (std::sscanf(name, five ? "%5d%5d" : "%4d%4d", &object, &member) != 2) {
            return kErrHeader;
        }
        indexed = true;
        path = name + std::min<std::size_t>(five ? 10 : 8, nameLength);
    }

    if (sameBuild) {
        if (!indexed || object < 0 || member < 0) return kErrRecord;
        // The index comes from the file: it must name a component of this model.
        if (object >= Component::Count()) return kErrRecord;
        Component* c = Component::Index(object);
        if (!c) return kErrRecord;
        ApplyValue(c, member, value);
        return kOk;
    }
    if (m_root->KanOvernemen(m_header.year, m_header.productType)) {
        m_root->LeesVorigJaar(path, value);
        tookOver = true;
        return kOk;
    }
    ApplyByPath(path, value);
    return kOk;
}

void CGOMrw::ApplyByPath(const char* path, const char* value) {
    int resolvedObject = -1;
    int resolvedMember = -1;
    GomRefType kind = GRT_NONE;
    CGOM::Query(path, &resolvedObject, &resolvedMember, -1, &kind);
    if (resolvedObject >= 0 && resolvedMember >= 0 && kind == GRT_SAVED) {
        ApplyValue(Component::Index(resolvedObject), resolvedMember, value);
    }
}

int CGOMrw::ReadBody(bool checkOnly) {
    std::uint32_t before = m_crc;
    if (!ReadCRCBuffer(m_in, true)) return kErrRecord;
    bool sameBuild = false;
    if (!std::strchr(m_field2, '=')) {
        sameBuild = BuildSignature() == m_field2;
        before = m_crc;
        if (!ReadCRCBuffer(m_in, true)) return kErrRecord;
    }
    bool tookOver = false;
    while (std::strchr(m_field2, '=')) {
        if (!checkOnly) {
            const int applied = ApplyRecord(sameBuild, tookOver);
            if (applied != kOk) return applied;
        }
        before = m_crc;
        if (!ReadCRCBuffer(m_in, true)) return kErrRecord;
    }
    // The record without "=" must be the trailer.
    long marker = 0;
    if (!ParseInt(m_field1, &marker) || marker != kTrailerItem) return kErrRecord;
    if (!CrcMatches(m_field2, before)) return kErrCrc;
    if (!checkOnly && !sameBuild && tookOver) m_root->NeemOverVorigJaar();
    return kOk;
}

bool CGOMrw::PeekDataHeader(const char* file, DataHeader* header) {
    if (!file || !header) return false;
    // The headers lie within the first few kilobytes: only those are read.
    constexpr std::size_t kHeadersRoom = kMaxHeader + 1 + 8 * (kField1Size + kField2Size);
    std::string bytes;
    if (LoadFile(file, kHeadersRoom, &bytes, true) != LoadResult::kLoaded) return false;
    std::istringstream in(bytes, std::ios::binary);
    // Read the file's headers without disturbing what the last read left.
    std::istream* const keepIn = m_in;
    const unsigned char keepKey = m_key;
    const unsigned char keepSep = m_sep;
    const std::uint32_t keepCrc = m_crc;
    const int keepError = m_error;
    const DataHeader keepHeader = m_header;
    m_in = &in;
    const bool readable = CanRead(false) && ReadDataHeader(false);
    if (readable) *header = m_header;
    m_in = keepIn;
    m_key = keepKey;
    m_sep = keepSep;
    m_crc = keepCrc;
    m_error = keepError;
    m_header = keepHeader;
    return readable;
}

bool CGOMrw::IsDamagedFile(const std::string& name) {
    if (name == m_boundFile) return false;
    std::string bytes;
    switch (LoadFile(name, kMaxFileSize, &bytes)) {
        case LoadResult::kLoaded:
            return ReadPass(bytes, true) != kOk;
        case LoadResult::kTooLarge:
            return true;
        default:  // missing, or no file to read: the write itself decides
            return false;
    }
}

int CGOMrw::RemoveLeftCopies(const std::string& directory, const std::string& extension) {
    const std::string infix = kCopyInfix;
    const auto upper = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string suffix = upper(extension + infix);
    // <name><extension>.tmp-XXXXXX, the name not empty, the extension in any letter case.
    return RemoveCopies(directory, 0, [&](const std::string& name) {
        if (extension.empty() || name.size() <= suffix.size() + kCopyRandom) return false;
        const std::size_t random = name.size() - kCopyRandom;
        for (std::size_t i = random; i < name.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
        return upper(name.substr(random - suffix.size(), suffix.size())) == suffix;
    });
}

bool CGOMrw::IsOtherYearsFile(const std::string& name) {
    if (name == m_boundFile) return false;
    DataHeader header;
    // A file that is no readable return is left to the test for a damaged one.
    if (!PeekDataHeader(name.c_str(), &header)) return false;
    ModelHost& host = ModelHost::get();
    return header.year != host.Jaar() || header.productType != host.ProgrammaType();
}

bool CGOMrw::IsOtherPersonsFile(const char* name, const std::string& sofi) {
    if (sofi.empty()) return false;
    DataHeader header;
    // A file that is no readable return, or holds no number, may be replaced.
    if (!PeekDataHeader(name, &header)) return false;
    if (header.sofiAangever.empty() || header.sofiAangever == sofi) return false;
    // The return this model came from (or was last saved as) may have had its number changed.
    return !(name == m_boundFile && header.sofiAangever == m_boundSofi);
}
