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
#include "runtime/files/FileVersion.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "xml/XmlDocumentController.h"

namespace {

// A document controller of the mapping template, ended when it goes.
struct Einde {
    void operator()(XmlDocumentController* d) const {
        if (d) d->Destroy();
    }
};
using Document = std::unique_ptr<XmlDocumentController, Einde>;

Document MaakDocument() {
    return Document(XmlDocumentController::CreateDocumentController(XMLTemplateOvix, false, false));
}

void Meld(int nummer) {
    ModelHost& host = ModelHost::get();
    host.CreateMessage(msg::kFout, host.GetMelding(nummer, nullptr), nullptr, msg::kStijlOk);
}

std::string Tekst(const char* tekst) {
    return tekst ? tekst : "";
}

std::string Hoofdletters(std::string tekst) {
    for (char& c : tekst)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tekst;
}

// The declarant's existing return: named by the pre-filled citizen number in the data directory.
// None unless the number is nine digits passing the 11-test, so that no other text reaches a path.
std::string GecontroleerdNummer(ZQCGOM* root) {
    const EVariant nummer = root->Aangever()->Ovix()->OvixSoFiNummer();
    const char* tekst = nummer.IsNil() ? nullptr : nummer.Text();
    return tekst && VoldoetAanElfProef(tekst) ? tekst : "";
}

std::filesystem::path BestaandeAangifte(ZQCGOM* root) {
    const std::string nummer = GecontroleerdNummer(root);
    if (nummer.empty()) return {};
    ModelHost& host = ModelHost::get();
    const char* map = host.GetDatDir();
    return std::filesystem::path(map ? map : "") / (nummer + host.AangifteFile().Extension());
}

// The name a save gives the declarant's return with that number (its base name is the
// number's first digits); empty when none can be made.
std::filesystem::path EigenAangifte(ZQCGOM* root) {
    const std::string nummer = GecontroleerdNummer(root);
    char basis[CGOM::kMaxBestandNaam + 1];
    char vol[CGOM::kMaxBestandNaam + 1];
    if (nummer.empty() ||
        !*root->BuildBestandBaseName(basis, sizeof basis, nullptr, nummer.c_str()))
        return {};
    ModelHost& host = ModelHost::get();
    if (!root->BuildBestandFullName(vol, sizeof vol, host.GetDatDir(), basis,
                                    host.AangifteFile().Extension()))
        return {};
    return vol;
}

bool ZelfdeBestand(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code fout;
    const bool zelfde = std::filesystem::equivalent(a, b, fout);
    return fout ? a.lexically_normal() == b.lexically_normal() : zelfde;
}

constexpr const char* kVraagVervangen =
    "Op deze computer staat al een aangifte van u. Als u nu opslaat, vervangt deze aangifte met "
    "de vooraf ingevulde gegevens die aangifte.\n\nDe oude aangifte bewaren wij als reservekopie "
    "met de extensie .bak in dezelfde map.\n\nWilt u de aangifte vervangen?";
constexpr const char* kKopieMislukt =
    "Er kon geen reservekopie van uw bestaande aangifte worden gemaakt. De aangifte is niet "
    "opgeslagen; uw bestaande aangifte is ongewijzigd.";

}  // namespace

ZQCVoorinvulImport& ZQCVoorinvulImport::Get() {
    static ZQCVoorinvulImport import;
    return import;
}

std::string ZQCVoorinvulImport::DocumentKenmerk(int jaar) {
    char kenmerk[16];
    std::snprintf(kenmerk, sizeof kenmerk, "ZQPV%d", jaar);
    return kenmerk;
}

bool ZQCVoorinvulImport::CopyDataIntoBuffer(const char* source, char* target, int size) {
    if (!target || size < 1) return false;
    *target = '\0';
    if (!source || !*source) return false;
    const std::size_t n = std::min(std::strlen(source), static_cast<std::size_t>(size - 1));
    std::memcpy(target, source, n);
    target[n] = '\0';
    return true;
}

bool ZQCVoorinvulImport::IsValidVoorinvulBestand(XmlDocumentController* document) {
    return ModelHost::get().SupportsVoorinvullen() && document && document->Validate() &&
           VIB_CheckFiscaliteit(document);
}

int ZQCVoorinvulImport::Lees(const char* file) {
    ModelHost& host = ModelHost::get();
    // The model is reset and the history written before the file is vetted.
    CGOM::CreateNewGOM(true);
    host.WriteHistoryGom();
    bewaakt.clear();
    Document document = MaakDocument();
    int resultaat = 0;
    if (!document || !document->ReadDataDocument(file)) resultaat = kOnleesbaar;
    if (!resultaat && !document->HasNode(DocumentKenmerk(host.Jaar()).c_str()))
        resultaat = kVerkeerdJaar;
    if (!resultaat && !IsValidVoorinvulBestand(document.get())) resultaat = kOnleesbaar;
    if (!resultaat) {
        if (document->SetDataInGom()) {
            ZQCGOM::Root()->Aangever()->Ovix()->OvixAanwezigZetten(true, true);
            resultaat = kGeimporteerd;
        } else {
            resultaat = kOnleesbaar;
            CGOM::CreateNewGOM(true);
        }
    }
    if (resultaat == kOnleesbaar) Meld(kMeldingOnleesbaar);
    if (resultaat == kVerkeerdJaar) Meld(kMeldingVerkeerdJaar);
    return resultaat;
}

