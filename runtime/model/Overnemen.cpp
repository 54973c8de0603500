/*
 * Looks for last year's returns on disk and carries out what the user decides about them. The
 * search run by ACTInitOvernemen leaves its result in the Overneem texts, the found flag and the
 * two file names. The questions' Valid methods read that state to decide which question applies,
 * and ACTDoOk reads it again to open the return or its folder. The search must therefore have run
 * before either question is shown or the screen is confirmed.
 */
#include "runtime/model/Overnemen.h"

#include <dirent.h>

#include <algorithm>
#include <string>

#include "runtime/files/FileSys.h"
#include "runtime/files/GOMrw.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TextReplacer.h"

namespace {

// File kinds whose files are last year's returns.
constexpr unsigned kDoelVorigJaar = 2;

// Goes through unsigned char so that a negative char cannot spill sign bits into the high byte.
// 'Z' (90) and 'Q' (81) give 90 * 256 + 81 = 23121.
constexpr int Code(char a, char b) {
    return (static_cast<unsigned char>(a) << 8) | static_cast<unsigned char>(b);
}

// The kinds of form of the product codes the file-kind table can name.
struct Vorm {
    int code;
    const char* tekst;
};
constexpr Vorm kVormen[] = {
    {Code('Z', 'Q'), "aangifte"},  // this program's return
    {Code('Z', 'A'), "aangifte"}, {Code('Z', 'B'), "aangifte"}, {Code('Z', 'C'), "aangifte"},
    {Code('Z', 'D'), "aangifte"}, {Code('V', 'A'), "aanvraag"}, {Code('V', 'B'), "aanvraag"},
    {Code('T', 'A'), "verzoek"},  {Code('T', 'B'), "verzoek"},
};

// The cast is unchecked: it holds only for questions whose owner is a COvernemen, as
// COvernemen::Create makes them.
COvernemen* Eigenaar(const Component* vraag) {
    return static_cast<COvernemen*>(vraag->Base());
}

// The header of a return file: names, numbers, year and product type (starting from those of
// its file kind). Every text field of a header is at most a name long.
struct Kop {
    char naam[CGOMrw::kMaxNaam + 1] = {};
    char nummer[CGOMrw::kMaxNaam + 1] = {};
    char partnerNaam[CGOMrw::kMaxNaam + 1] = {};
    char partnerNummer[CGOMrw::kMaxNaam + 1] = {};
    char tijd[CGOMrw::kMaxNaam + 1] = {};
    char partnerTijd[CGOMrw::kMaxNaam + 1] = {};
    char soort[CGOMrw::kMaxNaam + 1] = {};
    int jaar = 0;
    int type = 0;

    // True says only that the header was read. The year may then differ from the file kind's, so
    // the search still compares the two.
    bool Lees(CGOM& root, const std::string& bestand, const ModelFileKind& kind) {
        jaar = kind.year;
        type = kind.productType;
        return root.IsAangifte(bestand.c_str(), naam, nummer, partnerNaam, partnerNummer, jaar,
                               type, tijd, partnerTijd, soort);
    }
};

// The folder part of a path: everything up to and including its last "/" or "\".
std::string Map(const std::string& pad) {
    // "/a/b/x" gives "/a/b/". A bare file name gives "", on which OpenNieuwMetOvernemen picks a
    // folder itself.
    const std::size_t slash = pad.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : pad.substr(0, slash + 1);
}

}  // namespace

// ---- Questions ----

bool CEnkeleAangifteOvernemenVraag::Valid() {
    // The search fills the name and number only from a single return, so their presence selects
    // this question.
    COvernemen* o = Eigenaar(this);
    return Component::Valid() && Bool(o->GegevensUitAangifte()) && !o->OverneemNaam().IsNil() &&
           !o->OverneemSoFiNr().IsNil();
}

bool CMeerdereAangiftesOvernemenVraag::Valid() {
    COvernemen* o = Eigenaar(this);
    return Component::Valid() && Bool(o->GegevensUitAangifte()) && o->OverneemNaam().IsNil() &&
           o->OverneemSoFiNr().IsNil();
}

// ---- The section ----

