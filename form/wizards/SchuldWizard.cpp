/*
 * Answers the rules of the debts wizard and fills its debt slots from the pre-filled data.
 * ACT_VI_VIWLENEN goes over the pre-filled blocks in four passes, and VoegSchuldenToe copies the
 * selected rows into the next free slots. The totals are then computed from those slots: they sum
 * one outcome rule over the 40 debts, and the section's rules combine the totals to decide which
 * columns and messages a screen shows. The decision to use the wizard is kept in cGebruikWizard,
 * which a visibility rule can itself set to 'J'. bWasDone separately remembers whether the wizard
 * was done when its values were last saved.
 */
#include "form/wizards/SchuldWizard.h"

#include <string>
#include <vector>

#include "form/prefill/Ovix.h"
#include "form/prefill/Schulden.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "form/wizards/SchuldRekenen.h"
#include "form/wizards/WizardBasis.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"

namespace {

constexpr int kMeldingOverschrijven = 5431;
constexpr int kMeldingBeideLijsten = 5432;

// For rules that have neither a yes nor a no to give: the value carries only the boolean type,
// which is not the same answer as EVariant(false).
EVariant LeegJaNee() {
    return EVariant(AD_BOOLEAN);
}

// Gives null when there is no root; VoegSchuldenToe tests for that before reading the partner's
// data.
CBurgerlijkeStaat* BurgerlijkeStaat() {
    ZQCGOM* root = ZQCGOM::Root();
    return root ? root->Aangever()->burgerlijkeStaat(0) : nullptr;
}

}  // namespace

// ---- Spending totals and the surplus-value questions ----

ZQCSchulden* ZQCSchuldbestedingTotaal::Sectie() const {
    // The cast holds because ZQCSchulden::Create makes the totals with itself as their base. A
    // total created under another component would break it.
    return static_cast<ZQCSchulden*>(Base());
}

EVariant ZQCSchuldbestedingTotaal::TXTVanNaamAang(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        // The label only serves to tell two columns apart, so it stays empty unless the filer's
        // and the partner's total are both present.
        if (!root || !Bool(HLPAanwezig()) || !Bool(HLPAanwezigPartner()))
            return EVariant(AD_STRING);
        return root->txt(0)->NaamAang();
    });
}
EVariant ZQCSchuldbestedingTotaal::VISTotaal(const EVariant&, bool, bool) {
    return EVariant(false);
}
EVariant ZQCSchuldbestedingTotaal::BDRBegin(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}
EVariant ZQCSchuldbestedingTotaal::BDREinde(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}
// The box-3 total overrides none of the partner rules, so for that total this answer and the empty
// partner amounts below are the final ones.
EVariant ZQCSchuldbestedingTotaal::VISTotaalPartner(const EVariant&, bool, bool) {
    return EVariant(false);
}
EVariant ZQCSchuldbestedingTotaal::BDRBeginPartner(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}
EVariant ZQCSchuldbestedingTotaal::BDREindePartner(const EVariant&, bool, bool) {
    return EVariant::NULLVariant;
}
// BDRBegin and BDREinde are virtual, so a concrete total is judged by its own sums. When the
// section does not apply, the sums are not asked for at all.
EVariant ZQCSchuldbestedingTotaal::HLPAanwezig() {
    return Memo([&] {
        return EVariant(Sectie()->Valid() &&
                        schuld::Aanwezig(schuld::Stand{BDRBegin(), BDREinde()}));
    });
}
EVariant ZQCSchuldbestedingTotaal::HLPAanwezigPartner() {
    return Memo([&] {
        return EVariant(Sectie()->Valid() &&
                        schuld::Aanwezig(schuld::Stand{BDRBeginPartner(), BDREindePartner()}));
    });
}

