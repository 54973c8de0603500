// The read and write errors of the return data file and the questions about opening one, worded
// from the message texts.

#include "runtime/model/FileMessages.h"

#include <algorithm>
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
    const std::string kopie = FreeNameBeside(file, kReservekopie, CGOM::kMaxBestandNaam);
    if (kopie.empty()) {
        host.ShowMessage(msg::kFout, failure, msg::kStijlOk, nullptr);
        return false;
    }
    std::string vraag = FormatMeldingText(question.c_str(),
                                          std::filesystem::path(kopie).filename().string().c_str());
    if (vraag.size() >= ModelHost::kMaxMelding) vraag.resize(ModelHost::kMaxMelding - 1);
    if (host.ShowMessage(msg::kWaarschuwing, vraag.c_str(), msg::kStijlJaNee, nullptr) !=
        msg::kAntwoordJa)
        return false;
    if (CopyToFreeName(file, kReservekopie, CGOM::kMaxBestandNaam, kopie).empty()) {
        host.ShowMessage(msg::kFout, failure, msg::kStijlOk, nullptr);
        return false;
    }
    return true;
}