void COvernemen::Create() {
    // The count checks let Create run again without making the questions twice.
    if (enkeleAangifteOvernemenVraag.Count() == 0) {
        enkeleAangifteOvernemenVraag.Create(this, "enkeleAangifteOvernemenVraag", 1);
    }
    if (meerdereAangiftesOvernemenVraag.Count() == 0) {
        meerdereAangiftesOvernemenVraag.Create(this, "meerdereAangiftesOvernemenVraag", 1);
    }
}

bool COvernemen::Valid() {
    CGOM* root = CGOM::getGOM();
    return Component::Valid() && root && root->ReedsOvergenomen() != 'J' &&
           Bool(bGegevensUitAangifte);
}

// These three values are outside the member table, so they are cleared here by hand.
void COvernemen::ResetDataHook() {
    bGegevensUitAangifte = EVariant(false);
    sBestandNaam.SetToNil();
    sBestandPath.SetToNil();
}

const char* COvernemen::TXTOverneemType(int type) {
    for (const Vorm& vorm : kVormen) {
        if (vorm.code == type) return vorm.tekst;
    }
    return "";
}

// Writes the texts raw, because the section's own Valid is false until the found flag is set,
// which happens after them. The texts are emptied first so that nothing of an earlier search
// remains.
bool COvernemen::HaalGegevensUitAangifteVorigJaar() {
    for (auto tekst : {&COvernemen::OverneemNaam, &COvernemen::OverneemSoFiNr,
                       &COvernemen::OverneemNaamPartner, &COvernemen::OverneemSoFiNrPartner,
                       &COvernemen::OverneemJaar, &COvernemen::OverneemType}) {
        (this->*tekst)(EVariant(AD_STRING), true, false);
    }
    bGegevensUitAangifte = EVariant(false);
    CGOM* root = CGOM::getGOM();
    if (!root) return false;

    ModelHost& host = ModelHost::get();
    ModelFileKind kind;
    std::string map(kMaxFullPath, '\0');
    // Kinds are numbered from 1, and a kind without an extension ends the table just as a failed
    // lookup does.
    for (int i = 1; host.FileKind(i, &kind) && kind.extension; ++i) {
        if (!kind.enabled || kind.purpose != kDoelVorigJaar) continue;
        // The buffer is reused for each kind. Zeroing it keeps the tail of a longer earlier path
        // out, and passing one less than its size leaves room for the terminator.
        std::fill(map.begin(), map.end(), '\0');
        if (!host.GetDirectoryAangifteVorigJaar(map.data(), kMaxFullPath - 1, i)) continue;
        std::string folder = map.c_str();
        if (folder.empty()) continue;
        if (folder.back() != '/') folder += '/';

        // The returns of that year in the folder: the first, and the second when there is one.
        const std::string patroon = folder + "*" + kind.extension;
        std::string eerste;
        std::string tweede;
        find_t info;
        DIR* dir = nullptr;
        // Stops at the second usable return, since more than one already leads to the same
        // outcome.
        for (int r = unix_findfirst(patroon.c_str(), &info, &dir); r == 0 && tweede.empty();
             r = unix_findnext(patroon.c_str(), &info, dir)) {
            if (info.attrib & kFindAttribDirectory) continue;
            const std::string bestand = folder + info.name;
            Kop kop;
            if (!kop.Lees(*root, bestand, kind) || kop.jaar != kind.year) continue;
            // A return cut short or with a wrong checksum has a whole header but cannot be
            // taken over: it is not offered (and, not found, nothing is marked handled).
            if (!root->CheckAangifte(bestand.c_str(), nullptr)) continue;
            (eerste.empty() ? eerste : tweede) = bestand;
        }
        if (dir) closedir(dir);

        if (!tweede.empty()) {
            // The name and number are not written here: the question about several returns applies
            // only while both are nil.
            bGegevensUitAangifte = EVariant(true);
            sBestandPath = EVariant(tweede.c_str());
        } else if (!eerste.empty()) {
            // The header is read again because the one in the loop is gone. If that fails now, the
            // kind counts as having no return.
            Kop kop;
            if (!kop.Lees(*root, eerste, kind)) continue;
            OverneemNaam(EVariant(kop.naam), true, false);
            OverneemSoFiNr(EVariant(kop.nummer), true, false);
            OverneemNaamPartner(EVariant(kop.partnerNaam), true, false);
            OverneemSoFiNrPartner(EVariant(kop.partnerNummer), true, false);
            sBestandNaam = EVariant(eerste.c_str());
            OverneemJaar(EVariant(std::to_string(kop.jaar).c_str()), true, false);
            OverneemType(EVariant(TXTOverneemType(kop.type)), true, false);
            bGegevensUitAangifte = EVariant(true);
        }
    }

    // The declarant's number as it is shown: 1234.56.789.
    const EVariant nummer = OverneemSoFiNr(EVariant::NULLVariant, true);
    // Formatted once, after all kinds were searched. The nine digits and two dots make 11
    // characters, exactly the length of the member.
    if (!nummer.IsNil()) {
        const std::string getoond = CTextReplacer::FormatEuro(nummer.Get(), eFormatSofi);
        OverneemSoFiNr(EVariant(getoond.c_str()), true, false);
    }
    return Bool(bGegevensUitAangifte);
}