namespace {
using Uitkomst = EVariant (ZQCSchuldSpecificatie::*)(const EVariant&, bool, bool);
// One outcome of every debt in slot order; of a debt that does not apply only when alle is set
// (its outcomes are empty then anyway).
std::vector<EVariant> Uitkomsten(ZQCSchulden* w, Uitkomst regel, bool alle) {
    // The result has one entry per slot, also for debts that do not apply, so that entry i belongs
    // to slot i. Standen relies on this when it pairs two of these lists.
    std::vector<EVariant> waarden;
    waarden.reserve(ZQCSchulden::kMaxSchulden);
    for (int i = 0; i < ZQCSchulden::kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = w->schuldSpecificatie(static_cast<unsigned short>(i));
        // The condition reads as (alle || s->Valid()). With alle false and slot 3 not applying,
        // entry 3 becomes an empty amount and the rule is not called on that debt.
        waarden.push_back(alle || s->Valid() ? (s->*regel)(EVariant::NULLVariant, false, false)
                                             : kit::LeegBedrag());
    }
    return waarden;
}
std::vector<schuld::Stand> Standen(ZQCSchulden* w, Uitkomst begin, Uitkomst einde) {
    const std::vector<EVariant> b = Uitkomsten(w, begin, false);
    // A null einde means the kind has no end value. The list is then filled with as many empty
    // amounts as b has, because the loop below reads e at each index of b.
    const std::vector<EVariant> e =
        einde ? Uitkomsten(w, einde, false) : std::vector<EVariant>(b.size(), kit::LeegBedrag());
    std::vector<schuld::Stand> standen;
    for (std::size_t i = 0; i < b.size(); ++i)
        standen.push_back({b[i], e[i]});
    return standen;
}
}  // namespace

bool ZQCBox1SchuldTotaal::HulpMinstensTwee() {
    return Memo([&] {
        // The concrete total supplies only the four outcome rules; the counting is shared. The
        // begin and end of a debt go in as one Stand, so they are handed over as one debt and not
        // as two.
        const Regels r = UitkomstRegels();
        return Sectie()->Valid() &&
               schuld::MinstensTwee(Standen(Sectie(), r.beginAangever, r.eindeAangever));
    });
}
bool ZQCBox1SchuldTotaal::HulpMinstensTweePartner() {
    return Memo([&] {
        const Regels r = UitkomstRegels();
        return Sectie()->Valid() &&
               schuld::MinstensTwee(Standen(Sectie(), r.beginPartner, r.eindePartner));
    });
}
// Debts are filtered here one by one, but the section itself is not tested. VISTotaal and
// HLPAanwezig add that test, so code that reads the sum directly has to consider it separately.
EVariant ZQCBox1SchuldTotaal::BDRBegin(const EVariant&, bool, bool) {
    return Memo(
        [&] { return schuld::Som(Uitkomsten(Sectie(), UitkomstRegels().beginAangever, false)); });
}
EVariant ZQCBox1SchuldTotaal::BDREinde(const EVariant&, bool, bool) {
    return Memo(
        [&] { return schuld::Som(Uitkomsten(Sectie(), UitkomstRegels().eindeAangever, false)); });
}
EVariant ZQCBox1SchuldTotaal::BDRBeginPartner(const EVariant&, bool, bool) {
    return Memo(
        [&] { return schuld::Som(Uitkomsten(Sectie(), UitkomstRegels().beginPartner, false)); });
}
EVariant ZQCBox1SchuldTotaal::BDREindePartner(const EVariant&, bool, bool) {
    return Memo(
        [&] { return schuld::Som(Uitkomsten(Sectie(), UitkomstRegels().eindePartner, false)); });
}
EVariant ZQCBox1SchuldTotaal::VISTotaal(const EVariant&, bool, bool) {
    return Memo([&] {
        // Judged on the two sums, unlike VISTotaalPartner, which looks at the debts one at a time.
        return Sectie()->Valid() && schuld::Aanwezig(schuld::Stand{BDRBegin(), BDREinde()});
    });
}
EVariant ZQCBox1SchuldTotaal::VISTotaalPartner(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Sectie()->Valid()) return false;
        const Regels r = UitkomstRegels();
        // One debt with a partner amount at either date is enough, and the search ends there. The
        // partner's sums play no part in this answer.
        for (const schuld::Stand& s : Standen(Sectie(), r.beginPartner, r.eindePartner))
            if (schuld::Aanwezig(s)) return true;
        return false;
    });
}

