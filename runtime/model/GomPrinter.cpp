#include "runtime/model/GomPrinter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <string>

#include "runtime/blocks/Keuze.h"
#include "runtime/model/ModelHost.h"

namespace {

// Full paths of 4095 characters or longer are not used.
constexpr std::size_t kMaxPath = 4095;

// Characters that file names may not contain (the native format's forbidden characters).
constexpr const char* kForbidden = "*?";

// A file name split the way the native (Unix) file-name format splits it: the directory part
// before the last '/', the name, and the extension after the last '.' of the name. A leading
// dot belongs to the name (a hidden file has no extension).
struct FileName {
    std::string dir;
    std::string name;
    std::string ext;
    bool hasExt = false;

    explicit FileName(const std::string& full) {
        const std::size_t slash = full.rfind('/');
        std::size_t dot = full.rfind('.');
        if (dot != std::string::npos && (dot == 0 || full[dot - 1] == '/')) dot = std::string::npos;
        if (dot != std::string::npos && slash != std::string::npos && dot < slash) {
            dot = std::string::npos;
        }
        if (slash != std::string::npos) dir = full.substr(0, slash == 0 ? 1 : slash);
        const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
        if (dot == std::string::npos) {
            name = full.substr(nameStart);
        } else {
            name = full.substr(nameStart, dot - nameStart);
            ext = full.substr(dot + 1);
            hasExt = true;
        }
    }

    bool IsAbsolute() const { return !dir.empty() && dir[0] == '/'; }

    // The directory with empty components dropped ("a//b/" is "a/b"), "/" for the root.
    std::string Path() const {
        std::string out = IsAbsolute() ? "/" : "";
        std::size_t pos = 0;
        while (pos < dir.size()) {
            std::size_t end = dir.find('/', pos);
            if (end == std::string::npos) end = dir.size();
            if (end > pos) {
                if (!out.empty() && out.back() != '/') out += '/';
                out.append(dir, pos, end - pos);
            }
            pos = end + 1;
        }
        return out;
    }

    std::string FullName() const { return hasExt ? name + "." + ext : name; }

    std::string FullPath() const {
        std::string path = Path();
        if (!path.empty() && path.back() != '/') path += '/';
        return path + FullName();
    }
};

bool IsWritable(const std::string& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

bool IsExistingFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

EVariant CGomPrinter::VISBestand(const EVariant&, bool, bool) {
    return EVariant(Destination() == EVariant('B'));
}

EVariant CGomPrinter::VISPreview(const EVariant&, bool, bool) {
    return EVariant(Destination() == EVariant('P'));
}

EVariant CGomPrinter::VISPrintVoorEigenGebruik(const EVariant&, bool, bool) {
    return EVariant(Component::Valid() && !Aangifte().IsNil());
}

EVariant CGomPrinter::GetFullPath() {
    const EVariant typed = Filename();
    std::string text = typed.IsNil() ? "" : typed.Get();
    if (text.size() >= kMaxPath) text.clear();

    FileName file(text);
    if (file.name.empty()) return EVariant(AD_STRING);
    if (file.ext.empty()) {
        file.ext = "txt";
        file.hasExt = true;
    } else if (Lower(file.ext) != "txt") {
        file.name = file.FullName();
        file.ext = "txt";
    }
    if (!file.IsAbsolute()) {
        const char* datDir = ModelHost::get().GetDatDir();
        file = FileName(std::string(datDir ? datDir : "") + file.FullPath());
    }
    const std::string full = file.FullPath();
    if (full.size() >= kMaxPath) return EVariant(AD_STRING);
    return EVariant(full.c_str());
}

EVariant CGomPrinter::ERRBestandsNaamFout(const EVariant&, bool, bool) {
    if (!Bool(VISBestand())) return EVariant(false);
    const EVariant path = GetFullPath();
    std::string text = path.IsNil() ? "" : path.Get();
    if (text.size() >= kMaxPath) text.clear();

    const FileName file(text);
    if (file.name.empty()) return EVariant(true);
    // A file directly in the current directory (no directory part) is tested there.
    const std::string dir = file.Path();
    if (!IsWritable(dir.empty() ? "." : dir)) return EVariant(true);
    const std::string full = file.FullPath();
    if (IsExistingFile(full) && !IsWritable(full)) return EVariant(true);
    if (file.FullName().find_first_of(kForbidden) != std::string::npos) return EVariant(true);
    return EVariant(false);
}

// The print screen's list of documents showed no choice as it opened, and OK then only said to
// choose one: it opens on the first document offered.
EVariant CGomPrinter::ACTEersteKeuze(const EVariant&, bool, bool) {
    if (!Aangifte().IsNil()) return EVariant(true);
    const int index = ObjectID("printOpties", RootIndex());
    auto* opties = dynamic_cast<CKeuzelijst*>(index >= 0 ? Index(index) : nullptr);
    const std::string code = opties ? opties->EersteCode() : std::string();
    if (!code.empty()) Aangifte(EVariant(code[0]), false, true);
    return EVariant(true);
}
