// The deduction for listed buildings: applicability, the calculation aid with and without the
// transition rule, the block's total and message values, the warnings against the own home of
// box 1, and the aid's actions. The arithmetic is in MonumentRekenen.h.

#include "form/deductions/Monument.h"

#include <algorithm>
#include <string>

#include "form/box1/Box1.h"
#include "form/deductions/Aftrek.h"
#include "form/deductions/MonumentRekenen.h"
#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "form/return/division/Verdeling.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/TxtRepl.h"

namespace {

// The own home of box 1, seen from the declarant's return (the list is shared by both persons).
constexpr const char* kEigenWoning = "box1.eigenwoningen.eigenwoning";

// Null while there is no return. The callers test for it and fall back to an empty value or to
// false.
ZQCACAangifte* AangeverAangifte() {
    ZQCAGOM* root = ZQCAGOM::Root();
    return root ? root->Aangever() : nullptr;
}

// Row 0 gives the path "box1.eigenwoningen.eigenwoning.woningHoofd.regels(0)", to be read from the
// declarant's return.
std::string HoofdRegel(int rij) {
    return std::string(kEigenWoning) + ".woningHoofd.regels(" + std::to_string(rij) + ")";
}

// The own-home list through its typed view; null while box 1 has none.
CEigenWoningenSectie* EigenWoningenLijst() {
    ZQCACAangifte* aangever = AangeverAangifte();
    // The created test must come before box1(0) is used. A list of another type also gives null
    // through the dynamic cast, and the warnings treat null as no reason to warn.
    if (!aangever || aangever->box1.IsNotCreated()) return nullptr;
    return dynamic_cast<CEigenWoningenSectie*>(aangever->box1(0)->EigenWoningen());
}

monument::Parameters Params() {
    return monument::Parameters::UitTabel();
}

// The base COvergangsRegeling returns a bare EVariant for Drempel and HLPWOZWaarde. Here a value
// of that kind becomes an empty amount, so that message fields and comparisons get an amount.
EVariant GeenBedrag(const EVariant& v) {
    return v.IsNone() ? kit::LeegBedrag() : v;
}

}  // namespace

namespace monument {

// The ownership answer of the own home in box 1: 'J' is full ownership, 'N' shared. Without a
// return it is an empty character, which matches neither, so code that compares must allow for a
// third case.
EVariant VolEigendom() {
    ZQCACAangifte* aangever = AangeverAangifte();
    return aangever ? modelpad::LeesOp(aangever, kEigenWoning, "cVolEigendom") : EVariant(AD_CHAR);
}

bool EigenWoningGeldt() {
    ZQCACAangifte* aangever = AangeverAangifte();
    return aangever && modelpad::GeldigOp(aangever, kEigenWoning);
}

}  // namespace monument

// ---- The cost block and the agreement question ----

CRekenhulpMonumentpand* COnderhoudskostenBlok::Rekenhulp() const {
    return static_cast<CRekenhulpMonumentpand*>(Base());
}

void COnderhoudskostenBlok::Create() {
    onherroepelijkeOvereenkomst.Create(this, "onherroepelijkeOvereenkomst", 1);
}

// Both costs and subsidy must be filled in. As long as one is empty the block gives no outcome,
// and the agreement question and the transition rule stay closed as well.
bool COnderhoudskostenBlok::Valid() {
    return Memo([&] {
        CRekenhulpMonumentpand* hulp = Rekenhulp();
        return hulp->Valid() && !hulp->Onderhoudskosten().IsNil() && !hulp->Subsidie().IsNil();
    });
}

EVariant COnderhoudskostenBlok::AftrekOnderhoudskostenZonderOvergangsregeling(const EVariant&, bool,
                                                                              bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        return monument::KostenNaSubsidie(Rekenhulp()->Onderhoudskosten(), Rekenhulp()->Subsidie());
    });
}

EVariant COnderhoudskostenBlok::PercentageAftrekbareOnderhoudskostenZonderOvergangsregeling(
    const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // Builds on the costs after subsidy from the rule above. The result is the outcome without
        // the transition rule, which HLPConclusie uses alone or holds against the other outcome.
        return monument::Aftrekbaar(AftrekOnderhoudskostenZonderOvergangsregeling(),
                                    Params().aftrekbaarDeel);
    });
}

bool COnherroepelijkeOvereenkomst::Valid() {
    return Memo([&] {
        auto* blok = static_cast<COnderhoudskostenBlok*>(Base());
        // With nothing left after the subsidy there is no deduction for an agreement to change, so
        // the question is not asked.
        return blok->Valid() && blok->AftrekOnderhoudskostenZonderOvergangsregeling() > EVariant(0);
    });
}

// ---- The transition rule ----