void ZQCVoorinvulImport::NaImport() {
    ZQCGOM* root = ZQCGOM::Root();
    root->Aangever()->Ovix()->OvixNaImport();
    root->Partner()->Ovix()->OvixNaImport();
}

int ZQCVoorinvulImport::ImportVoorinvulGegevens(const char* file) {
    if (!file || !*file) return kGeenBestand;
    if (!ZQCGOM::Root()) return kOnleesbaar;
    int resultaat = Lees(file);
    if (resultaat != kGeimporteerd) return resultaat;

    ModelHost& host = ModelHost::get();
    const std::filesystem::path bestaand = BestaandeAangifte(ZQCGOM::Root());
    std::error_code fout;
    if (bestaand.empty() || !std::filesystem::is_regular_file(bestaand, fout)) {
        NaImport();
        host.HostAcceptValue(true, false);
        return resultaat;
    }
    const int antwoord = host.ShowMessage(
        msg::kWaarschuwing, host.GetMelding(kMeldingBestaat, nullptr), msg::kStijlJaNee, nullptr);
    if (antwoord == msg::kAntwoordNee) {
        bool nieuw = false;
        if (CGOM::getGOM()->OpenBestaandeAangifte(bestaand.string().c_str(), nieuw, false))
            return kBestaandeAangifte;
        // The return did not open and the model may no longer hold the data: read the file
        // again, as after Yes, so that a 5 always means the data are in the model.
        resultaat = Lees(file);
        if (resultaat != kGeimporteerd) return resultaat;
    }
    bewaakt = {bestaand, EigenAangifte(ZQCGOM::Root())};
    NaImport();
    return resultaat;
}

bool ZQCVoorinvulImport::MagBestandVervangen(const char* file) {
    if (!file || !*file) return true;
    const std::filesystem::path doel = file;
    bool gevonden = false;
    for (const std::filesystem::path& p : bewaakt)
        gevonden = gevonden || (!p.empty() && ZelfdeBestand(p, doel));
    if (!gevonden) return true;
    ModelHost& host = ModelHost::get();
    if (host.ShowMessage(msg::kWaarschuwing, kVraagVervangen, msg::kStijlJaNee, nullptr) !=
        msg::kAntwoordJa)
        return false;
    std::error_code fout;
    std::filesystem::path kopie = doel;
    kopie += ".bak";
    std::filesystem::copy_file(doel, kopie, std::filesystem::copy_options::overwrite_existing,
                               fout);
    if (fout) {
        host.ShowMessage(msg::kFout, kKopieMislukt, msg::kStijlOk, nullptr);
        return false;
    }
    bewaakt.clear();
    return true;
}

void ZQCVoorinvulImport::AnalyseOvixDataFiles(int& count, std::string& path) {
    count = 0;
    ModelHost& host = ModelHost::get();
    const char* map = host.GetDatDir();
    const std::filesystem::path dir = (map && *map) ? map : ".";
    const std::string extensie = Hoofdletters(host.VoorinvulFile().Extension());
    if (extensie.empty()) return;
    const int wachtrij = host.QueuedMessageCount();
    std::string onthouden;
    std::error_code fout;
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
        if (count > 1) {
            onthouden = (bestand.parent_path() / "").string();
            break;
        }
    }
    // Reading the files is silent: what a refused file queued is dropped.
    host.DropQueuedMessages(wachtrij);
    if (count > 0) path = onthouden;
}

bool ZQCVoorinvulImport::VIB_GetInfo(const char* file, char* name, char* number, char* partnerName,
                                     char* partnerNumber, int& year, int& productType, char* kind) {
    ModelHost& host = ModelHost::get();
    if (!host.SupportsVoorinvullen() || !file || !*file) return false;
    Document document = MaakDocument();
    if (!document || !document->ReadDataDocument(file) || !IsValidVoorinvulBestand(document.get()))
        return false;
    constexpr int kNaam = 73;
    constexpr int kNummer = 10;
    year = host.Jaar();
    productType = host.ProgrammaType();
    const std::string naam = Tekst(document->GetTextFromNode("NaamAangever", 1));
    bool ok = !naam.empty();
    if (ok && name) ok = CopyDataIntoBuffer(naam.c_str(), name, kNaam);
    if (partnerName)
        CopyDataIntoBuffer(document->GetTextFromNode("NaamAangever", 2), partnerName, kNaam);
    const std::string nummer = Tekst(document->GetTextFromNode("IdentNrAangever", 1));
    ok = ok && !nummer.empty();
    if (ok && number) ok = CopyDataIntoBuffer(nummer.c_str(), number, kNummer);
    if (partnerNumber)
        CopyDataIntoBuffer(document->GetTextFromNode("IdentNrAangever", 2), partnerNumber, kNummer);
    if (ok && kind) CopyDataIntoBuffer("V", kind, 2);
    return ok;
}
