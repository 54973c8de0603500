/*
 * Decides which box 3 bank accounts apply, what amount a row counts for, and which questions,
 * texts and errors go with it. A row counts either the amount typed into it or, when pre-filled,
 * the balance from its details. Those details work as a chain: the and/or question opens first,
 * its answer opens the balance, and balance and answer together open the part to be counted. The
 * income-tax classes put their own component types into the fields of the shared classes and then
 * call the shared Create. Validity and totals are largely memoised, so code that changes a row or
 * forces a read has to clear the evaluation cache.
 */
#include "form/box23/Bank.h"

#include <string>

#include "form/box23/Box2.h"
#include "form/box23/Box23Rekenen.h"
#include "form/box23/Box3.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

// The number under which the host looks up the question ACTVerwijder asks before it resets a row.
constexpr int kMeldingVerwijder = 5660;
// Where box 1 keeps the result from other work.
constexpr const char* kResultaatArbeid = "box1.resultaatArbeid";

// Gives an empty string while there is no model root, so a text built on it then ends right after
// "van u en ".
std::string NaamFiPa() {
    return CGOM::mGOM ? CGOM::mGOM->txt(0)->NaamFiPa().Get() : std::string();
}

// A missing root, or a partner component that is not a ZQCPartner, counts as no download partner.
bool PartnerIsDownloadpartner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    auto* partner = root ? dynamic_cast<ZQCPartner*>(root->Partner()) : nullptr;
    return partner && partner->HLPPartnerIsOVIXDownloadpartner();
}

// Notes which of the four parts of the row are filled in and leaves the judgement to the pure
// rule. The country counts as filled once its question is answered, the other three once their
// value is not nil.
box23::RijBuitenlandFouten FoutenBuitenland(CRegelB3Rekening* rij, CLand* land) {
    box23::RijBuitenland delen;
    delen.omschrijving = !rij->Omschrijving().IsNil();
    delen.rekeningNr = !rij->RekeningNr().IsNil();
    delen.waarde = !rij->InvoerBedrag().IsNil();
    delen.land = Bool(land->Beantwoord());
    return box23::ControleerRijBuitenland(delen);
}

// One check of an account abroad (a member of RijBuitenlandFouten), false while the row does
// not apply; the shared and the income-tax rows abroad both answer through it.
bool FoutBuitenland(CRegelB3Rekening* rij, CLand* land, bool box23::RijBuitenlandFouten::*fout) {
    // The caller picks one check out of the full set through a member pointer, so the emptiness
    // test and the three error rules of a row rest on the same snapshot logic and cannot drift
    // apart.
    return rij->Valid() && FoutenBuitenland(rij, land).*fout;
}

// A block of accounts abroad applies while its bank section applies and says "J" to accounts
// abroad.
bool BuitenlandGeldt(Component* blok) {
    // The cast is unchecked: a block that uses this test must sit directly under a CBox3Bank.
    // Valid() is virtual, so in the income-tax layer the stricter test of ZQCBox3Bank applies
    // here.
    auto* bank = static_cast<CBox3Bank*>(blok->Base());
    return bank->Valid() && bank->rekInBuitenlandVraag(0)->Ja();
}

}  // namespace

// ---- Shared layer ----

void CRegelBankRekInBtl::Create() {
    land.Create(this, "land", 1);
    CRegelB3Rekening::Create();
}

bool CRegelBankRekInBtl::IsLeeg() {
    return FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::leeg);
}

EVariant CRegelBankRekInBtl::ERROmschrijving(const EVariant&, bool, bool) {
    return EVariant(FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::omschrijving));
}

EVariant CRegelBankRekInBtl::ERRInvoerWaarde(const EVariant&, bool, bool) {
    return EVariant(FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::waarde));
}

EVariant CRegelBankRekInBtl::ERRLand(const EVariant&, bool, bool) {
    return EVariant(FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::land));
}

void CBankRekInBtl::Create() {
    MaakRegels<CRegelBankRekInBtl>();
    CBlokB3Rekening::Create();
}

