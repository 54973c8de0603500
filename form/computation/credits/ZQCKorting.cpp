/*
 * Extends the credit section with the exempt income of officials, partner income entered by the
 * declarant, extra payout questions and messages about a death in the pre-filled data. The income
 * bases add exempt income to the figures of CKorting; the partner's side comes from his own return
 * when the return is joint and otherwise from the declarant's entries and the division. The
 * credits are then built up in a chain: combined, phased out, adjusted for exempt income and
 * lastly for foreign reliefs. The amount methods of the section give an empty amount while it does
 * not apply, and the derived children are created before the base class creates its own.
 */
#include "form/computation/credits/ZQCKorting.h"

#include <string>

#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/Voorkoming.h"
#include "form/computation/credits/KortingHulp.h"
#include "form/return/civil/HulpInkomenPartner.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/values/Valuta.h"

using namespace korting;
using modelpad::GeldigOp;
using modelpad::KindOp;
using modelpad::LeesOp;
using modelpad::RoepOp;

namespace {

// Information messages on a child's death recorded in the pre-filled data.
constexpr int kMeldingOverlijdenKindCombinatie = 5602;
constexpr int kMeldingOverlijdenKindAlleenstaand = 5603;

// Gives null both when there is no section and when the nearest one is not a ZQCKorting, so one
// null test by the caller covers both.
ZQCKorting* ZQKortingVan(const Component* c) {
    return dynamic_cast<ZQCKorting*>(KortingVan(c));
}

// The current exempt income of officials of a return, and its total (current and former).
EVariant VrijfuncTegenwoordig(Component* aangifte) {
    return LeesOp(aangifte, pad::kVrijfuncTegenwoordig, "Bedrag");
}
EVariant VrijfuncTotaal(Component* aangifte) {
    return LeesOp(aangifte, pad::kVrijfunc, "Totaal");
}

// The person's total tax and premiums before credits.
EVariant AanslagInkTotaal(Component* aangifte) {
    return LeesOp(aangifte, pad::kAanslag, "AanslagInkTotaal");
}

// The return holds no figure of the partner's income and did not ask for it.
bool PartnerInkomenNietUitgevraagd(ZQCACAangifte* aangifte) {
    return aangifte->Valid() && !GeldigOp(aangifte, pad::kHulpInkomenPartner) &&
           PartnerInkomenOnbekend(aangifte);
}

// The partner's box 1 income as the declarant entered it.
EVariant PartnerBox1Totaal(Component* aangifte) {
    const EVariant totaal = LeesOp(aangifte, pad::kHulpInkomenPartnerBox1, "Totaal");
    // Tests IsNone and not IsNil: a total that was read but is empty is still returned as it is.
    // The component is asked for its own total only when the read gave no value at all.
    if (!totaal.IsNone()) return totaal;
    auto* box1 =
        dynamic_cast<CHulpInkomenPartnerBox1*>(KindOp(aangifte, pad::kHulpInkomenPartnerBox1));
    return box1 ? box1->Totaal() : LeegBedrag();
}

// Shows an information message at once.
void ToonInformatie(int nummer) {
    ModelHost& host = ModelHost::get();
    host.ShowMessage(msg::kInformatie, host.GetMelding(nummer, nullptr), msg::kStijlOk, nullptr);
}

}  // namespace

// ---- Structure ----

void ZQCKorting::Create() {
    // The members are filled with their ZQC types before CKorting::Create runs at the end, since
    // other methods cast them to those types.
    alleenstaandeOuderenKortingVraag.Create<ZQCAlleenstaandeOuderenKortingVraag>(
        this, "alleenstaandeOuderenKortingVraag", 1);
    alleenstaand.Create<ZQCAlleenstaand>(this, "alleenstaand", 1);
    minstens6maandenVraag.Create<ZQCMinstens6MaandenVraag>(this, "minstens6maandenVraag", 1);
    uitbetalingAHK.Create<ZQCUitbetalingAHK>(this, "uitbetalingAHK", 1);
    aftoppingAHK.Create<ZQCAftoppingAHK>(this, "aftoppingAHK", 1);
    // The display sequence is handed the questions themselves, so uitbetalingAHK and its children
    // must exist by this point.
    toonVolgorde.Add(UitbetalingAHK()->inkomenHogerDanVraag(0), 110);
    toonVolgorde.Add(UitbetalingAHK()->inkomensToetsAHK(0)->oudersOnderhoudenVraag(0), 115);
    CKorting::Create();
}

