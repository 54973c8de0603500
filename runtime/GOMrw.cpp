#include "GOMrw.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>
#include <random>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Checksum.h"
#include "Component.h"
#include "Encrypt.h"
#include "FileSys.h"
#include "FileVersion.h"
#include "GOM.h"
#include "ModelHost.h"

CGOMrw* CGOMrw::theGOMrw = nullptr;
unsigned char thePasXOR = 0;

namespace {

// Takes the place of a key byte of 0, which would leave the bytes only half scrambled.
constexpr unsigned char kNonZeroKey = 0xA5;
// The key of every new file when set (a test seam); 0: a new random key per file.
unsigned char gFixedKey = 0;

// The key byte of a new file. It only keeps the file from being read as plain text; any byte
// will do but 0.
unsigned char NewFileKey() {
    if (gFixedKey != 0) return gFixedKey;
    static std::minstd_rand engine(static_cast<std::minstd_rand::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    const auto key = static_cast<unsigned char>(engine() & 0xFF);
    return key != 0 ? key : kNonZeroKey;
}

// The end of a header text.
constexpr char kHeaderEnd = '\x1a';
constexpr int kMaxHeader = 1023;
// Largest data of a passport item.
constexpr int kMaxPaspoortData = 1024;

// A decimal integer that is the whole text (an optional sign, then digits); false otherwise.
bool ParseInt(const char* text, long* value) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || !end || *end != '\0') return false;
    *value = v;
    return true;
}

// The CRC as the trailer writes it: a signed 32-bit decimal number.
std::string CrcText(std::uint32_t crc) {
    return std::to_string(static_cast<std::int32_t>(crc));
}

bool CrcMatches(const char* text, std::uint32_t crc) {
    long value = 0;
    return ParseInt(text, &value) && value == static_cast<std::int32_t>(crc);
}

std::uint32_t AddCrc(std::uint32_t crc, const char* bytes, std::size_t length) {
    return static_cast<std::uint32_t>(Crc32Block(crc, bytes, length));
}

unsigned char ScrambleByte(unsigned char b, unsigned char key) {
    return static_cast<unsigned char>(((b << 4) | (b >> 4)) ^ key);
}

// The next byte of the stream, -1 at its end.
int NextByte(std::istream* in) {
    if (!in || !*in) return -1;
    const int c = in->rdbuf() ? in->rdbuf()->sbumpc() : std::char_traits<char>::eof();
    if (c == std::char_traits<char>::eof()) {
        in->setstate(std::ios::eofbit | std::ios::failbit);
        return -1;
    }
    return c & 0xFF;
}

// Whether the stream is at its end (nothing more to read).
bool AtEnd(std::istream* in) {
    if (!in || !*in || !in->rdbuf()) return true;
    return in->rdbuf()->sgetc() == std::char_traits<char>::eof();
}

// The directory part of path with its separator ("" for none).
std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Makes the directory entry of a renamed file durable; failures change nothing that was done.
void SyncDirectory(const std::string& path) {
    std::string dir = DirectoryOf(path);
    if (dir.empty()) dir = ".";
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Puts data into path: writes it to a new temporary file in the same directory (created 0600;
// tmpName, or a unique name when empty), flushes it to disk and renames it over path. On any
// failure the temporary file is removed and path is left as it was. Returns 0, 10 (the temporary
// file cannot be created) or 12 (a write, the flush, the close or the rename failed).
int ReplaceFile(const std::string& path, const std::string& tmpName, const std::string& data) {
    std::string tmp;
    int fd = -1;
    if (tmpName.empty()) {
        std::vector<char> pattern(path.begin(), path.end());
        static constexpr char kSuffix[] = ".XXXXXX";
        pattern.insert(pattern.end(), kSuffix, kSuffix + sizeof kSuffix);
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0) tmp = pattern.data();
    } else {
        // A copy left behind by an earlier rewrite goes first (a file or a link alike).
        tmp = tmpName;
        ::unlink(tmp.c_str());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd < 0) return CGOMrw::kErrCreate;

    bool ok = WriteAll(fd, data);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return CGOMrw::kErrWrite;
    }
    SyncDirectory(path);
    return CGOMrw::kOk;
}