CRekenhulpMonumentpand* COvergangsRegeling::Rekenhulp() const {
    return static_cast<CRekenhulpMonumentpand*>(Base());
}

void COvergangsRegeling::Create() {
    bewoontUDitMonupand.Create(this, "bewoontUDitMonupand", 1);
    bewoontMonupand.Create(this, "bewoontMonupand", 1);
    economischeWaarde.Create(this, "economischeWaarde", 1);
    aftrekOnderhoudskosten.Create(this, "aftrekOnderhoudskosten", 1);
    subsidieOnderhoudskosten.Create(this, "subsidieOnderhoudskosten", 1);
    onderhoudskostenMetOvereenkomst.Create(this, "onderhoudskostenMetOvereenkomst", 1);
}

// A yes to the agreement question opens the transition rule. That question needs the cost block,
// so costs and subsidy are known to be filled here.
bool COvergangsRegeling::Valid() {
    return Memo([&] {
        CRekenhulpMonumentpand* hulp = Rekenhulp();
        return hulp->Valid() &&
               kit::Ja(hulp->onderhoudskostenBlok(0)->onherroepelijkeOvereenkomst(0));
    });
}

// Bewoond and NietBewoond are both false until the question is answered, so one must not be
// replaced by the negation of the other.
bool COvergangsRegeling::Bewoond() {
    return kit::Ja(bewoontUDitMonupand(0));
}

bool COvergangsRegeling::NietBewoond() {
    return kit::Nee(bewoontUDitMonupand(0));
}

// True when the aid's conclusion is the outcome with the transition rule. It also holds when both
// outcomes are equal, which is why the conclusion texts rule out a tie first. HLPConclusie must
// not call this method back.
bool COvergangsRegeling::UitkomstTelt() {
    return Rekenhulp()->HLPConclusie() == HLPUitkomstMetOvergangsRegeling();
}

// The base class has no threshold; ZQCOvergangsRegeling overrides this and HLPWOZWaarde with real
// figures. The calls elsewhere are virtual and reach those.
EVariant COvergangsRegeling::Drempel(const EVariant&, bool, bool) {
    return EVariant();
}

EVariant COvergangsRegeling::HLPWOZWaarde(const EVariant&, bool, bool) {
    return EVariant();
}

EVariant COvergangsRegeling::AftrekbareKosten(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // Agreement costs, their subsidy and the threshold go in together. This is the part of the
        // outcome that HLPTotaalDeelOvergangsregeling later reports apart.
        return monument::AftrekbareKosten(onderhoudskostenMetOvereenkomst(0)->Bedrag(),
                                          subsidieOnderhoudskosten(0)->Bedrag(), Drempel());
    });
}

EVariant COvergangsRegeling::HLPUitkomstMetOvergangsRegeling(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    CAftrekOnderhoudskosten* buiten = aftrekOnderhoudskosten(0);
    // If the agreement covers all costs, the part outside it does not apply and goes in as an
    // empty amount.
    const EVariant deelBuiten =
        buiten->Valid() ? buiten->PercentageAftrekbareOnderhoudskostenMetOvergangsregeling()
                        : kit::LeegBedrag();
    return monument::UitkomstMetOvergangsregeling(AftrekbareKosten(), deelBuiten);
}

EVariant COvergangsRegeling::HLPUitkomstZonderOvergangsRegeling(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    return Rekenhulp()
        ->onderhoudskostenBlok(0)
        ->PercentageAftrekbareOnderhoudskostenZonderOvergangsregeling();
}

EVariant COvergangsRegeling::VISConclusieGelijk(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    HLPUitkomstZonderOvergangsRegeling() == HLPUitkomstMetOvergangsRegeling());
}

// Equal, favourable and not favourable exclude one another: the tie is taken out first, after
// which the conclusion can match just one of the two outcomes.
EVariant COvergangsRegeling::VISConclusieGunstig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISConclusieGelijk()) && UitkomstTelt());
}

EVariant COvergangsRegeling::VISConclusieNietGunstig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISConclusieGelijk()) &&
                    Rekenhulp()->HLPConclusie() == HLPUitkomstZonderOvergangsRegeling());
}

EVariant COvergangsRegeling::BEROnderhoudskostenVerplichting(const EVariant&, bool, bool) {
    // Reported only if the outcome with the transition rule counts. The amount is before the
    // threshold: costs of 10000 with a subsidy of 2000 give 8000.
    if (!Valid() || !UitkomstTelt()) return kit::LeegBedrag();
    return onderhoudskostenMetOvereenkomst(0)->Bedrag() - subsidieOnderhoudskosten(0)->Bedrag();
}