ZQCBox1SchuldTotaal::Regels ZQCBesteedAanTBSOnroerendeZaakTotaal::UitkomstRegels() const {
    // Filled by position: begin and end for the filer, then begin and end for the partner, with
    // 0101 as begin and 3112 as end. The four members have the same type, so the compiler accepts
    // a swapped pair and the totals would silently show the wrong date or person.
    return {&ZQCSchuldSpecificatie::BDRBox1OnroerendeZaak0101Aangever,
            &ZQCSchuldSpecificatie::BDRBox1OnroerendeZaak3112Aangever,
            &ZQCSchuldSpecificatie::BDRBox1OnroerendeZaak0101Partner,
            &ZQCSchuldSpecificatie::BDRBox1OnroerendeZaak3112Partner};
}

ZQCBox1SchuldTotaal::Regels ZQCBesteedAanOverigWerkTotaal::UitkomstRegels() const {
    return {&ZQCSchuldSpecificatie::BDRBox1OverigWerk0101Aangever,
            &ZQCSchuldSpecificatie::BDRBox1OverigWerk3112Aangever,
            &ZQCSchuldSpecificatie::BDRBox1OverigWerk0101Partner,
            &ZQCSchuldSpecificatie::BDRBox1OverigWerk3112Partner};
}

bool ZQCBesteedOverigeTotaal::HulpMinstensTwee() {
    return Memo([&] {
        // Box 3 passes null for the end rule, so each Stand carries a begin amount and an empty
        // end.
        return Sectie()->Valid() &&
               schuld::MinstensTwee(
                   Standen(Sectie(), &ZQCSchuldSpecificatie::BDRBox3SchuldWaarde0101, nullptr));
    });
}
EVariant ZQCBesteedOverigeTotaal::BDRBegin(const EVariant&, bool, bool) {
    // Every slot's value: a debt that does not apply gives an empty one.
    return Memo([&] {
        return schuld::Som(
            Uitkomsten(Sectie(), &ZQCSchuldSpecificatie::BDRBox3SchuldWaarde0101, true));
    });
}
EVariant ZQCBesteedOverigeTotaal::VISTotaal(const EVariant&, bool, bool) {
    // The begin amount alone decides, since this total does not override BDREinde.
    return Memo([&] { return Sectie()->Valid() && kit::Gevuld(BDRBegin()); });
}

bool ZQCOverwaardeVerkoopNa2004Vraag::Valid() {
    return Memo([&] { return Base()->Valid(); });
}

// Depends on the first question: as long as that one is not answered yes, this question does not
// apply and ERROverwaardeGebruiktOpen reports nothing.
bool ZQCOverwaardeGebruiktVoorNieuweWoningVraag::Valid() {
    return Memo([&] {
        auto* w = static_cast<ZQCSchulden*>(Base());
        return w->Valid() && w->overwaardeVerkoopNa2004(0)->Ja();
    });
}

// ---- The section ----

void ZQCSchulden::Create() {
    // Each child gets this section as its base, which the casts in Sectie() and in the second
    // question count on. Only the debts have 40 slots; the others are made once, which is why they
    // are addressed with index 0.
    schuldSpecificatie.Create(this, "schuldSpecificatie", kMaxSchulden);
    besteedAanTBSOnroerendeZaakTotaal.Create(this, "besteedAanTBSOnroerendeZaakTotaal", 1);
    besteedAanOverigWerkTotaal.Create(this, "besteedAanOverigWerkTotaal", 1);
    besteedOverigeTotaal.Create(this, "besteedOverigeTotaal", 1);
    overwaardeVerkoopNa2004.Create(this, "overwaardeVerkoopNa2004", 1);
    overwaardeGebruiktVoorNieuweWoning.Create(this, "overwaardeGebruiktVoorNieuweWoning", 1);
}

bool ZQCSchulden::Valid() {
    return Memo([&] { return wizard::VanToepassing(Base(), "schulden", wizard::GeldendeRegel); });
}

void ZQCSchulden::ResetDataHook() {
    CWizardSectie::ResetDataHook();
    // A private plain field outside the member table, so the base class cannot clear it. Without
    // this line the flag would survive a reset of the data.
    bWasDone = false;
}

bool ZQCSchulden::SchermWordtGebruikt() {
    return Memo([&] { return Valid(); });
}

// Looks at all 40 slots and does not stop at the first unused one, so a gap between debts does not
// lower the count.
int ZQCSchulden::AantalVolleRegels() {
    int aantal = 0;
    for (int i = 0; i < kMaxSchulden; ++i)
        if (schuldSpecificatie(static_cast<unsigned short>(i))->Valid()) ++aantal;
    return aantal;
}

