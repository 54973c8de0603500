// The document controller: making it for a template, generating the outgoing XML text, reading
// and importing a pre-filled-data file, progress, and the text conversions between the model's
// Windows-1252 text, UNOB and UTF-8.

#include "xml/XmlDocumentController.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include "runtime/files/FileVersion.h"
#include "runtime/model/Component.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/EString.h"
#include "xml/XmlProgress.h"

namespace {

// The entry names of the templates, by XMLTemplate.
constexpr const char* kTemplateNames[] = {"ediframe.txt", "ondertek.txt", "vexameta.txt",
                                          "pinmeta.txt", "ovixtempl.txt"};
// Names the archive both when the constructor fetches a template entry and when it gives the
// buffer back, so the two calls must keep using the same name.
constexpr const char* kTemplateArchive = "EFR";

// The cast to unsigned char is required: toupper is undefined for negative values, which a plain
// char above 0x7F can be. ReadDataDocument uses this to compare file extensions without regard to
// case.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The Windows-1252 byte (0x80-0x9F) whose UTF-8 form is the sequence of length bytes at
// text[i], or 0.
unsigned char Windows1252Byte(const std::string& text, std::size_t i, std::size_t length) {
    struct Sequence {
        std::string utf8;
        unsigned char byte;
    };
    // Built once, on first use, by asking etTranslateToUTF8 for the UTF-8 form of each byte from
    // 0x80 to 0x9F. Bytes for which it yields nothing are left out, so the search below cannot
    // return them.
    static const std::vector<Sequence> kSequences = [] {
        std::vector<Sequence> sequences;
        for (unsigned b = 0x80; b <= 0x9F; ++b) {
            char utf8[8] = {};
            if (etTranslateToUTF8(static_cast<unsigned char>(b), utf8) > 0)
                sequences.push_back({utf8, static_cast<unsigned char>(b)});
        }
        return sequences;
    }();
    // Exactly length bytes are compared, so a two-byte sequence cannot match the beginning of a
    // three-byte entry. The result 0 can mean "not found" because the bytes in the table start at
    // 0x80.
    for (const Sequence& sequence : kSequences)
        if (text.compare(i, length, sequence.utf8) == 0) return sequence.byte;
    return 0;
}

// Decodes one well-formed UTF-8 sequence at text[i]; its length (0 when malformed) and code
// point.
std::size_t DecodeUtf8(const std::string& text, std::size_t i, unsigned* cp) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = at(i);
    std::size_t length = 0;
    unsigned value = 0;
    unsigned minimum = 0;
    // The lead byte fixes the length, the top bits of the value and the smallest code point that
    // needs that length. For E2 82 AC the length is 3 and the value starts at 0x2, becomes 0x82
    // after the second byte and 0x20AC after the third.
    if (b < 0x80) {
        *cp = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        length = 2, value = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, value = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, value = b & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which reads up to length - 1 bytes beyond i; a sequence cut off by
    // the end of the text counts as malformed.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (at(i + k) & 0x3F);
    }
    // Refuses overlong forms (C0 80 would give 0, below the minimum 0x80), values past the Unicode
    // range and surrogates. The caller's cp is written only on success.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *cp = value;
    return length;
}

}  // namespace

// ---- Making and releasing ----

XmlDocumentController* XmlDocumentController::CreateDocumentController(XMLTemplate kind,
                                                                       bool progressBar,
                                                                       bool unobConversion) {
    return new WxXmlDocumentController(kind, progressBar, unobConversion);
}

