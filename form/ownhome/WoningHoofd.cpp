/*
 * Computes the notional rental value of each main-residence period and their sum, and checks the
 * periods against each other for overlap. Each row turns its fields into a Periode, and
 * VolleZichtbarePerioden collects those of the complete visible rows as input for the period
 * checks. The ZQC block combines the outcomes with the fiscal partner's period into errors and a
 * warning, and it pre-fills the dates of the first row. The ownership percentage takes part only
 * after the home's full-ownership question has been answered with 'N'.
 */
#include "form/ownhome/WoningHoofd.h"

#include <array>

#include "form/ownhome/EigenWoningen.h"
#include "form/ownhome/WozBevestiging.h"
#include "form/return/KitAangifte.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/Cache.h"
#include "runtime/model/GOM.h"
#include "runtime/model/ModelHost.h"
#include "runtime/model/Transaction.h"
#include "runtime/text/MessageKinds.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/Valuta.h"

namespace {

CWoningHoofdBlok* BlokVan(Component* regel) {
    return static_cast<CWoningHoofdBlok*>(regel->Base());
}

// An unanswered question is not a no: the percentage is asked only after an explicit 'N'.
bool VolEigendomNee(CEigenWoning* woning) {
    const EVariant antwoord = woning->VolEigendom();
    return !antwoord.IsNil() && Char(antwoord) == 'N';
}

}  // namespace

std::string eigenwoning::Bedragtekst(const EVariant& bedrag) {
    CGOM* root = CGOM::getGOM();
    // The formatter belongs to the root's txt child; without a root, or before that child is
    // created, the amount falls back to its plain text.
    if (root && !root->txt.IsNotCreated()) return kit::TekstVan(root->txt(0)->FormatBedrag(bedrag));
    return kit::TekstVan(bedrag);
}

// ---- Ownership percentage ----

bool CPercentageEigendom::Valid() {
    return Memo([&] {
        // The answer lives on the home, so the path runs upwards from the row (Base()) through its
        // block to Woning().
        Component* regel = Base();
        return regel->Valid() && VolEigendomNee(BlokVan(regel)->Woning());
    });
}

bool CPercentageEigendom::Validate(MemberFn member, const EVariant& value,
                                   BaseController* controller) {
    if (!Eigendom_CMP(member)) return Component::Validate(member, value, controller);
    // The bounds are inclusive and apply to the whole part: 1 and 100 go on to the base check, 0
    // and 101 give the message and are refused.
    const int deel = Int(value);
    if (deel >= 1 && deel <= 100) return Component::Validate(member, value, controller);
    ZQCModelHost::get().HostCreateMessageMetHulp(
        msg::kFout, ModelHost::get().GetMelding(kMeldingBuitenBereik, nullptr), controller,
        msg::kStijlOk, kHelpOnderwerp);
    return false;
}

// ---- Rows ----

void CWoningHoofdRegel::Create() {
    percentageEigendom.Create(this, "percentageEigendom", 1);
}

eigenwoning::Periode CWoningHoofdRegel::Periode() {
    CPercentageEigendom* pc = percentageEigendom(0);
    // The percentage is passed on only while it applies, so one entered earlier no longer counts
    // once the full-ownership answer is not 'N'.
    return {Van(), Tot(), Woz(), pc->Valid() ? pc->Eigendom() : EVariant(), kit::TekstVan(Adres())};
}

EVariant CWoningHoofdRegel::Forfait(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || !theValuta) return kit::LeegBedrag();
        // Whether a percentage applies is passed separately, because an empty percentage in the
        // period can mean either that it is not asked or that it is not filled in yet.
        return eigenwoning::Forfait(Periode(), percentageEigendom(0)->Valid(),
                                    eigenwoning::SchijvenUit(*theValuta), kit::Jaar(),
                                    Int(CGOM::fiscaleDagenInAangifteJaar));
    });
}

EVariant CWoningHoofdRegel::PRTDeel(const EVariant&, bool, bool) {
    if (!Valid() || IsLeeg()) return EVariant(WS_GETAL);
    if (percentageEigendom(0)->Valid()) return percentageEigendom(0)->Eigendom();
    const EVariant antwoord = BlokVan(this)->Woning()->VolEigendom();
    // Only an explicit 'J' prints 100; without an answer the share stays empty.
    return !antwoord.IsNil() && Char(antwoord) == 'J' ? EVariant(100) : EVariant(WS_GETAL);
}

bool CWoningHoofdRegel::IsVol() {
    // The address is not required. Dates and WOZ value are, which guarantees the period checks
    // that every period they receive has them.
    if (!Valid() || Van().IsNil() || Tot().IsNil() || Woz().IsNil()) return false;
    CPercentageEigendom* pc = percentageEigendom(0);
    return !pc->Valid() || !pc->Eigendom().IsNil();
}