int ZQCSchulden::AantalHypothecaireLeningen() {
    int aantal = 0;
    for (int i = 0; i < kMaxSchulden; ++i)
        if (schuldSpecificatie(static_cast<unsigned short>(i))->IsHypothecaireLening()) ++aantal;
    return aantal;
}

bool ZQCSchulden::HulpMinstensTwee() {
    return Memo([&] {
        if (!Valid()) return false;
        int aantal = 0;
        // Stops once two are found, as more makes no difference. A debt counts once even if it has
        // both an end value and interest: a debt with both plus another with only interest gives
        // 2, while the first alone gives 1.
        for (int i = 0; i < kMaxSchulden && aantal < 2; ++i) {
            ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
            if (!s->BDRBox1EigenWoningSchuldWaarde3112().IsNil() ||
                !s->BDRBox1EigenWoningSchuldRente().IsNil())
                ++aantal;
        }
        return aantal >= 2;
    });
}

bool ZQCSchulden::HulpNieuwBouwDepotVraagGesteld() {
    return Memo([&] {
        if (!Valid()) return false;
        for (int i = 0; i < kMaxSchulden; ++i)
            if (schuldSpecificatie(static_cast<unsigned short>(i))->nieuwBouwDepotVraag(0)->Valid())
                return true;
        return false;
    });
}

EVariant ZQCSchulden::VISSchuldWizardZichtbaar(const EVariant&, bool, bool) {
    return Memo([&] {
        // Leaves before the decision is taken, so a section that does not apply never changes the
        // stored choice.
        if (!Valid()) return false;
        // Reading this rule can change data: an undecided choice may be turned into 'J' below.
        // Rules that call it, such as VISOverwaardeRubriek, share that effect.
        const schuld::Gebruik g = schuld::GebruikWizard(static_cast<char>(cGebruikWizard.Byte()),
                                                        wizard::WizardsGevuld());
        // Stored directly: no undo entry and no screen told; saved with the return.
        if (g.bewaarJa) cGebruikWizard = EVariant('J');
        return g.zichtbaar;
    });
}

bool ZQCSchulden::HulpAfgewezen() {
    // Only an explicit 'N' counts as declined; an undecided choice does not, so
    // VISUitkomstenOvernemen still answers yes for it.
    return Valid() && static_cast<char>(cGebruikWizard.Byte()) == 'N';
}

// Each debt in use as the wizard lists it: its description and account number.
std::vector<std::string> ZQCSchulden::TePlaatsen() {
    std::vector<std::string> schulden;
    for (int i = 0; i < kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
        if (!s->Valid()) continue;
        const std::string omschrijving = kit::TekstVan(s->Omschrijving());
        const std::string rekening = kit::TekstVan(s->RekeningNr());
        // With description "Lening" and account 123 the entry is "Lening (rekening 123)"; without
        // a description it is "rekening 123". The account number is not tested, so an empty one
        // leaves the word "rekening" with nothing behind it.
        if (omschrijving.empty())
            schulden.push_back("rekening " + rekening);
        else
            schulden.push_back(omschrijving + " (rekening " + rekening + ")");
    }
    return schulden;
}

EVariant ZQCSchulden::VISTaakInMenu(const EVariant&, bool, bool) {
    return EVariant(TaakInMenu());
}

EVariant ZQCSchulden::VISUitkomstenOvernemen(const EVariant&, bool, bool) {
    return EVariant(Valid() && !HulpAfgewezen());
}

EVariant ZQCSchulden::VISOverwaardeRubriek(const EVariant&, bool, bool) {
    return EVariant(Bool(VISSchuldWizardZichtbaar()) && overwaardeVerkoopNa2004(0)->Valid());
}

EVariant ZQCSchulden::ACTOnthoudGebruik(const EVariant&, bool, bool) {
    OnthoudAfgewezen();
    return EVariant(true);
}

// Clears only the remembered copy. The saved bDone keeps its value, and the next ACTSaveValues
// copies it into bWasDone again.
EVariant ZQCSchulden::ACTResetWasDoneFlag(const EVariant&, bool, bool) {
    bWasDone = false;
    return EVariant(true);
}

EVariant ZQCSchulden::ACTSaveValues(const EVariant&, bool, bool) {
    bWasDone = Bool(bDone);
    return EVariant(true);
}