// The agreement costs are part of the building's total costs, so with a total of 10000 an entry of
// 10001 is an error and 10000 is not.
EVariant COvergangsRegeling::ERROnderhoudskosten(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    onderhoudskostenMetOvereenkomst(0)->Bedrag() > Rekenhulp()->Onderhoudskosten());
}

EVariant COvergangsRegeling::ERRGeenSubsidieIngevuld(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant subsidie = subsidieOnderhoudskosten(0)->Bedrag();
    // When all costs fall under the agreement, the whole subsidy belongs to it too. With costs of
    // 10000 in both fields and a total subsidy of 2000, an agreement subsidy of 1500 or an empty
    // one is an error. Together with the next rule this leaves 2000 as the one accepted figure.
    return EVariant(onderhoudskostenMetOvereenkomst(0)->Bedrag() ==
                        Rekenhulp()->Onderhoudskosten() &&
                    (subsidie.IsNil() || subsidie < Rekenhulp()->Subsidie()));
}

EVariant COvergangsRegeling::ERRSubsidieMetOvereenkomstHoger(const EVariant&, bool, bool) {
    return EVariant(Valid() && subsidieOnderhoudskosten(0)->Bedrag() > Rekenhulp()->Subsidie());
}

EVariant COvergangsRegeling::ERRSubsidieMetOvereenkomstHogerDanOnderhoudskostenMetOvereenkomst(
    const EVariant&, bool, bool) {
    return EVariant(Valid() && subsidieOnderhoudskosten(0)->Bedrag() >
                                   onderhoudskostenMetOvereenkomst(0)->Bedrag());
}

EVariant COvergangsRegeling::ERRSubsidieOnderhoudskostenHogerDanOnderhoudskosten(const EVariant&,
                                                                                 bool, bool) {
    CAftrekOnderhoudskosten* buiten = aftrekOnderhoudskosten(0);
    // Judges what remains outside the agreement: a remaining subsidy of 4500 against remaining
    // costs of 4000 is an error, even if the totals and the agreement figures are each in order.
    return EVariant(Valid() && buiten->SubsidieMinSubsidieOnderhoudskosten() >
                                   buiten->OnderhoudskostenMinMetOvereenkomst());
}

// ---- The costs outside the agreement ----

COvergangsRegeling* CAftrekOnderhoudskosten::Regeling() const {
    return static_cast<COvergangsRegeling*>(Base());
}

namespace {

// Brings together the building's totals and the agreement's figures and splits off the rest. The
// four rules below each take one field of the result, so they rest on the same calculation; they
// call this only while the part applies.
monument::BuitenOvereenkomst Buiten(COvergangsRegeling* regeling) {
    CRekenhulpMonumentpand* hulp = regeling->Rekenhulp();
    return monument::KostenBuitenOvereenkomst(
        hulp->Onderhoudskosten(), hulp->Subsidie(),
        regeling->onderhoudskostenMetOvereenkomst(0)->Bedrag(),
        regeling->subsidieOnderhoudskosten(0)->Bedrag(), Params().aftrekbaarDeel);
}

}  // namespace

bool CAftrekOnderhoudskosten::Valid() {
    return Memo([&] {
        COvergangsRegeling* regeling = Regeling();
        const EVariant metOvereenkomst = regeling->onderhoudskostenMetOvereenkomst(0)->Bedrag();
        // The remainder must be above zero. Costs of 10000 with 6000 under the agreement leave
        // 4000 and the part applies; with 10000 under it nothing is left and it does not. Empty
        // agreement costs do not count as zero here.
        return regeling->Valid() && !metOvereenkomst.IsNil() &&
               regeling->Rekenhulp()->Onderhoudskosten() - metOvereenkomst > EVariant(0);
    });
}

EVariant CAftrekOnderhoudskosten::OnderhoudskostenMinMetOvereenkomst(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Buiten(Regeling()).kosten : kit::LeegBedrag(); });
}

EVariant CAftrekOnderhoudskosten::SubsidieMinSubsidieOnderhoudskosten(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Buiten(Regeling()).subsidie : kit::LeegBedrag(); });
}

EVariant CAftrekOnderhoudskosten::OnderhoudskostenNaAftrekSubsidie(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Buiten(Regeling()).naSubsidie : kit::LeegBedrag(); });
}

EVariant CAftrekOnderhoudskosten::PercentageAftrekbareOnderhoudskostenMetOvergangsregeling(
    const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Buiten(Regeling()).aftrekbaar : kit::LeegBedrag(); });
}

EVariant CAftrekOnderhoudskosten::AftrekOnderhoudskostenOvergangsregeling(const EVariant&, bool,
                                                                          bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // Adds the part under the agreement to the deductible part outside it, and raises a
        // negative sum to zero.
        return kit::NietNegatief(Regeling()->AftrekbareKosten() +
                                 PercentageAftrekbareOnderhoudskostenMetOvergangsregeling());
    });
}

