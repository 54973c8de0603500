/*
 * Supplies the model, the host and the file bytes that the return file tests work with. The
 * model's Create methods build its component tree, and static switches choose the row class and
 * the answers it gives. The host replays values set by a test and records the calls it receives.
 * ReferenceFile encodes and decodes the file format without going through CGOMrw, sharing only the
 * runtime's crc32, so a test can compare the two or build a damaged file. ReturnFile lays out
 * records and hands them to Encode, and Decode undoes that encoding.
 */
#include "tests/runtime/files/ReturnModel.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "runtime/blocks/Numbers.h"
#include "runtime/files/Checksum.h"
#include "runtime/model/Verzend.h"

// ---------------------------------------------------------------------------------------------
// Model

EVariant RWaarden::ACTActie(const EVariant&, bool, bool) {
    // Counts the runs over all rows together, so a test can show that reading a file started no
    // action.
    ++actions;
    return EVariant(true);
}

// The row class is chosen only here, so a change of nieuweBouw takes effect when the model is next
// built.
void RPersoon::Create() {
    CAangifte::Create();
    if (nieuweBouw) {
        waarden.Create<RWaardenNieuw>(this, "waarden", 3);
    } else {
        waarden.Create(this, "waarden", 3);
    }
    gedeeld.Create(this, "gedeeld", 1);
}

EVariant RRoot::HeeftFiscalePartner(const EVariant&, bool, bool) {
    return EVariant(fiscalePartner);
}

EVariant RRoot::VDone(const EVariant&, bool, bool) {
    return EVariant(false);
}

bool RRoot::KanOvernemen(int, int) {
    return overnemen;
}

// Accepts every pair, also a path the model does not have. A null becomes "", since a std::string
// cannot be made from a null pointer.
bool RRoot::LeesVorigJaar(const char* path, const char* value) {
    overgenomen.emplace_back(path ? path : "", value ? value : "");
    return true;
}

bool RRoot::NeemOverVorigJaar() {
    ++neemOverCalls;
    return true;
}

void RRoot::Create() {
    aangever.Create<RPersoon>(this, "aangever", 1);
    partner.Create<RPersoon>(this, "partner", 1);
    CGOM::Create();
}

// ---------------------------------------------------------------------------------------------
// Host

ReturnHost::ReturnHost(int year) : RecordingHost(year) {
    defaultReply = 2;  // Yes
}

const char* ReturnHost::GetMelding(int number, bool* found) {
    // Copied at each request, so a code changed during a test counts at once, and a text set
    // directly for 1500 is overwritten.
    if (number == 1500) texts[number] = leveranciersCode;
    return RecordingHost::GetMelding(number, found);
}

// Index 0 is the return file itself and the added kinds follow from 1. With two added kinds, 0 to
// 2 succeed and 3 gives false.
bool ReturnHost::FileKind(int index, ModelFileKind* kind) {
    if (index == 0) {
        kind->header = aangifteFile.Header();
        kind->extension = aangifteFile.Extension();
        kind->productType = ProgrammaType();
        kind->year = Jaar();
        kind->enabled = true;
        kind->purpose = 1;
        return true;
    }
    if (index < 1 || index > static_cast<int>(kinds_.size())) return false;
    const Kind& k = kinds_[static_cast<std::size_t>(index - 1)];
    kind->header = k.header.c_str();
    kind->extension = k.extension.c_str();
    kind->productType = k.productType;
    kind->year = k.year;
    kind->enabled = k.enabled;
    kind->purpose = k.purpose;
    return true;
}

void ReturnHost::AddKind(const std::string& header, const std::string& extension, int productType,
                         int year, bool enabled, unsigned purpose) {
    kinds_.push_back({header, extension, productType, year, enabled, purpose});
}

bool ReturnHost::SetInstelbaarPad(const char* path) {
    pad = path ? path : "";
    if (padIsDatDir && padIndicator) datDir = pad + "/";
    return true;
}

int ReturnHost::HostImportVoorinvulGegevens(const char* file) {
    imported.emplace_back(file ? file : "");
    return importResult;
}

bool ReturnHost::HostOpenBestaandeAangifte(const char* file, bool ask) {
    opened.emplace_back(file ? file : "");
    return ModelHost::HostOpenBestaandeAangifte(file, ask);
}

bool ReturnHost::VoorinvulBestand_GetInfo(const char*, char*, char*, char*, char*, int& year, int&,
                                          char*, char*, char*) {
    // The message is queued on success as well as on failure. Of the output arguments only year is
    // ever set.
    CreateMessage(3, "voorinvul", nullptr, 0);
    if (voorinvulInfo) year = 2012;
    return voorinvulInfo;
}

void ReturnHost::DropQueuedMessages(int keep) {
    // Keeps the oldest messages: with three queued and keep 1, the last two go. A negative keep,
    // or one not below the count, changes nothing.
    if (keep >= 0 && keep < static_cast<int>(messages.size())) {
        messages.resize(static_cast<std::size_t>(keep));
    }
}

