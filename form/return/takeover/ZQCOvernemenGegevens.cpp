/*
 * Carries data from last year's return into this year's. The collector is fed one path and value
 * at a time; each person strips its own prefix, and the remaining path selects the field in which
 * the converted value is kept. Nothing reaches the model until Copy, which tests the kept values
 * and writes them through Zet to model paths. Init must come before reading, since without the
 * person objects their entries fall through to the application-specific reader. Copy comes last,
 * because its tests combine values that arrive as separate entries.
 */
#include "form/return/takeover/ZQCOvernemenGegevens.h"

#include <cstdlib>

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Component.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

constexpr int kMeldingPartnerTitel = 1905;
constexpr int kMeldingPartnerOvernemen = 1906;
constexpr std::size_t kMaxMelding = 255;
// The oldest annual-margin year that carries over: the tax year minus this.
constexpr int kJaarruimteJaren = 7;
// The highest age in the tax year at which annual-margin rows carry over.
constexpr int kJaarruimteMaxLeeftijd = 72;

// A value of that kind (texts with their length limit, dates with partial dates allowed) that
// holds the entry's text converted into it.
EVariant Waarde(ADType kind, const char* value, int maxLengte = 0) {
    // Length limit and partial-date permission are set before Init brings in the text, so they
    // already hold when it is converted.
    EVariant v(kind);
    if (maxLengte > 0) v.SetMaxLength(maxLengte);
    if (kind == AD_DATUM) v.SetPartialAllowed(true);
    v.Init(EVariant(value));
    return v;
}

// rest is written on a match alone, and is empty when the text equals the prefix. A text shorter
// than the prefix simply does not match.
bool Begint(const std::string& text, const char* prefix, std::string* rest) {
    const std::string p = prefix;
    if (text.compare(0, p.size(), p) != 0) return false;
    *rest = text.substr(p.size());
    return true;
}

// A row number n of "<prefix>n)." followed by the rest: one digit below count.
bool Regel(const std::string& path, const char* prefix, int count, int* n, std::string* rest) {
    // With prefix "regels(", the path "regels(2).sPlaats" leaves "2).sPlaats", giving n = 2 and
    // rest "sPlaats". "regels(12).sPlaats" is refused because the second character is not ')'. n
    // may already be set when a row at or above count is refused, so callers use it only after
    // true.
    std::string na;
    if (!Begint(path, prefix, &na) || na.size() < 3) return false;
    if (na[0] < '0' || na[0] > '9' || na[1] != ')' || na[2] != '.') return false;
    *n = na[0] - '0';
    if (*n >= count) return false;
    *rest = na.substr(3);
    return true;
}

// Resolves a model path to a saved data member.
Component* Lid(const std::string& pad, int* member) {
    int object = -1;
    // Query must report a saved member: a path that ends at an object leaves the member negative,
    // and other kinds of member are refused, so Zet cannot write to them.
    GomRefType kind = GRT_NONE;
    if (CGOM::Query(pad.c_str(), &object, member, -1, &kind) < 0 || *member < 0 ||
        kind != GRT_SAVED) {
        return nullptr;
    }
    return Component::Index(object);
}

// Writes a value raw and without notifying the screens; false when the path names no saved
// member. A value that was not in the file is not written.
bool Zet(const std::string& pad, const EVariant& value) {
    int member = -1;
    Component* c = Lid(pad, &member);
    if (!c) return false;
    // The result tells whether the path names a saved member, not whether something was written: a
    // value that is None is skipped and the model keeps what it had.
    if (!value.IsNone()) c->Method(member, value, true, nullptr, false);
    return true;
}

// Reads the raw value. A path that names no saved member gives a default EVariant, so a caller
// that must tell a missing row from an empty one asks Bestaat first.
EVariant LeesWaarde(const std::string& pad) {
    int member = -1;
    Component* c = Lid(pad, &member);
    return c ? c->Method(member, EVariant::NULLVariant, true) : EVariant();
}

// The object at that path exists.
bool Bestaat(const std::string& pad) {
    return CGOM::Query(pad.c_str(), nullptr, nullptr, -1, nullptr) >= 0;
}

// The message text with its "%s" places filled by the two arguments in order ("%%" is a
// percent sign); any other use of "%" is kept as it stands. The text comes from the messages
// archive, so it is never handed to printf as a format.
std::string Vul(const char* tekst, const std::string& eerste, const std::string& tweede) {
    std::string uit;
    int n = 0;
    for (const char* c = tekst ? tekst : ""; *c; ++c) {
        if (c[0] == '%' && c[1] == 's') {
            // A third "%s" and later ones become empty text. For example "%s (%s) 5%%" with "A"
            // and "12" gives "A (12) 5%".
            uit += n == 0 ? eerste : n == 1 ? tweede : std::string();
            ++n;
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            uit += '%';
            ++c;
        } else {
            uit += *c;
        }
    }
    return uit;
}