bool CBankRekInBtl::Valid() {
    return Memo([&] { return BuitenlandGeldt(this); });
}

void CBox3Bank::Create() {
    rekInBuitenlandVraag.Create(this, "rekInBuitenlandVraag", 1);
    // The last two numbers go to the block's constructor as its minimum and maximum number of
    // rows: 2 and 41 here, 2 and 16 abroad. ZQCBox3Bank::Create repeats them, so change both
    // together.
    rekInNederland.Create(this, "rekInNederland", 1, 2, 41);
    rekInBuitenland.Create<CBankRekInBtl>(this, "rekInBuitenland", 1, 2, 16);
}

bool CBox3Bank::Valid() {
    return Memo([&] {
        auto* box3 = static_cast<CBox3*>(Base());
        return box3->Valid() && box3->HLPBezitGroterDanBedrag1();
    });
}

EVariant CBox3Bank::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        // A section that does not apply yields an empty amount, not a zero, so a reader can tell
        // it from accounts that add up to nothing.
        if (!Valid()) return totaal;
        totaal += rekInNederland(0)->Totaal();
        totaal += rekInBuitenland(0)->Totaal();
        return totaal;
    });
}

// ---- Income-tax layer: pre-filled rows ----

bool VoorinvulRij::HulpOvix_En_OfRekening() {
    return RijGeldt() && box23::Gezamenlijk(Indicatie().c_str());
}

// VoorinvulSpec is a plain view without Done(), so the details component is reached by way of its
// balance child. This happens before RijGeldt() is tested, so the details and their balance must
// exist even on a row that does not apply.
bool VoorinvulRij::VooringevuldMetDetails(bool done) {
    // The balance's owner is the details component, whose confirmation bDone is read here.
    auto* details = static_cast<CSpecB3Rekening*>(Details()->Saldo()->Base());
    return RijGeldt() && IsVooringevuld() && Bool(details->Done()) == done;
}

// Stops at the first visible row of the wanted kind and compares it with this one. With the rows
// own, pre-filled, pre-filled, row 0 is the first own row and row 1 the first pre-filled one; row
// 2 gets false for both. Rows that are not a VoorinvulRij are passed over.
bool VoorinvulRij::IsEersteRegel(CBlokB3Rekening* blok, bool vooringevuld) {
    if (!RijGeldt() || blok->AantalZichtbareRegels().IsNil()) return false;
    const int n = blok->AantalZichtbaar();
    for (int i = 0; i < n; ++i) {
        auto* regel = dynamic_cast<VoorinvulRij*>(blok->regels(static_cast<unsigned short>(i)));
        if (regel && regel->IsVooringevuld() == vooringevuld) return regel == this;
    }
    return false;
}

bool VoorinvulSpec::EnOfVraagGeldt() {
    VoorinvulRij* regel = Rij();
    if (!SpecGeldt() || !regel->IsVooringevuld()) return false;
    // The marks keep a bare pointer into this string, so it has to be a named local that lives
    // until the rule has run; taking c_str() of a temporary would leave the pointer dangling.
    const std::string indicatie = regel->Indicatie();
    box23::BankMarkeringen m;
    m.indicatie = indicatie.c_str();
    m.max1Rekeninghouder = Bool(regel->Max1Rekeninghouder());
    m.partnerIsDownloadpartner = PartnerIsDownloadpartner();
    m.heleJaarFiPa = kit::HeleJaarFiscalePartner();
    return box23::EnOfVraagGeldt(m);
}

// The balance waits for the and/or question: it stays closed while that question is open and
// unanswered, and applies at once where the question is not asked.
bool VoorinvulSpec::SaldoGeldt() {
    return SpecGeldt() && VraagBeantwoord();
}

