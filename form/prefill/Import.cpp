/*
 * Reads a pre-filled-data file into a new return, or refuses it with a reason in words. Lees
 * replaces the model, then reads the document, checks its year and contents and only then fills
 * the model; ImportVoorinvulGegevens adds the question about an existing return around it. After
 * Yes that return's path stays in bewaakt, which MagBestandVervangen consults before a save may
 * write there. The search and VIB_GetInfo use the same reading and checks but leave the model
 * unfilled. They share reden with the import: IsValidVoorinvulBestand overwrites it on each call.
 */
#include "form/prefill/Import.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/Numbers.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/files/FileVersion.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "xml/XmlDocumentController.h"

namespace {

// A document controller of the mapping template, ended when it goes.
struct Einde {
    // The controller ends through its own Destroy instead of delete, also on the early returns of
    // the functions that hold a Document.
    void operator()(XmlDocumentController* d) const {
        if (d) d->Destroy();
    }
};
using Document = std::unique_ptr<XmlDocumentController, Einde>;

// Callers test the result for null before they read with it.
Document MaakDocument() {
    return Document(XmlDocumentController::CreateDocumentController(XMLTemplateOvix, false, false));
}

// A numbered message, with the reason on a paragraph of its own below it.
void Meld(int nummer, const std::string& reden = {}) {
    // Without a reason the numbered text stands alone, as it does for a file of another year.
    ModelHost& host = ModelHost::get();
    std::string tekst = kit::TekstVan(host.GetMelding(nummer, nullptr));
    if (!reden.empty()) tekst += "\n\n" + reden;
    host.CreateMessage(msg::kFout, tekst.c_str(), nullptr, msg::kStijlOk);
}

// ---- Reasons ----

// The section of an element path ("Aangever/Relatie/BSN"): whose data it is.
std::string Wie(const std::string& pad) {
    // Each answer starts with a space, so that RedenVan can paste it straight behind the quoted
    // element. A path without a slash names no section and gives an empty text, even when it reads
    // "Aangever".
    const std::string sectie = pad.substr(0, pad.find('/'));
    if (pad.find('/') == std::string::npos) return {};
    if (sectie == "Aangever") return " van de aangever";
    if (sectie == "Partner") return " van de partner";
    return {};
}

// The element below its section, in quotes: "Relatie/BSN".
std::string Gegeven(const std::string& pad) {
    const std::size_t slash = pad.find('/');
    const std::string sectie = pad.substr(0, slash);
    // Only these two sections are cut off, because Wie puts them into words. A path in another
    // section is quoted whole, so that nothing is lost from the message.
    const bool inSectie =
        slash != std::string::npos && (sectie == "Aangever" || sectie == "Partner");
    return "\"" + (inSectie ? pad.substr(slash + 1) : pad) + "\"";
}

// The last part of the path: "Aangever/Relatie/BSN" gives "BSN". RedenVan uses it to recognise a
// citizen number at whatever depth it stands.
std::string Naam(const std::string& pad) {
    const std::size_t slash = pad.rfind('/');
    return slash == std::string::npos ? pad : pad.substr(slash + 1);
}

// ---- Checks across values ----

// The text of the first child element of that name; empty when none.
std::string Kind(const WxXmlNode* node, std::string_view naam) {
    // A null node skips the loop and gives the empty text. Only direct children count, and of
    // several with one name the first wins.
    for (std::size_t i = 0; node && i < node->GetChildCount(); ++i) {
        const WxXmlNode* kind = node->GetChild(i);
        if (!kind->IsText() && kind->GetName() == naam) return kind->GetNodeContent();
    }
    return {};
}

// One relation as the texts of its elements; an element that is absent leaves its field empty,
// which the checks in Samenhang test for.
struct Relatie {
    std::string bsn, code, begin, eind;
};

std::string Hoofdletters(std::string tekst) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can have.
    for (char& c : tekst)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tekst;
}

// The declarant's existing return: named by the pre-filled citizen number in the data directory.
// None unless the number is nine digits passing the 11-test, so that no other text reaches a path.
std::string GecontroleerdNummer(ZQCGOM* root) {
    // A number that is nil and one that fails the test both come back as the empty text, so
    // callers have one case to handle.
    const EVariant nummer = root->Aangever()->Ovix()->OvixSoFiNummer();
    const char* tekst = nummer.IsNil() ? nullptr : nummer.Text();
    return tekst && VoldoetAanElfProef(tekst) ? tekst : "";
}