// The template document exists for every kind, so the other methods use it without a null check;
// what may be absent is its root, when there is no template or it did not parse.
WxXmlDocumentController::WxXmlDocumentController(XMLTemplate kind, bool progress, bool unob)
    : progressBar(progress),
      unobConversion(unob),
      templateDocument(std::make_unique<WxXmlDocument>(this)),
      templateKind(kind),
      lastProgressTime(std::chrono::steady_clock::now()) {
    if (kind == XMLTemplateGeen) return;
    // A kind outside the table gets the empty name, which skips the archive and leaves an empty
    // text to parse.
    const char* name =
        kind >= 0 && kind < static_cast<int>(std::size(kTemplateNames)) ? kTemplateNames[kind] : "";
    ModelHost& host = ModelHost::get();
    long size = 0;
    const char* buffer = *name ? host.GetReposStream(name, kTemplateArchive, &size) : nullptr;
    // The entry's text ends at its first NUL byte (and never beyond the entry).
    const std::size_t length =
        buffer ? strnlen(buffer, size > 0 ? static_cast<std::size_t>(size) : 0) : 0;
    const std::string_view text(buffer ? buffer : "", length);
    if (kind == XMLTemplateOvix) {
        // The mapping template of the pre-filled data is read for every file looked at (the
        // first read, the import, the search of the data folder): it is parsed once for its
        // text and copied for each controller.
        static std::mutex guard;
        static std::string parsedText;
        static std::unique_ptr<WxXmlDocument> parsed;
        std::lock_guard<std::mutex> lock(guard);
        // The cache is keyed by the entry's text, so a different text causes a new parse. After a
        // failed parse the pointer is null, and the next controller tries again.
        if (!parsed || parsedText != text) {
            parsed = std::make_unique<WxXmlDocument>();
            if (!parsed->ParseTemplate(text)) parsed.reset();
            parsedText = text;
        }
        // Each controller needs its own clone, because an import expands and fills the template it
        // works on, while the cached one must stay as parsed. The lock is still held here, so no
        // other thread can replace the cached document during the copy.
        if (parsed && parsed->GetRoot()) templateDocument->SetRoot(parsed->GetRoot()->Clone());
    } else {
        templateDocument->ParseTemplate(text);
    }
    if (progressBar) templateDocument->CountProgressSteps();
    // Comes last because text is a view into the archive's buffer; the parse and the copy into
    // parsedText must be finished before the buffer is given back.
    host.FreeReposBuffer(kTemplateArchive);
}

WxXmlDocumentController::~WxXmlDocumentController() = default;

// The object must have been made with new, as CreateDocumentController does, and the caller may
// not touch it or the texts it returned afterwards.
void WxXmlDocumentController::Destroy() {
    delete this;
}

// ---- Progress ----

bool WxXmlDocumentController::UpdateProgressBar() {
    // The step is counted even when no dialog is installed, so a dialog that appears later shows
    // the right position. With 50 steps in total, the 20th call reports 40 percent.
    ++currentStep;
    XmlProgress* dialog = XmlProgress::current();
    if (!dialog) return false;
    const double percent =
        totalSteps == 0 ? 0.0 : static_cast<double>(currentStep) * 100.0 / totalSteps;
    dialog->Percentage(static_cast<int>(percent));
    const auto now = std::chrono::steady_clock::now();
    // Events are processed at most once per progressInterval (100 ms), which keeps many quick
    // steps from being slowed down by the GUI. A cancel is therefore seen only on a call that gets
    // past this test.
    if (now - lastProgressTime > progressInterval) {
        lastProgressTime = now;
        return dialog->Suspend();
    }
    return false;
}

// ---- Generation ----

const char* WxXmlDocumentController::GenerateXML() {
    // The order of the phases matters: copies must exist, with their numbers in the model paths,
    // before values are fetched, and pruning judges elements by their text, so it must come after
    // the filling. A cancel skips the remaining phases and leaves the result empty.
    WxXmlDocument& doc = *templateDocument;
    bool cancelled = false;
    if (progressBar) {
        // One step for the start and one after each of the three phases, on top of the steps
        // counted for the bound elements.
        totalSteps += 4;
        cancelled = UpdateProgressBar();
    }
    if (!cancelled) {
        doc.HandleMultiplicity();
        if (progressBar) cancelled = UpdateProgressBar();
    }
    if (!cancelled) {
        cancelled = doc.ResolveGOMreferences();
        if (!cancelled && progressBar) cancelled = UpdateProgressBar();
    }
    if (!cancelled) {
        doc.DeleteEmptyChildNodes();
        // The answer is ignored on purpose of the flow: all work on the tree is done by now, so a
        // cancel at this last step no longer discards the text.
        if (progressBar) UpdateProgressBar();
    }
    resultText.clear();
    if (!cancelled && doc.GetRoot()) resultText = doc.Save();
    while (!resultText.empty() && std::isspace(static_cast<unsigned char>(resultText.back())))
        resultText.pop_back();
    return resultText.c_str();
}

