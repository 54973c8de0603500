// Taking over what both persons share: the pre-filled domestic and foreign accounts of both into
// the household's box 3 (bank accounts, the three investment blocks, debts at 1 January) and the
// dividend tax withheld into the household's dividend block to set off.
//
// Box 3 and the set-off section lie above this library: their rows are written by member name
// (modelpad::Zet: through the accessor, raw, without notification, into the undo log of the
// screen's transaction) and what only box 3 itself can do (one more visible row, a question
// answered as pre-filled, foreign rows removed again) goes through its typed view CBox3Sectie.
// The routing never writes a block's last row for domestic accounts (the user keeps one row);
// foreign investment accounts may fill it. An account that finds no row (the declarant's forty
// accounts fill the bank list, and the partner's come after them) is not left out in silence: the
// joint step names every such account to the user in one message, to be entered by hand.

#include "form/prefill/GezamenlijkeOvername.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "form/prefill/Ovix.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/Messages.h"

using modelpad::KindOp;
using modelpad::Lees;
using modelpad::Zet;

namespace gezamenlijk {

Bestemming Route(bool schuldenStroom, const std::string& recordType, const std::string& soort,
                 bool effectenLijst) {
    if (schuldenStroom && (recordType == "05" || recordType == "07")) return Bestemming::kSchuld;
    if (soort == "01") return Bestemming::kMaatsch;
    if (soort == "11" || soort == "12") return Bestemming::kDurfkap;
    if (effectenLijst) return Bestemming::kAndere;
    if (soort == "21") return Bestemming::kGeen;
    return Bestemming::kBank;
}

bool SchuldWaardeOvernemen(bool enOf, bool enOf2, bool dubbelMetPartner, bool heleJaarPartner) {
    return !enOf || (enOf2 && dubbelMetPartner && heleJaarPartner);
}

bool DividendBedragOvernemen(bool ouderlijkGezag, bool enOf, bool enOf2, bool dubbel) {
    return ouderlijkGezag && (!enOf || (enOf2 && dubbel));
}

std::string RekeningTekst(const std::string& nummer, const std::string& bank,
                          const std::string& omschrijving) {
    if (nummer.empty()) return omschrijving;
    return "rekening " + nummer + (bank.empty() ? std::string() : " bij " + bank);
}

std::string Opsomming(const std::vector<std::string>& delen) {
    std::string tekst;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        if (i > 0) tekst += i + 1 == delen.size() ? " en " : ", ";
        tekst += delen[i];
    }
    return tekst;
}

std::string NietOvergenomenTekst(int melding, const std::vector<std::string>& wat,
                                 const std::vector<int>& vervolg) {
    // A message box shows at most this many characters of its text; the rest is cut off.
    constexpr std::size_t kMaxZichtbaar = 1023;
    ModelHost& host = ModelHost::get();
    const char* bron = host.GetMelding(melding, nullptr);
    const std::string tekst = bron ? bron : "";
    std::string staart;
    for (int nummer : vervolg) {
        const char* regel = host.GetMelding(nummer, nullptr);
        staart += std::string("\n") + (regel ? regel : "");
    }
    std::string volledig = FormatMeldingText(tekst.c_str(), Opsomming(wat).c_str()) + staart;
    for (std::size_t genoemd = wat.size(); volledig.size() > kMaxZichtbaar && genoemd > 1;) {
        --genoemd;
        std::vector<std::string> delen(wat.begin(),
                                       wat.begin() + static_cast<std::ptrdiff_t>(genoemd));
        delen.push_back("nog " + std::to_string(wat.size() - genoemd) + " andere");
        volledig = FormatMeldingText(tekst.c_str(), Opsomming(delen).c_str()) + staart;
    }
    return volledig;
}

void MeldNietOvergenomen(int melding, const std::vector<std::string>& wat,
                         const std::vector<int>& vervolg) {
    if (wat.empty()) return;
    ModelHost::get().CreateMessage(msg::kInformatie,
                                   NietOvergenomenTekst(melding, wat, vervolg).c_str(), nullptr,
                                   msg::kStijlOk);
}

}  // namespace gezamenlijk

using gezamenlijk::Bestemming;

