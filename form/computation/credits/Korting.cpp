/*
 * Sets up the credit section of one person's return and supplies the values on which its credit
 * rules rest. Create builds the questions and their display order, and Valid decides whether the
 * section applies; nearly every rule tests Valid first and answers with an empty value or false
 * when it fails. The premium percentages feed ZQPlusPVDeelHeffingskorting, which scales a credit,
 * and the box 1 labour income becomes the base for the income-dependent credits.
 * StandaardHeffingsKortingen adds up the credits, while the VIS and BER rules turn the same data
 * into screen conditions and message values.
 */
#include "form/computation/credits/Korting.h"

#include "form/box1/Box1.h"
#include "form/computation/credits/KortingHulp.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

using namespace korting;
using modelpad::GeldigOp;
using modelpad::LeesOp;

// ---- Helpers ----

namespace korting {

// The cast is unchecked: it relies on a CKorting being owned directly by a ZQCACAangifte, so the
// section must not be hung under another kind of component.
ZQCACAangifte* AangifteVan(const CKorting* k) {
    return static_cast<ZQCACAangifte*>(k->Base());
}

CBurgerlijkeStaat* StaatVan(const CKorting* k) {
    return AangifteVan(k)->burgerlijkeStaat(0);
}

bool FiscalePartnerSituatieGeldigVoorAHK(ZQCACAangifte* aangifte) {
    return aangifte->HulpFiscalePartnerSituatieGeldigVoorAHK();
}

bool PartnerInkomenOnbekend(ZQCACAangifte* aangifte) {
    return aangifte->HulpFunctiePartnerInkomenOnbekend();
}

}  // namespace korting

namespace {

// No premium-liable days of the premium at path (empty days count as none).
bool GeenPremiePlichtDagen(Component* aangifte, const char* premie) {
    // Written as a negated "greater than" so that empty days land on the same side as zero.
    return !(LeesOp(aangifte, premie, "PremiePlichtDagen") > Bedrag(0));
}

}  // namespace

// ---- Structure ----

void CKorting::Create() {
    // Element 0 of each array is what the rules address, so the children have to be created before
    // the display order below reaches into them.
    hogerLagerVraag.Create(this, "hogerLagerVraag", 1);
    kindGeborenNaVraag.Create(this, "kindGeborenNaVraag", 1);
    minstens6maandenVraag.Create(this, "minstens6maandenVraag", 1);
    alleenstaand.Create(this, "alleenstaand", 1);
    opnameVraag.Create(this, "opnameVraag", 1);
    ouderschapsverlof.Create(this, "ouderschapsverlof", 1);
    uitbetalingAHK.Create(this, "uitbetalingAHK", 1);
    aftoppingAHK.Create(this, "aftoppingAHK", 1);
    alleenstaandeOuderenKortingVraag.Create(this, "alleenstaandeOuderenKortingVraag", 1);
    wajongVraag.Create(this, "wajongVraag", 1);

    // Nested questions are registered through their parents, which must therefore have built their
    // own children by now. The numbers rise from 70 to 140 in the order of adding, and related
    // questions share one, such as the two at 80.
    CAlleenstaand* alleen = alleenstaand(0);
    CAftoppingAHK* aftopping = aftoppingAHK(0);
    toonVolgorde.Add(hogerLagerVraag(0), 70);
    toonVolgorde.Add(kindGeborenNaVraag(0), 80);
    toonVolgorde.Add(minstens6maandenVraag(0), 80);
    toonVolgorde.Add(alleen->zelfdeAdresKinderenGeborenNa(0), 90);
    toonVolgorde.Add(alleen->kind(0), 90);
    toonVolgorde.Add(alleen->onderhoudsVraag(0), 90);
    toonVolgorde.Add(alleen->gezamenlijkHuishoudenKindVraag(0), 90);
    toonVolgorde.Add(opnameVraag(0), 100);
    toonVolgorde.Add(ouderschapsverlof(0), 100);
    toonVolgorde.Add(uitbetalingAHK(0)->inkomensToetsAHK(0)->oudersOnderhoudenVraag(0), 110);
    toonVolgorde.Add(aftopping->geborenNaVraag(0), 120);
    toonVolgorde.Add(aftopping->meerDan6MaandenVraag(0), 120);
    toonVolgorde.Add(aftopping->kind(0), 120);
    toonVolgorde.Add(alleenstaandeOuderenKortingVraag(0), 130);
    toonVolgorde.Add(wajongVraag(0), 140);
}

