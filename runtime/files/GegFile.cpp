#include "runtime/files/GegFile.h"

#include "runtime/model/ModelHost.h"

namespace {

// Purpose bit of the pre-filled-data files in the table of file kinds.
constexpr unsigned kPurposeVoorinvul = 4;
// Import results that leave a usable return: an existing return was opened instead, or the
// pre-filled data were imported.
constexpr int kBestaandeGeopend = 3;
constexpr int kIngelezen = 5;

// Whether the first entry of the table of file kinds for purpose is enabled.
bool KindEnabled(ModelHost& host, unsigned purpose) {
    ModelFileKind kind;
    for (int i = 0; host.FileKind(i, &kind); ++i) {
        if (kind.purpose == purpose) return kind.enabled;
    }
    return false;
}

}  // namespace

bool CGegFile::Laad(const char* file, bool& nieuw) {
    ModelHost& host = ModelHost::get();
    if (nieuw) return host.HostOpenNieuweAangifte();
    if (KindEnabled(host, kPurposeVoorinvul)) {
        const int result = host.HostImportVoorinvulGegevens(file);
        return result == kBestaandeGeopend || result == kIngelezen;
    }
    return host.HostOpenBestaandeAangifte(file, false);
}