// ---- The lived-in building and the building not lived in ----

COvergangsRegeling* CBewoontMonupand::Regeling() const {
    return static_cast<COvergangsRegeling*>(Base());
}

bool CBewoontMonupand::Valid() {
    return Memo([&] {
        COvergangsRegeling* regeling = Regeling();
        // Full ownership uses this part, and so does a return where the own home of box 1 does not
        // apply, since there is then no shared ownership to go by. ZQCGedeeldEigendom takes the
        // answer 'N'.
        return regeling->Valid() && regeling->Bewoond() &&
               (Char(monument::VolEigendom()) == 'J' || !monument::EigenWoningGeldt());
    });
}

EVariant CBewoontMonupand::ACTVoorinvullen(const EVariant&, bool, bool) {
    CRegelMonumentenPand* regel = Regeling()->Rekenhulp()->Regel();
    auto* blok = static_cast<CMonumentenPanden*>(regel->Base());
    // Prefilling is done for the first building of the block alone. The own home's value would be
    // wrong for a second one, so other rows return at once; true is returned in either case.
    if (regel != blok->regels(0)) return EVariant(true);
    ZQCACAangifte* aangever = AangeverAangifte();
    // The saved field is tested, so a value already entered is never overwritten. The own home's
    // value is copied only with full ownership.
    if (aangever && Char(monument::VolEigendom()) == 'J' && wWOZWaarde.IsNil())
        WOZWaarde(modelpad::LeesOp(aangever, kEigenWoning, "GetEerstGevuldeWozWaarde"), true,
                  false);
    return EVariant(true);
}

EVariant CBewoontMonupand::TXTHetMaximaleAftrekbedragIs(const EVariant&, bool, bool) {
    const monument::Parameters p = Params();
    CGOM* root = CGOM::getGOM();
    // The sentence appears when the WOZ value lies above the limit in the parameters. The text
    // component must exist before its amount formatting can be used; otherwise the result is an
    // empty text.
    if (!Valid() || !monument::BovenWozGrens(WOZWaarde(), p) || !root || root->txt.IsNotCreated())
        return EVariant(AD_STRING);
    const std::string bedrag = root->txt(0)->FormatBedrag(monument::MaximumAftrek(p)).Get();
    // The text starts with a space, which keeps it apart from a sentence in front of it.
    return EVariant((" Het maximale aftrekbedrag is " + bedrag + ".").c_str());
}

bool CEconomischeWaarde::Valid() {
    return Memo([&] {
        auto* regeling = static_cast<COvergangsRegeling*>(Base());
        // Needs an explicit no; while the question is unanswered neither this value nor the WOZ
        // value is asked.
        return regeling->Valid() && regeling->NietBewoond();
    });
}

// ---- The calculation aid ----

void CRekenhulpMonumentpand::Create() {
    onderhoudskostenBlok.Create(this, "onderhoudskostenBlok", 1);
    overgangsRegeling.Create(this, "overgangsRegeling", 1);
}

CRegelMonumentenPand* CRekenhulpMonumentpand::Regel() const {
    return static_cast<CRegelMonumentenPand*>(Base());
}

bool CRekenhulpMonumentpand::Bewoond() {
    return overgangsRegeling(0)->Bewoond();
}

bool CRekenhulpMonumentpand::NietBewoond() {
    return overgangsRegeling(0)->NietBewoond();
}

// Without the transition rule the ordinary outcome is the conclusion. With it, monument::Conclusie
// weighs both outcomes. UitkomstTelt and the message values compare against this result, so a
// change here shifts which figures are reported.
EVariant CRekenhulpMonumentpand::HLPConclusie(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    COvergangsRegeling* regeling = overgangsRegeling(0);
    if (!regeling->Valid())
        return onderhoudskostenBlok(0)
            ->PercentageAftrekbareOnderhoudskostenZonderOvergangsregeling();
    return monument::Conclusie(regeling->HLPUitkomstZonderOvergangsRegeling(),
                               regeling->HLPUitkomstMetOvergangsRegeling());
}

EVariant CRekenhulpMonumentpand::AftrekkostenRijksmonumentpand(const EVariant&, bool, bool) {
    // The building's final deduction, never below zero. The block adds these amounts up, and the
    // row's full and empty tests look at it too.
    return Memo([&] { return Valid() ? kit::NietNegatief(HLPConclusie()) : kit::LeegBedrag(); });
}

EVariant CRekenhulpMonumentpand::BERAftrekbareUitgaven(const EVariant&, bool, bool) {
    return AftrekkostenRijksmonumentpand();
}