// The root is tested for null before its first use, and rules that dereference Wortel() after
// checking Valid() lean on that. The declarant's section needs no joint return; the partner's
// section is valid only when the declarant's GezamenlijkeAangifte holds.
bool CKorting::Valid() {
    return Memo([&] {
        ZQCAGOM* root = Wortel();
        if (!Base()->Valid() || !root || !root->AangeverPartnerAanwezig()) return false;
        return IsAangever() || Bool(root->Aangever()->GezamenlijkeAangifte());
    });
}

bool CKorting::IsAangever() const {
    return Bool(AangifteVan(this)->IsAangever());
}

// ---- Premium-share scaling ----

EVariant CKorting::GeheelVrijstellingAOW() {
    // False in a section that does not apply as well, so false alone does not show that the
    // premium is due.
    return Memo(
        [&] { return EVariant(Valid() && GeenPremiePlichtDagen(Base(), pad::kPremieAOW)); });
}

EVariant CKorting::GeheelVrijstellingANW() {
    return Memo(
        [&] { return EVariant(Valid() && GeenPremiePlichtDagen(Base(), pad::kPremieANW)); });
}

EVariant CKorting::GeheelVrijstellingAWBZ() {
    return Memo(
        [&] { return EVariant(Valid() && GeenPremiePlichtDagen(Base(), pad::kPremieAWBZ)); });
}

EVariant CKorting::PercentageAOWHeffingskorting() {
    // An exemption overrides whatever percentage the overview holds, and yields 0 rather than
    // empty so that the rate sums stay numeric.
    return Memo([&] {
        return Bool(GeheelVrijstellingAOW()) ? Bedrag(0)
                                             : LeesOp(Base(), pad::kPremieAOW, "Percentage");
    });
}

EVariant CKorting::PercentageANWHeffingskorting() {
    return Memo([&] {
        return Bool(GeheelVrijstellingANW()) ? Bedrag(0)
                                             : LeesOp(Base(), pad::kPremieANW, "Percentage");
    });
}

EVariant CKorting::PercentageAWBZHeffingskorting() {
    return Memo([&] {
        return Bool(GeheelVrijstellingAWBZ()) ? Bedrag(0)
                                              : LeesOp(Base(), pad::kPremieAWBZ, "Percentage");
    });
}

// Worked example with made-up rates AOW 8, ANW 2, AWBZ 4 and first bracket 2: someone exempt from
// AOW only pays 6 in premiums. With withAOW the full rate is 16, so a credit of 160 gives 6/16
// (60) plus 2/16 (20), which is 80. Without withAOW the full rate is 8 and 6 + 2 reaches it, so
// the whole 160 is granted.
EVariant CKorting::ZQPlusPVDeelHeffingskorting(EVariant bedrag, bool withAOW) {
    if (!Valid() || bedrag.IsNil()) return LeegBedrag();
    // The full rate: the premiums and the tax of the first bracket.
    const EVariant schijf1 = Bedrag(theValuta->BracketRate(1));
    EVariant vol = Bedrag(theValuta->AnwRate()) + Bedrag(theValuta->AwbzRate()) + schijf1;
    // The old-age-pension rate has to enter both sums or neither; adding it to one side only would
    // distort the share.
    if (withAOW) vol += Bedrag(theValuta->AowRate());
    // The rate the person pays.
    EVariant betaald = PercentageAWBZHeffingskorting() + PercentageANWHeffingskorting();
    if (withAOW) betaald += PercentageAOWHeffingskorting();
    // A person who pays every counted premium gets the amount back unrounded, so callers that want
    // a rounded credit apply NaarBoven themselves.
    if (betaald + schijf1 == vol) return bedrag;
    // Both parts are rounded up separately, so together they can exceed the original amount; the
    // last step caps them at it.
    const EVariant premieDeel = kit::NaarBoven(betaald / vol * bedrag);
    const EVariant belastingDeel = kit::NaarBoven(schijf1 / vol * bedrag);
    return kit::KleinsteNietLeeg(premieDeel + belastingDeel, bedrag);
}

// ---- Income totals ----

EVariant CKorting::HulpInkomenTotaalAangever() {
    // Reads the declarant through the root, whichever person's section asks. Within a valid
    // section a missing income becomes 0, so an empty result means that the section does not
    // apply.
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return LeegIsNul(LeesOp(Wortel()->Aangever(), pad::kVerzamelInkomen, "VerzamelInkomen"));
    });
}

// InkomenTotaalAnder in the declarant's section and OuderenKorting in the partner's section take
// their income from this virtual method, so they see an empty amount unless a derived class
// overrides it.
EVariant CKorting::HulpInkomenTotaalPartner() {
    return LeegBedrag();
}

EVariant CKorting::HulpVerzamelinkomenPartner() {
    return LeegBedrag();
}

EVariant CKorting::HulpGecombineerdeHeffingskorting() {
    return LeegBedrag();
}