EVariant ZQCSchulden::ACTOverschrijfWaarschuwing(const EVariant&, bool, bool) {
    // The section's base must be the return itself, as the cast assumes. Only the pre-filled data
    // of that return are passed on, not the partner's.
    return EVariant(wizard::OpnieuwOvernemenToegestaan(
        this, static_cast<ZQCAangifte*>(Base())->ovix(0), kMeldingOverschrijven));
}

EVariant ZQCSchulden::TXTVanNaamAangEnNaamFiPa(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        // Needs a fiscal partner for the whole year, because the text names both persons in the
        // form "van A en B".
        if (!Valid() || !kit::HeleJaarFiscalePartner() || !root) return EVariant(AD_STRING);
        const std::string tekst =
            "van " + root->txt(0)->NaamAang().Get() + " en " + root->txt(0)->NaamFiPa().Get();
        return EVariant(tekst.c_str());
    });
}

EVariant ZQCSchulden::TXTSchuldenUitAangeverEnPartnerBericht(const EVariant&, bool, bool) {
    return Memo([&] {
        ZQCGOM* root = ZQCGOM::Root();
        if (!Valid() || !root) return EVariant(AD_STRING);
        bool aangever = false;
        bool partner = false;
        for (int i = 0; i < kMaxSchulden; ++i) {
            ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
            // The flags build up over the slots, so the two persons may come from different debts.
            // With a debt of the declarant in slot 0 and one of the partner in slot 1, the message
            // is returned at i = 1 and later slots are not read.
            aangever = aangever || s->IsBronAangever();
            partner = partner || s->IsBronPartner();
            // The message's references are filled in within its bounded buffer.
            if (aangever && partner)
                return static_cast<ZQCTxtRepl*>(root->txt(0))
                    ->ReplaceDynamicText(kMeldingBeideLijsten);
        }
        return EVariant(AD_STRING);
    });
}

EVariant ZQCSchulden::VISHeelJaarFiPaOverleden(const EVariant&, bool, bool) {
    return Memo([&] {
        CBurgerlijkeStaat* bs = BurgerlijkeStaat();
        return Valid() && kit::HeleJaarFiscalePartner() && bs->IsPartnerOverleden();
    });
}

namespace {
// There is something to total: two debts or more contribute to a total.
bool IetsTeTotaliseren(ZQCSchulden* w) {
    // Each total counts its debts per person, so one debt of the filer and another of the partner
    // do not make two together. One total that reaches two is enough, and the answer is the same
    // for both persons' columns.
    return w->HulpMinstensTwee() || w->besteedAanTBSOnroerendeZaakTotaal(0)->HulpMinstensTwee() ||
           w->besteedAanOverigWerkTotaal(0)->HulpMinstensTwee() ||
           w->besteedOverigeTotaal(0)->HulpMinstensTwee() ||
           w->besteedAanTBSOnroerendeZaakTotaal(0)->HulpMinstensTweePartner() ||
           w->besteedAanOverigWerkTotaal(0)->HulpMinstensTweePartner();
}
}  // namespace

EVariant ZQCSchulden::VISSchuldTotalenAangever(const EVariant&, bool, bool) {
    return Memo([&] {
        // Two separate conditions: somewhere there is something to add up, and the filer has a
        // total to show. They need not concern the same total: two box-3 debts also bring up the
        // total of a single other-work debt.
        return Valid() && IetsTeTotaliseren(this) &&
               (Bool(VISBesteedAanHoofdverblijfTotaal()) ||
                Bool(besteedAanTBSOnroerendeZaakTotaal(0)->VISTotaal()) ||
                Bool(besteedAanOverigWerkTotaal(0)->VISTotaal()) ||
                Bool(besteedOverigeTotaal(0)->VISTotaal()));
    });
}

EVariant ZQCSchulden::VISSchuldTotalenPartner(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && IetsTeTotaliseren(this) &&
               (Bool(besteedAanTBSOnroerendeZaakTotaal(0)->VISTotaal()) ||
                Bool(besteedAanOverigWerkTotaal(0)->VISTotaal()));
    });
}

EVariant ZQCSchulden::VISSchuldTotalenRubriek(const EVariant&, bool, bool) {
    return Memo(
        [&] { return Bool(VISSchuldTotalenAangever()) || Bool(VISSchuldTotalenPartner()); });
}