EVariant COvernemen::ACTInitOvernemen(const EVariant&, bool, bool) {
    // With nothing found there is nothing to ask, so the take-over is marked handled at once. The
    // rule still returns true, as an empty search is no failure.
    if (!HaalGegevensUitAangifteVorigJaar()) {
        if (CGOM* root = CGOM::getGOM()) root->SetOvernemenDone();
    }
    return EVariant(true);
}

EVariant COvernemen::VISOvernemenJa(const EVariant&, bool, bool) {
    return EVariant(enkeleAangifteOvernemenVraag(0)->Ja() ||
                    meerdereAangiftesOvernemenVraag(0)->Ja());
}

EVariant COvernemen::ACTNietInTaakHistory(const EVariant&, bool, bool) {
    ModelHost::get().SetSkipRecordingActiveTask(true);
    return EVariant(true);
}

EVariant COvernemen::ACTDoOk(const EVariant&, bool, bool) {
    CGOM* root = CGOM::getGOM();
    if (!root) return EVariant(true);
    // Set before any of the branches, so it also holds when the return then fails to open.
    root->SetExitOvernemen(true);
    if (enkeleAangifteOvernemenVraag(0)->Ja()) {
        const std::string bestand = sBestandNaam.IsNil() ? std::string() : sBestandNaam.Get();
        // Only a return that opened handles the take-over: one that could not be read (its
        // error is queued) leaves it offered for a later start.
        if (ModelHost::get().HostOpenBestaandeAangifte(bestand.c_str(), false)) {
            // The root is fetched again so that the mark lands on the one that is current after
            // the opening.
            if (CGOM* nu = CGOM::getGOM()) nu->SetOvernemenDone();
        }
    } else if (meerdereAangiftesOvernemenVraag(0)->Ja()) {
        // sBestandPath names a file, so only its folder part is passed on. This branch does not
        // mark the take-over handled.
        const std::string pad = sBestandPath.IsNil() ? std::string() : sBestandPath.Get();
        OpenNieuwMetOvernemen(Map(pad).c_str());
    } else {
        // Reached when neither question was answered yes, which includes no answer at all.
        root->SetOvernemenDone();
    }
    return EVariant(true);
}

// Returns true on every path, also when no file manager was opened. A null or empty dir means that
// a folder is looked up here.
bool COvernemen::OpenNieuwMetOvernemen(const char* dir) {
    ModelHost& host = ModelHost::get();
    host.SetHeader(kDoelVorigJaar);
    if (dir && *dir) {
        host.HostOpenFileManager(dir);
        return true;
    }
    if (!host.AangiftesVorigJaarAanwezig()) return true;
    ModelFileKind kind;
    std::string map(kMaxFullPath, '\0');
    for (int i = 1; host.FileKind(i, &kind) && kind.extension; ++i) {
        // Unlike the search, this accepts any enabled kind with a product type, whatever its
        // purpose. The first one that has a folder is opened.
        if (!kind.enabled || kind.productType == 0) continue;
        std::fill(map.begin(), map.end(), '\0');
        if (host.GetDirectoryAangifteVorigJaar(map.data(), kMaxFullPath - 1, i)) {
            host.HostOpenFileManager(map.c_str());
            return true;
        }
    }
    // No kind gave a folder, so the file manager is opened without one.
    host.HostOpenFileManager(nullptr);
    return true;
}