// ---- Income bases ----

EVariant ZQCKorting::HulpArbeidskortingGrondslagAangever() {
    // Goes through the root to the declarant's return, so the partner's section gets the
    // declarant's figure too and not its own.
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return LeegIsNul(CKorting::HulpArbeidskortingGrondslagAangever() +
                         VrijfuncTegenwoordig(Wortel()->Aangever()));
    });
}

// A joint return has a partner's return to read, so the base figure and the exempt income come
// from there. Otherwise the figure of CKorting is not used at all and the sum consists of the five
// items the declarant entered.
EVariant ZQCKorting::HulpArbeidskortingGrondslagPartner() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        if (Bool(AangifteVan(this)->GezamenlijkeAangifte()))
            return LeegIsNul(CKorting::HulpArbeidskortingGrondslagPartner() +
                             VrijfuncTegenwoordig(Wortel()->Partner()));
        // As the declarant entered the partner's income.
        Component* aangifte = AangifteVan(this);
        EVariant som = LeegBedrag();
        for (const char* lid :
             {"wLoon", "wFooien", "wBuitenland", "wResWerkzaamheden", "wInkFunctionaris"})
            som += LeesOp(aangifte, pad::kHulpInkomenPartnerBox1, lid);
        return LeegIsNul(som);
    });
}

// Takes the exempt income from the return this section belongs to, unlike the declarant and
// partner variants, which pick a return through the root.
EVariant ZQCKorting::HulpLoonTotaal() {
    if (!Valid()) return LeegBedrag();
    return CKorting::HulpLoonTotaal() + VrijfuncTegenwoordig(AangifteVan(this));
}

EVariant ZQCKorting::HulpInkomenTotaalAangever() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return LeegIsNul(CKorting::HulpInkomenTotaalAangever() +
                         VrijfuncTotaal(Wortel()->Aangever()));
    });
}

// Exempt income is added only for a joint return, where the partner's own return holds it; the
// other branch passes on what the declarant entered.
EVariant ZQCKorting::HulpInkomenTotaalPartner() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        ZQCAGOM* root = Wortel();
        if (Bool(root->Aangever()->GezamenlijkeAangifte()))
            return LeegIsNul(LeesOp(root->Partner(), pad::kVerzamelInkomen, "VerzamelInkomen") +
                             VrijfuncTotaal(root->Partner()));
        return LeegIsNul(HulpVerzamelinkomenPartner());
    });
}

// Works from the least to the most detailed source. With neither the deduction entries nor the
// single amount in play the result is empty; with no partner-income entries it is the single
// amount of verzamelinkomenFiPa; otherwise it is built up from the separate boxes.
EVariant ZQCKorting::HulpVerzamelinkomenPartner() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        Component* aangifte = AangifteVan(this);
        ZQCVerzamelinkomenFiPa* fipa = UitbetalingAHK()->verzamelinkomenFiPa(0);
        if (!GeldigOp(aangifte, pad::kHulpInkomenPartnerAftrek) && !fipa->Valid())
            return LeegBedrag();
        if (!GeldigOp(aangifte, pad::kHulpInkomenPartner)) return fipa->Bedrag();
        // Suppose deductions of 1,500: a sum of 1,000 becomes 0 and a sum of 4,000 becomes 2,500,
        // while a sum of -200 stays -200.
        EVariant r = PartnerBox1Totaal(aangifte) + VerzamelInkomenPartnerEigenwoning() +
                     VerzamelInkomenPartnerBox2() + VerzamelInkomenPartnerBox3();
        // Deductions only reduce a positive income, and not below 0.
        if (r > Bedrag(0)) r = NietNegatief(r - VerzamelInkomenPartnerAftrek());
        return r;
    });
}

// ---- The partner's shares in the division ----