// The twenty values of an annual-margin row: path below the row, kind, text limit.
struct JaarruimteWaarde {
    const char* pad;
    ADType kind;
    int maxLengte;
};
constexpr const char* kRekenhulp = "jaarruimteRekenhulp.";
const JaarruimteWaarde kJaarruimte[ZQCACOvernemenInkomensVoorzieningen::kWaarden] = {
    {"jaar.sAntwoord", AD_STRING, 4},
    {"jaarruimteRekenhulp.wiaVraag.cAntwoord", AD_CHAR, 0},
    {"jaarruimteRekenhulp.pensioenAangroeiVraag.cAntwoord", AD_CHAR, 0},
    {"jaarruimteRekenhulp.pensioenAangroei.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.werknemersSpaarregelingVraag.cAntwoord", AD_CHAR, 0},
    {"jaarruimteRekenhulp.werknemersSpaarregeling.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.winstUitOnderneming.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.toenameOudedagreserve.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wHuidigeDienst", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wVroegereDienst", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wBuitenlandseDienst", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.bijtellingAuto.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wOverigeInk", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wInkVermogen", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wUitkeringen", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.wReisaftrekOV", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.zeedagenAftrek.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.afnameOudedagreserve.wBedrag", AD_WAARDE, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.verplAfnOudedagreserveVraag.cAntwoord", AD_CHAR, 0},
    {"jaarruimteRekenhulp.blkJaarruimte.verplAfnOudedagreserve.wBedrag", AD_WAARDE, 0},
};
// Positions in kJaarruimte, and so in mWaarden, which is filled by the same index. Moving the
// first three rows of the table means changing these as well.
constexpr int kJaar = 0;
constexpr int kWiaVraag = 1;
constexpr int kPensioenAangroeiVraag = 2;

}  // namespace

// ---- One annual-margin row ----

bool ZQCACOvernemenInkomensVoorzieningen::LeesJaarRuimte(const std::string& path,
                                                         const char* value) {
    // The whole path must match, and the table supplies both the kind for the conversion and the
    // slot for the result.
    for (int i = 0; i < kWaarden; ++i) {
        if (path == kJaarruimte[i].pad) {
            mWaarden[i] = Waarde(kJaarruimte[i].kind, value, kJaarruimte[i].maxLengte);
            return true;
        }
    }
    return false;
}

// Returns true when the row was carried over, which the caller uses to count. An empty target
// path, a missing year or an unusable row gives false before anything is written.
bool ZQCACOvernemenInkomensVoorzieningen::Copy(const std::string& row) {
    if (row.empty() || !Bestaat(row)) return false;
    const EVariant& jaar = mWaarden[kJaar];
    if (jaar.IsNil()) return false;
    const int jaartal = std::atoi(kit::TekstVan(jaar).c_str());
    // The boundary year itself still counts: for tax year 2015 the limit is 2008, so 2008 carries
    // over and 2007 does not. Text that is not a number becomes 0 in atoi and is refused here.
    if (jaartal < ModelHost::get().Jaar() - kJaarruimteJaren) return false;
    // One answer to either of the two questions is enough; a row with neither is treated as not
    // filled in.
    if (mWaarden[kWiaVraag].IsNil() && mWaarden[kPensioenAangroeiVraag].IsNil()) return false;
    const std::string rij = row + ".";
    Zet(rij + kRekenhulp + "bOvergenomen", EVariant(true));
    for (int i = 0; i < kWaarden; ++i)
        Zet(rij + kJaarruimte[i].pad, mWaarden[i]);
    return true;
}

// ---- One person ----

bool ZQCACOvernemenGegevensPersoon::Lees(const char* path, const char* value) {
    // The readers are tried in turn until one accepts the path. True means the entry was
    // recognised, not that its value is usable; a null value is read as empty text.
    std::string rest;
    if (!path || !Begint(path, mAangever ? "aangever." : "partner.", &rest)) return false;
    const char* v = value ? value : "";
    return LeesPersoon(rest, v) || LeesLoon(rest, v) || LeesReisAftrek(rest, v) ||
           LeesInkomensVoorzieningen(rest, v);
}

bool ZQCACOvernemenGegevensPersoon::LeesPersoon(const std::string& path, const char* value) {
    if (path == "sNaam") {
        mNaam = Waarde(AD_STRING, value, 72);
    } else if (path == "geboorte.dGeboorte") {
        mGeboorte = Waarde(AD_DATUM, value);
    } else if (path == "soFi.sNr") {
        mSofi = Waarde(AD_STRING, value, 9);
    } else {
        return false;
    }
    return true;
}

