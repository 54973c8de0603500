// The partner reset of the income-tax return: when the partner's citizen service number changes
// the partner-dependent data are cleared (after asking, with a whole-year fiscal partner), and
// the parts of this layer that both partners select with one shared tick box are split or
// joined with the joint return, like those of the layer below (civil/Vario.cpp).

#include <initializer_list>
#include <iterator>

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"

namespace {

using modelpad::Kind;
using modelpad::NietDone;
using modelpad::ResetKinderen;
using modelpad::Vinkje;
using modelpad::ZetVinkje;

constexpr int kMeldingPartnerGewijzigd = 5405;

// One optional part: its shared question and the declarant's own tick box, below a section of
// the declarant's return, with the two snapshot flags it fills.
struct Deel {
    // The three names are passed to Vinkje as text, so the compiler does not notice when a
    // component is renamed and this table is not.
    const char* sectie;
    const char* vraag;
    const char* check;
    bool opToepassing;  // the first flag is whether the question applies, not its tick
    // Both pointers refer to static members, so the returns of declarant and partner share one
    // snapshot and no object is needed to fill it.
    bool* eerste;
    bool* geselecteerd;
};

// In the order in which the split handles them: vrijfunc, source tax, the three exemptions.
const Deel kDelen[] = {
    {"box1", "vrijfuncVraag", "vrijfuncCheck", false, &ZQCAangifte::bAVrijfunc,
     &ZQCAangifte::bAVrijfuncGeselecteerd},
    {"teVerrekenenBedragen", "bronheffingVraag", "bronheffingCheck", true, &ZQCAangifte::bABronheff,
     &ZQCAangifte::bABronheffGeselecteerd},
    {"vrijstVerm", "vrijstellingOfVerminderingPVVraag", "vrijstellingOfVerminderingPVCheck", true,
     &ZQCAangifte::bAVrijstellingOfVerminderingPV,
     &ZQCAangifte::bAVrijstellingOfVerminderingPVGeselecteerd},
    {"vrijstVerm", "compRegelingVraag", "compRegelingCheck", true, &ZQCAangifte::bACompRegeling,
     &ZQCAangifte::bACompRegelingGeselecteerd},
    {"vrijstVerm", "dubbelBelVraag", "dubbelBelCheck", true, &ZQCAangifte::bADubbelBel,
     &ZQCAangifte::bADubbelBelGeselecteerd},
};
// Positions in kDelen. DoResetVario also uses 2, 3 and 4 for the three exemptions, so reordering
// the table or inserting a row means changing these numbers too.
constexpr int kVrijfunc = 0;
constexpr int kBronheffing = 1;

}  // namespace

// Clears the snapshot of this layer after that of the layer below. The flags are static and would
// otherwise keep the values of the previous data.
void ZQCAangifte::ResetDataHook() {
    ZQCACAangifte::ResetDataHook();
    for (const Deel& deel : kDelen)
        *deel.eerste = *deel.geselecteerd = false;
    bOnrZakenWizard = bSchuldWizard = false;
}

// Returns false only when the user refuses the reset; the other paths return true, also when there
// is nothing to clear. The old number comes from the transaction, so the comparison concerns the
// last recorded value.
EVariant ZQCAangifte::ACTResetPartner(const EVariant&, bool, bool) {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return EVariant(true);
    const EVariant nu = soFi(0)->Nr();
    const EVariant eerder = CTransaction::GetLastValue(soFi(0)->Item(), soFi(0)->MethodID("sNr"));
    // A first entry, or no change in this screen: nothing to clear.
    if (eerder.IsNone() || eerder.IsNil() || eerder == nu) return EVariant(true);
    ZQCAangifte* aangever = root->Aangever();
    // Without a whole-year fiscal partner no question is asked: two parts of the deductions and
    // the declarant's credits section are reset, and the partner's return is left alone.
    if (!Bool(root->HeleJaarFiscalePartner())) {
        ResetKinderen(aftrek(0), {"levensOnderhoud", "weekendBezoek"});
        aangever->KortingSectie()->Reset();
        return EVariant(true);
    }
    ModelHost& host = ModelHost::get();
    const char* tekst = host.GetMelding(kMeldingPartnerGewijzigd, nullptr);
    // The question comes before the first change, so any answer but Yes leaves both returns as
    // they were. A message text that is not found is shown as an empty string.
    if (host.ShowMessage(msg::kWaarschuwing, tekst ? tekst : "", msg::kStijlJaNee, nullptr) !=
        msg::kAntwoordJa) {
        return EVariant(false);
    }
    root->Partner()->ResetPartner(true, false);
    aangever->KortingSectie()->WisDone();
    return EVariant(true);
}

// Clears the bank account data of the partner's person, whichever return it is called on. The cast
// relies on the partner's person being created as a ZQCPersoon.
void ZQCAangifte::DataResetPartner() {
    ZQCACAangifte::DataResetPartner();
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    auto* persoonPartner = static_cast<ZQCPersoon*>(root->Partner()->persoon(0));
    persoonPartner->RekeningNummer(EVariant(AD_STRING), true, true);
    persoonPartner->berichtKorvandelVraag(0)->Reset();
    persoonPartner->rekVraag(0)->Reset();
    persoonPartner->rekNieuwVraag(0)->Reset();
    persoonPartner->rekOvixVraag(0)->Reset();
}