EVariant CKorting::InkomenTotaalAnder() {
    return IsAangever() ? HulpInkomenTotaalPartner() : HulpInkomenTotaalAangever();
}

namespace {

// Current domestic wages with the other income entered with them, current foreign wages and the
// result from other work of one person's box 1; empty when none is entered.
EVariant ArbeidsInkomen(ZQCACAangifte* aangifte) {
    CBox1* box1 = aangifte->box1(0);
    CLoon* loon = box1->loon(0);
    // Starting from an empty amount instead of 0 keeps "nothing entered" apart from "entered as
    // zero", a difference HulpBerekendeArbeidskorting tests with IsNil.
    return LeegBedrag() + loon->binnenland(0)->loonTegenwoordig(0)->Totaal() +
           loon->buitenland(0)->loonTegenwoordig(0)->Totaal() + box1->resultaatArbeid(0)->Totaal();
}

}  // namespace

EVariant CKorting::HulpLoonTotaal() {
    if (!Valid()) return LeegBedrag();
    // Adding to 0 makes this a number even when no labour income is entered, unlike the
    // labour-credit bases below.
    return Bedrag(0) + ArbeidsInkomen(AangifteVan(this));
}

EVariant CKorting::HulpArbeidskortingGrondslagAangever() {
    // Taken from the root instead of this section's own return, so that either section can compare
    // the incomes of both persons.
    return Memo([&] { return Valid() ? ArbeidsInkomen(Wortel()->Aangever()) : LeegBedrag(); });
}

EVariant CKorting::HulpArbeidskortingGrondslagPartner() {
    return Memo([&] { return Valid() ? ArbeidsInkomen(Wortel()->Partner()) : LeegBedrag(); });
}

EVariant CKorting::HulpArbeidskortingGrondslag() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return IsAangever() ? HulpArbeidskortingGrondslagAangever()
                            : HulpArbeidskortingGrondslagPartner();
    });
}

// ---- Youngest child ----

EVariant CKorting::HulpGeboortedatumJongsteKind() {
    // The later date belongs to the younger child: 2001 and 2005 give 2005. If one date is empty
    // the other is used, and if both are empty so is the result.
    if (!Valid()) return LegeDatum();
    const EVariant a = aftoppingAHK(0)->kind(0)->Geboortedatum();
    const EVariant b = alleenstaand(0)->kind(0)->Geboortedatum();
    if (a.IsNil()) return b;
    return !b.IsNil() && b > a ? b : a;
}

// ---- Texts ----

EVariant CKorting::TXTNaamFipaUwVoormaligEchtgenoot(const EVariant&, bool, bool) {
    if (!Valid()) return LeegTekst();
    // The name is used only when the former spouse is also the partner of this return; otherwise
    // the fixed wording stands in for it.
    if (StaatVan(this)->HulpIACKPartnerIsAangiftePartner()) return Wortel()->txt(0)->NaamFiPa();
    return EVariant("uw voormalige echtgenoot");
}

EVariant CKorting::TXTuwOudersOfOudersVanFipa(const EVariant&, bool, bool) {
    if (!Valid()) return LeegTekst();
    if (IsAangever()) return EVariant("uw ouders");
    return EVariant("de ouders van ") + Wortel()->txt(0)->NaamFiPa();
}

// ---- Sum of the credits ----

EVariant CKorting::StandaardHeffingsKortingen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        // Credits that do not apply come back empty and are added without a test. The order does
        // not affect the total, but a new credit counts only once it is added here.
        EVariant som = AlgemeneHeffingsKorting();
        som += Arbeidskorting();
        som += Doorwerkbonus();
        som += InkomensafhankelijkeCombinatieKorting();
        som += AlleenstaandeOuderKorting();
        som += LevensloopVerlofKorting();
        som += OuderschapsverlofKorting();
        som += JonggehandicaptenKorting();
        som += OuderenKorting();
        som += AlleenstaandeOuderenKorting();
        som += MaatschappelijkeBeleggingen();
        som += BeleggingenInDurfkapitaal();
        return som;
    });
}

// ---- Screen rules ----

namespace {

// The person's own collective income is below the lower limit of the payout.
bool EigenInkomenOnderOndergrens(ZQCACAangifte* aangifte) {
    // Strictly below: an income equal to the limit does not qualify.
    return LeesOp(aangifte, pad::kVerzamelInkomen, "VerzamelInkomen") <
           Bedrag(theValuta->PayoutLowerIncomeLimit());
}

}  // namespace

EVariant CKorting::VISAangever(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && IsAangever()); });
}