// Takes the first row of the present and of the former employment block. The wages are kept as
// evidence for CopyLoon and are not themselves written to the new return.
bool ZQCACOvernemenGegevensPersoon::LeesLoon(const std::string& path, const char* value) {
    constexpr const char* kTegenwoordig = "box1.loon.binnenland.loonTegenwoordig.regels(0).";
    constexpr const char* kVroeger = "box1.loon.binnenland.loonVroeger.regels(0).";
    std::string rest;
    if (Begint(path, kTegenwoordig, &rest)) {
        if (rest == "sWerkgever") {
            mWerkgeverTegenwoordig = Waarde(AD_STRING, value, 35);
            return true;
        }
        if (rest == "wLoon") {
            mLoonTegenwoordig = Waarde(AD_WAARDE, value);
            return true;
        }
    } else if (Begint(path, kVroeger, &rest)) {
        if (rest == "sWerkgever") {
            mWerkgeverVroeger = Waarde(AD_STRING, value, 35);
            return true;
        }
        if (rest == "wLoon") {
            mLoonVroeger = Waarde(AD_WAARDE, value);
            return true;
        }
    }
    return false;
}

bool ZQCACOvernemenGegevensPersoon::LeesReisAftrek(const std::string& path, const char* value) {
    int n = 0;
    std::string rest;
    // End date and place of one journey arrive as separate entries; the row number brings them
    // together at the same index.
    if (!Regel(path, "box1.reisAftrek.aftrekOV.regels(", kReisRegels, &n, &rest)) return false;
    if (rest == "dmTot") {
        mReisTot[n] = Waarde(AD_DAGMND, value);
    } else if (rest == "sPlaats") {
        mReisPlaats[n] = Waarde(AD_STRING, value, 35);
    } else {
        return false;
    }
    return true;
}

bool ZQCACOvernemenGegevensPersoon::LeesInkomensVoorzieningen(const std::string& path,
                                                              const char* value) {
    int n = 0;
    std::string rest;
    if (!Regel(path, "box1.inkVoorziening.blokJaarruimte.regels(", kJaarruimteRegels, &n, &rest)) {
        return false;
    }
    return mJaarruimte[n].LeesJaarRuimte(rest, value);
}

ZQCACAangifte* ZQCACOvernemenGegevensPersoon::GetAangifte() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return nullptr;
    return mAangever ? root->Aangever() : root->Partner();
}

bool VraagPartnerOvernemen(const EVariant& naam, const EVariant& nummer) {
    // Without a number there is nothing to identify the partner by, so no question is shown and
    // the answer counts as no.
    if (nummer.IsNil()) return false;
    ModelHost& host = ModelHost::get();
    std::string tekst = Vul(host.GetMelding(kMeldingPartnerOvernemen, nullptr), kit::TekstVan(naam),
                            kit::TekstVan(nummer));
    // Cut after the names are filled in, since a long name can push the text over the limit.
    if (tekst.size() > kMaxMelding) tekst.resize(kMaxMelding);
    return host.ShowMessage(msg::kWaarschuwing, tekst.c_str(), msg::kStijlJaNee,
                            host.GetMelding(kMeldingPartnerTitel, nullptr)) == msg::kAntwoordJa;
}

bool ZQCACOvernemenGegevensPersoon::MagCopy() {
    return mAangever || VraagPartnerOvernemen(mNaam, mSofi);
}

void ZQCACOvernemenGegevensPersoon::Copy() {
    // The return is checked before MagCopy, so the user is not asked about a partner for whom
    // there is no return to write to.
    if (!GetAangifte() || !MagCopy()) return;
    CopyPersoon();
    CopyLoon();
    CopyReisAftrek();
    CopyInkomensVoorzieningen();
}

void ZQCACOvernemenGegevensPersoon::CopyPersoon() {
    const std::string p = Persoon();
    Zet(p + ".sNaam", mNaam);
    Zet(p + ".geboorte.dGeboorte", mGeboorte);
    Zet(p + ".soFi.sNr", mSofi);
}

void ZQCACOvernemenGegevensPersoon::CopyLoon() {
    const std::string blok = std::string(Persoon()) + ".box1.loon.binnenland.";
    // An employer's name carries over when last year's row also had a wage. The amount itself is
    // left for the user to enter.
    if (!mLoonTegenwoordig.IsNil() && !mWerkgeverTegenwoordig.IsNil()) {
        Zet(blok + "loonTegenwoordig.regels(0).sWerkgever", mWerkgeverTegenwoordig);
    }
    if (!mLoonVroeger.IsNil() && !mWerkgeverVroeger.IsNil()) {
        Zet(blok + "loonVroeger.regels(0).sWerkgever", mWerkgeverVroeger);
    }
}