EVariant ZQCKorting::VerzamelInkomenPartnerEigenwoning() {
    if (!Valid()) return LeegBedrag();
    Component* partner = Wortel()->Partner();
    EVariant r = LeesOp(partner, pad::kVerdelingEigenWoning, "wBedrag");
    if (r.IsNil()) return LeegBedrag();
    // The share takes its sign from the total of the homes in this return. With a share of 3,000
    // and a negative total it becomes -3,000, and a divided deductible amount of 200 brings the
    // result to -3,200.
    if (LeesOp(AangifteVan(this), pad::kEigenWoningen, "Totaal") < Bedrag(0)) r = -r;
    return r - LeesOp(partner, pad::kVerdelingEigenWoning, "AftrekbaarVerdeel");
}

EVariant ZQCKorting::VerzamelInkomenPartnerBox2() {
    if (!Valid()) return LeegBedrag();
    Component* partner = Wortel()->Partner();
    // Bedrag tells whether there is a share at all, wBedrag supplies the amount, and the flag on
    // this return's box 2 supplies the sign.
    if (LeesOp(partner, pad::kVerdelingBox2, "Bedrag").IsNil()) return LeegBedrag();
    EVariant r = LeesOp(partner, pad::kVerdelingBox2, "wBedrag");
    if (Bool(LeesOp(AangifteVan(this), pad::kBox2, "TotaalNegatief"))) r = -r;
    return r;
}

// The income is derived from the partner's share of the base and the yield rate of the tax year's
// amounts, so there is no entered income to look for.
EVariant ZQCKorting::VerzamelInkomenPartnerBox3() {
    if (!Valid()) return LeegBedrag();
    const EVariant grondslag = LeesOp(Wortel()->Partner(), pad::kVerdelingGrondslagBox3, "Bedrag");
    return NaarBeneden(grondslag * Bedrag(theValuta->Box3YieldRate()));
}

// The list kVerdeeldeAftrek determines what counts; an item added there reduces the partner's
// income in HulpVerzamelinkomenPartner without a change here.
EVariant ZQCKorting::VerzamelInkomenPartnerAftrek() {
    if (!Valid()) return LeegBedrag();
    Component* partner = Wortel()->Partner();
    EVariant som = LeegBedrag();
    for (const char* item : pad::kVerdeeldeAftrek)
        som += LeesOp(partner, item, "wBedrag");
    return som;
}

// Tells whether the division needs the partner's income although the other questions did not ask
// for it: no box 3 base above 0 remains, yet an exemption was used. verzamelinkomenFiPa opens on
// this outcome, and its rules use it to choose between an error and a warning for an empty amount.
bool ZQCKorting::HulpVerzamelinkomenTbvVERDEEL() {
    if (!Valid()) return false;
    ZQCACAangifte* aangifte = AangifteVan(this);
    if (!PartnerInkomenNietUitgevraagd(aangifte)) return false;
    if (LeesOp(aangifte, pad::kBox3, "GrondslagVoordeelSparenBeleggen") > Bedrag(0)) return false;
    return LeesOp(aangifte, pad::kMaatsch, "TotaalVrijgest") > Bedrag(0) ||
           LeesOp(aangifte, pad::kDurfkap, "TotaalVrijgestDirect") > Bedrag(0);
}

// ---- Combined credits ----

EVariant ZQCKorting::HulpGecombineerdeHeffingskorting() {
    // The sum before phase-out. The payout questions compare this one with the tax and premiums,
    // so whether they apply does not depend on the phase-out they lead to.
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return AlgemeneHeffingsKorting() + Arbeidskorting() +
               InkomensafhankelijkeCombinatieKorting() + LevensloopVerlofKorting() +
               OuderschapsverlofKorting();
    });
}

EVariant ZQCKorting::HulpGecombineerdeHKnaAftopping() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // The factor touches the general credit alone. With a general credit of 2,000, a factor of
        // 0.8 and 1,000 of other credits the sum is 2,600 instead of 3,000. Rounding happens once,
        // over the whole sum.
        return kit::NaarBoven(AlgemeneHeffingsKorting() * HulpAfbouwAHK() + Arbeidskorting() +
                              InkomensafhankelijkeCombinatieKorting() + LevensloopVerlofKorting() +
                              OuderschapsverlofKorting());
    });
}