EVariant CRekenhulpMonumentpand::TXTOmschrijving(const EVariant&, bool, bool) {
    return Valid() ? Regel()->Omschrijving() : EVariant(AD_STRING);
}

EVariant CRekenhulpMonumentpand::PercentageAftrekbaar(const EVariant&, bool, bool) {
    return Valid() ? EVariant(Params().aftrekbaarDeel) : kit::LeegBedrag();
}

// False keeps the aid closed: a row that applies needs a description first, and the user is told
// so. A row that does not apply gives true without a message.
EVariant CRekenhulpMonumentpand::CLKOpenRekenhulp(const EVariant&, bool, bool) {
    CRegelMonumentenPand* regel = Regel();
    if (!regel->Valid() || !regel->Omschrijving().IsNil()) return EVariant(true);
    ModelHost& host = ModelHost::get();
    host.ShowMessage(msg::kFout, host.GetMelding(kMeldingGeenOmschrijving, nullptr), msg::kStijlOk,
                     nullptr);
    return EVariant(false);
}

EVariant CRekenhulpMonumentpand::VISBlokAftrekkostenMonument(const EVariant&, bool, bool) {
    return EVariant(Valid() &&
                    !overgangsRegeling(0)->onderhoudskostenMetOvereenkomst(0)->Bedrag().IsNil());
}

EVariant CRekenhulpMonumentpand::VISSpecificeer(const EVariant&, bool, bool) {
    // Specify is offered until the aid is confirmed, and again when a confirmed row has been
    // emptied. VISWijzig is its opposite while the aid applies, so one of the two is then shown.
    return EVariant(Valid() && (!Bool(Done()) || Regel()->IsLeeg()));
}

EVariant CRekenhulpMonumentpand::VISWijzig(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISSpecificeer()));
}

EVariant CRekenhulpMonumentpand::ERRJaNeeVerplicht(const EVariant&, bool, bool) {
    return EVariant(Valid() && !AftrekkostenRijksmonumentpand().IsNil());
}

EVariant CRekenhulpMonumentpand::ERRSubsidieHogerDanOnderhoudskosten(const EVariant&, bool, bool) {
    return EVariant(Valid() && Subsidie() > Onderhoudskosten());
}

EVariant CRekenhulpMonumentpand::ERRNogNietAkkoord(const EVariant&, bool, bool) {
    // Costs were entered but Done is not set; ACTOkay is what clears this error.
    return EVariant(Valid() && !Onderhoudskosten().IsNil() && !Bool(Done()));
}

EVariant CRekenhulpMonumentpand::BEREigenWoning(const EVariant&, bool, bool) {
    if (Valid() && Bewoond()) return EVariant('J');
    if (Valid() && NietBewoond()) return EVariant('N');
    return EVariant(AD_CHAR);
}

EVariant CRekenhulpMonumentpand::BERWaardeMonumentenpandEconomischVerkeer(const EVariant&, bool,
                                                                          bool) {
    COvergangsRegeling* regeling = overgangsRegeling(0);
    // Without this test the value would be reported even where the ordinary outcome won and the
    // threshold, for which it is used, played no part.
    if (!Valid() || !NietBewoond() || !regeling->UitkomstTelt()) return kit::LeegBedrag();
    return regeling->economischeWaarde(0)->Bedrag();
}

EVariant CRekenhulpMonumentpand::BERWozwaardeMonumentenpand(const EVariant&, bool, bool) {
    COvergangsRegeling* regeling = overgangsRegeling(0);
    if (!Valid() || !Bewoond() || !regeling->UitkomstTelt()) return kit::LeegBedrag();
    // The value passes through GeenBedrag because the base class's HLPWOZWaarde has no amount to
    // give.
    return GeenBedrag(regeling->HLPWOZWaarde());
}

EVariant CRekenhulpMonumentpand::BERDrempelkostenMonumentenpand(const EVariant&, bool, bool) {
    COvergangsRegeling* regeling = overgangsRegeling(0);
    if (!Valid() || !regeling->UitkomstTelt()) return kit::LeegBedrag();
    return GeenBedrag(regeling->Drempel());
}