namespace {

const EVariant kJa(true);

// Names the pre-filled accounts that the take-over could not place for lack of a row, and tells
// the user to enter them; %s lists them.
constexpr int kMeldingNietGeplaatst = 5679;

// Adds an account that was not placed to the list, when there is one.
void NietGeplaatst(std::vector<std::string>* lijst, const EVariant& nummer, const EVariant& bank,
                   const EVariant& omschrijving) {
    if (lijst)
        lijst->push_back(gezamenlijk::RekeningTekst(kit::TekstVan(nummer), kit::TekstVan(bank),
                                                    kit::TekstVan(omschrijving)));
}

// The shared box 3 (reached through the declarant's return) and its typed view.
Component* Box3() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? KindOp(root->Aangever(), "box3") : nullptr;
}
CBox3Sectie* Box3Sectie() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever()->Box3Sectie() : nullptr;
}

CBlok* BlokOp(Component* start, const char* pad) {
    return dynamic_cast<CBlok*>(KindOp(start, pad));
}

constexpr const char* kNederland = "bank.rekInNederland";
constexpr const char* kBuitenland = "bank.rekInBuitenland";
constexpr const char* kMaatsch = "beleg.blkBelegMetVrijstelling.rekMaatschBelegging";
constexpr const char* kDurfkap = "beleg.blkBelegMetVrijstelling.rekDurfkapBelegging";
constexpr const char* kAndere = "beleg.blkAndereBeleggingen.rekAndereBelegging";
constexpr const char* kSchuld = "schuld.specificatie";

// The stored visible count of a block, read raw and kept within its rows.
int Zichtbaar(CBlok* blok) {
    const EVariant n = Lees(blok, "iAantalZichtbareRegels", true);
    return std::clamp(n.IsNil() ? 0 : Int(n), 0, blok->MaxAantalRegels());
}

void ZetZichtbaar(CBlok* blok, int n) {
    Zet(blok, "iAantalZichtbareRegels", EVariant(n));
}

// A receiving row is emptied before it is written, so nothing of an earlier row stays behind.
Component* LegeRij(CBlok* blok, int i) {
    Component* rij = blok->regels(static_cast<unsigned short>(i));
    if (!rij->HoldsOnlyEmptyValues()) rij->Reset();
    return rij;
}

// The text member lid of c, read raw, is empty or holds no characters.
bool ZonderTekst(Component* c, const char* lid) {
    const EVariant v = Lees(c, lid, true);
    return v.IsNil() || v.Get().empty();
}

bool ZelfdeTekst(const EVariant& a, const EVariant& b) {
    return (a.IsNil() ? std::string() : a.Get()) == (b.IsNil() ? std::string() : b.Get());
}

bool IsEffectenLijst(ZQCOvixBlokRekening* lijst) {
    for (ZQCOvix* o : {ovix::RecordAangever(), ovix::RecordPartner()})
        if (o && lijst == o->bezittingen(0)->effectenRekening(0)) return true;
    return false;
}

Bestemming BestemmingVan(COVIXRekening* r, bool effectenLijst) {
    return gezamenlijk::Route(Bool(r->IndicatieSchuldenStroom()), r->RecordType().Get(),
                              r->Soort().Get(), effectenLijst);
}

// The pre-filled debt of the same account (number and description) already in the block.
bool StaatAlAlsSchuld(CBlok* blok, COVIXRekening* r) {
    for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
        Component* rij = blok->regels(static_cast<unsigned short>(i));
        if (Bool(Lees(rij, "bOvixVooringevuld", true)) &&
            ZelfdeTekst(Lees(rij, "sOmschrijving", true), r->Omschrijving()) &&
            ZelfdeTekst(Lees(rij, "sRekeningNr", true), r->RekeningNummer()))
            return true;
    }
    return false;
}

}  // namespace

// ---- Domestic accounts ----

