/*
 * Builds the tree of pre-filled investments and ties its rules to the shared bank logic. Each
 * group creates its blocks, a block its rows, a row its details and the details their fields, each
 * time with the investment type in place of the general one. Most rules of the details only pass
 * on to the shared helpers, some through Memo. A pre-filled total runs the other way: the group
 * forces itself to apply, then asks its blocks for their sums. The overflow warning depends on a
 * flag stored in each block, which is cleared once the message has been shown.
 */
#include "form/box23/BelegVoorinvul.h"

#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

constexpr int kMeldingMaatschMeer = 5676;
constexpr int kMeldingDurfkapMeer = 5677;
constexpr int kMeldingAndereMeer = 5678;

// Shows warning `melding` with OK only, without a controller.
void MeldMeerOVIXDanGom(int melding) {
    ModelHost& host = ModelHost::get();
    host.ShowMessage(msg::kWaarschuwing, host.GetMelding(melding, nullptr), msg::kStijlOk, nullptr);
}

// The overflow warning, once: when the block's stored flag holds, warn and clear the flag by
// direct assignment. Past the undo log on purpose: rolling the screen back must not bring the
// warning back, and the flag stays saved with the return until the warning was shown.
template <class Blok>
void MeerOVIXDanGomEenmaal(Blok* blok) {
    if (!Bool(blok->bMeerOVIXDanGom)) return;
    blok->ShowMessageMeerOVIXDanGom();
    // Cleared only after the message call has returned; from then on the test at the top ends
    // every further call until a take-over sets the flag again.
    blok->bMeerOVIXDanGom = EVariant(false);
}

// The cast is unchecked. It holds for the fields that ZQCSpecB3BelegAndere::Create makes with the
// details as their parent, and must not be used on a component from another place in the tree.
ZQCSpecB3BelegAndere* AndereSpec(Component* waarde) {
    return static_cast<ZQCSpecB3BelegAndere*>(waarde->Base());
}

}  // namespace

// ---- Rows ----

// The rules of the social and other-investment details: what the bank details compute, each in
// its class's own table.
#define VELMORA_VOORINVUL_SPEC_REGELS(Spec)                                        \
    VoorinvulRij* Spec::Rij() const {                                              \
        return static_cast<ZQCRegelB3Voorinvul*>(Base());                          \
    }                                                                              \
    bool Spec::Valid() {                                                           \
        return Memo([&] { return Rij()->RijGeldt() && Rij()->IsVooringevuld(); }); \
    }                                                                              \
    bool Spec::IsLeeg() {                                                          \
        return Leeg();                                                             \
    }                                                                              \
    EVariant Spec::ERRDeelSaldoGroterDanSaldo(const EVariant&, bool, bool) {       \
        return DeelSaldoGroterDanSaldo();                                          \
    }                                                                              \
    EVariant Spec::HLPSaldo(const EVariant&, bool, bool) {                         \
        return Memo([&] { return HulpSaldo(); });                                  \
    }                                                                              \
    EVariant Spec::TXTDeelVanHetSaldoUpper(const EVariant&, bool, bool) {          \
        return DeelTekst(DeelVanHetSaldoUpper);                                    \
    }                                                                              \
    EVariant Spec::TXTUwHetDeelVanHetSaldoLower(const EVariant&, bool, bool) {     \
        return DeelTekst(UwHetDeelVanHetSaldoLower);                               \
    }                                                                              \
    EVariant Spec::TXTUwHetDeelVanHetSaldoUpper(const EVariant&, bool, bool) {     \
        return DeelTekst(UwHetDeelVanHetSaldoUpper);                               \
    }                                                                              \
    EVariant Spec::TXTRekeningVanEnOfRekeningMet(const EVariant&, bool, bool) {    \
        return RekeningVanEnOfRekeningMet();                                       \
    }                                                                              \
    EVariant Spec::TXTOok(const EVariant&, bool, bool) {                           \
        return Ook();                                                              \
    }                                                                              \
    EVariant Spec::TXTDatUMoetMeetellen(const EVariant&, bool, bool) {             \
        return DatUMoetMeetellen();                                                \
    }                                                                              \
    EVariant Spec::VISVraagBeantwoordOfNietGesteld(const EVariant&, bool, bool) {  \
        return Memo([&] { return VraagBeantwoordOfNietGesteld(); });               \
    }                                                                              \
    EVariant Spec::VISWitregel(const EVariant&, bool, bool) {                      \
        return Witregel();                                                         \
    }                                                                              \
    static_assert(true)