EVariant CKorting::VISLetOpPartnerVoorAHK(const EVariant&, bool, bool) {
    // Both partner warnings belong to the declarant's screens, so the partner's section never
    // shows them.
    if (!Valid() || !IsAangever()) return EVariant(false);
    CBurgerlijkeStaat* staat = StaatVan(this);
    return EVariant(staat->getrouwd(0)->KandidaatVoorAHK() &&
                    staat->samenwonend(0)->keuzeFiscalePartnerVraag(0)->Valid() &&
                    EigenInkomenOnderOndergrens(AangifteVan(this)));
}

EVariant CKorting::VISLetOpAnderePartnerAHK(const EVariant&, bool, bool) {
    if (!Valid() || !IsAangever()) return EVariant(false);
    CBurgerlijkeStaat* staat = StaatVan(this);
    // Covers the unmarried declarant whose fiscal partner is a housemate but whose partnership
    // does not qualify for the general credit.
    return EVariant(staat->getrouwdVraag(0)->Nee() && staat->HulpFipaIsHuisgenoot() &&
                    !FiscalePartnerSituatieGeldigVoorAHK(AangifteVan(this)) &&
                    EigenInkomenOnderOndergrens(AangifteVan(this)));
}

EVariant CKorting::VISHulpVragenOverHeffingskortingen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return EVariant(false);
        // One valid question or block is enough to show the help. A question added in Create needs
        // a term here, or must lie in a block already tested, to count.
        return EVariant(
            hogerLagerVraag(0)->Valid() || kindGeborenNaVraag(0)->Valid() ||
            alleenstaand(0)->Valid() || opnameVraag(0)->Valid() ||
            uitbetalingAHK(0)->inkomensToetsAHK(0)->oudersOnderhoudenVraag(0)->Valid() ||
            aftoppingAHK(0)->Valid() || alleenstaandeOuderenKortingVraag(0)->Valid() ||
            wajongVraag(0)->Valid());
    });
}

// ---- Values of the outgoing message ----

EVariant CKorting::BERAanvCombinatieKortingJ(const EVariant&, bool, bool) {
    // The combination credit must exceed zero to be reported, whereas the single-parent credit
    // below is reported as soon as it is not empty, even when scaling leaves it at 0.
    return Valid() && InkomensafhankelijkeCombinatieKorting() > Bedrag(0) ? EVariant('J')
                                                                          : LeegTeken();
}

EVariant CKorting::BERAlleenstaandeOuderKortingJ(const EVariant&, bool, bool) {
    return Valid() && !AlleenstaandeOuderKorting().IsNil() ? EVariant('J') : LeegTeken();
}

EVariant CKorting::BERGeboortedatumJongsteKind(const EVariant&, bool, bool) {
    if (!Valid()) return LegeDatum();
    // The child of the single-parent block takes precedence over the one of the payout limits.
    // This is a choice by validity, not by date, unlike HulpGeboortedatumJongsteKind.
    if (CKind* kind = alleenstaand(0)->kind(0); kind->Valid()) return kind->Geboortedatum();
    if (CAftoppingAHKkind* kind = aftoppingAHK(0)->kind(0); kind->Valid())
        return kind->Geboortedatum();
    return LegeDatum();
}

namespace {

// The person's part of the exempt investments when the division applies, else the joint
// exempt amount of box 3.
EVariant VrijgesteldDeel(CKorting* k, const char* blok, const char* totaal, const char* deel) {
    ZQCACAangifte* aangifte = AangifteVan(k);
    // The switch here is the division as a whole, while BeleggingsKorting tests its box 3 part.
    if (GeldigOp(aangifte, pad::kVerdeling)) return LeesOp(aangifte, deel, "Bedrag");
    return LeesOp(aangifte, blok, totaal);
}

}  // namespace

EVariant CKorting::BERVrijstellingBelegMaatsch(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    return VrijgesteldDeel(this, pad::kMaatsch, "TotaalVrijgest", pad::kVerdelingMaatsch);
}

EVariant CKorting::BERVrijstellingBelegDurfkap(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    return VrijgesteldDeel(this, pad::kDurfkap, "TotaalVrijgestDirect", pad::kVerdelingDurfkap);
}

EVariant CKorting::BERRechtOpUitbetalingAHK(const EVariant&, bool, bool) {
    if (!Valid()) return LeegTeken();
    CInkomensToetsAHK* toets = uitbetalingAHK(0)->inkomensToetsAHK(0);
    // The other person's income must lie strictly above the lower limit.
    // HulpAHKViaVoorlopigeAanslag makes the same test against the limit from Bedrag4.
    const bool recht = toets->HLPMogelijkRechtOpAHK() && !toets->oudersOnderhoudenVraag(0)->Ja() &&
                       InkomenTotaalAnder() > Bedrag(theValuta->PayoutLowerIncomeLimit());
    return recht ? EVariant('J') : LeegTeken();
}