void ZQCOvix::NeemRekeningenOver(ZQCOvixBlokRekening* lijst,
                                 std::vector<std::string>* nietGeplaatst) {
    Component* box3 = Box3();
    if (!lijst || !box3) return;
    const bool effecten = IsEffectenLijst(lijst);
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        COVIXRekening* r = lijst->regels(static_cast<unsigned short>(i));
        if (!r->IsUniekeRekening()) continue;
        bool geplaatst = true;
        switch (BestemmingVan(r, effecten)) {
            case Bestemming::kSchuld:
                geplaatst = NeemRekeningOverNaarB3Schuld(r, BlokOp(box3, kSchuld));
                break;
            case Bestemming::kMaatsch:
                geplaatst = NeemRekeningOverNaarB3Beleg(r, BlokOp(box3, kMaatsch), false, true);
                break;
            case Bestemming::kDurfkap:
                geplaatst = NeemRekeningOverNaarB3Beleg(r, BlokOp(box3, kDurfkap), true, true);
                break;
            case Bestemming::kAndere:
                geplaatst = NeemRekeningOverNaarB3Beleg(r, BlokOp(box3, kAndere), false, false);
                break;
            case Bestemming::kGeen:
                break;
            case Bestemming::kBank:
                geplaatst = NeemRekeningOverNaarB3Bank(r, BlokOp(box3, kNederland));
                break;
        }
        if (!geplaatst)
            NietGeplaatst(nietGeplaatst, r->RekeningNummer(), r->NaamBank(), r->Omschrijving());
    }
}

bool ZQCOvix::NeemRekeningOverNaarB3Schuld(COVIXRekening* r, CBlok* blok) {
    if (!r || !blok) return true;
    // A take-over run again finds the debt it placed before (the debts are not cleared).
    if (StaatAlAlsSchuld(blok, r)) return true;
    int i = 0;
    while (i < blok->MaxAantalRegels()) {
        Component* rij = blok->regels(static_cast<unsigned short>(i));
        if (ZonderTekst(rij, "sOmschrijving") && ZonderTekst(rij, "sRekeningNr")) break;
        ++i;
    }
    if (i + 1 >= blok->MaxAantalRegels()) return false;
    Component* rij = LegeRij(blok, i);
    const EVariant schuld = r->beginStand(0)->Saldo() * EVariant(-1);
    ZQCGOM* root = ZQCGOM::Root();
    const bool heleJaar = root && Bool(root->HeleJaarFiscalePartner());
    if (gezamenlijk::SchuldWaardeOvernemen(r->HulpEnOfRekening(), r->HulpEnOfRekening2(),
                                           r->HulpDubbeleRekeningAangeverMetPartner(), heleJaar)) {
        Zet(KindOp(rij, "invoerWaarde"), "wBedrag", schuld);
        Zet(rij, "bOvixWaarde0101Vooringevuld", kJa);
    }
    Zet(rij, "sOmschrijving", r->Omschrijving());
    Zet(rij, "sRekeningNr", r->RekeningNummer());
    Zet(rij, "bOvixVooringevuld", kJa);
    Zet(rij, "wOvixWaardeSchuld", schuld);
    Zet(rij, "bOvixSchuldAangever", EVariant(r->IsRekeningAangever()));
    Zet(rij, "bOvixSchuldPartner", EVariant(r->IsRekeningPartner()));
    Zet(blok, "bOVIXvoorgevuld", kJa);
    if (CBox3Sectie* box3 = Box3Sectie()) box3->OvixVraagJa(CBox3Sectie::OvixVraag::kSchulden);
    if (Zichtbaar(blok) < i + 1) ZetZichtbaar(blok, i + 1);
    return true;
}

namespace {

// Appends one account to a bank or investment block: the row written, or null when it does not
// fit (the domestic routing leaves the last row to the user).
Component* VoegRekeningToe(COVIXRekening* r, CBlok* blok, bool& eenHouder) {
    const int n = Zichtbaar(blok);
    if (n + 1 >= blok->MaxAantalRegels()) return nullptr;
    ZetZichtbaar(blok, n + 1);
    Component* rij = LegeRij(blok, n);
    eenHouder = r->RekeningHeeftEenHouder();
    Zet(rij, "sOmschrijving", r->Omschrijving());
    Zet(rij, "sRekeningNr", r->RekeningNummer());
    Zet(KindOp(rij, "specificatie.saldo"), "wBedrag", r->beginStand(0)->Saldo());
    Zet(rij, "bVooringevuld", kJa);
    Zet(rij, "bOvixRekKomtVoorInAangever", EVariant(r->InOvixAangever()));
    Zet(rij, "bOvixRekKomtVoorInPartner", EVariant(r->InOvixPartner()));
    Zet(rij, "bIsRekeningKind", EVariant(r->IsRekeningKind()));
    Zet(rij, "sIndicatieGezamenlijkBelang", r->IndicatieGezamenlijkBelang());
    Zet(rij, "bRekeningControleOuderlijkGezag", EVariant(r->HulpRekeningControleOuderlijkGezag()));
    Zet(rij, "bMin1RekeninghouderIsKind", EVariant(r->IsRekeningKind()));
    Zet(rij, "bMax1Rekeninghouder", EVariant(eenHouder));
    return rij;
}

}  // namespace