EVariant CRekenhulpMonumentpand::ACTOkay(const EVariant&, bool, bool) {
    // Done changes what other rules return, so the cache is reset after it is set. A second
    // confirmation changes nothing and leaves the cache alone.
    if (!Bool(Done())) {
        Done(EVariant(true), true, false);
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant CRekenhulpMonumentpand::ACTVerwijder(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    ModelHost& host = ModelHost::get();
    const int antwoord =
        host.ShowMessage(msg::kWaarschuwing, host.GetMelding(kMeldingVerwijderen, nullptr),
                         msg::kStijlJaNee, nullptr);
    // Anything but yes leaves the data as it is and returns false.
    if (antwoord != msg::kAntwoordJa) return EVariant(false);
    // The aid is emptied, then the row with its description. The cache reset has to follow both,
    // and the screen is refreshed last so that it does not show values worked out from the removed
    // data.
    Reset();
    Regel()->Reset();
    Cache::Reset();
    ZQCModelHost::get().HostRefreshCurrentScreen();
    return EVariant(true);
}

// No warning at this level; ZQCRekenhulpMonumentpand overrides this rule and the next one.
EVariant CRekenhulpMonumentpand::WRNEigenWoningNietBox1(const EVariant&, bool, bool) {
    return EVariant();
}

EVariant CRekenhulpMonumentpand::WRNWozWaardeMonupand(const EVariant&, bool, bool) {
    return EVariant();
}

EVariant CRekenhulpMonumentpand::WRNEigenWoningWOZWaardeKomtNietOvereen(const EVariant&, bool,
                                                                        bool) {
    COvergangsRegeling* regeling = overgangsRegeling(0);
    if (!Valid() || !Bewoond() || !regeling->UitkomstTelt()) return EVariant(false);
    CEigenWoningenSectie* lijst = EigenWoningenLijst();
    if (!lijst) return EVariant(false);
    const EVariant kleinste = lijst->KleinsteWozEersteWoning();
    // Warns when the value given here is below the smallest WOZ value of the first own home:
    // 300000 against 320000 warns, 320000 against 320000 does not. Without a smallest value there
    // is nothing to compare.
    return EVariant(!kleinste.IsNone() && GeenBedrag(regeling->HLPWOZWaarde()) < kleinste);
}

// ---- The building ----

void CRegelMonumentenPand::Create() {
    monumentenPand.Create(this, "monumentenPand", 1);
}

// A partly filled row is neither empty nor full. The calculated deduction counts along with the
// entered fields, so a row with an outcome is not empty.
bool CRegelMonumentenPand::IsLeeg() {
    return Memo([&] {
        CRekenhulpMonumentpand* hulp = monumentenPand(0);
        return Valid() && Omschrijving().IsNil() && hulp->AftrekkostenRijksmonumentpand().IsNil() &&
               hulp->Onderhoudskosten().IsNil() && hulp->Subsidie().IsNil();
    });
}

bool CRegelMonumentenPand::IsVol() {
    return Memo([&] {
        CRekenhulpMonumentpand* hulp = monumentenPand(0);
        return Valid() && !Omschrijving().IsNil() &&
               !hulp->AftrekkostenRijksmonumentpand().IsNil() &&
               !hulp->Onderhoudskosten().IsNil() && !hulp->Subsidie().IsNil();
    });
}

// ---- The block ----

bool CMonumentenPanden::Valid() {
    return Memo([&] {
        auto* sectie = static_cast<CAftrek*>(Base());
        return sectie->Valid() && CAftrek::Aangevinkt(sectie->monumentenPandenCheck);
    });
}

EVariant CMonumentenPanden::Totaal(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // Covers all rows of the block, in view or not; buildings that do not apply add an empty
        // amount.
        for (unsigned short i = 0; i < kRegels; ++i)
            totaal += regels(i)->monumentenPand(0)->AftrekkostenRijksmonumentpand();
        return totaal;
    });
}

EVariant CMonumentenPanden::VISTotaal(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    for (unsigned short i = 0; i < kRegels; ++i)
        if (!regels(i)->monumentenPand(0)->AftrekkostenRijksmonumentpand().IsNil())
            return EVariant(true);
    return EVariant(false);
}

EVariant CMonumentenPanden::HLPTotaalDeelOvergangsregeling() {
    return Memo([&] {
        EVariant deel = kit::LeegBedrag();
        if (!Valid() || AantalZichtbareRegels().IsNil()) return deel;
        // The count comes from the return file: only rows that exist are visited.
        const int zichtbaar = std::clamp(Int(AantalZichtbareRegels()), 1, int{kRegels});
        for (int i = 0; i < zichtbaar; ++i) {
            CRekenhulpMonumentpand* hulp =
                regels(static_cast<unsigned short>(i))->monumentenPand(0);
            COvergangsRegeling* regeling = hulp->overgangsRegeling(0);
            // The same comparison as UitkomstTelt. Only the costs under the agreement are added,
            // not the whole outcome: a building with an outcome of 9000, of which 6000 under the
            // agreement, adds 6000 here and leaves 3000 for the ordinary costs.
            if (hulp->HLPConclusie() == regeling->HLPUitkomstMetOvergangsRegeling())
                deel += regeling->AftrekbareKosten();
        }
        return deel;
    });
}