// Besides passing rules on, the macro decides two things for both classes. Rij() casts the parent
// to ZQCRegelB3Voorinvul without a check, so the row class has to derive from it. Valid() asks for
// a row that applies and is pre-filled, so these details stay closed on a row the user added. The
// static_assert at the end of the macro takes up the semicolon written here.
VELMORA_VOORINVUL_SPEC_REGELS(ZQCSpecB3BelegMaatsch);
VELMORA_VOORINVUL_SPEC_REGELS(ZQCSpecB3BelegAndere);
#undef VELMORA_VOORINVUL_SPEC_REGELS

// The arrays are declared with the bank types or inherited, so the type named in each Create call
// decides which class is built. Leaving it out would build the declared type and lose the
// investment version.
void ZQCSpecB3BelegMaatsch::Create() {
    enOfMetFiPaVraag.Create<ZQCSpecB3BelegMaatschEnOfVraag>(this, "enOfMetFiPaVraag", 1);
    saldo.Create<ZQCSpecB3BelegMaatschSaldo>(this, "saldo", 1);
    deelSaldo.Create<ZQCSpecB3BelegMaatschDeelSaldo>(this, "deelSaldo", 1);
    CSpecB3Rekening::Create();
}

// Unlike the rule of the other investments, this one adds no test of its own, because a
// social-investment row has no foreign variant.
EVariant ZQCSpecB3BelegMaatsch::VISLetOpEnOfMetKind(const EVariant&, bool, bool) {
    return LetOpEnOfMetKindGeldt();
}

void ZQCRegelB3BelegMaatsch::Create() {
    invoerWaarde.Create<ZQCRegelB3BelegMaatschWaarde>(this, "invoerWaarde", 1);
    specificatie.Create(this, "specificatie", 1);
    CRegelB3Rekening::Create();
}

EVariant ZQCRegelB3BelegMaatsch::Waarde(const EVariant&, bool, bool) {
    // The class name in front of Waarde makes the base rule run. Without it the call would find
    // this override again and never reach a value.
    return Memo([&] { return ZQCRegelB3Voorinvul::Waarde(); });
}

// The question and the part get types with their own Valid(), which close both fields on a foreign
// row. With the plain bank types they would open there too.
void ZQCSpecB3BelegAndere::Create() {
    enOfMetFiPaVraag.Create<ZQCSpecB3BelegAndereEnOfVraag>(this, "enOfMetFiPaVraag", 1);
    saldo.Create<ZQCSpecB3BelegAndereSaldo>(this, "saldo", 1);
    deelSaldo.Create<ZQCSpecB3BelegAndereDeelSaldo>(this, "deelSaldo", 1);
    CSpecB3Rekening::Create();
}

void ZQCSpecB3BelegAndere::InitData() {
    CSpecB3Rekening::InitData();
    // Set after the base has initialised the details, so that its work cannot overwrite the mark.
    // A new or reset row therefore starts as domestic, and only a foreign take-over has to change
    // the mark.
    bIsBinnenlands = EVariant(true);
}

EVariant ZQCSpecB3BelegAndere::VISLetOpEnOfMetKind(const EVariant&, bool, bool) {
    // A foreign row gives a plain false without consulting the shared rule, since it has no and/or
    // question for the notice to refer to.
    return Valid() && Binnenlands() ? LetOpEnOfMetKindGeldt() : EVariant(false);
}

// Three conditions in turn: the details apply, the row is domestic, and the bank's own rule
// agrees. For a foreign row the second one fails, so the bank rule is not reached.
bool ZQCSpecB3BelegAndereEnOfVraag::Valid() {
    ZQCSpecB3BelegAndere* spec = AndereSpec(this);
    return spec->Valid() && spec->Binnenlands() && ZQCSpecB3BankEnOfVraag::Valid();
}

// Carries the same domestic test as the question above. The two have to change together: a part
// that opened on a foreign row would belong to a question that was never asked.
bool ZQCSpecB3BelegAndereDeelSaldo::Valid() {
    ZQCSpecB3BelegAndere* spec = AndereSpec(this);
    return spec->Valid() && spec->Binnenlands() && ZQCSpecB3BankDeelSaldo::Valid();
}