// The file a save gives the declarant's return with that number; empty when none can be named.
std::filesystem::path BestaandeAangifte(ZQCGOM* root) {
    // This only names the place; whether a file really stands there is for the caller to check.
    const std::string nummer = GecontroleerdNummer(root);
    if (nummer.empty()) return {};
    return root->AangifteBestandVan(nummer.c_str());
}

// Compares the files themselves, so that two spellings of one path, or a link to it, match. When
// the system cannot tell, for instance because neither file exists, the normalised spellings
// decide: "a/./b" then equals "a/b".
bool ZelfdeBestand(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code fout;
    const bool zelfde = std::filesystem::equivalent(a, b, fout);
    return fout ? a.lexically_normal() == b.lexically_normal() : zelfde;
}

// The question names the copy it makes ("%s": the copy's name in the same folder).
constexpr const char* kVraagVervangen =
    "Op deze computer staat al een aangifte van u. Als u nu opslaat, vervangt deze aangifte met "
    "de vooraf ingevulde gegevens die aangifte.\n\nDe oude aangifte bewaren wij als reservekopie "
    "%s in dezelfde map.\n\nWilt u de aangifte vervangen?";
constexpr const char* kKopieMislukt =
    "Er kon geen reservekopie van uw bestaande aangifte worden gemaakt. De aangifte is niet "
    "opgeslagen; uw bestaande aangifte is ongewijzigd.";

}  // namespace

// One object lives from the first call to the end of the program, so that the path kept in bewaakt
// by an import is still known at a later save.
ZQCVoorinvulImport& ZQCVoorinvulImport::Get() {
    static ZQCVoorinvulImport import;
    return import;
}

std::string ZQCVoorinvulImport::DocumentKenmerk(int jaar) {
    // Sixteen bytes just hold the four letters, the longest 32-bit number with its sign (11
    // characters) and the closing NUL.
    char kenmerk[16];
    std::snprintf(kenmerk, sizeof kenmerk, "ZQPV%d", jaar);
    return kenmerk;
}

bool ZQCVoorinvulImport::CopyDataIntoBuffer(const char* source, char* target, int size) {
    if (!target || size < 1) return false;
    *target = '\0';
    // The target was emptied first, so that a caller who ignores the result reads an empty text
    // and no leftovers.
    if (!source || !*source) return false;
    // A longer text is cut and still counts as copied: with size 10, a source of 12 characters
    // gives 9 and the NUL at index 9.
    const std::size_t n = std::min(std::strlen(source), static_cast<std::size_t>(size - 1));
    std::memcpy(target, source, n);
    target[n] = '\0';
    return true;
}