// Needs the question settled first, because the rule takes the answer as its second argument. Own
// rows have no part; their typed amount counts in full.
bool VoorinvulSpec::DeelSaldoGeldt() {
    VoorinvulRij* regel = Rij();
    if (!SpecGeldt() || !VraagBeantwoord() || !regel->IsVooringevuld()) return false;
    const std::string indicatie = regel->Indicatie();
    box23::BankMarkeringen m;
    m.indicatie = indicatie.c_str();
    m.max1Rekeninghouder = Bool(regel->Max1Rekeninghouder());
    m.controleOuderlijkGezag = Bool(regel->RekeningControleOuderlijkGezag());
    return box23::DeelSaldoGeldt(m, EnOfVraag()->Ja());
}

bool VoorinvulSpec::Leeg() {
    if (!SpecGeldt()) return false;
    // While the question applies, its answer alone decides: unanswered means empty, and once
    // answered a missing balance is no longer looked at. The balance is tested just for details
    // without the question.
    if (EnOfVraag()->Valid()) return !EnOfVraag()->Beantwoord();
    return Saldo()->Bedrag().IsNil();
}

bool VoorinvulSpec::HulpGezamelijkDeelUitvragen() {
    if (!SpecGeldt()) return false;
    VoorinvulRij* regel = Rij();
    // Two ways lead to a shared part: the account is in the data of both persons, with a download
    // partner who is fiscal partner for the whole year, or it is in the declarant's data and the
    // question was answered "J". Without the declarant's mark neither holds.
    const bool aangever = Bool(regel->OvixRekKomtVoorInAangever());
    return (aangever && Bool(regel->OvixRekKomtVoorInPartner()) && PartnerIsDownloadpartner() &&
            kit::HeleJaarFiscalePartner()) ||
           (aangever && EnOfVraag()->Ja());
}

// A part equal to the balance passes: with a balance of 1000, a part of 1000 is accepted and 1001
// is reported.
EVariant VoorinvulSpec::DeelSaldoGroterDanSaldo() {
    return EVariant(SpecGeldt() && DeelSaldoBedrag()->Bedrag() > Saldo()->Bedrag());
}

EVariant VoorinvulSpec::HulpSaldo() {
    // With a balance of 1000 and an applicable part of 400 the row counts for 400; without an
    // applicable part it counts for 1000. An applicable part that is still empty is returned empty
    // and does not fall back to the balance.
    if (!Rij()->RijGeldt()) return kit::LeegBedrag();
    if (DeelSaldoBedrag()->Valid()) return DeelSaldoBedrag()->Bedrag();
    return Saldo()->Bedrag();
}

int VoorinvulSpec::DeelGeval() {
    // The shared case must be tested first, since it also has the declarant's mark set and would
    // otherwise end as case 1. An account marked for both persons but not shared is case 1, the
    // declarant's own.
    if (HulpGezamelijkDeelUitvragen()) return 0;
    if (Bool(Rij()->OvixRekKomtVoorInAangever())) return 1;
    if (Bool(Rij()->OvixRekKomtVoorInPartner())) return 2;
    return 3;
}

EVariant VoorinvulSpec::DeelTekst(DeelTekstSoort soort) {
    // Per kind of text: shared with the partner (the name follows), own, the partner's (the name
    // follows).
    static constexpr const char* kTeksten[3][3] = {
        {"Deel van het saldo van u en ", "Uw deel van het saldo", "Deel van het saldo van "},
        {"het deel van het saldo van u en ", "uw deel van het saldo",
         "het deel van het saldo van "},
        {"Het deel van het saldo van u en ", "Uw deel van het saldo",
         "Het deel van het saldo van "},
    };
    if (!SpecGeldt()) return EVariant(AD_STRING);
    // The kind is used directly as the row index, so the enumerators of DeelTekstSoort must keep
    // the order of the table rows. The cases 0, 1 and 2 are the columns; case 3 has no column and
    // must stay in the default branch.
    const char* const* teksten = kTeksten[soort];
    switch (DeelGeval()) {
        case 0:
            return kit::Tekst(teksten[0] + NaamFiPa());
        case 1:
            return EVariant(teksten[1]);
        case 2:
            return kit::Tekst(teksten[2] + NaamFiPa());
        default:
            return EVariant(AD_STRING);
    }
}