EVariant ZQCKorting::HulpGecombineerdeHKinclVrijgesteldInkomen() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant r = HulpGecombineerdeHKnaAftopping();
        Component* aangifte = AangifteVan(this);
        if (VrijfuncTotaal(aangifte) > Bedrag(0)) {
            const EVariant totaal = AanslagInkTotaal(aangifte);
            // With credits of 2,600, tax and premiums of 3,000 and 500 for the exempt income, the
            // result is 5,100. Were the exempt part 2,900, it would be 2,700 and be raised to
            // 3,000. Without exempt income the credits pass unchanged, even when they are lower
            // than the tax and premiums.
            r = r - LeesOp(aangifte, pad::kAanslag, "HulpTotaalZQPVVrijgesteldeInkomsten") + totaal;
            if (r < totaal) r = totaal;
        }
        return r;
    });
}

EVariant ZQCKorting::HulpVerhogingMaxHK() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        Component* aangifte = AangifteVan(this);
        const EVariant totaal = AanslagInkTotaal(aangifte);
        // The reliefs for foreign income are no member of the assessment's table: ask it.
        auto* aanslag =
            static_cast<ZQCOverzichtAanslag*>(AangifteVan(this)->overzicht(0)->overzichtAanslag(0));
        // Continues from the amount adjusted for exempt income. The lower bound applies here in
        // every case: with tax and premiums of 3,000 and reliefs of 600, an amount of 5,100
        // becomes 4,500, but 3,400 becomes 3,000 instead of 2,800.
        EVariant r = HulpGecombineerdeHKinclVrijgesteldInkomen() -
                     voorkoming::HulpDubbelleBelasting(aanslag);
        if (r < totaal) r = totaal;
        return r;
    });
}

// The base class does not know the two payout questions added here, so they are tested first; with
// neither of them open its own answer stands.
EVariant ZQCKorting::VISHulpVragenOverHeffingskortingen(const EVariant& v, bool raw, bool notify) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        ZQCUitbetalingAHK* uitbetaling = UitbetalingAHK();
        if (uitbetaling->inkomenHogerDanVraag(0)->Valid() ||
            uitbetaling->verzamelinkomenFiPa(0)->Valid())
            return EVariant(true);
        return CKorting::VISHulpVragenOverHeffingskortingen(v, raw, notify);
    });
}

// ---- A child's death in the pre-filled data ----

namespace {

// Whether the pre-filled relation at path of the person's pre-filled data records a date of
// death (own) and, in the partner's return, whether that record is the partner's own.
struct OvixOverlijden {
    bool kind = false;     // the record belongs to this person and holds a date of death
    bool partner = false;  // partner's return only: the fiscal partner died
};

// Establishes whose death the pre-filled data points to; the test and the screen text both use it,
// so they cannot disagree about the person.
OvixOverlijden OverlijdenVolgensOvix(ZQCKorting* k, const char* relatie) {
    OvixOverlijden o;
    ZQCACAangifte* aangifte = AangifteVan(k);
    // Compares the text of the path, not the pointer, to choose which of the two dates the
    // pre-filled section is asked for.
    const bool combinatie = std::string(relatie) == pad::kOvixCombinatie;
    // The function passed along asks the pre-filled section itself; without such a section it
    // yields an empty date, which counts as no death recorded.
    const bool datum = !RoepOp(aangifte, relatie, "OverlijdensDatum", [&] {
                            COvixSectie* ovix = ZQCAangifte::OvixVan(aangifte);
                            if (!ovix) return EVariant(AD_DATUM);
                            return ovix->OvixKindOverlijdensDatum(combinatie);
                        }).IsNil();
    // For the declarant the date alone decides, and partner stays false.
    if (k->IsAangever()) {
        o.kind = datum;
        return o;
    }
    const EVariant eigen = LeesOp(aangifte, pad::kSoFi, "sNr");
    const EVariant ovix = LeesOp(aangifte, pad::kOvix, "sSoFiNummer");
    // In the partner's return the record must carry his own number. The test for an empty number
    // prevents two missing numbers from passing as a match.
    o.kind = datum && !eigen.IsNil() && eigen == ovix;
    // Rests on the civil status and not on the date above, so it can be true when kind is false.
    o.partner = StaatVan(k)->IsPartnerOverleden();
    return o;
}

EVariant OvixTest(ZQCKorting* k, CVraag* vraag, const char* relatie) {
    // Only a no is worth a message: it denies what the recorded death may explain.
    if (!k->Valid() || !vraag->Nee()) return EVariant(false);
    const OvixOverlijden o = OverlijdenVolgensOvix(k, relatie);
    return EVariant(o.kind || o.partner);
}

// Unlike OvixTest this does not look at the answer, so the text is also filled while the question
// is open or answered yes.
EVariant OvixTekst(ZQCKorting* k, const char* relatie) {
    if (!k->Valid()) return LeegTekst();
    const OvixOverlijden o = OverlijdenVolgensOvix(k, relatie);
    if (o.kind && o.partner) return EVariant("het kind of de fiscale partner");
    if (o.kind) return EVariant("het kind");
    if (o.partner) return EVariant("de fiscale partner");
    return LeegTekst();
}

}  // namespace