void ZQCRegelB3BelegAndere::Create() {
    invoerWaarde.Create<ZQCRegelB3BelegAndereWaarde>(this, "invoerWaarde", 1);
    // No type is named here because the array is already declared with the details class of this
    // row.
    specificatie.Create(this, "specificatie", 1);
    CRegelB3Rekening::Create();
}

EVariant ZQCRegelB3BelegAndere::Waarde(const EVariant&, bool, bool) {
    return Memo([&] { return ZQCRegelB3Voorinvul::Waarde(); });
}

// ---- Venture-capital rows ----

bool ZQCSpecB3BelegDurfkapSoortBeleggingVraag::Valid() {
    return Memo([&] {
        // The details are tested first, so the and/or question is not consulted for details that
        // do not apply.
        auto* spec = static_cast<ZQCSpecB3BelegDurfkap*>(Base());
        return spec->Valid() && spec->VraagBeantwoord();
    });
}

void ZQCSpecB3BelegDurfkap::Create() {
    enOfMetFiPaVraag.Create<ZQCSpecB3BelegDurfkapEnOfVraag>(this, "enOfMetFiPaVraag", 1);
    saldo.Create<ZQCSpecB3BelegDurfkapSaldo>(this, "saldo", 1);
    deelSaldo.Create<ZQCSpecB3BelegDurfkapDeelSaldo>(this, "deelSaldo", 1);
    // This type makes the question about the kind wait for the and/or question; the other three
    // fields follow the bank rules unchanged.
    soortBeleggingVraag.Create<ZQCSpecB3BelegDurfkapSoortBeleggingVraag>(this,
                                                                         "soortBeleggingVraag", 1);
    CSpecB3BelegDurfkap::Create();
}

VoorinvulRij* ZQCSpecB3BelegDurfkap::Rij() const {
    // The cast goes to the complete row type first, and the return then converts to VoorinvulRij.
    // That base stands beside the component base, so the compiler needs the complete type to find
    // the right address.
    return static_cast<ZQCRegelB3BelegDurfkap*>(Base());
}

// This rule and the ones below match those of the macro, but the macro cannot be used for this
// class. Its Valid() would close the details on rows the user added, and its Rij() casts to a row
// type that venture-capital rows do not derive from.
bool ZQCSpecB3BelegDurfkap::IsLeeg() {
    return Leeg();
}

EVariant ZQCSpecB3BelegDurfkap::HLPSaldo(const EVariant&, bool, bool) {
    return Memo([&] { return HulpSaldo(); });
}

EVariant ZQCSpecB3BelegDurfkap::ERRDeelSaldoGroterDanSaldo(const EVariant&, bool, bool) {
    return DeelSaldoGroterDanSaldo();
}

EVariant ZQCSpecB3BelegDurfkap::TXTDeelVanHetSaldoUpper(const EVariant&, bool, bool) {
    return DeelTekst(DeelVanHetSaldoUpper);
}

EVariant ZQCSpecB3BelegDurfkap::TXTUwHetDeelVanHetSaldoLower(const EVariant&, bool, bool) {
    return DeelTekst(UwHetDeelVanHetSaldoLower);
}

EVariant ZQCSpecB3BelegDurfkap::TXTUwHetDeelVanHetSaldoUpper(const EVariant&, bool, bool) {
    return DeelTekst(UwHetDeelVanHetSaldoUpper);
}

EVariant ZQCSpecB3BelegDurfkap::TXTRekeningVanEnOfRekeningMet(const EVariant&, bool, bool) {
    return RekeningVanEnOfRekeningMet();
}

EVariant ZQCSpecB3BelegDurfkap::TXTOok(const EVariant&, bool, bool) {
    return Ook();
}

EVariant ZQCSpecB3BelegDurfkap::TXTDatUMoetMeetellen(const EVariant&, bool, bool) {
    return DatUMoetMeetellen();
}

EVariant ZQCSpecB3BelegDurfkap::VISLetOpEnOfMetKind(const EVariant&, bool, bool) {
    // As with the social investments there is no domestic test, because these details carry no
    // such mark.
    return LetOpEnOfMetKindGeldt();
}