// Both templates must have a node of this name; otherwise the result is false and this template is
// unchanged. The cast also turns a null or differently typed controller into a refusal. The other
// controller's node is only read.
bool WxXmlDocumentController::CopyXmlDocumentIntoNode(XmlDocumentController* other,
                                                      const char* nodeName) {
    auto* source = dynamic_cast<WxXmlDocumentController*>(other);
    if (!nodeName || !templateDocument->HasNode(nodeName) || !source ||
        !source->templateDocument->GetRoot()) {
        return false;
    }
    WxXmlNode* target = templateDocument->GetNode(nodeName);
    WxXmlNode* from = source->templateDocument->GetNode(nodeName);
    if (!target || !from) return false;
    target->Copy(*from);
    if (progressBar) templateDocument->CountProgressSteps();
    return true;
}

// ---- Import ----

bool WxXmlDocumentController::ReadDataDocument(const char* fileName) {
    // Earlier data and the earlier refusal are dropped first, so that a failed read cannot leave
    // the previous file's content or reason behind.
    dataDocument.reset();
    refusal = XmlRefusal{};
    if (templateKind != XMLTemplateOvix || !fileName || !*fileName) {
        refusal.kind = XmlRefusal::kUnreadable;
        return false;
    }
    // The overloads taking an error_code report failures through it instead of throwing; a path
    // that cannot be examined simply counts as unreadable.
    std::error_code error;
    const std::filesystem::path path(fileName);
    if (!std::filesystem::is_regular_file(path, error)) {
        refusal.kind = XmlRefusal::kUnreadable;
        return false;
    }
    // The extension comes with its dot, while the model gives its own without one; the dot is
    // removed before the comparison, which ignores case.
    std::string extension = path.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    if (Upper(extension) != Upper(ModelHost::get().VoorinvulFile().ExtensionWithoutDot())) {
        refusal.kind = XmlRefusal::kOtherDocument;
        return false;
    }

    dataDocument = std::make_unique<WxXmlDocument>(this);
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        refusal.kind = XmlRefusal::kUnreadable;
        return false;
    }
    // Checked before the buffer is allocated, so the size of the file cannot dictate the memory
    // used. The limit is 8 << 20, or 8,388,608 bytes; a file of exactly that size is still read.
    if (size > kMaxDataFileSize) {
        refusal.kind = XmlRefusal::kTooLarge;
        refusal.limit = static_cast<long>(kMaxDataFileSize);
        return false;
    }
    // Binary mode keeps the number of bytes read equal to the file size; text mode on Windows
    // would translate line ends and make the read below come up short.
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        refusal.kind = XmlRefusal::kUnreadable;
        return false;
    }
    // The template guides the parse: an element it does not allow there ends the read at once.
    if (dataDocument->ParseGuided(text, *templateDocument, &refusal)) return true;
    // The guided parse can report this kind as well, and the limit shown with it is filled in
    // here.
    if (refusal.kind == XmlRefusal::kTooLarge) refusal.limit = static_cast<long>(kMaxDataFileSize);
    return false;
}

void WxXmlDocumentController::NoteRefusal(XmlRefusal::Kind kind, std::string element,
                                          XmlRefusal::Fault fault, long limit) {
    // Callers higher up may note a general reason after every failure, because a more precise one
    // noted deeper in the tree is kept.
    if (refusal) return;
    refusal.kind = kind;
    refusal.element = std::move(element);
    refusal.fault = fault;
    refusal.limit = limit;
}

bool WxXmlDocumentController::Validate() {
    // A read that the template stopped (refusal noted) holds only part of the file.
    if (!dataDocument || refusal) return false;
    // The whole document must be expressible in the model's code page.
    const std::string text = dataDocument->Save();
    if (text.empty() || !FitsWindows1252(text)) {
        NoteRefusal(XmlRefusal::kCharacter, {});
        return false;
    }
    // The two checks look in opposite directions: Validate walks the data for unknown elements and
    // bad values, CheckForMandatoryData walks the template for missing or too many elements. The
    // kind noted below remains only when neither gave its own reason.
    if (!dataDocument->Validate(templateDocument.get()) ||
        !templateDocument->CheckForMandatoryData(dataDocument.get())) {
        NoteRefusal(XmlRefusal::kNotXml, {});
        return false;
    }
    return true;
}

void WxXmlDocumentController::NoteImported(int object, int member, const EVariant& value) {
    imported.push_back({object, member, value});
}