// Works in two stages: most kinds of refusal have a sentence of their own and return from the
// first switch, while a refused value leaves it for the sentences on the element and, last, on the
// kind of fault.
std::string ZQCVoorinvulImport::RedenVan(const XmlRefusal& r, int jaar) {
    const std::string wie = Wie(r.element);
    const std::string gegeven = Gegeven(r.element);
    const std::string naam = Naam(r.element);
    switch (r.kind) {
        case XmlRefusal::kNone:
            return {};
        case XmlRefusal::kUnreadable:
            return "Het bestand is niet gevonden of kan niet worden geopend.";
        case XmlRefusal::kTooLarge:
            // The limit is in bytes here and the shift turns it into whole megabytes: 5242880
            // gives 5. A limit below one megabyte is shown as 1, not as 0.
            return "Het bestand is te groot. Een bestand met vooraf ingevulde gegevens is "
                   "hooguit " +
                   std::to_string(std::max(1L, r.limit >> 20)) + " MB.";
        case XmlRefusal::kNotXml:
            // For this kind the limit carries the line of the error, and zero leaves the line out;
            // for kTooMany it carries the permitted number of times.
            return "Het bestand is beschadigd of niet volledig" +
                   (r.limit > 0 ? " (de fout staat in regel " + std::to_string(r.limit) + ")"
                                : std::string()) +
                   ".";
        case XmlRefusal::kTooManyAttributes:
        case XmlRefusal::kTooLongName:
            return "Het bestand is beschadigd of niet volledig.";
        case XmlRefusal::kOtherDocument:
            return "Dit is geen bestand met vooraf ingevulde gegevens voor " +
                   std::to_string(jaar) + ".";
        case XmlRefusal::kUnknownElement:
            return "Het bestand bevat een gegeven dat het programma niet kent: " + gegeven + wie +
                   ".";
        case XmlRefusal::kTooMany:
            return "Het gegeven " + gegeven + wie + " staat vaker in het bestand dan de " +
                   std::to_string(r.limit) + " keer die zijn toegestaan.";
        case XmlRefusal::kCharacter:
            return "Het bestand bevat een teken dat het programma niet kan lezen.";
        case XmlRefusal::kMissing:
            return "Het gegeven " + gegeven + wie + " ontbreekt.";
        case XmlRefusal::kModel:
            return "Een waarde in het bestand is niet geldig.";
        case XmlRefusal::kValue:
            break;
    }
    // These two tests come before the fault, so that a wrong citizen number reads the same whether
    // its length, digits or pattern was refused.
    if (naam == "IdentNrAangever" || naam == "BSN")
        return "Het burgerservicenummer bij " + gegeven + wie + " is niet juist.";
    // Compared on the full path, so that an element of this name in the partner's section gets the
    // general sentences below.
    if (r.element == "Aangever/OverlijdensDatum")
        return "Volgens het bestand is de aangever overleden. Voor een overleden aangever kan "
               "het programma de vooraf ingevulde gegevens niet gebruiken.";
    switch (r.fault) {
        case XmlRefusal::kFaultLength:
            return "De waarde bij " + gegeven + wie + " is te lang.";
        case XmlRefusal::kFaultDigits:
            return "Het getal bij " + gegeven + wie + " is te groot of is geen getal.";
        case XmlRefusal::kFaultPattern:
            return "De waarde bij " + gegeven + wie + " heeft niet de juiste vorm.";
        case XmlRefusal::kFaultDate:
            return "De datum bij " + gegeven + wie + " ligt na 31 december " +
                   std::to_string(jaar) + ".";
        // Catches the faults without a sentence of their own, so that a refused value never goes
        // without a reason.
        default:
            return "De waarde bij " + gegeven + wie + " is niet geldig.";
    }
}

// Stops at the first contradiction, so one reason is given even when there are more. It counts on
// Validate having passed, because the date comparisons need well-formed dates.
std::string ZQCVoorinvulImport::Samenhang(const WxXmlNode* root) {
    if (!root) return {};
    std::string nummers[2];
    for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
        const WxXmlNode* sectie = root->GetChild(i);
        const bool aangever = sectie->GetName() == "Aangever";
        if (sectie->IsText() || (!aangever && sectie->GetName() != "Partner")) continue;
        const std::string wie = aangever ? "de aangever" : "de partner";
        const std::string eigen = Kind(sectie, "IdentNrAangever");
        // Kept by person, declarant at 0 and partner at 1, and compared only after the loop, so
        // that the order of the sections does not matter.
        nummers[aangever ? 0 : 1] = eigen;
        std::vector<Relatie> relaties;
        for (std::size_t k = 0; k < sectie->GetChildCount(); ++k) {
            const WxXmlNode* r = sectie->GetChild(k);
            if (r->IsText() || r->GetName() != "Relatie") continue;
            const Relatie rel{Kind(r, "BSN"), Kind(r, "RelatieCode"), Kind(r, "RelatieBegin"),
                              Kind(r, "RelatieEind")};
            // The test for empty comes first: without it a relation without a number would match a
            // section without one.
            if (!rel.bsn.empty() && rel.bsn == eigen)
                return "Bij de relaties van " + wie + " staat het burgerservicenummer van " + wie +
                       " zelf.";
            // Dates are "YYYY-MM-DD" here (their check came first): they compare as texts.
            if (!rel.begin.empty() && !rel.eind.empty() && rel.eind < rel.begin)
                return "Bij een relatie van " + wie +
                       " ligt het einde (RelatieEind) voor het begin (RelatieBegin).";
            // Each relation is compared with those before it in the same section, which covers
            // every pair once. The list starts anew for the other person.
            for (const Relatie& eerder : relaties) {
                if (rel.bsn.empty() || eerder.bsn != rel.bsn || eerder.code != rel.code) continue;
                // Two periods overlap when each begins no later than the other ends. 2010-01-01 to
                // 2010-06-30 and 2010-06-30 to 2010-12-31 share one day and are refused; had the
                // second begun on 2010-07-01 it would pass.
                if (rel.begin <= eerder.eind && eerder.begin <= rel.eind)
                    return "Bij de relaties van " + wie +
                           " staat dezelfde persoon meer dan eens met dezelfde relatiecode voor "
                           "dezelfde periode.";
            }
            relaties.push_back(rel);
        }
    }
    // Both numbers absent is no match, so the test for empty must stay.
    if (!nummers[0].empty() && nummers[0] == nummers[1])
        return "De partner heeft in het bestand hetzelfde burgerservicenummer als de aangever.";
    return {};
}