// With alles the vrijfunc part, the prefill steps and box 3 are cleared as well. The exemptions
// and the source tax are reset in both cases.
void ZQCAangifte::TakenResetPartner(bool alles) {
    ZQCACAangifte::TakenResetPartner(alles);
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    ZQCAangifte* aangever = root->Aangever();
    ZQCPartner* partner = root->Partner();
    if (alles) {
        ResetKinderen(partner->Box1Sectie(), {"vrijfunc", "vrijfuncCheck"});
        aangever->Ovix()->WisVoorinvulStappen();
        Box3Sectie()->Reset();
    }
    // The done flag sits on the declarant's section while the data reset below it are the
    // partner's, so the declarant has to pass that screen again.
    aangever->vrijstVerm(0)->Done(EVariant(false), true, false);
    ResetKinderen(partner->vrijstVerm(0),
                  {"vrijstVermPV", "vrijstellingOfVerminderingPVCheck", "dubbelBel",
                   "dubbelBelCheck", "compRegeling", "compRegelingCheck"});
    ResetKinderen(partner->teVerrekenenBedragen.Item(0),
                  {"teVerrekenenBronheffing", "bronheffingCheck"});
}

// Records the tick boxes of the declarant's return, for DoSetVario and DoResetVario to work from
// once the joint return has begun or ended.
void ZQCAangifte::GetVarioInfo() {
    ZQCACAangifte::GetVarioInfo();
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return;
    ZQCAangifte* aangever = root->Aangever();
    for (const Deel& deel : kDelen) {
        // Example for vrijfunc: the shared question is Yes and the declarant's own box applies but
        // is not ticked. The first flag becomes true and the second false, and DoResetVario later
        // unticks the question. When the own box does not apply, the second flag follows the
        // question's tick.
        auto* vraag = Vinkje(aangever, deel.sectie, deel.vraag);
        CBool* eigen = Vinkje(aangever, deel.sectie, deel.check);
        const bool aangevinkt = vraag && vraag->Ja();
        *deel.eerste = deel.opToepassing ? vraag && vraag->Valid() : aangevinkt;
        *deel.geselecteerd = eigen && eigen->Valid() ? Bool(eigen->Geselecteerd()) : aangevinkt;
    }
    bOnrZakenWizard = OnrZakenWizard()->WizardZichtbaar();
    bSchuldWizard = SchuldWizard()->WizardZichtbaar();
}

// Joins the parts: the declarant's own boxes take the first flag of the snapshot. For source tax
// and the exemptions that flag means the question applied, so their boxes are ticked even if the
// question was not.
void ZQCAangifte::DoSetVario() {
    ZQCACAangifte::DoSetVario();
    ZQCGOM* root = ZQCGOM::Root();
    // Without a recorded snapshot the flags say nothing about the current data, so no box is
    // touched.
    if (!root || !VarioOpgenomen()) return;
    ZQCAangifte* aangever = root->Aangever();
    ZQCPartner* partner = root->Partner();
    ZetVinkje(Vinkje(aangever, "box1", "vrijfuncCheck"), bAVrijfunc);
    NietDone(Kind(partner, {"box1", "vrijfunc"}));
    ZetVinkje(Vinkje(aangever, "vrijstVerm", "vrijstellingOfVerminderingPVCheck"),
              bAVrijstellingOfVerminderingPV);
    ZetVinkje(Vinkje(aangever, "vrijstVerm", "compRegelingCheck"), bACompRegeling);
    ZetVinkje(Vinkje(aangever, "vrijstVerm", "dubbelBelCheck"), bADubbelBel);
    for (const char* naam : {"vrijstVermPV", "compRegeling", "dubbelBel"}) {
        NietDone(Kind(partner, {"vrijstVerm", naam}));
    }
    aangever->vrijstVerm(0)->Done(EVariant(false), true, false);
    ZetVinkje(Vinkje(aangever, "teVerrekenenBedragen", "bronheffingCheck"), bABronheff);
    NietDone(Kind(partner, {"teVerrekenenBedragen", "teVerrekenenBronheffing"}));
}

// Splits the parts again: a shared question is unticked for the declarant when its first flag was
// set but the declarant's own box was not selected.
void ZQCAangifte::DoResetVario() {
    ZQCACAangifte::DoResetVario();
    ZQCGOM* root = ZQCGOM::Root();
    if (!root || !VarioOpgenomen()) return;
    ZQCAangifte* aangever = root->Aangever();
    // Remembers which rows were unticked, so that only the sections concerned lose their done
    // state after the loop.
    bool uitgevinkt[std::size(kDelen)] = {};
    for (std::size_t i = 0; i < std::size(kDelen); ++i) {
        const Deel& deel = kDelen[i];
        if (!*deel.eerste || *deel.geselecteerd) continue;
        ZetVinkje(Vinkje(aangever, deel.sectie, deel.vraag), false);
        uitgevinkt[i] = true;
    }
    if (uitgevinkt[kVrijfunc]) NietDone(Kind(aangever, {"box1", "werk"}));
    if (uitgevinkt[kBronheffing]) NietDone(aangever->teVerrekenenBedragen.Item(0));
    // The three exemptions share the section vrijstVerm, so one change among them is enough to
    // clear its single done flag.
    if (uitgevinkt[2] || uitgevinkt[3] || uitgevinkt[4]) {
        aangever->vrijstVerm(0)->Done(EVariant(false), true, false);
    }
}