EVariant VoorinvulSpec::DatUMoetMeetellen() {
    if (!SpecGeldt() || Bool(Rij()->RekeningControleOuderlijkGezag())) return EVariant(AD_STRING);
    // The leading space belongs to the fragment, so leaving the fragment out leaves no stray space
    // in the sentence around it. "ook " in Ook() carries its space at the end for the same reason.
    return EVariant(" dat u moet meetellen");
}

EVariant VoorinvulSpec::Ook() {
    if (!SpecGeldt() || !Rij()->HulpOvix_En_OfRekening()) return EVariant(AD_STRING);
    return EVariant("ook ");
}

EVariant VoorinvulSpec::RekeningVanEnOfRekeningMet() {
    if (!SpecGeldt()) return EVariant(AD_STRING);
    return EVariant(Rij()->HulpOvix_En_OfRekening() ? "en/of-rekening met" : "rekening van");
}

EVariant VoorinvulSpec::VraagBeantwoordOfNietGesteld() {
    // A question that does not apply counts as settled. Both SaldoGeldt and DeelSaldoGeldt wait
    // for this, so without that half a row without the question would never show its balance.
    return EVariant(SpecGeldt() && (!EnOfVraag()->Valid() || EnOfVraag()->Beantwoord()));
}

EVariant VoorinvulSpec::LetOpEnOfMetKindGeldt() {
    return EVariant(SpecGeldt() && VraagBeantwoord() && Bool(Rij()->Min1RekeninghouderIsKind()) &&
                    DeelSaldoBedrag()->Valid());
}

EVariant VoorinvulSpec::Witregel() {
    return EVariant(SpecGeldt() && (EnOfVraag()->Valid() || LetOpEnOfMetKind()));
}

// The exact complement of the details: on a valid row either this input or the details apply, not
// both. Waarde() makes the same split when it chooses the amount.
bool ZQCRegelB3BankWaarde::Valid() {
    return Memo([&] {
        auto* regel = static_cast<ZQCRegelB3Voorinvul*>(Base());
        return regel->Valid() && !regel->Details()->SpecGeldt();
    });
}

bool ZQCSpecB3BankEnOfVraag::Valid() {
    // The owner is reached as a component, while VoorinvulSpec is a separate base of the details
    // class, so a cross cast at run time is needed. Its result is used unchecked: the owner must
    // implement VoorinvulSpec.
    return Memo([&] { return dynamic_cast<VoorinvulSpec*>(Base())->EnOfVraagGeldt(); });
}

bool ZQCSpecB3BankSaldo::Valid() {
    // The flag goes before the normal rule, so that VoorinvulBedrag can read the balance while the
    // and/or question is still unanswered.
    if (m_voorinvulLezen) return true;
    return dynamic_cast<VoorinvulSpec*>(Base())->SaldoGeldt();
}

void ZQCSpecB3BankSaldo::InitData() {
    CSpecB3RekeningSaldo::InitData();
    m_voorinvulLezen = false;
}

EVariant ZQCSpecB3BankSaldo::VoorinvulBedrag() {
    EVariant bedrag = kit::LeegBedrag();
    {
        // The inner block limits the forced read to this one call: the guard ends before the
        // return, so the balance is back under its normal rule when the caller gets the amount.
        const GeforceerdLezen lezen(m_voorinvulLezen);
        bedrag = Bedrag();
    }
    return bedrag;
}

bool ZQCSpecB3BankDeelSaldo::Valid() {
    return Memo([&] { return dynamic_cast<VoorinvulSpec*>(Base())->DeelSaldoGeldt(); });
}

void ZQCSpecB3Bank::Create() {
    enOfMetFiPaVraag.Create(this, "enOfMetFiPaVraag", 1);
    // The balance must be created as ZQCSpecB3BankSaldo, because Saldo() casts to that type
    // without a check. The base Create comes last, after the income-tax children are in place.
    saldo.Create<ZQCSpecB3BankSaldo>(this, "saldo", 1);
    deelSaldo.Create(this, "deelSaldo", 1);
    CSpecB3Rekening::Create();
}