bool CWoningHoofdRegel::IsLeeg() {
    // A row that does not apply is neither empty nor complete: IsLeeg and IsVol both return false
    // for it.
    if (!Valid() || !Adres().IsNil() || !Woz().IsNil()) return false;
    CPercentageEigendom* pc = percentageEigendom(0);
    if (pc->Valid() && !pc->Eigendom().IsNil()) return false;
    // Past this point a row with a date can be empty only if it is row 0 running from 1 January to
    // 31 December while the block has no total; the same dates in row 1 count as filled.
    // ACTVoorinvullen relies on this to replace its own earlier pre-fill.
    if (Van().IsNil() && Tot().IsNil()) return true;
    // The whole year that the pre-fill puts in the first row does not make it filled.
    return GetIndex() == 0 && Van() == kit::Dm0101() && Tot() == kit::Dm3112() &&
           BlokVan(this)->TotaalHoofd().IsNil();
}

void ZQCWoningHoofdRegel::evtAfterSetValue(MemberFn member) {
    // The base class handles the change first; the confirmation, which may put the old value back,
    // comes after it.
    CWoningHoofdRegel::evtAfterSetValue(member);
    eigenwoning::BevestigGewijzigdeWoz(*this, member, kMeldingWozGewijzigd);
}

EVariant ZQCWoningHoofdRegel::BERWOZObjectnum() {
    // The flag selects the number: false for the home itself, true for the appurtenance.
    return eigenwoning::WozObjectNummerVoorBericht(*this, false);
}

EVariant ZQCWoningHoofdRegel::BERWOZObjectNumAanhorigheid() {
    return eigenwoning::WozObjectNummerVoorBericht(*this, true);
}

// ---- The block ----

void CWoningHoofdBlok::Create() {
    MaakRegels<CWoningHoofdRegel>();
    CBlok::Create();
}

void ZQCWoningHoofdBlok::Create() {
    MaakRegels<ZQCWoningHoofdRegel>();
    CWoningHoofdBlok::Create();
}

CEigenWoning* CWoningHoofdBlok::Woning() const {
    return static_cast<CEigenWoning*>(Base());
}

EVariant CWoningHoofdBlok::TotaalHoofd(const EVariant&, bool, bool) {
    return Memo([&] {
        EVariant totaal = kit::LeegBedrag();
        if (!Valid()) return totaal;
        // Rows need no test of their own here, since Forfait returns an empty amount for a row
        // that does not apply.
        for (int i = 0; i < MaxAantalRegels(); ++i)
            totaal += regels(static_cast<unsigned short>(i))->Forfait();
        return totaal;
    });
}

// Counts the filled rows instead of stopping at the first one: with 300000 in row 0 and 320000 in
// row 1 the count is 2 and the result is empty, while 300000 in a single row is returned.
EVariant CWoningHoofdBlok::GetEerstGevuldeWozWaarde(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegBedrag();
    EVariant gevonden = kit::LeegBedrag();
    int aantal = 0;
    for (int i = 0; i < MaxAantalRegels(); ++i) {
        const EVariant woz = regels(static_cast<unsigned short>(i))->Woz();
        if (woz.IsNil()) continue;
        ++aantal;
        gevonden = woz;
    }
    return aantal == 1 ? gevonden : kit::LeegBedrag();
}

std::vector<eigenwoning::Periode> CWoningHoofdBlok::VolleZichtbarePerioden() {
    std::vector<eigenwoning::Periode> vol;
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CWoningHoofdRegel* regel = regels(static_cast<unsigned short>(i));
        if (regel->IsVol()) vol.push_back(regel->Periode());
    }
    return vol;
}

bool CWoningHoofdBlok::HeelJaarHoofdverblijf() {
    return eigenwoning::HeelJaar(VolleZichtbarePerioden(), AantalVolleRegels(), kit::Jaar());
}

bool CWoningHoofdBlok::OverlapHoofdWoningen() {
    return eigenwoning::OverlapPerioden(VolleZichtbarePerioden());
}

bool CWoningHoofdBlok::OverlapHoofdWoningenPcdKleinerBedrag() {
    // Without theValuta there is no bound and the answer is false, so OverlapMetFipa and
    // ERROverlapNietHeleJaarFipa then treat the overlap as an ordinary one.
    if (!theValuta) return false;
    return eigenwoning::OverlapAanhorigheid(VolleZichtbarePerioden(),
                                            theValuta->AppurtenanceBound());
}

bool CWoningHoofdBlok::OverlapHoofdWoningenInPeriodeGBA() {
    // The start date may be empty; the rules below that call this method test for that first and
    // decide without the partner period in that case.
    const EVariant van = Woning()->PeriodeGBAFipaVan();
    const EVariant tot = Woning()->PeriodeGBAFipaTot();
    return eigenwoning::OverlapInPeriode(VolleZichtbarePerioden(), van, tot);
}

bool CWoningHoofdBlok::OpEnigMomentMaxTweePeriodenOverlapHoofdWoningen() {
    return eigenwoning::HoogstensTweeTegelijk(VolleZichtbarePerioden(), kit::Jaar());
}

// ---- Income-tax rules of the block ----