EVariant ZQCKorting::Ovix_OverlijdensdatumKindCombinatiekorting() {
    return OvixTest(this, minstens6maandenVraag(0), pad::kOvixCombinatie);
}

EVariant ZQCKorting::Ovix_OverlijdensdatumKindAlleenstaandeOuderkorting() {
    return OvixTest(this, alleenstaand(0)->zelfdeAdresKinderenGeborenNa(0), pad::kOvixAlleenstaand);
}

EVariant ZQCKorting::TXTCombikortingKindOfFiscalepartner(const EVariant&, bool, bool) {
    return OvixTekst(this, pad::kOvixCombinatie);
}

EVariant ZQCKorting::TXTAlleenstaandeouderkortingKindOfFiscalepartner(const EVariant&, bool, bool) {
    return OvixTekst(this, pad::kOvixAlleenstaand);
}

// ---- Questions ----

void ZQCUitbetalingAHK::Create() {
    // Does not call the base Create, so inkomensToetsAHK is made here as well, in its derived
    // type. A child added to CUitbetalingAHK has to be added here too.
    inkomenHogerDanVraag.Create(this, "inkomenHogerDanVraag", 1);
    verzamelinkomenFiPa.Create(this, "verzamelinkomenFiPa", 1);
    inkomensToetsAHK.Create<ZQCInkomensToetsAHK>(this, "inkomensToetsAHK", 1);
}

bool ZQCInkomensToetsAHK::Valid() {
    // Adds the owner's own validity to the conditions of the base class, so closing the payout
    // block closes the income test with it.
    return Memo([&] { return Base()->Valid() && CInkomensToetsAHK::Valid(); });
}

bool ZQCInkomenHogerDanVraag::Valid() {
    return Memo([&] {
        ZQCKorting* k = ZQKortingVan(this);
        if (!k || !Component::Valid() || !k->toonVolgorde.Display(this) || !k->IsAangever())
            return false;
        auto* uitbetaling = static_cast<ZQCUitbetalingAHK*>(Base());
        // Asks for the possible right and not for Valid of the income test, which would also
        // demand that the other person's total income exceed the lower limit.
        if (!uitbetaling->inkomensToetsAHK(0)->HLPMogelijkRechtOpAHK()) return false;
        if (!(AanslagInkTotaal(Wortel()->Aangever()) < k->HulpGecombineerdeHeffingskorting()))
            return false;
        // Either reason suffices: the partner's income was never asked for, or the partnership did
        // not last the whole year.
        return PartnerInkomenNietUitgevraagd(AangifteVan(k)) ||
               Bool(Wortel()->NietHeleJaarFiscalePartner());
    });
}

bool ZQCVerzamelinkomenFiPa::Valid() {
    return Memo([&] {
        ZQCKorting* k = ZQKortingVan(this);
        if (!k || !Component::Valid() || !k->IsAangever()) return false;
        auto* uitbetaling = static_cast<ZQCUitbetalingAHK*>(Base());
        // The second condition opens the amount even when the question before it was not put or
        // was answered no.
        return uitbetaling->inkomenHogerDanVraag(0)->Ja() || k->HulpVerzamelinkomenTbvVERDEEL();
    });
}

