/*
 * Works out two sections of box 3, the other assets and the debts, with the threshold on the debts
 * and the texts and hints that go with them. The specified debt block feeds the total of the debt
 * section, and both the threshold part and the debt after threshold are derived from that total. A
 * section that does not apply gives an empty amount, not 0. Many results are memoized, so the
 * action that silently sets the block's done flag also resets the cache. The pre-filled marks live
 * on the debt rows and go once a row has been emptied.
 */
#include "form/box23/Box3Delen.h"

#include <string>
#include <string_view>

#include "form/box23/Box2.h"
#include "form/box23/Box23Rekenen.h"
#include "form/box23/Box3.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/Valuta.h"

namespace {

// Gives an empty string while the global root does not exist, so the wording rules can still build
// their sentence, without a name in it.
std::string NaamFiPa() {
    return CGOM::mGOM ? CGOM::mGOM->txt(0)->NaamFiPa().Get() : std::string();
}

// Where the own-home section keeps the household's deductible interest and financing costs
// (read by path: the section comes with its own work).
constexpr const char* kRenteEnFinanKstn = "box1.eigenwoningen.eigenwoning.renteEnFinanKstn";
// Where box 1 keeps the result from other work.
constexpr const char* kResultaatArbeid = "box1.resultaatArbeid";

// The screens showed the cash warning of other assets: its flag is set directly in the member
// (no undo record, no notification), so the warning is given once per return; the flag is saved
// with the return.
void ContantGeldGetoond(Component* object, int member) {
    // The listener is not tied to one rule, so it filters twice: on the component type, then on
    // the member's name. The name is compared as text, so renaming the rule WRNContantGeld without
    // changing the literal would silently stop the flag from being set.
    auto* overig = dynamic_cast<CBox3Overig*>(object);
    GomRefType soort = GRT_NONE;
    const char* naam = nullptr;
    if (!overig || !Component::MemberInfo(object, member, &soort, &naam) || !naam ||
        std::string_view(naam) != "WRNContantGeld")
        return;
    overig->bContantGeldWarning = EVariant(true);
}

// The constant exists for its initialiser: the comma expression registers the listener during
// static initialisation and then yields true.
const bool kContantGeldAangemeld =
    (ModelHost::AddRuleMessageShownListener(&ContantGeldGetoond), true);

}  // namespace

// ---- Other assets ----

void CBox3Overig::Create() {
    vorderingenEnContanten.Create(this, "vorderingenEnContanten", 1);
    nietVrijgesteldDeelKapitaalVerz.Create(this, "nietVrijgesteldDeelKapitaalVerz", 1);
    periodiekeUitkeringen.Create(this, "periodiekeUitkeringen", 1);
    overigeBezittingen.Create(this, "overigeBezittingen", 1);
}

bool CBox3Overig::Valid() {
    return Memo([&] {
        // The cast is unchecked, so this section may only be created directly under a CBox3.
        auto* box3 = static_cast<CBox3*>(Base());
        return box3->Valid() && box3->overigeBezittingenVraag(0)->Ja();
    });
}

EVariant CBox3Overig::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        // Starts empty instead of at 0, because this same variable is the answer when the section
        // does not apply.
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        totaal += vorderingenEnContanten(0)->Bedrag();
        totaal += nietVrijgesteldDeelKapitaalVerz(0)->Bedrag();
        totaal += periodiekeUitkeringen(0)->Bedrag();
        totaal += overigeBezittingen(0)->Bedrag();
        return totaal;
    });
}

// One of two fixed amounts is chosen, never a sum: a whole-year fiscal partner selects the partner
// amount as a whole.
EVariant CBox3Overig::BDRVrijstelling(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return EVariant(kit::HeleJaarFiscalePartner() ? theValuta->CashExemptionPartner()
                                                  : theValuta->CashExemption());
}

EVariant CBox3Overig::TXTHebbenUenNaamFiPaSamen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (!kit::HeleJaarFiscalePartner()) return EVariant("hebt u");
    return EVariant(("hebben u en " + NaamFiPa() + " samen").c_str());
}