bool ZQCWoningHoofdBlok::OverlapMetFipa() {
    // An overlap that falls under the appurtenance bound drops out first, because
    // ERROverlapIsAanhorigheid deals with it. After that a filled partner period decides by its
    // dates, and only without one does partnership for the whole year count.
    if (!OverlapHoofdWoningen() || OverlapHoofdWoningenPcdKleinerBedrag()) return false;
    if (!Woning()->PeriodeGBAFipaVan().IsNil()) return OverlapHoofdWoningenInPeriodeGBA();
    return kit::HeleJaarFiscalePartner();
}

EVariant ZQCWoningHoofdBlok::ERROverlapIsAanhorigheid(const EVariant&, bool, bool) {
    if (!Valid() || !OverlapHoofdWoningenPcdKleinerBedrag()) return EVariant(false);
    // Without a partner period the appurtenance overlap is reported as it stands; with one, only
    // when there is an overlap within that period.
    return EVariant(Woning()->PeriodeGBAFipaVan().IsNil() || OverlapHoofdWoningenInPeriodeGBA());
}

EVariant ZQCWoningHoofdBlok::ERROverlapMetFipa(const EVariant&, bool, bool) {
    if (!Valid() || !OverlapMetFipa()) return EVariant(false);
    // Divides the cases of OverlapMetFipa with WRNOverlapMaxTweePerioden, so the two are never
    // true together: a spouse with at most two periods at a time gets the warning, while a third
    // simultaneous period or a partner who is not a spouse gives this error.
    return EVariant(
        !(Woning()->FipaIsEchtgenoot() && OpEnigMomentMaxTweePeriodenOverlapHoofdWoningen()));
}

EVariant ZQCWoningHoofdBlok::WRNOverlapMaxTweePerioden(const EVariant&, bool, bool) {
    if (!Valid() || !OverlapMetFipa()) return EVariant(false);
    return EVariant(Woning()->FipaIsEchtgenoot() &&
                    OpEnigMomentMaxTweePeriodenOverlapHoofdWoningen());
}

EVariant ZQCWoningHoofdBlok::ERROverlapNietHeleJaarFipa(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Takes the overlap that OverlapMetFipa passes over: no partner period is known and the
    // partnership did not last the whole year.
    return EVariant(OverlapHoofdWoningen() && !kit::HeleJaarFiscalePartner() &&
                    Woning()->PeriodeGBAFipaVan().IsNil() &&
                    !OverlapHoofdWoningenPcdKleinerBedrag());
}

EVariant ZQCWoningHoofdBlok::ERRBlokNietOK(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        // ERRRegelOK is true for a row that is in order, unlike the other ERR rules here, hence
        // the negation; one visible row that fails it is enough.
        if (!Bool(regels(static_cast<unsigned short>(i))->ERRRegelOK())) return EVariant(true);
    }
    return EVariant(false);
}

EVariant ZQCWoningHoofdBlok::VISWijzig(const EVariant&, bool, bool) {
    // Done alone is not enough: a block that is empty again falls back to VISSpecificeer even
    // though the flag is still set.
    return EVariant(Valid() && !IsLeeg() && Bool(Done()));
}

EVariant ZQCWoningHoofdBlok::VISSpecificeer(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Bool(VISWijzig()));
}

EVariant ZQCWoningHoofdBlok::ACTbDone(const EVariant&, bool, bool) {
    if (!Bool(Done(EVariant::NULLVariant, true))) {
        Done(EVariant(true), true, false);
        // Memoised results may date from before the flag changed, so they are dropped; when it was
        // already set there is nothing to drop.
        Cache::Reset();
    }
    return EVariant(true);
}

EVariant ZQCWoningHoofdBlok::ACTVoorinvullen(const EVariant&, bool, bool) {
    CWoningHoofdRegel* eerste = regels(0);
    // Leaves a first row with the user's own data alone. IsLeeg also accepts an untouched
    // whole-year pre-fill, so the dates can be set again after other answers have changed.
    if (!Valid() || !eerste->IsLeeg()) return EVariant(true);
    CEigenWoning* woning = Woning();
    CBijleen* bijleen = woning->Lijst()->bijleen(0);
    // The whole year is assumed only when the purchase question is answered with no, nothing was
    // sold and the special situation has no entry to change; an unanswered purchase question
    // therefore does not lead to it.
    const bool heelJaar = bijleen->eigenWoningGekochtVraag(0)->Nee() && bijleen->NietVerkocht() &&
                          !Bool(woning->bijzSit(0)->VISWijzig());
    if (heelJaar) {
        eerste->Van(kit::Dm0101(), true, true);
        eerste->Tot(kit::Dm3112(), true, true);
    } else {
        // The dates are cleared explicitly, since a whole-year pre-fill from an earlier call would
        // otherwise remain after, say, a sale was entered.
        const EVariant leeg(AD_DAGMND);
        eerste->Van(leeg, true, true);
        eerste->Tot(leeg, true, true);
    }
    return EVariant(true);
}