// An empty amount is refused only when the division needs it; otherwise one of the two warnings
// takes its place, so an empty amount that applies gives exactly one of the three.
EVariant ZQCVerzamelinkomenFiPa::ERRLeegNodigVoorVERDEEL(const EVariant&, bool, bool) {
    return EVariant(Valid() && Bedrag().IsNil() &&
                    ZQKortingVan(this)->HulpVerzamelinkomenTbvVERDEEL());
}

namespace {

// An empty amount that the division does not need, with the provisional refund of income tax
// and premiums entered (gevuld) or not.
bool LeegZonderVerdeling(ZQCVerzamelinkomenFiPa* fipa, bool gevuld) {
    // Valid comes first because it establishes that there is a ZQCKorting, which the later calls
    // use without a test.
    if (!fipa->Valid() || !fipa->Bedrag().IsNil() ||
        ZQKortingVan(fipa)->HulpVerzamelinkomenTbvVERDEEL())
        return false;
    const EVariant terug =
        LeesOp(AangifteVan(ZQKortingVan(fipa)), pad::kVoorlopigeTeruggaaf, "wBedragVT");
    // With gevuld true this holds for an entered refund, with gevuld false for an empty one, so
    // the two warnings exclude each other.
    return terug.IsNil() != gevuld;
}

}  // namespace

EVariant ZQCVerzamelinkomenFiPa::WRNBedragVAVTGevuld(const EVariant&, bool, bool) {
    return EVariant(LeegZonderVerdeling(this, true));
}

EVariant ZQCVerzamelinkomenFiPa::WRNBedragVAVTNietGevuld(const EVariant&, bool, bool) {
    return EVariant(LeegZonderVerdeling(this, false));
}

bool ZQCAftoppingAHK::Valid() {
    return Memo([&] {
        CKorting* k = KortingVan(this);
        // Phase-out only makes sense when there is a payout, so the income test must apply before
        // the conditions of the base class are looked at.
        return k && k->Valid() && k->uitbetalingAHK(0)->inkomensToetsAHK(0)->Valid() &&
               CAftoppingAHK::Valid();
    });
}

void ZQCAlleenstaand::Create() {
    // CAlleenstaand::Create creates the same member in its plain type, so the derived type, which
    // carries the message on a death, has to come first.
    zelfdeAdresKinderenGeborenNa.Create<ZQCZelfdeAdresKinderenGeborenNa>(
        this, "zelfdeAdresKinderenGeborenNa", 1);
    CAlleenstaand::Create();
}

// Reacts to a change of the answer alone and only while the question applies. The Ovix test then
// limits the message to a no, so answering yes stays silent.
void ZQCZelfdeAdresKinderenGeborenNa::evtAfterSetValue(MemberFn member) {
    if (!Antwoord_CMP(member) || !Valid()) return;
    ZQCKorting* k = ZQKortingVan(this);
    if (k && Bool(k->Ovix_OverlijdensdatumKindAlleenstaandeOuderkorting()))
        ToonInformatie(kMeldingOverlijdenKindAlleenstaand);
}

void ZQCMinstens6MaandenVraag::evtAfterSetValue(MemberFn member) {
    if (!Antwoord_CMP(member) || !Valid()) return;
    ZQCKorting* k = ZQKortingVan(this);
    if (k && Bool(k->Ovix_OverlijdensdatumKindCombinatiekorting()))
        ToonInformatie(kMeldingOverlijdenKindCombinatie);
}

bool ZQCAlleenstaandeOuderenKortingVraag::Valid() {
    return Memo([&] {
        if (!CAlleenstaandeOuderenKortingVraag::Valid()) return false;
        CKorting* k = KortingVan(this);
        // For the declarant the base conditions are enough. In the partner's return someone who
        // did not answer no to getrouwdVraag must also have lost the fiscal partner and have been
        // 65 before the period began.
        if (k->IsAangever()) return true;
        CBurgerlijkeStaat* staat = StaatVan(k);
        if (staat->getrouwdVraag(0)->Nee()) return true;
        return staat->IsPartnerOverleden() &&
               AangifteVan(k)->persoon(0)->Is65Voor(staat->getrouwd(0)->BeginVanPeriode());
    });
}