bool ZQCOvix::NeemRekeningOverNaarB3Bank(COVIXRekening* r, CBlok* blok) {
    if (!r || !blok) return true;
    bool eenHouder = false;
    Component* rij = VoegRekeningToe(r, blok, eenHouder);
    if (!rij) return false;
    if (r->HulpRekeningVolledig(eenHouder)) Zet(KindOp(rij, "specificatie"), "bDone", kJa);
    if (r->IsKind()) Zet(blok, "bKindRekeningVooringevuld", kJa);
    return true;
}

bool ZQCOvix::NeemRekeningOverNaarB3Beleg(COVIXRekening* r, CBlok* blok, bool durfkapitaal,
                                          bool meldVol) {
    if (!r || !blok) return true;
    bool eenHouder = false;
    Component* rij = VoegRekeningToe(r, blok, eenHouder);
    if (!rij) {
        if (meldVol) Zet(blok, "bMeerOVIXDanGom", kJa);
        return false;
    }
    if (!durfkapitaal) {
        if (r->HulpRekeningVolledig(eenHouder)) Zet(KindOp(rij, "specificatie"), "bDone", kJa);
        return true;
    }
    if (r->Soort().Get() == std::string("12"))
        Zet(KindOp(rij, "specificatie.soortBeleggingVraag"), "cAntwoord", EVariant('I'));
    return true;
}

// ---- Foreign accounts ----

void ZQCOvix::NeemAlleBuitenlandseRekeningenOver(bool aangever, bool partner,
                                                 std::vector<std::string>* nietGeplaatst) {
    Component* box3 = Box3();
    CBlok* andere = box3 ? BlokOp(box3, kAndere) : nullptr;
    if (!andere) return;
    const int voor = Zichtbaar(andere);
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOvix* p = ovix::RecordPartner();
    if (aangever && a)
        NeemBuitenlandseRekeningenOver(a->bezittingen(0)->bankRekeningBuitenland(0), nietGeplaatst);
    if (partner && p)
        NeemBuitenlandseRekeningenOver(p->bezittingen(0)->bankRekeningBuitenland(0), nietGeplaatst);
    if (Bool(Lees(andere, "bMeerOVIXDanGom", true)))
        if (CBox3Sectie* sectie = Box3Sectie()) sectie->OvixWisBuitenlandseBeleggingen(voor);
}

void ZQCOvix::NeemBuitenlandseRekeningenOver(ZQCOvixBlokRekeningBuitenland* lijst,
                                             std::vector<std::string>* nietGeplaatst) {
    Component* box3 = Box3();
    if (!lijst || !box3) return;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCOVIXRekeningBuitenland* r = lijst->regels(static_cast<unsigned short>(i));
        if (Bool(r->IsUniekeBankrekening())) {
            if (!NeemRekeningOverNaarB3BankBuitenland(r, BlokOp(box3, kBuitenland)))
                NietGeplaatst(nietGeplaatst, r->RekeningNummer(), r->NaamBank(), EVariant());
        } else if (Bool(r->IsUniekeBelegingsrekening()))
            NeemRekeningOverNaarB3BelegBuitenland(r, BlokOp(box3, kAndere));
    }
}

bool ZQCOvix::NeemRekeningOverNaarB3BankBuitenland(ZQCOVIXRekeningBuitenland* r, CBlok* blok) {
    if (!r || !blok) return true;
    const int n = Zichtbaar(blok);
    if (n >= blok->MaxAantalRegels() - 1) return false;
    Component* rij = LegeRij(blok, n);
    Zet(rij, "sOmschrijving", r->NaamBank());
    Zet(rij, "sRekeningNr", r->RekeningNummer());
    Zet(KindOp(rij, "land"), "sAntwoord", r->LandCode());
    Zet(rij, "bVooringevuld", kJa);
    ZetZichtbaar(blok, n + 1);
    return true;
}