void ZQCACOvernemenGegevensPersoon::CopyReisAftrek() {
    const std::string blok = std::string(Persoon()) + ".box1.reisAftrek.aftrekOV";
    if (!Bestaat(blok)) return;
    const EVariant eindeJaar(31, 12);
    int vrij = 0;
    int gevuld = 0;
    for (int i = 0; i < kReisRegels; ++i) {
        // A journey that still ran on 31 December is taken to continue; one that ended earlier, or
        // has no place, is dropped.
        if (mReisPlaats[i].IsNil() || !(mReisTot[i] == eindeJaar)) continue;
        // The next free row of this year's block.
        std::string rij;
        // vrij is not reset between journeys, so each search resumes after the last row used. If
        // row 0 already holds a place, the first journey goes to row 1 and the next search starts
        // at row 2. Filled rows are never overwritten.
        for (; vrij < kReisRegels; ++vrij) {
            rij = blok + ".regels(" + std::to_string(vrij) + ")";
            if (Bestaat(rij) && LeesWaarde(rij + ".sPlaats").IsNil()) break;
        }
        if (vrij >= kReisRegels) break;
        // The continued journey starts on 1 January. Last year's end date served as the test
        // above; dmTot gets an empty day and month instead.
        Zet(rij + ".dmVan", EVariant(1, 1));
        Zet(rij + ".dmTot", EVariant(AD_DAGMND));
        Zet(rij + ".sPlaats", mReisPlaats[i]);
        ++vrij;
        ++gevuld;
    }
    if (gevuld > 2) Zet(blok + ".iAantalZichtbareRegels", EVariant(gevuld));
}

void ZQCACOvernemenGegevensPersoon::CopyInkomensVoorzieningen() {
    // Age is the difference in years, whatever the birthday: for tax year 2015, birth year 1943
    // gives 72 and passes, 1942 gives 73 and stops. Without a birth date in the old file nothing
    // is carried over.
    if (mGeboorte.IsNil() || ModelHost::get().Jaar() - mGeboorte.Year() > kJaarruimteMaxLeeftijd) {
        return;
    }
    const std::string blok = std::string(Persoon()) + ".box1.inkVoorziening.blokJaarruimte";
    int gevuld = 0;
    // gevuld is both the count and the next target row, so refused rows leave no gaps: if old rows
    // 0 and 2 qualify, they land in rows 0 and 1. A target that does not exist is passed as an
    // empty path, which Copy refuses.
    for (ZQCACOvernemenInkomensVoorzieningen& rij : mJaarruimte) {
        std::string doel = blok + ".regels(" + std::to_string(gevuld) + ")";
        if (!Bestaat(doel)) doel.clear();
        if (rij.Copy(doel)) ++gevuld;
    }
    // Shows one row more than was filled: two carried rows give 3. With one or none the count is
    // left alone.
    if (gevuld > 1) Zet(blok + ".iAantalZichtbareRegels", EVariant(gevuld + 1));
}

// ---- The declarant ----

bool ZQCACOvernemenGegevensAangever::LeesPersoon(const std::string& path, const char* value) {
    // The shared fields are tried first; the two below exist for the declarant alone.
    if (ZQCACOvernemenGegevensPersoon::LeesPersoon(path, value)) return true;
    if (path == "persoon.sTelThuis") {
        mTelefoon = Waarde(AD_STRING, value, 25);
    } else if (path == "persoon.becon.sBeconNr") {
        mBeconNr = Waarde(AD_STRING, value, 6);
    } else {
        return false;
    }
    return true;
}

void ZQCACOvernemenGegevensAangever::CopyPersoon() {
    // The full paths below can name "aangever" outright, since this class serves no other person.
    ZQCACOvernemenGegevensPersoon::CopyPersoon();
    Zet("aangever.persoon.sTelThuis", mTelefoon);
    Zet("aangever.persoon.becon.sBeconNr", mBeconNr);
}

// ---- The collector ----

void ZQCACOvernemenGegevens::Init() {
    // Existing objects are kept, so a second call does not discard values already read.
    if (!mAangever) mAangever = std::make_unique<ZQCACOvernemenGegevensAangever>();
    if (!mPartner) mPartner = std::make_unique<ZQCACOvernemenGegevensPersoon>(false);
}

bool ZQCACOvernemenGegevens::LeesVorigJaar(const char* path, const char* value) {
    // The first reader to accept an entry ends the search. The two persons expect different
    // prefixes, so an entry cannot land with both.
    if (mAangever && mAangever->Lees(path, value)) return true;
    if (mPartner && mPartner->Lees(path, value)) return true;
    return LeesApplSpecifiekeGegevens(path, value);
}

void ZQCACOvernemenGegevens::Copy() {
    // The declarant's data are written before the partner question can appear; answering no skips
    // the partner and leaves the declarant's data in place.
    if (mAangever) mAangever->Copy();
    if (mPartner) mPartner->Copy();
    CopyApplSpecifiekeGegevens();
}