EVariant ZQCSchulden::VISSchuldTotalenAangeverBegin(const EVariant&, bool, bool) {
    return Memo([&] {
        // The main residence is missing here because only its end value and interest are totalled,
        // not a value at the beginning of the year.
        return Valid() && (Bool(besteedAanTBSOnroerendeZaakTotaal(0)->BDRBegin()) ||
                           Bool(besteedAanOverigWerkTotaal(0)->BDRBegin()) ||
                           Bool(besteedOverigeTotaal(0)->BDRBegin()));
    });
}

EVariant ZQCSchulden::VISSchuldTotalenAangeverEinde(const EVariant&, bool, bool) {
    return Memo([&] {
        // The reverse of the begin column: the main residence does have an end total, and box 3 is
        // left out because it has only a begin amount.
        return Valid() && (Bool(BDRBesteedAanHoofdverblijfTotaalEinde()) ||
                           Bool(besteedAanTBSOnroerendeZaakTotaal(0)->BDREinde()) ||
                           Bool(besteedAanOverigWerkTotaal(0)->BDREinde()));
    });
}

EVariant ZQCSchulden::VISSchuldTotalenPartnerBegin(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (Bool(besteedAanTBSOnroerendeZaakTotaal(0)->BDRBeginPartner()) ||
                           Bool(besteedAanOverigWerkTotaal(0)->BDRBeginPartner()));
    });
}

EVariant ZQCSchulden::VISSchuldTotalenPartnerEinde(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (Bool(besteedAanTBSOnroerendeZaakTotaal(0)->BDREindePartner()) ||
                           Bool(besteedAanOverigWerkTotaal(0)->BDREindePartner()));
    });
}

EVariant ZQCSchulden::VISMaxEenHypotheekschuld(const EVariant&, bool, bool) {
    // Also true when there is no mortgage at all.
    return Memo([&] { return Valid() && AantalHypothecaireLeningen() < 2; });
}

EVariant ZQCSchulden::VISMinEenAankoopAanmerkelijkbelangAandelen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (Valid()) {
            for (int i = 0; i < kMaxSchulden; ++i) {
                ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
                // Gives true or an empty answer, never an explicit false: a debt that qualifies
                // ends the search, and otherwise the rule falls through to LeegJaNee.
                if (s->Valid() && Bool(s->VISBox2SchuldUitkomst())) return EVariant(true);
            }
        }
        return LeegJaNee();
    });
}

EVariant ZQCSchulden::VISAlleSchuldenVerwijderd(const EVariant&, bool, bool) {
    // When the section does not apply, the answer is empty instead of true; having no debts then
    // does not mean that they were removed.
    return Memo([&] { return Valid() ? EVariant(AantalVolleRegels() == 0) : LeegJaNee(); });
}

EVariant ZQCSchulden::VISMinimaal1Schuld(const EVariant&, bool, bool) {
    return EVariant(Valid() && AantalVolleRegels() > 0);
}

EVariant ZQCSchulden::BDRBesteedAanHoofdverblijfTotaalEinde(const EVariant&, bool, bool) {
    return Memo([&] {
        // Starts from an empty amount and not from zero, because VISBesteedAanHoofdverblijfTotaal
        // and HLPBesteedAanHoofdverblijfAanwezig use IsNil to see whether there is a total.
        EVariant totaal = kit::LeegBedrag();
        for (int i = 0; i < kMaxSchulden; ++i) {
            ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
            if (s->Valid()) totaal += s->BDRBox1EigenWoningSchuldWaarde3112();
        }
        return totaal;
    });
}

EVariant ZQCSchulden::BDRBesteedAanHoofdverblijfTotaalRente(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        for (int i = 0; i < kMaxSchulden; ++i) {
            ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
            if (s->Valid()) totaal += s->BDRBox1EigenWoningSchuldRente();
        }
        return totaal;
    });
}

EVariant ZQCSchulden::VISBesteedAanHoofdverblijfTotaal(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() && (!BDRBesteedAanHoofdverblijfTotaalEinde().IsNil() ||
                           !BDRBesteedAanHoofdverblijfTotaalRente().IsNil());
    });
}