// The name of the keyed-item file's copy: its last extension replaced by ".tmp", or ".tmp"
// appended when the file name has none (a dot in a directory name does not count).
std::string CopyName(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || dot < nameStart) return file + ".tmp";
    return file.substr(0, dot) + ".tmp";
}

// Reads the header text up to and including 0x1A (at most kMaxHeader bytes); false when the
// stream ends first.
bool ReadHeaderText(std::istream* in, std::string* text) {
    text->clear();
    while (static_cast<int>(text->size()) < kMaxHeader) {
        const int c = NextByte(in);
        if (c < 0) return false;
        text->push_back(static_cast<char>(c));
        if (c == static_cast<unsigned char>(kHeaderEnd)) break;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

CGOMrw::CGOMrw(CGOM* root) : m_root(root) {
    theGOMrw = this;
}

CGOMrw::~CGOMrw() {
    if (theGOMrw == this) theGOMrw = nullptr;
}

void CGOMrw::ForgetFile() {
    m_boundFile.clear();
    m_boundSofi.clear();
}

void CGOMrw::SetFixedKey(unsigned char key) {
    gFixedKey = key;
}

// ---------------------------------------------------------------------------------------------
// Record layer

void CGOMrw::EncryptBuffer(char* buffer, bool scramble, unsigned length) {
    ::EncryptBuffer(buffer, length, m_key, scramble);
}

void CGOMrw::SetSep() {
    m_sep = ScrambleByte('\t', m_key);
}

void CGOMrw::CalcCrc(char* buffer, int length) {
    if (!buffer || length <= 0) return;
    m_crc = AddCrc(m_crc, buffer, static_cast<std::size_t>(length));
}

bool CGOMrw::ReadHeader(std::istream* in) {
    std::string text;
    if (!ReadHeaderText(in, &text)) return false;
    std::memcpy(m_field2, text.data(), text.size());
    m_field2[text.size()] = '\0';
    return true;
}

bool CGOMrw::WriteHeader(const char* text, std::ostream* out) {
    m_error = kErrWrite;
    if (!out) return false;
    if (text) out->write(text, static_cast<std::streamsize>(std::strlen(text)));
    m_key = NewFileKey();
    SetSep();
    m_crc = 0;
    out->put(static_cast<char>(m_key));
    if (!*out) return false;
    m_error = kOk;
    return true;
}

int CGOMrw::getline(std::istream* in, char* buffer, int max) {
    int count = 0;
    while (count < max) {
        const int c = NextByte(in);
        if (c < 0) return -1;
        if (c == m_sep) {
            buffer[count] = '\0';
            return count + 1;
        }
        buffer[count++] = static_cast<char>(c);
    }
    return count;
}

bool CGOMrw::ReadField(std::istream* in, char* buffer, int max, int* length) {
    // The separator must come within max bytes; a field that fills its buffer without one
    // belongs to a damaged file.
    for (int count = 0; count < max; ++count) {
        const int c = NextByte(in);
        if (c < 0) return false;
        if (c == m_sep) {
            buffer[count] = '\0';
            *length = count;
            return true;
        }
        buffer[count] = static_cast<char>(c);
    }
    return false;
}

bool CGOMrw::ReadCRCBuffer(std::istream* in, bool withCrc) {
    m_error = kErrRecord;
    int length = 0;
    for (auto [buffer, size] :
         {std::pair{m_field1, kField1Size}, std::pair{m_field2, kField2Size}}) {
        if (!ReadField(in, buffer, size, &length)) return false;
        if (withCrc) CalcCrc(buffer, length);
        EncryptBuffer(buffer, false, static_cast<unsigned>(length));
        buffer[length] = '\0';
    }
    m_error = kOk;
    return true;
}

bool CGOMrw::WriteCRCBuffer(std::ostream* out, bool withCrc) {
    m_error = kErrWrite;
    if (!out) return false;
    const std::size_t length1 = strnlen(m_field1, kField1Size - 1);
    const std::size_t length2 = strnlen(m_field2, kField2Size - 1);
    EncryptBuffer(m_field2, true, static_cast<unsigned>(length2));
    EncryptBuffer(m_field1, true, static_cast<unsigned>(length1));
    const char sep = static_cast<char>(m_sep);
    out->write(m_field1, static_cast<std::streamsize>(length1));
    out->put(sep);
    if (withCrc) CalcCrc(m_field1, static_cast<int>(length1));
    out->write(m_field2, static_cast<std::streamsize>(length2));
    out->put(sep);
    if (withCrc) CalcCrc(m_field2, static_cast<int>(length2));
    if (!*out) return false;
    m_error = kOk;
    return true;
}

bool CGOMrw::SetFields(const char* field1, const char* field2) {
    field1 = field1 ? field1 : "";
    field2 = field2 ? field2 : "";
    const std::size_t length1 = std::strlen(field1);
    const std::size_t length2 = std::strlen(field2);
    if (length1 >= static_cast<std::size_t>(kField1Size) ||
        length2 >= static_cast<std::size_t>(kField2Size)) {
        return false;
    }
    if (std::memchr(field1, '\t', length1) || std::memchr(field2, '\t', length2)) return false;
    std::memcpy(m_field1, field1, length1 + 1);
    std::memcpy(m_field2, field2, length2 + 1);
    return true;
}

// ---------------------------------------------------------------------------------------------
// The return data file

// The data header as read from a file.
struct CGOMrw::DataHeader {
    int version = 0;
    std::string naamAangever;
    std::string sofiAangever;
    std::string naamPartner;
    std::string sofiPartner;
    std::string tijdstipAangever;
    std::string tijdstipPartner;
    std::string verzendType;
};

namespace {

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

}  // namespace

std::string CGOMrw::BuildSignature() const {
    const char* signature = ModelHost::get().Signature();
    char digest[16];
    std::snprintf(digest, sizeof digest, " #%08x", static_cast<unsigned>(LayoutDigest()));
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
                char prefix[32];
                std::snprintf(prefix, sizeof prefix, "%5.5d%5.5d", i, offset + k);
                record.assign(prefix);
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

int CGOMrw::Write() {
    m_error = kErrCreate;
    if (!m_root) return m_error;
    const char* file = m_root->GetBestandNaam();
    const std::string name = file ? file : "";
    if (name.empty()) return m_error;
    // An existing file must be writable.
    if (CheckFileExist(name.c_str()) && CheckFileForReadOnly(name.c_str())) {
        return m_error = kErrReadOnly;
    }
    std::string content;
    std::string sofi;
    const int built = BuildFile(content, sofi);
    if (built != kOk) return m_error = built;
    if (IsOtherPersonsFile(name.c_str(), sofi)) return m_error = kErrOtherPerson;
    m_error = ReplaceFile(name, std::string(), content);
    if (m_error == kOk) {
        m_boundFile = name;
        m_boundSofi = sofi;
    }
    return m_error;
}

bool CGOMrw::OpenReadFile(const char* name, bool checkOnly) {
    if (m_inFile.is_open()) m_inFile.close();
    m_inFile.clear();
    if (!name || !CheckFileExist(name)) {
        m_error = (name && *name) || checkOnly ? kErrNoFile : kOk;
        return false;
    }
    m_inFile.open(name, std::ios::binary);
    if (!m_inFile.is_open()) {
        ModelHost& host = ModelHost::get();
        if (host.NetwerkVersie()) {
            const std::string text = std::string("Bestand is in gebruik: ") + name +
                                     "\n\nU kunt deze aangifte op dit moment niet benaderen.";
            host.ShowMessage(3, text.c_str(), 0, nullptr);
        }
        m_error = kErrOpen;
        return false;
    }
    return true;
}

int CGOMrw::Read(bool checkOnly) {
    m_crc = 0;
    m_key = 0;
    m_error = kOk;
    if (!m_root) return m_error = kErrOpen;
    const char* file = m_root->GetBestandNaam();
    const std::string name = file ? file : "";
    if (!OpenReadFile(name.c_str(), checkOnly)) return m_error;

    m_in = &m_inFile;
    int result = kOk;
    if (!CanRead(checkOnly) || !ReadDataHeader(checkOnly)) {
        result = m_error;
    } else if (CanTranslate()) {
        result = ReadBody(checkOnly);
    }
    m_inFile.close();
    m_in = nullptr;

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
        m_boundSofi = m_sofiAangever;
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
            m_fileYear = kind.year;
            m_fileProgramType = kind.productType;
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
        m_naamAangever = header.naamAangever;
        m_sofiAangever = header.sofiAangever;
        m_naamPartner = header.naamPartner;
        m_sofiPartner = header.sofiPartner;
        if (header.version == 0) {
            m_tijdstipAangever.clear();
            m_tijdstipPartner.clear();
            m_verzendType = '\0';
        } else if (header.version == 1) {
            m_tijdstipAangever = header.tijdstipAangever;
            m_tijdstipPartner = header.tijdstipPartner;
            m_verzendType = header.verzendType.empty() ? '\0' : header.verzendType[0];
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
    if (m_root->KanOvernemen(m_fileYear, m_fileProgramType)) {
        m_root->LeesVorigJaar(path, value);
        tookOver = true;
        return kOk;
    }
    int resolvedObject = -1;
    int resolvedMember = -1;
    GomRefType kind = GRT_NONE;
    CGOM::Query(path, &resolvedObject, &resolvedMember, -1, &kind);
    if (resolvedObject >= 0 && resolvedMember >= 0 && kind == GRT_SAVED) {
        ApplyValue(Component::Index(resolvedObject), resolvedMember, value);
    }
    return kOk;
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
    if (!CrcMatches(m_field2, before)) return kErrCrc;
    if (!checkOnly && !sameBuild && tookOver) m_root->NeemOverVorigJaar();
    return kOk;
}

bool CGOMrw::IsOtherPersonsFile(const char* name, const std::string& sofi) {
    if (sofi.empty() || !CheckFileExist(name)) return false;
    std::ifstream in(name, std::ios::binary);
    if (!in.is_open()) return false;
    // Read the file's data header without disturbing what the last read left.
    std::istream* const keepIn = m_in;
    const unsigned char keepKey = m_key;
    const unsigned char keepSep = m_sep;
    const std::uint32_t keepCrc = m_crc;
    const int keepError = m_error;
    m_in = &in;
    DataHeader header;
    const bool readable = CanRead(true) && ParseDataHeader(&header);
    m_in = keepIn;
    m_key = keepKey;
    m_sep = keepSep;
    m_crc = keepCrc;
    m_error = keepError;
    // A file that is no readable return, or holds no number, may be replaced.
    if (!readable || header.sofiAangever.empty() || header.sofiAangever == sofi) return false;
    // The return this model came from (or was last saved as) may have had its number changed.
    return !(name == m_boundFile && header.sofiAangever == m_boundSofi);
}

// ---------------------------------------------------------------------------------------------
// Keyed-item files

bool CGOMrw::ReadDataItem(const char* file, const char* header, int item, char* result, int size) {
    if (result && size > 0) result[0] = '\0';
    std::ifstream in(file ? file : "", std::ios::binary);
    if (!file || !in.is_open()) {
        m_error = kErrOpen;
        return false;
    }
    m_error = kErrRecord;
    if (!ReadHeader(&in) || std::strcmp(m_field2, header ? header : "") != 0) return false;

    const int key = NextByte(&in);
    if (key <= 0) {
        m_error = kOk;
        return true;  // no items
    }
    m_key = static_cast<unsigned char>(key);
    m_crc = 0;
    SetSep();

    std::string found;
    bool any = false;
    for (;;) {
        if (AtEnd(&in)) {
            // A file that ends right after its key holds no items; one that ends after items
            // has lost its trailer.
            if (!any) {
                m_error = kOk;
                return true;
            }
            m_error = kErrRecord;
            return false;
        }
        const std::uint32_t before = m_crc;
        if (!ReadCRCBuffer(&in, true)) return false;
        any = true;
        long number = -1;
        const bool numbered = ParseInt(m_field1, &number);
        if (numbered && number == kTrailerItem) {
            if (!CrcMatches(m_field2, before)) {
                m_error = kErrCrc;
                return false;
            }
            break;
        }
        if (numbered && number == item) found = m_field2;
    }
    if (result && size > 0) {
        const std::size_t n = std::min(found.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(result, found.data(), n);
        result[n] = '\0';
    }
    m_error = kOk;
    return true;
}

bool CGOMrw::WriteDataItem(const char* file, const char* header, int item, const char* value) {
    if (!file || !*file || !header) return false;
    if (item < 0 || item >= kTrailerItem) return false;
    const std::string number = std::to_string(item);
    value = value ? value : "";
    // A value the file cannot hold is refused before anything is touched.
    if (!SetFields(number.c_str(), value)) return false;

    // The items of the present file, except the one being set.
    std::vector<std::pair<std::string, std::string>> kept;
    {
        std::ifstream in(file, std::ios::binary);
        if (in.is_open() && !AtEnd(&in)) {
            if (!ReadHeader(&in) || std::strcmp(m_field2, header) != 0) return false;
            const int key = NextByte(&in);
            if (key > 0) {
                m_key = static_cast<unsigned char>(key);
                m_crc = 0;
                SetSep();
                bool any = false;
                for (;;) {
                    if (!any && AtEnd(&in)) break;  // ends after its key: no items
                    const std::uint32_t before = m_crc;
                    if (!ReadCRCBuffer(&in, true)) return false;
                    any = true;
                    long n = -1;
                    const bool numbered = ParseInt(m_field1, &n);
                    if (numbered && n == kTrailerItem) {
                        if (!CrcMatches(m_field2, before)) return false;
                        break;
                    }
                    if (numbered && n == item) continue;
                    kept.emplace_back(m_field1, m_field2);
                }
            }
        } else if (!in.is_open() && CheckFileExist(file)) {
            return false;  // there, but unreadable: its items would be lost
        }
    }

    std::ostringstream out(std::ios::binary);
    if (!WriteHeader(header, &out)) return false;
    kept.emplace_back(number, value);
    for (const auto& [field1, field2] : kept) {
        if (!SetFields(field1.c_str(), field2.c_str()) || !WriteCRCBuffer(&out, true)) return false;
    }
    const std::string trailer = CrcText(m_crc);
    if (!SetFields(std::to_string(kTrailerItem).c_str(), trailer.c_str()) ||
        !WriteCRCBuffer(&out, true)) {
        return false;
    }
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((m_crc >> shift) & 0xFF));
    if (!out) return false;
    return ReplaceFile(file, CopyName(file), out.str()) == kOk;
}

// ---------------------------------------------------------------------------------------------
// Passport item files

namespace {

// Reads and writes the binary records of a passport item file, keeping the CRC of every record
// byte as stored.
struct PasRecords {
    std::uint32_t crc = 0;

    int Byte(std::istream* in) {
        const int c = NextByte(in);
        if (c >= 0) {
            const char b = static_cast<char>(c);
            crc = AddCrc(crc, &b, 1);
        }
        return c;
    }

    // One record: false when the stream ends inside it or its length is too large.
    bool Read(std::istream* in, int* number, std::string* data) {
        const int lo = Byte(in);
        const int hi = Byte(in);
        if (lo < 0 || hi < 0) return false;
        const int word = lo | (hi << 8);
        if (word & 0x8000) {
            if (Byte(in) < 0) return false;  // the flag byte
        }
        *number = word & 0x7FFF;
        const int first = Byte(in);
        if (first < 0) return false;
        int length = first & 0x7F;
        if (!(first & 0x80)) {
            const int second = Byte(in);
            if (second < 0) return false;
            length = (first << 8) | second;
        }
        if (length > kMaxPaspoortData) return false;
        data->clear();
        for (int i = 0; i < length; ++i) {
            const int c = Byte(in);
            if (c < 0) return false;
            data->push_back(static_cast<char>(c));
        }
        ::EncryptBuffer(data->data(), static_cast<unsigned>(data->size()), thePasXOR, false);
        return true;
    }

    void Put(std::string& out, unsigned char b) {
        const char c = static_cast<char>(b);
        out.push_back(c);
        crc = AddCrc(crc, &c, 1);
    }

    void Write(std::string& out, int number, const std::string& data) {
        Put(out, static_cast<unsigned char>(number & 0xFF));
        Put(out, static_cast<unsigned char>((number >> 8) & 0x7F));
        const int length = static_cast<int>(data.size());
        if (length < 128) {
            Put(out, static_cast<unsigned char>(0x80 | length));
        } else {
            Put(out, static_cast<unsigned char>(length >> 8));
            Put(out, static_cast<unsigned char>(length & 0xFF));
        }
        std::string scrambled = data;
        ::EncryptBuffer(scrambled.data(), static_cast<unsigned>(scrambled.size()), thePasXOR, true);
        for (char c : scrambled)
            Put(out, static_cast<unsigned char>(c));
    }
};

// The four raw CRC bytes after the trailer, least significant first; false at the end.
bool ReadRawCrc(std::istream* in, std::uint32_t* crc) {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const int c = NextByte(in);
        if (c < 0) return false;
        value |= static_cast<std::uint32_t>(c) << shift;
    }
    *crc = value;
    return true;
}

void PutRawCrc(std::string& out, std::uint32_t crc) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((crc >> shift) & 0xFF));
}

}  // namespace

bool ReadPaspoortItem(const char* file, const char* header, int item, char* result) {
    if (result) result[0] = '\0';
    if (!file) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return false;
    std::string text;
    if (!ReadHeaderText(&in, &text) || text != (header ? header : "")) return false;
    const int key = NextByte(&in);
    if (key <= 0) return true;  // no items
    thePasXOR = static_cast<unsigned char>(key);

    PasRecords records;
    std::string found;
    for (;;) {
        int number = 0;
        std::string data;
        if (!records.Read(&in, &number, &data)) return false;
        if (number == CGOMrw::kTrailerItem) break;
        if (number == item) found = data;
    }
    std::uint32_t stored = 0;
    if (!ReadRawCrc(&in, &stored) || stored != records.crc) return false;
    if (result) {
        // Data may hold a zero byte; the result is a text.
        const std::size_t n = strnlen(found.c_str(), found.size());
        std::memcpy(result, found.data(), n);
        result[n] = '\0';
    }
    return true;
}

bool WritePaspoortItem(const char* file, const char* header, int item, const char* value) {
    if (!file || !*file || !header) return false;
    if (item < 0 || item >= CGOMrw::kTrailerItem) return false;
    const std::string data = value ? value : "";
    if (static_cast<int>(data.size()) > kMaxPaspoortData) return false;

    std::vector<std::pair<int, std::string>> kept;
    {
        std::ifstream in(file, std::ios::binary);
        if (in.is_open() && !AtEnd(&in)) {
            std::string text;
            if (!ReadHeaderText(&in, &text) || text != header) return false;
            const int key = NextByte(&in);
            if (key > 0) {
                thePasXOR = static_cast<unsigned char>(key);
                PasRecords old;
                for (;;) {
                    int number = 0;
                    std::string content;
                    if (!old.Read(&in, &number, &content)) return false;
                    if (number == CGOMrw::kTrailerItem) break;
                    if (number != item) kept.emplace_back(number, std::move(content));
                }
                std::uint32_t stored = 0;
                if (!ReadRawCrc(&in, &stored) || stored != old.crc) return false;
            }
        } else if (!in.is_open() && CheckFileExist(file)) {
            return false;
        }
    }

    std::string out = header;
    thePasXOR = NewFileKey();
    out.push_back(static_cast<char>(thePasXOR));
    PasRecords records;
    kept.emplace_back(item, data);
    for (const auto& [number, content] : kept)
        records.Write(out, number, content);
    records.Write(out, CGOMrw::kTrailerItem, std::string());
    PutRawCrc(out, records.crc);
    return ReplaceFile(file, CopyName(file), out) == CGOMrw::kOk;
}