VoorinvulRij* ZQCSpecB3Bank::Rij() const {
    return static_cast<ZQCRegelB3Voorinvul*>(Base());
}

bool ZQCSpecB3Bank::Valid() {
    return Memo([&] { return Rij()->RijGeldt() && Rij()->IsVooringevuld(); });
}

bool ZQCSpecB3Bank::IsLeeg() {
    return Leeg();
}

EVariant ZQCSpecB3Bank::ERRDeelSaldoGroterDanSaldo(const EVariant&, bool, bool) {
    return DeelSaldoGroterDanSaldo();
}

EVariant ZQCSpecB3Bank::HLPSaldo(const EVariant&, bool, bool) {
    return Memo([&] { return HulpSaldo(); });
}

EVariant ZQCSpecB3Bank::TXTDeelVanHetSaldoUpper(const EVariant&, bool, bool) {
    return DeelTekst(DeelVanHetSaldoUpper);
}

EVariant ZQCSpecB3Bank::TXTUwHetDeelVanHetSaldoLower(const EVariant&, bool, bool) {
    return DeelTekst(UwHetDeelVanHetSaldoLower);
}

EVariant ZQCSpecB3Bank::TXTUwHetDeelVanHetSaldoUpper(const EVariant&, bool, bool) {
    return DeelTekst(UwHetDeelVanHetSaldoUpper);
}

EVariant ZQCSpecB3Bank::TXTDatUMoetMeetellen(const EVariant&, bool, bool) {
    return DatUMoetMeetellen();
}

EVariant ZQCSpecB3Bank::TXTOok(const EVariant&, bool, bool) {
    return Ook();
}

EVariant ZQCSpecB3Bank::TXTRekeningVanEnOfRekeningMet(const EVariant&, bool, bool) {
    return RekeningVanEnOfRekeningMet();
}

EVariant ZQCSpecB3Bank::VISVraagBeantwoordOfNietGesteld(const EVariant&, bool, bool) {
    return Memo([&] { return VraagBeantwoordOfNietGesteld(); });
}

EVariant ZQCSpecB3Bank::VISLetOpEnOfMetKind(const EVariant&, bool, bool) {
    return LetOpEnOfMetKindGeldt();
}

EVariant ZQCSpecB3Bank::VISWitregel(const EVariant&, bool, bool) {
    return Witregel();
}

EVariant ZQCSpecB3Bank::BEROnverdeeldTegoedBankrekening(const EVariant&, bool, bool) {
    if (!Valid() || !box23::Gezamenlijk(Rij()->Indicatie().c_str())) return kit::LeegBedrag();
    // Gives the whole balance of a joint account, before division: with a balance of 1000 and a
    // part of 400 this is 1000, while HLPSaldo gives 400.
    return saldo(0)->Bedrag();
}

void ZQCRegelB3Bank::Create() {
    invoerWaarde.Create<ZQCRegelB3BankWaarde>(this, "invoerWaarde", 1);
    specificatie.Create(this, "specificatie", 1);
    CRegelB3Rekening::Create();
}

EVariant ZQCRegelB3Voorinvul::Waarde(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    VoorinvulSpec* details = Details();
    if (details->SpecGeldt()) return details->RegelSaldo();
    return InvoerBedrag();
}

EVariant ZQCRegelB3Voorinvul::VISSpecVooringevuld(const EVariant&, bool, bool) {
    return EVariant(VooringevuldMetDetails(false));
}

EVariant ZQCRegelB3Voorinvul::ERRSpecVooringevuld(const EVariant& v, bool raw, bool notify) {
    // Showing the details as still to confirm and reporting the error are one condition, so the
    // error goes away at the moment the details are marked done.
    return VISSpecVooringevuld(v, raw, notify);
}

EVariant ZQCRegelB3Voorinvul::VISWijzVooringevuld(const EVariant&, bool, bool) {
    return EVariant(VooringevuldMetDetails(true));
}