EVariant ZQCSchulden::HLPBesteedAanHoofdverblijfAanwezig() {
    return Memo([&] {
        // Does not test the section's Valid, unlike VISBesteedAanHoofdverblijfTotaal, and answers
        // empty where that rule answers false.
        return !BDRBesteedAanHoofdverblijfTotaalEinde().IsNil() ||
                       !BDRBesteedAanHoofdverblijfTotaalRente().IsNil()
                   ? EVariant(true)
                   : LeegJaNee();
    });
}

bool ZQCSchulden::BestedingAanwezig(Besteding soort, bool partner) {
    // Any kind other than OverigWerk ends up at the real-estate total, so a new Besteding value
    // needs its own branch here. The cast on the first branch is required: the two totals are
    // sibling classes, and their pointers have no common type for the conditional operator.
    ZQCSchuldbestedingTotaal* t =
        soort == Besteding::OverigWerk
            ? static_cast<ZQCSchuldbestedingTotaal*>(besteedAanOverigWerkTotaal(0))
            : besteedAanTBSOnroerendeZaakTotaal(0);
    return Bool(partner ? t->HLPAanwezigPartner() : t->HLPAanwezig());
}

EVariant ZQCSchulden::WRNOverwaarde(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    int alleenOverwaarde = 0;
    int bijleen = 0;
    for (int i = 0; i < kMaxSchulden; ++i) {
        ZQCSchuldVerdelingBox1Box3* v =
            schuldSpecificatie(static_cast<unsigned short>(i))->verdelingBox1Box3(0);
        if (v->HulpBestedingsDoelen() == 1) ++alleenOverwaarde;
        if (Bool(v->WRNBijleenregelingHoofdverblijf())) ++bijleen;
    }
    // With two debts that have exactly one purpose, at least two warnings are needed. The test for
    // more than zero matters, because without it no such debts and no warnings would compare as 0
    // >= 0 and raise the warning.
    return EVariant(alleenOverwaarde > 0 && bijleen >= alleenOverwaarde);
}

// ---- Checks of the surplus-value questions on the wizard's screen ----
// The questions are asked once for all debts, but only a debt that financed the main residence
// reads them (and shows them in its own window): without such a debt nothing asks for an answer.

bool ZQCSchulden::EenSchuldToontOverwaardeVraag() {
    for (int i = 0; i < kMaxSchulden; ++i) {
        ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(i));
        if (s->Valid() && Bool(s->VISToonOverwaardeVraag())) return true;
    }
    return false;
}

EVariant ZQCSchulden::ERROverwaardeVerkoopNa2004Open(const EVariant&, bool, bool) {
    CVraag* vraag = overwaardeVerkoopNa2004(0);
    // The search through the debts comes last, so it runs only while the question applies and is
    // still unanswered.
    return EVariant(vraag->Valid() && !vraag->Beantwoord() && EenSchuldToontOverwaardeVraag());
}

EVariant ZQCSchulden::ERROverwaardeGebruiktOpen(const EVariant&, bool, bool) {
    CVraag* vraag = overwaardeGebruiktVoorNieuweWoning(0);
    return EVariant(vraag->Valid() && !vraag->Beantwoord() && EenSchuldToontOverwaardeVraag());
}

// ---- Taking the pre-filled debts over ----

EVariant ZQCSchulden::ACT_VI_VIWLENEN() {
    ZQCGOM* root = ZQCGOM::Root();
    if (!root) return EVariant(true);
    // One counter for both persons and all passes: each call goes on at the slot where the
    // previous one stopped, so the filled slots follow each other without gaps. Slots beyond the
    // final count are not touched here.
    int aantal = 0;
    const bool metPartner =
        Bool(root->HeleJaarFiscalePartner()) && root->Partner()->HLPPartnerIsOVIXDownloadpartner();
    // The pass is the outer loop, so a partner's mortgage comes before the declarant's other
    // loans. Without next-year debts, a declarant with two mortgages and a loan and a partner with
    // one mortgage fill slots 0 and 1, then 2 for the partner's mortgage, then 3 for the loan.
    // When the slots run out, the rows of the later passes are the ones left out.
    for (int pas = 0; pas < 4; ++pas) {
        VoegSchuldenToe('a', root->Aangever()->ovix(0)->schulden(0), &aantal, pas);
        if (metPartner) VoegSchuldenToe('p', root->Partner()->ovix(0)->schulden(0), &aantal, pas);
    }
    return EVariant(true);
}