EVariant ZQCSpecB3BelegDurfkap::VISVraagBeantwoordOfNietGesteld(const EVariant&, bool, bool) {
    return Memo([&] { return VraagBeantwoordOfNietGesteld(); });
}

EVariant ZQCSpecB3BelegDurfkap::VISWitregel(const EVariant&, bool, bool) {
    return Witregel();
}

void ZQCRegelB3BelegDurfkap::Create() {
    // The type has to be ZQCSpecB3BelegDurfkap, since Spec() casts the element to it without a
    // check.
    specificatie.Create<ZQCSpecB3BelegDurfkap>(this, "specificatie", 1);
    CRegelB3BelegDurfkap::Create();
}

EVariant ZQCRegelB3BelegDurfkap::VISSpecificeer(const EVariant&, bool, bool) {
    // Differs from VISWijzig only in the Done() test, so an own row that applies shows exactly one
    // of the two: this one until its details are done, the other afterwards.
    return EVariant(Valid() && !IsVooringevuld() && !Bool(Spec()->Done()));
}

EVariant ZQCRegelB3BelegDurfkap::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !IsVooringevuld() && Bool(Spec()->Done()));
}

EVariant ZQCRegelB3BelegDurfkap::VISSpecVooringevuld(const EVariant&, bool, bool) {
    return EVariant(VooringevuldMetDetails(false));
}

EVariant ZQCRegelB3BelegDurfkap::ERRSpecVooringevuld(const EVariant& v, bool raw, bool notify) {
    // The error follows the visibility rule directly, so it stands for exactly as long as that
    // rule holds and the two cannot drift apart.
    return VISSpecVooringevuld(v, raw, notify);
}

EVariant ZQCRegelB3BelegDurfkap::VISWijzVooringevuld(const EVariant&, bool, bool) {
    return EVariant(VooringevuldMetDetails(true));
}

EVariant ZQCRegelB3BelegDurfkap::VISEersteRegelOvix(const EVariant&, bool, bool) {
    // The cast is unchecked: the row has to sit directly in a block that derives from
    // CBlokB3Rekening. VISEersteRegelNietOvix makes the same call with false.
    return Memo(
        [&] { return EVariant(IsEersteRegel(static_cast<CBlokB3Rekening*>(Base()), true)); });
}

EVariant ZQCRegelB3BelegDurfkap::VISEersteRegelNietOvix(const EVariant&, bool, bool) {
    return Memo(
        [&] { return EVariant(IsEersteRegel(static_cast<CBlokB3Rekening*>(Base()), false)); });
}

// ---- Blocks ----

void ZQCBlokB3BelegMaatsch::Create() {
    // The row type given here is what regels() casts to without a check, so the two must change
    // together. The same holds for the other two blocks.
    MaakRegels<ZQCRegelB3BelegMaatsch>();
    CBlokB3BelegMaatsch::Create();
}

EVariant ZQCBlokB3BelegMaatsch::VoorinvulTotaal() {
    return Memo([&] { return VoorinvulTotaalVan(this); });
}

void ZQCBlokB3BelegMaatsch::ShowMessageMeerOVIXDanGom() {
    MeldMeerOVIXDanGom(kMeldingMaatschMeer);
}

EVariant ZQCBlokB3BelegMaatsch::ACTMeerOVIXDanGom(const EVariant&, bool, bool) {
    // The action gives true whether or not a warning appeared, so the result says nothing about an
    // overflow.
    MeerOVIXDanGomEenmaal(this);
    return EVariant(true);
}

void ZQCBlokB3BelegDurfkap::Create() {
    MaakRegels<ZQCRegelB3BelegDurfkap>();
    CBlokB3BelegDurfkap::Create();
}

EVariant ZQCBlokB3BelegDurfkap::VoorinvulTotaal() {
    return Memo([&] { return VoorinvulTotaalVan(this); });
}

void ZQCBlokB3BelegDurfkap::ShowMessageMeerOVIXDanGom() {
    MeldMeerOVIXDanGom(kMeldingDurfkapMeer);
}

EVariant ZQCBlokB3BelegDurfkap::ACTMeerOVIXDanGom(const EVariant&, bool, bool) {
    MeerOVIXDanGomEenmaal(this);
    return EVariant(true);
}

void ZQCBlokB3BelegAndere::Create() {
    MaakRegels<ZQCRegelB3BelegAndere>();
    CBlokB3Beleg::Create();
}