EVariant CMonumentenPanden::BERAftrekOnderhoudskostenMonumentenpanden(const EVariant&, bool, bool) {
    // The first building must be complete before an amount is reported. What remains is the total
    // less the transition part, so the two reported amounts do not count the same costs twice.
    if (!Valid() || !regels(0)->IsVol()) return kit::LeegBedrag();
    return kit::NietNegatief(Totaal() - HLPTotaalDeelOvergangsregeling());
}

// Turns an amount v of both partners together into the share of the person now selected. It serves
// the ordinary part and the transition part, each with the full Totaal as the base of the
// division.
EVariant CMonumentenPanden::DeelGeselecteerde(const EVariant& v) {
    ZQCACAangifte* aangever = AangeverAangifte();
    if (!Valid() || !aangever || aangever->verdeling.IsNotCreated()) return kit::LeegBedrag();
    CVerdeeldMonumentenPanden* d = aangever->verdeling(0)->monumentenPanden(0);
    // Only a division that applies has its amount read; otherwise DeelPerPersoon receives false
    // and an empty amount. The last argument is true when the declarant is selected.
    const bool verdeeld = d->Valid();
    return monument::DeelPerPersoon(v, verdeeld, verdeeld ? d->Bedrag() : kit::LeegBedrag(),
                                    Totaal(), !ModelHost::get().IsSelectedPartner());
}

EVariant CMonumentenPanden::BEROnderhoudskostenMonumentpandAangever(const EVariant&, bool, bool) {
    return Memo([&] { return DeelGeselecteerde(BERAftrekOnderhoudskostenMonumentenpanden()); });
}

EVariant CMonumentenPanden::BEROnderhoudskostenMonumentepandenOvergangsregeling(const EVariant&,
                                                                                bool, bool) {
    return Memo([&] { return DeelGeselecteerde(HLPTotaalDeelOvergangsregeling()); });
}

// Asks one warning rule of the aids, passed as a pointer to member. The call through it is still
// virtual, so a pointer to the base rule runs the ZQC override. The search ends at the first
// building that warns.
bool CMonumentenPanden::RegelWaarschuwt(EVariant (CRekenhulpMonumentpand::*w)(const EVariant&, bool,
                                                                              bool)) {
    if (!Valid()) return false;
    for (unsigned short i = 0; i < kRegels; ++i) {
        CRekenhulpMonumentpand* hulp = regels(i)->monumentenPand(0);
        if (hulp->Valid() && Bool((hulp->*w)(EVariant::NULLVariant, false, false))) return true;
    }
    return false;
}

EVariant CMonumentenPanden::WRNEigenWoningNietBox1(const EVariant&, bool, bool) {
    return EVariant(RegelWaarschuwt(&CRekenhulpMonumentpand::WRNEigenWoningNietBox1));
}

EVariant CMonumentenPanden::WRNWozWaardeMonupand(const EVariant&, bool, bool) {
    return EVariant(RegelWaarschuwt(&CRekenhulpMonumentpand::WRNWozWaardeMonupand));
}

EVariant CMonumentenPanden::WRNEigenWoningWOZWaardeKomtNietOvereen(const EVariant&, bool, bool) {
    return EVariant(
        RegelWaarschuwt(&CRekenhulpMonumentpand::WRNEigenWoningWOZWaardeKomtNietOvereen));
}

// ---- The income-tax classes ----

bool ZQCGedeeldEigendom::Valid() {
    return Memo([&] {
        auto* regeling = static_cast<COvergangsRegeling*>(Base());
        // Needs the explicit answer 'N'; an unanswered ownership question opens neither this part
        // nor, while the own home applies, CBewoontMonupand.
        return regeling->Valid() && regeling->Bewoond() && Char(monument::VolEigendom()) == 'N';
    });
}

EVariant ZQCGedeeldEigendom::WOZDeelEigendom(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        // The value entered for the building and the ownership percentage go in; Drempel uses the
        // result, while the warnings and messages use the value as entered.
        return monument::WozDeelEigendom(WOZWaardeInBlok(), Waarde());
    });
}

void ZQCOvergangsRegeling::Create() {
    gedeeldEigendom.Create(this, "gedeeldEigendom", 1);
    COvergangsRegeling::Create();
}

EVariant ZQCOvergangsRegeling::Drempel(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return kit::LeegBedrag();
        const monument::Parameters p = Params();
        // An unanswered question also takes this path, since the test is not NietBewoond. The
        // economic value does not apply at that moment.
        if (!Bewoond())
            return monument::Drempel(economischeWaarde(0)->Bedrag(), p.drempelNietBewoond);
        // Full ownership goes first. CBewoontMonupand can also apply when the own home of box 1
        // does not, and its value then wins over the shared one. The lived-in building has its own
        // threshold rate.
        const EVariant woz = bewoontMonupand(0)->Valid() ? bewoontMonupand(0)->WOZWaarde()
                                                         : gedeeldEigendom(0)->WOZDeelEigendom();
        return monument::Drempel(woz, p.drempelBewoond);
    });
}