void ZQCSchulden::VoegSchuldenToe(char bron, ZQCOVIXBlokSchuld* blok, int* count, int pas) {
    if (*count >= kMaxSchulden) return;
    CBurgerlijkeStaat* bs = BurgerlijkeStaat();
    // The same for each row of this call, so it is worked out once before the loop. It is false
    // when there is no civil status to read.
    const bool overledenPartnerGezamenlijk =
        bs && Bool(bs->HeleJaarFiscalePartner()) && bs->IsPartnerOverleden() &&
        Bool(static_cast<ZQCAangifte*>(Base())->GezamenlijkeAangifte());
    for (int i = 0; i < blok->MaxAantalRegels(); ++i) {
        ZQCOVIXSchuld* rij = blok->regels(static_cast<unsigned short>(i));
        // A skipped row takes no slot: i counts the rows of the block and *count the filled slots,
        // and the two drift apart with each row passed over.
        if (!Bool(rij->IsUniekeSchuld())) continue;
        if (!schuld::InPas(pas, rij->HulpIsHypotheek(), rij->HulpDeSchuldIsEenTPlus1Schuld()))
            continue;
        // Repeated inside the loop because *count grows there. With 39 slots filled, one more row
        // goes into slot 39 and makes the count 40; the next matching row must stop here, as slot
        // 40 does not exist.
        if (*count >= kMaxSchulden) return;
        ZQCSchuldSpecificatie* s = schuldSpecificatie(static_cast<unsigned short>(*count));
        const EVariant tPlus1 = rij->HulpTPlus1();
        // A debt that belongs to both persons is marked 'b', whichever person's block it is read
        // from; otherwise it gets the letter passed by the caller.
        s->Bron(EVariant(rij->BepaalOvixSchuldZowelAangeverAlsPartner() ? 'b' : bron), true, false);
        const EVariant soort = rij->Soort();
        s->LeningSoort(soort.IsNil() ? EVariant(kSoortOnbekend) : soort, true, false);
        s->Omschrijving(rij->Omschrijving(), true, false);
        s->RekeningNr(rij->RekeningNummer(), true, false);
        s->IsTPlus1(EVariant(rij->HulpDeSchuldIsEenTPlus1Schuld()), true, false);
        // The nil test comes before Get. "box3" sets this flag and "ews" the next one; an empty or
        // different value leaves both false, whatever IsTPlus1 says.
        s->TPlus1Box3Indicatie(EVariant(!tPlus1.IsNil() && tPlus1.Get() == "box3"), true, false);
        s->TPlus1EWSIndicatie(EVariant(!tPlus1.IsNil() && tPlus1.Get() == "ews"), true, false);
        s->EnOfRekening(EVariant(rij->HulpEnOfRekening()), true, false);
        s->SoortRente(rij->SoortRente(), true, false);
        s->IndicatieGezamenlijkBelang(rij->IndicatieGezamenlijkBelang(), true, false);
        ZQCSchuldOvixSaldo* saldo = s->schuldOvixSaldo(0);
        ZQCSchuldWaardeSchuld* totaal = s->totaleSchuld(0);
        // Read once and written twice, to the debt's schuldOvixSaldo and to its totaleSchuld, so
        // both start out equal. The end balance and the interest below follow the same pattern.
        const EVariant begin = rij->beginStand(0)->Saldo();
        saldo->Begin(begin, true, false);
        totaal->begin(0)->Bedrag(begin, true, false);
        // The end balance of a debt other than a mortgage of a partner who died stays empty in a
        // joint return.
        if (!(bron == 'p' && !rij->HulpIsHypotheek() && overledenPartnerGezamenlijk)) {
            const EVariant einde = rij->eindStand(0)->Saldo();
            saldo->Einde(einde, true, false);
            totaal->einde(0)->Bedrag(einde, true, false);
        }
        // Outside the condition above: the interest is taken over even when the end balance is
        // left empty.
        const EVariant rente = rij->HLPVerschuldigdeRente();
        saldo->Rente(rente, true, false);
        totaal->rente(0)->Bedrag(rente, true, false);
        // Moved on only after the slot has been filled, through the pointer, so that the caller's
        // next call sees it.
        ++*count;
    }
}