EVariant ZQCBlokB3BelegAndere::VoorinvulTotaal() {
    return Memo([&] { return VoorinvulTotaalVan(this); });
}

EVariant ZQCBlokB3BelegAndere::ACTMeerOVIXDanGom(const EVariant&, bool, bool) {
    // While the block does not apply, the flag is left standing. The warning is then not lost but
    // appears at the first call after the block applies.
    if (Valid()) MeerOVIXDanGomEenmaal(this);
    return EVariant(true);
}

void ZQCBlokB3BelegAndere::ShowMessageMeerOVIXDanGom() {
    MeldMeerOVIXDanGom(kMeldingAndereMeer);
}

void ZQCBlokB3BelegAndere::WisBuitenlandseRegels(int from) {
    const int maximum = MaxAantalRegels();
    // A value equal to the maximum is allowed: it resets no row but still sets the visible count.
    if (from < 0 || from > maximum) return;
    // Runs to the maximum and not to the visible count, so hidden rows are emptied too and cannot
    // come back with old data when the count grows. With a maximum of 41 and from 5, rows 5 to 40
    // are reset and rows 0 to 4 stay.
    for (int i = from; i < maximum; ++i)
        regels(static_cast<unsigned short>(i))->Reset();
    AantalZichtbareRegels(EVariant(from), true, false);
}

// ---- Groups ----

void ZQCBlkBelegMetVrijstelling::Create() {
    // One block of each kind, built with 2 as its minimum and 41 as its maximum number of rows.
    rekMaatschBelegging.Create<ZQCBlokB3BelegMaatsch>(this, "rekMaatschBelegging", 1, 2, 41);
    rekDurfkapBelegging.Create<ZQCBlokB3BelegDurfkap>(this, "rekDurfkapBelegging", 1, 2, 41);
    CBlkBelegMetVrijstelling::Create();
}

bool ZQCBlkBelegMetVrijstelling::Valid() {
    // The flag overrides the normal rule while VoorinvulTotaal reads the blocks. Otherwise a group
    // that does not apply would hide the rows whose balances are wanted.
    return m_voorinvulTotaal || CBlkBelegMetVrijstelling::Valid();
}

void ZQCBlkBelegMetVrijstelling::InitData() {
    CBlkBelegMetVrijstelling::InitData();
    // Forced reading belongs to a single call of VoorinvulTotaal, so initialised data starts with
    // it off.
    m_voorinvulTotaal = false;
}

EVariant ZQCBlkBelegMetVrijstelling::VoorinvulTotaal() {
    EVariant totaal = kit::LeegBedrag();
    {
        // The braces limit the life of this object: both block totals are read while it exists,
        // and it is gone before the sum is returned. A read moved outside them would follow the
        // normal Valid().
        const GeforceerdLezen lezen(m_voorinvulTotaal);
        totaal += static_cast<ZQCBlokB3BelegMaatsch*>(rekMaatschBelegging(0))->VoorinvulTotaal();
        totaal += static_cast<ZQCBlokB3BelegDurfkap*>(rekDurfkapBelegging(0))->VoorinvulTotaal();
    }
    return totaal;
}

void ZQCBlkAndereBeleggingen::Create() {
    rekAndereBelegging.Create<ZQCBlokB3BelegAndere>(this, "rekAndereBelegging", 1, 2, 41);
    CBlkAndereBeleggingen::Create();
}

bool ZQCBlkAndereBeleggingen::Valid() {
    // The same override as in the group with exemption, with a flag of its own, so forcing one
    // group leaves the other as it was.
    return m_voorinvulTotaal || CBlkAndereBeleggingen::Valid();
}

void ZQCBlkAndereBeleggingen::InitData() {
    CBlkAndereBeleggingen::InitData();
    m_voorinvulTotaal = false;
}

EVariant ZQCBlkAndereBeleggingen::VoorinvulTotaal() {
    EVariant totaal = kit::LeegBedrag();
    {
        const GeforceerdLezen lezen(m_voorinvulTotaal);
        // There is one block here, so its total is taken over directly instead of being added up.
        totaal = static_cast<ZQCBlokB3BelegAndere*>(rekAndereBelegging(0))->VoorinvulTotaal();
    }
    return totaal;
}