EVariant ZQCRegelB3Voorinvul::VISEersteRegelOvix(const EVariant&, bool, bool) {
    return Memo(
        [&] { return EVariant(IsEersteRegel(static_cast<CBlokB3Rekening*>(Base()), true)); });
}

EVariant ZQCRegelB3Voorinvul::VISEersteRegelNietOvix(const EVariant&, bool, bool) {
    return Memo(
        [&] { return EVariant(IsEersteRegel(static_cast<CBlokB3Rekening*>(Base()), false)); });
}

EVariant ZQCRegelB3Voorinvul::ACTVerwijder(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ModelHost& host = ModelHost::get();
    const int antwoord = host.ShowMessage(
        msg::kWaarschuwing, host.GetMelding(kMeldingVerwijder, nullptr), msg::kStijlJaNee, nullptr);
    // An answer other than yes leaves the row untouched and reports that nothing was done.
    if (antwoord != msg::kAntwoordJa) return EVariant(false);
    Reset();
    // The order matters: the memoised validity and totals still describe the old row after
    // Reset(), so the cache is dropped next, and the screen is refreshed last so that it reads the
    // new state.
    Cache::Reset();
    ZQCModelHost::get().HostRefreshCurrentScreen();
    return EVariant(true);
}

void ZQCBlokB3Bank::Create() {
    MaakRegels<ZQCRegelB3Bank>();
    CBlokB3Rekening::Create();
}

EVariant ZQCBlokB3Bank::VoorinvulTotaal() {
    return Memo([&] { return VoorinvulTotaalVan(this); });
}

EVariant VoorinvulTotaalVan(CBlokB3Rekening* blok) {
    EVariant totaal = kit::LeegBedrag();
    if (!blok->Valid() || blok->AantalZichtbareRegels().IsNil()) return totaal;
    const int n = blok->AantalZichtbaar();
    for (int i = 0; i < n; ++i) {
        auto* regel = dynamic_cast<VoorinvulRij*>(blok->regels(static_cast<unsigned short>(i)));
        // Adds the balance as taken over, not the part to be counted: two rows with balances of
        // 1000 and 250 give 1250, even if the first has a part of 400 or is not yet confirmed.
        if (regel) totaal += regel->Details()->Saldo()->VoorinvulBedrag();
    }
    return totaal;
}

// ---- Income-tax layer: accounts abroad ----

void ZQCSpecB3BankInBTL::Create() {
    // Both types created here answer that they do not apply. The question therefore counts as
    // settled, the balance opens at once, and HLPSaldo falls through to the full balance.
    enOfMetFiPaVraag.Create<ZQCSpecB3BankEnOfVraagInBTL>(this, "enOfMetFiPaVraag", 1);
    deelSaldo.Create<ZQCSpecB3BankDeelSaldoInBTL>(this, "deelSaldo", 1);
    ZQCSpecB3Bank::Create();
}

void ZQCRegelB3BankInBTL::Create() {
    land.Create(this, "land", 1);
    // The details for accounts abroad go in before ZQCRegelB3Bank::Create, which names the same
    // field with the domestic type.
    specificatie.Create<ZQCSpecB3BankInBTL>(this, "specificatie", 1);
    ZQCRegelB3Bank::Create();
}

bool ZQCRegelB3BankInBTL::IsLeeg() {
    return FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::leeg);
}

EVariant ZQCRegelB3BankInBTL::ERROmschrijving(const EVariant&, bool, bool) {
    return EVariant(FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::omschrijving));
}

EVariant ZQCRegelB3BankInBTL::ERRInvoerWaarde(const EVariant&, bool, bool) {
    return EVariant(FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::waarde));
}

EVariant ZQCRegelB3BankInBTL::ERRLand(const EVariant&, bool, bool) {
    return EVariant(FoutBuitenland(this, land(0), &box23::RijBuitenlandFouten::land));
}