void ZQCOvix::NeemRekeningOverNaarB3BelegBuitenland(ZQCOVIXRekeningBuitenland* r, CBlok* blok) {
    if (!r || !blok) return;
    const int n = Zichtbaar(blok);
    if (n >= blok->MaxAantalRegels()) {
        Zet(blok, "bMeerOVIXDanGom", kJa);
        return;
    }
    Component* rij = LegeRij(blok, n);
    Zet(rij, "sOmschrijving", r->NaamBank());
    Zet(rij, "sRekeningNr", r->RekeningNummer());
    Zet(KindOp(rij, "specificatie"), "bIsBinnenlands", EVariant(false));
    Zet(rij, "bVooringevuld", kJa);
    ZetZichtbaar(blok, n + 1);
}

// ---- The whole box-3 take-over ----

bool ZQCOvix::ACT_VI_BEZIT(bool aangever, bool partner, std::vector<std::string>* nietGeplaatst) {
    Component* box3 = Box3();
    CBox3Sectie* sectie = Box3Sectie();
    if (!box3 || !sectie) return true;
    const char* const blokken[] = {kNederland, kBuitenland, kMaatsch, kDurfkap, kAndere};
    ZQCOvix* a = ovix::RecordAangever();
    ZQCOvix* p = ovix::RecordPartner();
    if (aangever) {
        for (const char* pad : blokken)
            if (CBlok* b = BlokOp(box3, pad)) ZetZichtbaar(b, 0);
        if (a) {
            NeemRekeningenOver(a->bezittingen(0)->bankRekening(0), nietGeplaatst);
            NeemRekeningenOver(a->bezittingen(0)->effectenRekening(0), nietGeplaatst);
        }
    }
    if (partner && p) {
        NeemRekeningenOver(p->bezittingen(0)->bankRekening(0), nietGeplaatst);
        NeemRekeningenOver(p->bezittingen(0)->effectenRekening(0), nietGeplaatst);
    }
    NeemAlleBuitenlandseRekeningenOver(aangever, partner, nietGeplaatst);
    if (!aangever) return true;

    using B = CBox3Sectie::OvixBlok;
    const int c1 = sectie->OvixZichtbareRegels(B::kNederland);
    const int c2 = sectie->OvixZichtbareRegels(B::kBuitenland);
    const int c3 = sectie->OvixZichtbareRegels(B::kMaatsch);
    const int c4 = sectie->OvixZichtbareRegels(B::kDurfkap);
    const int c5 = sectie->OvixZichtbareRegels(B::kAndere);
    Zet(KindOp(box3, "bank"), "bVooringevuld", EVariant(c1 > 0 || c2 > 0));
    Zet(KindOp(box3, "beleg"), "bVooringevuld", EVariant(c3 > 0 || c4 > 0 || c5 > 0));
    if (c2 > 0) {
        sectie->OvixVraagJa(CBox3Sectie::OvixVraag::kRekInBuitenland);
        Zet(KindOp(box3, kBuitenland), "bVooringevuld", kJa);
    }
    if (c1 + c2 + c3 + c4 + c5 > 0) sectie->OvixVragenVoorinvullen(c2 + c5 > 0, c5 > 0);
    return true;
}

// ---- Dividend tax ----