EVariant CBox3Overig::WRNContantGeld(const EVariant&, bool, bool) {
    // A plain read: the flag is set when the screen shows the warning (ContantGeldGetoond).
    return EVariant(Valid() && !vorderingenEnContanten(0)->Bedrag().IsNil() &&
                    !Bool(bContantGeldWarning));
}

// ---- Debts ----

CBox3* CBox3Schuld::Box3() const {
    return static_cast<CBox3*>(Base());
}

void CBox3Schuld::Create() {
    drempel.Create(this, "drempel", 1);
}

bool CBox3Schuld::Valid() {
    return Memo([&] { return Box3()->Valid() && Box3()->schuldenVraag(0)->Ja(); });
}

// The plain debt section has no rows to add up and stays empty. The income-tax section overrides
// this rule, and the threshold rules below pick up that override.
EVariant CBox3Schuld::Totaal(const EVariant&, bool, bool) {
    return kit::LeegBedrag();
}

// The order of dependence is Totaal, then the threshold part, then this rule. Totaal must
// therefore never read either of the other two, or the evaluation would go round in a circle.
EVariant CBox3Schuld::SchuldNaDrempel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return box23::SchuldNaDrempel(Totaal(), drempel(0)->Bedrag());
    });
}

EVariant CDrempel::Bedrag(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const EVariant drempel(kit::HeleJaarFiscalePartner() ? theValuta->DebtThresholdPartner()
                                                             : theValuta->DebtThreshold());
        return box23::DrempelBedrag(static_cast<CBox3Schuld*>(Base())->Totaal(), drempel);
    });
}

void ZQCBox3Schuld::Create() {
    // The 2 and 41 reach the block's constructor as its minimum and maximum.
    specificatie.Create(this, "specificatie", 1, 2, 41);
    CBox3Schuld::Create();
}

bool ZQCBox3Schuld::Valid() {
    return Memo([&] {
        // A checked cast: under a box 3 that is not the income-tax one there is no pre-filled mark
        // to look at, and the base conditions decide alone.
        auto* box3 = dynamic_cast<ZQCBox3*>(Box3());
        // The mark outweighs the answer: the take-over can answer the debts question with "J", yet
        // the section stays off as long as box 3 is marked pre-filled.
        return Base()->Valid() && !(box3 && box3->IsVooringevuld()) && CBox3Schuld::Valid();
    });
}

EVariant ZQCBox3Schuld::Totaal(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? specificatie(0)->Totaal() : kit::LeegBedrag(); });
}

// ---- Debt rows ----

void ZQCBlokB3SchuldSpec::Create() {
    // The rows must be of this type, because regels() casts to it without a check.
    MaakRegels<ZQCRegelB3SchuldSpec>();
    CBlokB3Rekening::Create();
}

bool ZQCBlokB3SchuldSpec::HeeftOvixSchuld() {
    const int n = AantalZichtbaar();
    // Stops at the first visible row with an amount. Rows beyond the visible count do not take
    // part, whatever they still hold.
    for (int i = 0; i < n; ++i) {
        if (!regels(static_cast<unsigned short>(i))->OvixWaardeSchuld().IsNil()) return true;
    }
    return false;
}

EVariant ZQCBlokB3SchuldSpec::TXTZakelijkVermogen(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_STRING);
    if (!kit::HeleJaarFiscalePartner()) return EVariant("uw zakelijk vermogen");
    return EVariant(("het zakelijk vermogen van u en " + NaamFiPa()).c_str());
}

// Together with VISSpecificeer this splits a valid block in two, so exactly one of them is true.
// Done alone is not enough: a block that was finished and then emptied falls back to
// VISSpecificeer.
EVariant ZQCBlokB3SchuldSpec::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !IsLeeg() && Bool(Done()));
}

EVariant ZQCBlokB3SchuldSpec::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISWijzig()));
}

EVariant ZQCBlokB3SchuldSpec::VISLetOpAanmerkelijkBelang(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(false);
    // Looks at the declarant's box 2 answer alone, whereas the business hint below also reads the
    // partner.
    return EVariant(root->Aangever()->box2(0)->AanmBelang() == EVariant('J') && HeeftOvixSchuld());
}