// Works once per read: the template is expanded and the data nodes are taken out of the data
// document as they are matched. Validate must come earlier, because expanded copies have maxOccurs
// 0 and would fail its count of occurrences.
bool WxXmlDocumentController::SetDataInGom() {
    if (!dataDocument) return false;
    WxXmlDocument& doc = *templateDocument;
    doc.HandleMultiplicity();
    bool ok = doc.ParseDataDocument(dataDocument.get());
    if (ok) {
        doc.DeleteEmptyChildNodes();
        // Every write is made inside an undo frame, so that an import that fails half-way
        // leaves the model as it was.
        imported.clear();
        CTransaction::Start();
        ok = doc.SetDataInGom();
        // A write may report its trouble only through the message queue, so a queued error undoes
        // the import just as a false result does.
        if (ModelHost::get().QueuedMessageSeverity() >= msg::kFout) ok = false;
        CTransaction::End(ok);
        if (ok) {
            // Closing the frame gives transient members their old values back; the imported
            // ones keep what the import wrote.
            for (const Imported& entry : imported) {
                GomRefType kind = GRT_NONE;
                Component::MemberInfo(Component::Index(entry.object), entry.member, &kind, nullptr);
                if (kind == GRT_TRANSIENT)
                    CGOM::Query(entry.object, entry.member, entry.value, true, nullptr);
            }
        }
        imported.clear();
    }
    // Also reached when the data did not fit the template. The queue is emptied and the failure is
    // passed on as a refusal instead.
    if (ModelHost::get().QueuedMessageSeverity() >= msg::kFout) {
        ModelHost::get().DropQueuedMessages(0);
        ok = false;
    }
    if (!ok) NoteRefusal(XmlRefusal::kModel, {});
    return ok;
}

bool WxXmlDocumentController::HasNode(const char* name) {
    return dataDocument && name && dataDocument->HasNode(name);
}

const char* WxXmlDocumentController::GetTextFromNode(const char* name, int n) {
    // resultText also holds the text of GenerateXML, so a call to either method invalidates the
    // pointer the other one returned.
    resultText.clear();
    if (dataDocument && name && n > 0)
        resultText =
            ConvertUTF8ToUNOB(dataDocument->GetTextFromNode(name, static_cast<std::size_t>(n)));
    return resultText.c_str();
}

// ---- Text conversions ----

std::string WxXmlDocumentController::ConvertToUNOB(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text)
        out += etConvertToUNOB(static_cast<unsigned char>(c));
    return out;
}

std::string WxXmlDocumentController::ConvertToUTF8(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        char sequence[8] = {};
        // A byte without a table form takes one of the branches below. Byte 0x81, for example,
        // would become C2 81: 0xC0 | (0x81 >> 6) and 0x80 | (0x81 & 0x3F).
        if (etTranslateToUTF8(b, sequence) > 0) {
            out += sequence;
        } else if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

std::string WxXmlDocumentController::ConvertUTF8ToUNOB(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        unsigned char taken = b;
        std::size_t used = 1;
        // Characters found in the Windows-1252 table go first, so E2 82 AC is taken as one byte.
        // Otherwise C2 and C3 lead the range up to 0xFF: C3 A9 gives A9 + 40 = E9. A byte that
        // fits neither case is mapped alone, so a longer foreign character yields one output
        // character for each of its bytes.
        if (b >= 0x80) {
            unsigned cp = 0;
            const std::size_t length = DecodeUtf8(text, i, &cp);
            const unsigned char special =
                (length == 2 || length == 3) ? Windows1252Byte(text, i, length) : 0;
            if (special != 0) {
                taken = special;
                used = length;
            } else if ((b == 0xC2 || b == 0xC3) && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                taken = static_cast<unsigned char>(b == 0xC2 ? next : next + 0x40);
                used = 2;
            }
        }
        i += used;
        const char mapped = etConvertToUNOx(taken, false);
        out += (mapped == ' ' && taken != ' ') ? '?' : mapped;
    }
    return out;
}

bool WxXmlDocumentController::FitsWindows1252(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned cp = 0;
        const std::size_t length = DecodeUtf8(text, i, &cp);
        if (length == 0) return false;
        // Code points from 0x80 to 0x9F are not accepted by number, since Windows-1252 uses those
        // bytes for other characters; they count only when the table has their sequence. Malformed
        // UTF-8 fails, and an empty text fits.
        const bool fits =
            cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || Windows1252Byte(text, i, length) != 0;
        if (!fits) return false;
        i += length;
    }
    return true;
}