// False with an empty reden is possible: when the program does not support pre-filling or there is
// no document. Validate must run before Samenhang, which compares the dates as plain text.
bool ZQCVoorinvulImport::IsValidVoorinvulBestand(XmlDocumentController* document) {
    reden.clear();
    if (!ModelHost::get().SupportsVoorinvullen() || !document) return false;
    if (!document->Validate()) {
        reden = RedenVan(document->GetRefusal(), ModelHost::get().Jaar());
        return false;
    }
    reden = Samenhang(document->GetDataRoot());
    return reden.empty() && VIB_CheckFiscaliteit(document);
}

int ZQCVoorinvulImport::Lees(const char* file) {
    ModelHost& host = ModelHost::get();
    // The model is reset and the history written before the file is vetted.
    CGOM::CreateNewGOM(true);
    host.WriteHistoryGom();
    bewaakt.clear();
    Document document = MaakDocument();
    // Zero means that nothing has failed yet; each later step runs only while it is zero, so the
    // first failure decides the result.
    int resultaat = 0;
    reden.clear();
    if (!document || !document->ReadDataDocument(file)) {
        resultaat = kOnleesbaar;
        if (document) reden = RedenVan(document->GetRefusal(), host.Jaar());
    }
    // Asked before the validation, so that a file without this year's node gets the message about
    // the year and not a list of unknown elements.
    if (!resultaat && !document->HasNode(DocumentKenmerk(host.Jaar()).c_str()))
        resultaat = kVerkeerdJaar;
    if (!resultaat && !IsValidVoorinvulBestand(document.get())) resultaat = kOnleesbaar;
    if (!resultaat) {
        if (document->SetDataInGom()) {
            ZQCGOM::Root()->Aangever()->Ovix()->OvixAanwezigZetten(true, true);
            resultaat = kGeimporteerd;
        } else {
            resultaat = kOnleesbaar;
            reden = RedenVan(document->GetRefusal(), host.Jaar());
            // Filling may have stopped halfway; a new model keeps the user from going on with part
            // of the data.
            CGOM::CreateNewGOM(true);
        }
    }
    // Only an unreadable file keeps its reason, so that Reden is empty after the other results.
    if (resultaat != kOnleesbaar) reden.clear();
    if (resultaat == kOnleesbaar) Meld(kMeldingOnleesbaar, reden);
    if (resultaat == kVerkeerdJaar) Meld(kMeldingVerkeerdJaar);
    return resultaat;
}

void ZQCVoorinvulImport::NaImport() {
    // Fetched here, not passed in, because Lees puts a new model in place.
    ZQCGOM* root = ZQCGOM::Root();
    root->Aangever()->Ovix()->OvixNaImport();
    root->Partner()->Ovix()->OvixNaImport();
}

int ZQCVoorinvulImport::ImportVoorinvulGegevens(const char* file) {
    if (!file || !*file) return kGeenBestand;
    // Both early returns come before Lees, so the open model is untouched and no message appears.
    if (!ZQCGOM::Root()) return kOnleesbaar;
    int resultaat = Lees(file);
    if (resultaat != kGeimporteerd) return resultaat;

    ModelHost& host = ModelHost::get();
    const std::filesystem::path bestaand = BestaandeAangifte(ZQCGOM::Root());
    std::error_code fout;
    // Nothing can be overwritten here, so there is no question and bewaakt stays empty, as Lees
    // left it. The form with an error code does not throw; a path that cannot be examined counts
    // as no file.
    if (bestaand.empty() || !std::filesystem::is_regular_file(bestaand, fout)) {
        NaImport();
        host.HostAcceptValue(true, false);
        return resultaat;
    }
    const int antwoord = host.ShowMessage(
        msg::kWaarschuwing, host.GetMelding(kMeldingBestaat, nullptr), msg::kStijlJaNee, nullptr);
    // Only an explicit No leads to the existing return; any other answer goes on as Yes.
    if (antwoord == msg::kAntwoordNee) {
        bool nieuw = false;
        if (CGOM::getGOM()->OpenBestaandeAangifte(bestaand.string().c_str(), nieuw, false))
            return kBestaandeAangifte;
        // The return did not open and the model may no longer hold the data: read the file
        // again, as after Yes, so that a 5 always means the data are in the model.
        resultaat = Lees(file);
        if (resultaat != kGeimporteerd) return resultaat;
    }
    // Must come after the last call of Lees, which clears bewaakt; set earlier, the guard would be
    // lost when the file is read again.
    bewaakt = {bestaand};
    NaImport();
    return resultaat;
}