EVariant ZQCBlokB3SchuldSpec::VISLetOpZakelijkVermogen(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(false);
    // A result counts as present as soon as it is not empty, so an entered 0 triggers the hint as
    // well.
    const bool resultaat =
        !modelpad::LeesOp(root->Aangever(), kResultaatArbeid, "Totaal").IsNil() ||
        !modelpad::LeesOp(root->Partner(), kResultaatArbeid, "Totaal").IsNil();
    return EVariant(resultaat && HeeftOvixSchuld());
}

EVariant ZQCBlokB3SchuldSpec::VISLetOpTekst(const EVariant&, bool, bool) {
    return EVariant(Bool(VISLetOpAanmerkelijkBelang()) || Bool(VISLetOpZakelijkVermogen()));
}

EVariant ZQCBlokB3SchuldSpec::ACTbDone(const EVariant&, bool, bool) {
    if (!Bool(Done(EVariant::NULLVariant, true))) {
        // Written without notification, so memoized rules that depend on the flag would keep their
        // old outcome if the cache were not reset right after.
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

void ZQCRegelB3SchuldSpec::Create() {
    invoerWaarde.Create<ZQCRegelB3RekeningWaarde>(this, "invoerWaarde", 1);
    CRegelB3Rekening::Create();
}

// The five marks are cleared together, so that the hints, the wording and HeeftOvixSchuld stop
// treating the row as pre-filled at the same moment. A row that still has content keeps them. None
// of these members is one that evtAfterSetValue below reacts to, so the reset does not trigger
// itself.
void ZQCRegelB3SchuldSpec::ResetVooringevuld() {
    if (!Valid() || !IsLeeg()) return;
    OvixVooringevuld(EVariant(false), true, false);
    OvixWaarde0101Vooringevuld(EVariant(false), true, false);
    OvixSchuldAangever(EVariant(false), true, false);
    OvixSchuldPartner(EVariant(false), true, false);
    OvixWaardeSchuld(kit::LeegBedrag(), true, false);
}

void ZQCRegelB3SchuldSpec::evtAfterSetValue(MemberFn member) {
    CRegelB3Rekening::evtAfterSetValue(member);
    if (Valid() && (Omschrijving_CMP(member) || RekeningNr_CMP(member))) ResetVooringevuld();
}

// The amount sits in a child component, so its change arrives here and not at the row. It is
// passed on to let the row test whether it is now empty.
void ZQCRegelB3RekeningWaarde::evtAfterSetValue(MemberFn member) {
    CRegelB3RekeningWaarde::evtAfterSetValue(member);
    if (Valid() && Bedrag_CMP(member))
        static_cast<ZQCRegelB3SchuldSpec*>(Base())->ResetVooringevuld();
}

EVariant ZQCRegelB3SchuldSpec::VISLetOpGezamenlijkeSchuld(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bool(OvixVooringevuld()) && !Bool(OvixWaarde0101Vooringevuld()));
}

EVariant ZQCRegelB3SchuldSpec::TXTUwDeelHetDeel(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(AD_STRING);
    // Three outcomes: without the declarant's mark the share is the partner's. With it, a
    // whole-year partner who does not use the pre-filled data or who has a mark too makes it the
    // share of both. Otherwise it is the declarant's own.
    if (!Bool(OvixSchuldAangever())) return EVariant(("het deel van " + NaamFiPa()).c_str());
    const bool partnerZonderOvix =
        !Bool(modelpad::LeesOp(root->Aangever(), "gegevens", "VISPartnerGebruiktOVIX"));
    if (kit::HeleJaarFiscalePartner() && (partnerZonderOvix || Bool(OvixSchuldPartner())))
        return EVariant(("het deel van u en " + NaamFiPa()).c_str());
    return EVariant("uw deel");
}

EVariant ZQCRegelB3SchuldSpec::VISLetOpVerbouwingHoofdverblijf(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root || !Bool(OvixVooringevuld()) || OvixWaardeSchuld().IsNil())
        return EVariant(false);
    // Strictly greater: an amount equal to the bound gives no hint. The last condition then asks
    // for own-home interest above 0, so an empty or zero interest amount should not be expected to
    // show it.
    if (!(InvoerBedrag() > EVariant(theValuta->DebtRenovationHintBound()))) return EVariant(false);
    return EVariant(modelpad::LeesOp(root->Aangever(), kRenteEnFinanKstn, "Bedrag") > EVariant(0));
}