void CBlokB3RekeningInBTL::Create() {
    MaakRegels<ZQCRegelB3BankInBTL>();
    CBlokB3Rekening::Create();
}

bool CBlokB3RekeningInBTL::Valid() {
    return Memo([&] { return BuitenlandGeldt(this); });
}

// ---- The income-tax bank section ----

void ZQCBox3Bank::Create() {
    // Nederland() and Buitenland() cast the blocks to the types named here without a check, so
    // these creations must come before CBox3Bank::Create, which names the same three fields with
    // the shared types.
    rekInBuitenlandVraag.Create<COvixVraag>(this, "rekInBuitenlandVraag", 1);
    rekInNederland.Create<ZQCBlokB3Bank>(this, "rekInNederland", 1, 2, 41);
    rekInBuitenland.Create<CBlokB3RekeningInBTL>(this, "rekInBuitenland", 1, 2, 16);
    CBox3Bank::Create();
}

bool ZQCBox3Bank::Valid() {
    // The forced read passes over the pre-filled mark of box 3 as well as the shared conditions,
    // so the section can be totalled in a state where it is otherwise off.
    if (m_voorinvulTotaal) return true;
    auto* box3 = static_cast<ZQCBox3*>(Base());
    return !box3->IsVooringevuld() && CBox3Bank::Valid();
}

void ZQCBox3Bank::InitData() {
    CBox3Bank::InitData();
    m_voorinvulTotaal = false;
}

EVariant ZQCBox3Bank::VoorinvulTotaal() {
    EVariant totaal = kit::LeegBedrag();
    {
        // Two levels of forcing work together: this flag makes the section apply, and further down
        // each balance raises its own flag. The block scope ends the section's flag before the
        // total is returned.
        const GeforceerdLezen lezen(m_voorinvulTotaal);
        totaal = Nederland()->VoorinvulTotaal();
    }
    return totaal;
}

EVariant ZQCBox3Bank::VISAanmerkelijkBelang(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        // Vooringevuld() is the mark of this section, not the one of box 3 that Valid() requires
        // to be off. Just the declarant's box 2 answer is read here, whereas the rule on other
        // work looks at both persons.
        return EVariant(Valid() && Bool(Vooringevuld()) && root &&
                        root->Aangever()->box2(0)->AanmBelang() == EVariant('J'));
    });
}

EVariant ZQCBox3Bank::VISInkomstenUitOverigWerk(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCAGOM* root = ZQCAGOM::Root();
        if (!Valid() || !Bool(Vooringevuld()) || !root) return EVariant(false);
        // The test is on nil, so a total of zero for either person still counts as income from
        // other work. The total is looked up by path and member name, so renaming it in box 1
        // means changing it here too.
        return EVariant(!modelpad::LeesOp(root->Aangever(), kResultaatArbeid, "Totaal").IsNil() ||
                        !modelpad::LeesOp(root->Partner(), kResultaatArbeid, "Totaal").IsNil());
    });
}

EVariant ZQCBox3Bank::TXTOverigeRekeningen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    // A fiscal partner for the whole year switches the texts of this section to the plural with
    // the partner's name. TXTHadHadden uses the same test, so that its verb agrees with them.
    return kit::HeleJaarFiscalePartner()
               ? kit::Tekst("de overige rekeningen van u en " + NaamFiPa())
               : EVariant("uw overige rekeningen");
}

EVariant ZQCBox3Bank::TXTUwNaamNaamVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return kit::HeleJaarFiscalePartner() ? kit::Tekst("naam van u en " + NaamFiPa())
                                         : EVariant("uw naam");
}

EVariant ZQCBox3Bank::TXTHadHadden(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return EVariant(kit::HeleJaarFiscalePartner() ? "hadden" : "had");
}

EVariant ZQCBox3Bank::TXTUwHetZakelijkVermogenVanNaamFiPa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    return kit::HeleJaarFiscalePartner()
               ? kit::Tekst("het zakelijk vermogen van u en " + NaamFiPa())
               : EVariant("uw zakelijk vermogen");
}