bool ZQCVoorinvulImport::MagBestandVervangen(const char* file) {
    if (!file || !*file) return true;
    const std::filesystem::path doel = file;
    bool gevonden = false;
    // With nothing guarded the loop finds nothing and the save goes ahead without a question.
    for (const std::filesystem::path& p : bewaakt)
        gevonden = gevonden || (!p.empty() && ZelfdeBestand(p, doel));
    if (!gevonden) return true;
    if (!ReservekopieNaVraag(ModelHost::get(), doel.string(), kVraagVervangen, kKopieMislukt))
        return false;
    // Reached only when the question and the copy succeeded. After a No or a failed copy the guard
    // stays, so the next save asks again.
    bewaakt.clear();
    return true;
}

void ZQCVoorinvulImport::AnalyseOvixDataFiles(int& count, std::string& path) {
    count = 0;
    ModelHost& host = ModelHost::get();
    const char* map = host.GetDatDir();
    const std::filesystem::path dir = (map && *map) ? map : ".";
    const std::string extensie = Hoofdletters(host.VoorinvulFile().Extension());
    // An empty extension would match every file without one, so the search ends with a count of 0.
    if (extensie.empty()) return;
    const int wachtrij = host.QueuedMessageCount();
    std::string onthouden;
    std::error_code fout;
    // The error-code forms keep an unreadable folder from throwing; the search then ends with what
    // it had found.
    for (std::filesystem::directory_iterator it(dir, fout), end; !fout && it != end;
         it.increment(fout)) {
        const std::filesystem::path& bestand = it->path();
        if (Hoofdletters(bestand.extension().string()) != extensie) continue;
        if (!it->is_regular_file(fout)) continue;
        Document document = MaakDocument();
        if (!document || !document->ReadDataDocument(bestand.string().c_str()) ||
            !IsValidVoorinvulBestand(document.get()))
            continue;
        ++count;
        onthouden = bestand.string();
        // A second usable file settles the outcome: the path becomes the folder, and joining it
        // with "" leaves a separator at its end. The count therefore stops at 2, meaning more than
        // one.
        if (count > 1) {
            onthouden = (bestand.parent_path() / "").string();
            break;
        }
    }
    // Reading the files is silent: what a refused file queued is dropped.
    host.DropQueuedMessages(wachtrij);
    // Without a usable file the caller's path keeps its old value.
    if (count > 0) path = onthouden;
}

bool ZQCVoorinvulImport::VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                                     char* partnerNumber, int& year, int& productType, char* kind) {
    ModelHost& host = ModelHost::get();
    if (!host.SupportsVoorinvullen() || !file || !*file) return false;
    Document document = MaakDocument();
    if (!document || !document->ReadDataDocument(file) || !IsValidVoorinvulBestand(document.get()))
        return false;
    // Sizes of the caller's buffers, NUL included: 72 characters for a name and 9 for a number.
    // Smaller buffers would be overrun.
    constexpr int kNaam = 73;
    constexpr int kNummer = 10;
    year = host.Jaar();
    productType = host.ProgrammaType();
    const std::string naam = kit::TekstVan(document->GetTextFromNode("NaamAangever", 1));
    // The declarant's name and number are required even when the caller passes no buffer for them.
    // On false, some of the outputs may already be filled.
    bool ok = !naam.empty();
    if (ok && name) ok = CopyDataIntoBuffer(naam.c_str(), name, kNaam);
    // The result is ignored on purpose: a file without a partner is still good, and the buffer is
    // then left empty.
    if (partnerName)
        CopyDataIntoBuffer(document->GetTextFromNode("NaamAangever", 2), partnerName, kNaam);
    const std::string nummer = kit::TekstVan(document->GetTextFromNode("IdentNrAangever", 1));
    ok = ok && !nummer.empty();
    if (ok && number) ok = CopyDataIntoBuffer(nummer.c_str(), number, kNummer);
    if (partnerNumber)
        CopyDataIntoBuffer(document->GetTextFromNode("IdentNrAangever", 2), partnerNumber, kNummer);
    if (ok && kind) CopyDataIntoBuffer("V", kind, 2);
    return ok;
}