EVariant ZQCOvergangsRegeling::HLPWOZWaarde(const EVariant&, bool, bool) {
    if (!Valid() || !Bewoond()) return kit::LeegBedrag();
    if (bewoontMonupand(0)->Valid()) return bewoontMonupand(0)->WOZWaarde();
    // With shared ownership this is the value as entered, not the owner's part that Drempel works
    // with.
    return gedeeldEigendom(0)->WOZWaardeInBlok();
}

void ZQCRekenhulpMonumentpand::Create() {
    // Must come before the base Create, which asks for the same component with the plain type.
    // Regeling() casts to ZQCOvergangsRegeling without a check and depends on this one being kept.
    overgangsRegeling.Create<ZQCOvergangsRegeling>(this, "overgangsRegeling", 1);
    CRekenhulpMonumentpand::Create();
}

ZQCOvergangsRegeling* ZQCRekenhulpMonumentpand::Regeling() const {
    return static_cast<ZQCOvergangsRegeling*>(overgangsRegeling(0));
}

EVariant ZQCRekenhulpMonumentpand::BERPercentageGerechtigheidMonumentenpand(const EVariant&, bool,
                                                                            bool) {
    // The empty result is a plain number, not an amount, as this field holds a percentage. Full
    // ownership gives 100, shared ownership the percentage entered, and no answer stays empty.
    if (!Valid() || !Bewoond() || !Regeling()->UitkomstTelt()) return EVariant(WS_GETAL);
    const char vol = Char(monument::VolEigendom());
    if (vol == 'J') return EVariant(100);
    if (vol == 'N') return Regeling()->gedeeldEigendom(0)->Waarde();
    return EVariant(WS_GETAL);
}

EVariant ZQCRekenhulpMonumentpand::WRNEigenWoningNietBox1(const EVariant&, bool, bool) {
    if (!Valid() || !Bewoond()) return EVariant(false);
    ZQCACAangifte* aangever = AangeverAangifte();
    if (!aangever || aangever->box1.IsNotCreated()) return EVariant(false);
    const bool vinkje = Bool(aangever->box1(0)->eigenWoningVraag(0)->Geselecteerd());
    // Warns for a lived-in building if the own home is not ticked in box 1, or is ticked but has
    // no total. When box 1 does not exist at all, the line before has already returned false.
    return EVariant(!vinkje || modelpad::LeesOp(aangever, kEigenWoning, "Totaal").IsNil());
}

EVariant ZQCRekenhulpMonumentpand::WRNWozWaardeMonupand(const EVariant&, bool, bool) {
    if (!Valid() || !Bewoond()) return EVariant(false);
    ZQCACAangifte* aangever = AangeverAangifte();
    CEigenWoningenSectie* lijst = EigenWoningenLijst();
    if (!aangever || !lijst) return EVariant(false);
    monument::WozVergelijking v;
    v.woz = GeenBedrag(Regeling()->HLPWOZWaarde());
    v.procent = Regeling()->gedeeldEigendom(0)->Waarde();
    // For each main-home row the current WOZ value and percentage are set beside the ones the list
    // has saved. WozNietBijgewerkt needs both to tell whether box 1 changed while the figures of
    // this aid stayed behind.
    for (int i = 0; i < monument::WozVergelijking::kRijen; ++i) {
        const auto r = static_cast<std::size_t>(i);
        const std::string rij = HoofdRegel(i);
        v.wozNu[r] = modelpad::LeesOp(aangever, rij.c_str(), "wWoz");
        v.procentNu[r] =
            modelpad::LeesOp(aangever, (rij + ".percentageEigendom").c_str(), "pcEigendom");
        v.wozBewaard[r] = lijst->BewaardeWoz(i);
        v.procentBewaard[r] = lijst->BewaardEigendom(i);
    }
    v.volEigendomNu = monument::VolEigendom();
    v.volEigendomBewaard = lijst->BewaardeVolEigendom();
    return EVariant(monument::WozNietBijgewerkt(v));
}

void ZQCRegelMonumentenPand::Create() {
    // The same order as in the aid: the derived type first, then the base Create.
    // CMonumentenPanden reaches the aid through the base type, so the ZQC rules are found by
    // virtual calls.
    monumentenPand.Create<ZQCRekenhulpMonumentpand>(this, "monumentenPand", 1);
    CRegelMonumentenPand::Create();
}