// ---------------------------------------------------------------------------------------------
// Files

std::string ReadBytes(const std::string& file) {
    // A file that cannot be opened gives "", the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadReturnInput(RRoot* root, ReturnHost& host, const std::string& file) {
    int error = 0;
    root->CheckAangifte(file.c_str(), &error);

    // Each size is the field's limit plus the closing NUL: 72 characters for a name, 9 for a
    // number, 35 for a time and 1 for the type.
    char name[73], number[10], partnerName[73], partnerNumber[10], time[36], partnerTime[36],
        type[2];
    int year = 0;
    int productType = 0;
    root->IsAangifte(file.c_str(), name, number, partnerName, partnerNumber, year, productType,
                     time, partnerTime, type);

    CGOM::CreateNewGOM(false);
    root->NameFile(file);
    root->GetGOMrw()->Read(false);
    // Emptied after each input, or the messages would pile up and count as memory kept by the
    // reads.
    host.messages.clear();
    host.notified.clear();
}

namespace ReferenceFile {

// Swaps the two halves of the byte, then applies the key. With key 0x44, 'x' (0x78) becomes 0x87
// and then 0xC3.
unsigned char Scramble(unsigned char b, unsigned char key) {
    return static_cast<unsigned char>(((b << 4) | (b >> 4)) ^ key);
}

// The steps of Scramble in reverse order: the key has to come off before the halves are swapped
// back.
unsigned char Unscramble(unsigned char b, unsigned char key) {
    b = static_cast<unsigned char>(b ^ key);
    return static_cast<unsigned char>((b << 4) | (b >> 4));
}

std::uint32_t Crc(std::uint32_t crc, const std::string& bytes) {
    unsigned long c = crc;
    // Taken as unsigned, so a byte of 0x80 or more does not reach crc32 as a negative number.
    for (unsigned char b : bytes)
        c = crc32(b, c);
    return static_cast<std::uint32_t>(c);
}

// The texts must hold no TAB, which would scramble to the separator and split its field. Pass
// trailer as false when records already end with a trailer, such as a deliberately wrong one.
std::string Encode(const std::string& header, unsigned char key, const std::vector<Record>& records,
                   bool trailer) {
    std::string out = header;
    out.push_back(static_cast<char>(key));
    const char sep = static_cast<char>(Scramble('\t', key));
    std::uint32_t crc = 0;
    auto field = [&](const std::string& text, bool withCrc) {
        std::string scrambled;
        for (unsigned char b : text)
            scrambled.push_back(static_cast<char>(Scramble(b, key)));
        // The CRC runs on from field to field over the scrambled bytes. Header, key, separators
        // and trailer stay outside it.
        if (withCrc) crc = Crc(crc, scrambled);
        out += scrambled;
        out.push_back(sep);
    };
    for (const Record& r : records) {
        field(r.first, true);
        field(r.second, true);
    }
    if (trailer) {
        // Written as a signed number: a CRC of 0xFFFFFFFE becomes "-2".
        const std::string text = std::to_string(static_cast<std::int32_t>(crc));
        field("32767", false);
        field(text, false);
    }
    return out;
}

// Checks neither the header text nor the CRC, and a missing trailer is no failure. After a false
// return, records still holds what was decoded before the break.
bool Decode(const std::string& bytes, std::size_t headerLength, std::vector<Record>* records,
            unsigned char* keyOut) {
    records->clear();
    if (bytes.size() <= headerLength) return false;
    const auto key = static_cast<unsigned char>(bytes[headerLength]);
    if (keyOut) *keyOut = key;
    const char sep = static_cast<char>(Scramble('\t', key));
    std::size_t at = headerLength + 1;
    auto field = [&](std::string* text) {
        // Scrambling is one-to-one, so under this key the separator byte can only stand for a TAB.
        const std::size_t end = bytes.find(sep, at);
        if (end == std::string::npos) return false;
        text->clear();
        for (std::size_t i = at; i < end; ++i)
            text->push_back(
                static_cast<char>(Unscramble(static_cast<unsigned char>(bytes[i]), key)));
        at = end + 1;
        return true;
    };
    while (at < bytes.size()) {
        Record r;
        if (!field(&r.first) || !field(&r.second)) return false;
        records->push_back(r);
        // The trailer is kept as the last record, and bytes after it are ignored.
        if (r.first == "32767") break;
    }
    return true;
}

std::string ReturnFile(const std::string& header, unsigned char key,
                       const std::vector<std::string>& dataHeader, const std::string& signature,
                       const std::vector<std::string>& body) {
    std::vector<Record> records;
    for (const std::string& text : dataHeader)
        records.emplace_back("", text);
    // An empty signature leaves the whole record out, so the body follows the data header
    // directly.
    if (!signature.empty()) records.emplace_back("", signature);
    for (const std::string& text : body)
        records.emplace_back("", text);
    return Encode(header, key, records);
}

}  // namespace ReferenceFile
