// The read and write errors of the return data file and the questions about opening one, worded
// from the message texts.

#include "runtime/model/FileMessages.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/files/FileSys.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/GOM.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/Messages.h"

namespace {

// The message numbers of the read and write errors of the return data file.
int ReadErrorMelding(int kind) {
    switch (kind) {
        case 1:
        case 7:
            return 2000;
        case 2:
            return 2003;
        case 3:
            return 2030;
        case 8:
            return 2010;
        case 14:
            return 2031;
        case 16:  // a folder or another non-file in the way
            return 16303;
        default:
            return 2004;
    }
}

int WriteErrorMelding(int kind) {
    switch (kind) {
        case 10:
            return 2016;
        case 11:
            return 2040;
        case 15:  // a damaged return is not written over
            return 16301;
        case 16:  // a folder or another non-file in the way
            return 16304;
        case 17:  // a return of another year or program is not written over
            return 16314;
        default:
            return 2002;
    }
}

// The given file name, else the model root's current one.
const char* FileOrCurrent(const char* file) {
    if (file && *file) return file;
    const CGOM* gom = CGOM::getGOM();
    return gom ? gom->CurrentFileName() : "";
}

// The text of a message with the file name in place of its first "%s".
std::string FileMelding(ModelHost& host, int number, const char* file) {
    return FormatMeldingText(host.GetMelding(number, nullptr), FileOrCurrent(file));
}

// Per message of MsgBoxGOMInfo, the room its text may take.
constexpr std::size_t kInfoRoomPerMelding = 400;

// Every earlier copy stays: a replaced return is kept as "<name>.bak", "<name>.bak2", ...
constexpr const char* kReservekopie = ".bak";

// The file whose bytes were last kept as a copy, as it was then.
struct BewaardBestand {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec changed {};
};
BewaardBestand gBewaard;

bool Gelijk(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The messages that say the cause of a failed save.
constexpr int kOorzaakVol = 16315;
constexpr int kOorzaakMapWeg = 16316;
constexpr int kOorzaakGeenMap = 16317;
constexpr int kOorzaakGeenToestemming = 16318;
constexpr int kOorzaakAlleenLezen = 16319;
constexpr int kOorzaakSchijf = 16320;
constexpr int kOorzaakAnders = 16321;

}  // namespace

char* GetGOMReadError(ModelHost& host, int kind, char* buffer, const char* file, unsigned size) {
    if (!buffer || size == 0) return buffer;
    const std::string text = FileMelding(host, ReadErrorMelding(kind), file);
    const std::size_t length = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

bool IsBeschadigd(int kind) {
    return kind == CGOMrw::kErrHeader || kind == CGOMrw::kErrCrc || kind == CGOMrw::kErrRecord;
}

void MsgBoxGOMError(ModelHost& host, int kind, const char* file) {
    char buffer[ModelHost::kMaxMelding];
    host.CreateMessage(msg::kFout, GetGOMReadError(host, kind, buffer, file, sizeof buffer),
                       nullptr, msg::kStijlStandaard);
}

std::string WriteGOMIOErrorText(ModelHost& host, int kind, const char* file) {
    return FileMelding(host, WriteErrorMelding(kind), file);
}

std::string OorzaakTekst(ModelHost& host, int cause) {
    int number = kOorzaakAnders;
    switch (cause) {
        case 0:
            return {};
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            number = kOorzaakVol;
            break;
        case ENOENT:
            number = kOorzaakMapWeg;
            break;
        case ENOTDIR:
            number = kOorzaakGeenMap;
            break;
        case EACCES:
        case EPERM:
            number = kOorzaakGeenToestemming;
            break;
        case EROFS:
            number = kOorzaakAlleenLezen;
            break;
        case EIO:
            number = kOorzaakSchijf;
            break;
        default:
            break;
    }
    return FormatMeldingText(host.GetMelding(number, nullptr), std::to_string(cause).c_str());
}

std::string MetWaarden(const char* text, std::initializer_list<std::string> values) {
    std::string result = text ? text : "";
    std::size_t at = 0;
    for (const std::string& value : values) {
        at = result.find("%s", at);
        if (at == std::string::npos) break;
        result.replace(at, 2, value);
        at += value.size();
    }
    return result;
}

void WriteGOMIOError(ModelHost& host, int kind) {
    std::string text = FileMelding(host, WriteErrorMelding(kind), nullptr);
    if (text.size() >= ModelHost::kMaxMelding) text.resize(ModelHost::kMaxMelding - 1);
    host.CreateMessage(msg::kFout, text.c_str(), nullptr, msg::kStijlStandaard);
}

bool MsgBoxGOMInfo(ModelHost& host, std::span<const int> numbers) {
    const std::size_t room = (numbers.size() + 1) * kInfoRoomPerMelding;
    std::string text;
    for (int number : numbers) {
        if (number == 0) continue;
        const char* part = host.GetMelding(number, nullptr);
        if (part) text += part;
    }
    if (text.size() > room) text.resize(room);
    return host.ShowMessage(msg::kWaarschuwing, text.c_str(), msg::kStijlJaNee, nullptr) ==
           msg::kAntwoordJa;
}

bool ReservekopieNaVraag(ModelHost& host, const std::string& file, const std::string& question,
                         const char* failure) {
    return ReservekopieNaVraag(
        host, file,
        [&question](const std::string& kopie) {
            return FormatMeldingText(question.c_str(), kopie.c_str());
        },
        failure);
}

bool ReservekopieNaVraag(ModelHost& host, const std::string& file,
                         const std::function<std::string(const std::string& kopie)>& question,
                         const char* failure) {
    const std::string kopie = FreeNameBeside(file, kReservekopie, CGOM::kMaxBestandNaam);
    if (kopie.empty()) {
        host.ShowMessage(msg::kFout, failure, msg::kStijlOk, nullptr);
        return false;
    }
    std::string vraag = question(std::filesystem::path(kopie).filename().string());
    if (vraag.size() >= ModelHost::kMaxMelding) vraag.resize(ModelHost::kMaxMelding - 1);
    if (host.ShowMessage(msg::kWaarschuwing, vraag.c_str(), msg::kStijlJaNee, nullptr) !=
        msg::kAntwoordJa)
        return false;
    if (CopyToFreeName(file, kReservekopie, CGOM::kMaxBestandNaam, kopie).empty()) {
        host.ShowMessage(msg::kFout, failure, msg::kStijlOk, nullptr);
        return false;
    }
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0)
        gBewaard = {file, info.st_dev, info.st_ino, info.st_size, info.st_ctim};
    return true;
}

bool IsBewaardAlsKopie(const std::string& file) {
    struct stat info {};
    if (file.empty() || file != gBewaard.name || ::stat(file.c_str(), &info) != 0) return false;
    return info.st_dev == gBewaard.device && info.st_ino == gBewaard.inode &&
           info.st_size == gBewaard.size && Gelijk(info.st_ctim, gBewaard.changed);
}