void ZQCOvixDividendbelasting::ACT_VI_DIVI() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    Component* verrekenen = KindOp(root->Aangever(), "teVerrekenenBedragen");
    CBlok* doel = BlokOp(verrekenen, "teVerrekenenDividendOfKansspelbelasting.dividendbelasting");
    if (!doel) return;
    int start = 0;
    while (start < doel->MaxAantalRegels()) {
        Component* rij = doel->regels(static_cast<unsigned short>(start));
        if (ZonderTekst(rij, "sOmschrijving") && ZonderTekst(KindOp(rij, "rekening"), "sNr")) break;
        ++start;
    }
    bool geschreven = false;
    for (int i = 0; i < MaxAantalRegels() && start < doel->MaxAantalRegels(); ++i) {
        ZQCOvixRegelDividendbelasting* r = regels(static_cast<unsigned short>(i));
        if (!r->IsUniekeRekening()) continue;
        Component* rij = doel->regels(static_cast<unsigned short>(start));
        Component* rekening = KindOp(rij, "rekening");
        Zet(rij, "sOmschrijving", r->Bank());
        Zet(rekening, "sNr", r->Rekeningnummer());
        Zet(rij, "wOvixSaldo", r->IngehoudenBelasting());
        if (gezamenlijk::DividendBedragOvernemen(r->HulpRekeningControleOuderlijkGezag(),
                                                 r->HulpEnOfRekening(), r->HulpEnOfRekening2(),
                                                 r->HulpDubbeleRekening())) {
            Zet(rij, "wBedrag", r->IngehoudenBelasting());
            Zet(rij, "bBedragVooringevuld", kJa);
        }
        Zet(rij, "bIsRekeningAangever", EVariant(r->IsRekeningAangever()));
        Zet(rij, "bIsRekeningPartner", EVariant(r->IsRekeningPartner()));
        Zet(rij, "bIsRekeningKind", EVariant(r->IsRekeningKind()));
        Zet(rekening, "bIsEnOf", EVariant(r->HulpEnOfRekening()));
        Zet(rekening, "bIsVanKind", EVariant(r->IsKind()));
        Zet(rij, "bDubbeleRekening", EVariant(r->HulpDubbeleRekening()));
        Zet(rij, "bDubbeleRekeningAangeverMetPartner",
            EVariant(r->HulpDubbeleRekeningAangeverMetPartner()));
        Zet(rij, "bEnOfRekening3", EVariant(r->HulpEnOfRekening3()));
        Zet(rij, "bOVIXvoorgevuld", kJa);
        geschreven = true;
        ++start;
    }
    if (!geschreven) return;
    Zet(doel, "bOVIXvoorgevuld", kJa);
    if (start > doel->MinAantalRegels()) ZetZichtbaar(doel, start);
    Zet(KindOp(verrekenen, "dividendbelastingVraag"), "bGeselecteerd", kJa);
}

// ---- The joint step of the fiscal stage ----

namespace {

// Switches the partner's stream on again when the joint step ends, however it ends.
struct StroomWeerAan {
    ZQCOvix* record;
    ~StroomWeerAan() {
        record->PartnerStroomAan();
        Cache::Reset();
    }
};

}  // namespace

void ZQCOvix::NeemOvixGegevensOverInGezamenlijkeGom() {
    StroomWeerAan herstel{this};
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    ZQCOvix* p = ovix::RecordPartner();
    const bool stroom = p && Bool(root->HeleJaarFiscalePartner()) &&
                        root->Partner()->HLPPartnerIsOVIXDownloadpartner();
    // Past the undo log, as the stages' own flags: the holder rules read it while this runs.
    bPartnerStroomMeenemen = EVariant(stroom);
    Cache::Reset();
    std::vector<std::string> nietGeplaatst;
    ACT_VI_BEZIT(true, stroom, &nietGeplaatst);
    dividendbelasting(0)->ACT_VI_DIVI();
    if (stroom) p->dividendbelasting(0)->ACT_VI_DIVI();
    // An account that no row could take is not left out in silence: the user is told which.
    gezamenlijk::MeldNietOvergenomen(kMeldingNietGeplaatst, nietGeplaatst);
}

// ---- What box 3 and the own home read of the accounts ----

EVariant ZQCOvix::OvixRenteBuitenland() {
    ZQCOvixBlokRekeningBuitenland* lijst = bezittingen(0)->bankRekeningBuitenland(0);
    EVariant rente(AD_WAARDE);
    for (const EVariant& deel :
         {lijst->HulpTotaalrenteBankrekeningenBTL(), lijst->HulpTotaalrenteBelegrekeningenBTL()})
        if (!deel.IsNil()) rente = rente.IsNil() ? deel : rente + deel;
    return rente;
}

bool ZQCOvix::OvixBouwdepotMetRente() {
    return bezittingen(0)->bankRekening(0)->HulpBouwdepotMetBouwRenteGroter0();
}

EVariant ZQCOvix::OvixBouwdepotRente() {
    return bezittingen(0)->bankRekening(0)->HulpTotaalDepotrente();
}

int ZQCOvix::OvixBankRekeningenVoorBox3() {
    ZQCOvixBlokRekening* lijst = bezittingen(0)->bankRekening(0);
    int n = 0;
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        COVIXRekening* r = lijst->regels(static_cast<unsigned short>(i));
        if (r->IsUniekeRekening() && BestemmingVan(r, false) == Bestemming::kBank) ++n;
    }
    return n;
}
