/*
 * Works out for a marriage and for a cohabitation which questions apply, when they are fully
 * answered, and which part of the tax year counts as partnership. Parents create their questions,
 * and a question finds its parent through Base(). The methods ending in ADB form a chain in which
 * a later step requires the earlier ones, and the Valid() of later questions tests that chain, so
 * the questions open in order. From the answers follow the begin and end of the period, and from
 * those the months and several of the whole-year and part-year tests. The cohabitation also reads
 * the end of the marriage, for a person who had both in one year.
 */
#include "form/return/civil/Relaties.h"

#include "form/return/ZQCGOM.h"
#include "form/return/civil/BurgerlijkeStaat.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EDatum.h"

namespace {

using kit::Dm0101;
using kit::Dm3112;
using kit::Jaar;

// Does not apply, or is answered.
bool Klaar(Component* c) {
    // A question that does not apply counts as finished; otherwise a skipped question would block
    // the questions after it.
    return !c->Valid() || c->Beantwoord();
}

}  // namespace

// ---- CRelatie ----

void CRelatie::Create() {
    deelJaarAdresVraag.Create<CDeelJaarAdresVraag>(this, "deelJaarAdresVraag", 1);
    adresPeriode.Create(this, "adresPeriode", 1);
    overlijdensVraag.Create(this, "overlijdensVraag", 1);
    overlijdensDatum.Create(this, "overlijdensDatum", 1);
    keuzeFiscalePartnerVraag.Create(this, "keuzeFiscalePartnerVraag", 1);
}

// The cast is unchecked: a relation must be created directly below a CBurgerlijkeStaat.
CBurgerlijkeStaat* CRelatie::Staat() const {
    return static_cast<CBurgerlijkeStaat*>(Base());
}

// The months are not rounded, which matters for the limit of six: Hulp6OfMeerMaanden accepts
// exactly 6, while HulpMeerDan6MaandenVoorAHK needs more.
EVariant CRelatie::Maanden() {
    return ZQCACAangifte::AantalMaandenOnafgerond(BeginVanPeriode(), EindeVanPeriode());
}

// Choosing fiscal partnership for the year has the same effect as having been together the whole
// year.
bool CRelatie::HulpHeleJaarFiscalePartner() {
    return Memo([&] { return Valid() && (keuzeFiscalePartnerVraag(0)->Ja() || HeleJaar()); });
}

bool CRelatie::Hulp6OfMeerMaanden() {
    return Memo([&] { return Valid() && Double(Maanden()) >= 6; });
}

bool CRelatie::HulpMeerDan6MaandenVoorAHK() {
    return Memo([&] {
        if (!Valid()) return false;
        if (Double(Maanden()) > 6) return true;
        // A shorter period still counts when it ended by the partner's death in the tax year,
        // began before 1 July and no new partner followed. A period from 1 May to a death on 20
        // August is under four months, yet qualifies.
        COverlijdensDatum* dood = overlijdensDatum(0);
        return overlijdensVraag(0)->Ja() && dood->Valid() && !dood->Datum().IsNil() &&
               dood->Datum().Year() == Jaar() && dood->DagMaand() == EindeVanPeriode() &&
               BeginVanPeriode() < EVariant("0107", AD_DAGMND) && GeenParterNaHuwelijk();
    });
}

// ---- Marriage ----

namespace {
CGetrouwd* HuwelijkVan(Component* vraag) {
    return static_cast<CGetrouwd*>(vraag->Base());
}
}  // namespace

bool CGetrouwdHeleJaarAdresVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && g->heleJaarAdresVraagADB() && g->heleJaarVraag(0)->Nee();
    });
}

// Needs no ADB test of its own: a No to the whole-year address question is the condition.
bool CGetrouwdDeelJaarAdresVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && g->heleJaarAdresVraag(0)->Nee();
    });
}

// A divorce request is asked about when the marriage or the shared address ended before 31
// December, or when there was no shared address at all.
bool CScheidingsVerzoek::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && g->scheidingsVerzoekADB() && g->heleJaarVraag(0)->Nee() &&
               (g->getrouwdPeriode(0)->Voor3112() || g->adresPeriode(0)->Voor3112() ||
                g->deelJaarAdresVraag(0)->Nee());
    });
}

bool CGetrouwdOverlijdensVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        if (!g->Valid() || !g->overlijdensVraagADB() || !g->heleJaarVraag(0)->Nee() ||
            g->scheidingsVerzoek(0)->Ja()) {
            return false;
        }
        // Asked when the marriage ended early and the shared address did so too or never existed,
        // or when the marriage period covers the whole year. A Yes to the divorce request has
        // already ruled the question out above.
        CPeriode* getrouwd = g->getrouwdPeriode(0);
        return (getrouwd->Voor3112() &&
                (g->adresPeriode(0)->Voor3112() || g->deelJaarAdresVraag(0)->Nee())) ||
               getrouwd->HeleJaar();
    });
}

bool CPartnerNaHuwelijkVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && g->partnerNaHuwelijkVraagADB() && g->EindeVanPeriode() < Dm3112() &&
               !g->HulpHeleJaarFiscalePartner();
    });
}

void CGetrouwd::Create() {
    heleJaarVraag.Create(this, "heleJaarVraag", 1);
    getrouwdPeriode.Create(this, "getrouwdPeriode", 1);
    heleJaarAdresVraag.Create(this, "heleJaarAdresVraag", 1);
    // The marriage's own question types are created before CRelatie::Create runs, which creates
    // the same members with the general types. Keep this order.
    deelJaarAdresVraag.Create<CGetrouwdDeelJaarAdresVraag>(this, "deelJaarAdresVraag", 1);
    scheidingsVerzoek.Create<CScheidingsVerzoek>(this, "scheidingsVerzoek", 1);
    scheidingsVerzoekDatum.Create(this, "scheidingsVerzoekDatum", 1);
    overlijdensVraag.Create<CGetrouwdOverlijdensVraag>(this, "overlijdensVraag", 1);
    overlijdensDatum.Create<CGetrouwdOverlijdensDatum>(this, "overlijdensDatum", 1);
    partnerNaHuwelijkVraag.Create(this, "partnerNaHuwelijkVraag", 1);
    CRelatie::Create();
}

bool CGetrouwd::Valid() {
    return Memo([&] { return Base()->Valid() && Staat()->getrouwdVraag(0)->Ja(); });
}

// Start of the chain. The first question must really be answered, so Klaar is not used for it. A
// Yes there makes the questions on address, divorce request and death not apply, and Klaar then
// passes them.
bool CGetrouwd::heleJaarAdresVraagADB() {
    return heleJaarVraag(0)->Beantwoord() && Klaar(getrouwdPeriode(0));
}

// A step may look only at questions that come before it. Valid() of the divorce question calls
// this method, so testing that question here would make the two call each other in a circle.
bool CGetrouwd::scheidingsVerzoekADB() {
    return heleJaarAdresVraagADB() && Klaar(heleJaarAdresVraag(0)) &&
           Klaar(deelJaarAdresVraag(0)) && Klaar(adresPeriode(0));
}

bool CGetrouwd::overlijdensVraagADB() {
    return scheidingsVerzoekADB() && Klaar(scheidingsVerzoek(0)) &&
           Klaar(scheidingsVerzoekDatum(0));
}

bool CGetrouwd::keuzeFiscalePartnerVraagADB() {
    return overlijdensVraagADB() && Klaar(overlijdensVraag(0)) && Klaar(overlijdensDatum(0));
}

bool CGetrouwd::partnerNaHuwelijkVraagADB() {
    return keuzeFiscalePartnerVraagADB() && Klaar(keuzeFiscalePartnerVraag(0));
}

bool CGetrouwd::Beantwoord() {
    return Valid() && partnerNaHuwelijkVraagADB() && Klaar(partnerNaHuwelijkVraag(0));
}

bool CGetrouwd::HeleJaar() {
    return Memo([&] {
        if (!Valid()) return false;
        CVraag* heel = heleJaarVraag(0);
        if (heel->Ja()) return true;
        if (!heel->Nee()) return false;
        CPeriode* adres = adresPeriode(0);
        CPeriode* getrouwd = getrouwdPeriode(0);
        // Without divorce request or death the partnership continues when people stop living
        // together. A shared address from 1 January to 30 April with a marriage from 1 March
        // therefore counts as the whole year.
        if (scheidingsVerzoek(0)->Nee() && !overlijdensVraag(0)->Ja() &&
            (adres->Vanaf0101() || getrouwd->Vanaf0101())) {
            return true;
        }
        // After a divorce request or a death the year can still be full: through the address
        // alone, or with a marriage from 1 January and a shared address that lasts until 31
        // December.
        return adres->HeleJaar() || heleJaarAdresVraag(0)->Ja() ||
               (getrouwd->Vanaf0101() && adres->TotEnMet3112());
    });
}

bool CGetrouwd::HulpDeelFiscalePartner() {
    return Memo([&] {
        if (!Valid()) return false;
        CPeriode* adres = adresPeriode(0);
        CPeriode* getrouwd = getrouwdPeriode(0);
        // Both the marriage and the shared address began after 1 January, so the start of the year
        // is not covered.
        if (adres->Na0101() && getrouwd->Na0101()) return true;
        if (getrouwd->Na0101() && deelJaarAdresVraag(0)->Nee() && scheidingsVerzoek(0)->Nee()) {
            return true;
        }
        // With a divorce request it is a part of the year if the shared address ended before 31
        // December. If there was no shared address, the request must be dated in the tax year;
        // that date is tested only once it is answered.
        if (scheidingsVerzoek(0)->Ja()) {
            CScheidingsVerzoekDatum* datum = scheidingsVerzoekDatum(0);
            if (adres->Voor3112() ||
                (deelJaarAdresVraag(0)->Nee() && datum->Beantwoord() && datum->LigtInBelJaar())) {
                return true;
            }
        }
        return overlijdensVraag(0)->Ja();
    });
}

EVariant CGetrouwd::BeginVanPeriode() {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_DAGMND);
        if (heleJaarVraag(0)->Ja() || heleJaarAdresVraag(0)->Ja()) return Dm0101();
        const EVariant adres =
            adresPeriode(0)->Valid() ? adresPeriode(0)->Van() : EVariant(AD_DAGMND);
        const EVariant getrouwd =
            getrouwdPeriode(0)->Valid() ? getrouwdPeriode(0)->Van() : EVariant(AD_DAGMND);
        // The earlier start counts: a shared address from 1 March and a marriage on 15 May give 1
        // March.
        return adres < getrouwd ? adres : getrouwd;
    });
}

EVariant CGetrouwd::EindeVanPeriode() {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_DAGMND);
        if (heleJaarVraag(0)->Ja() || heleJaarAdresVraag(0)->Ja()) return Dm3112();
        // The later of the request and the end of the shared address counts. A request on 10 April
        // with an address until 30 June gives 30 June; with an address until 1 February it gives
        // 10 April. The comparison uses full dates with the year, the result is a day and month.
        if (scheidingsVerzoek(0)->Ja()) {
            CAdresPeriode* adres = adresPeriode(0);
            CScheidingsVerzoekDatum* verzoek = scheidingsVerzoekDatum(0);
            if (adres->Valid() && adres->TotInclusiefJaar() > verzoek->VerzoekDatum()) {
                return adres->Tot();
            }
            return verzoek->DagMaand();
        }
        // Reached only without a divorce request. A death ends the period on its date, and
        // otherwise it runs to 31 December.
        if (overlijdensDatum(0)->Valid()) return overlijdensDatum(0)->DagMaand();
        return Dm3112();
    });
}

// Anything but Yes counts as no later partner, also a question not answered yet.
bool CGetrouwd::GeenParterNaHuwelijk() {
    return !partnerNaHuwelijkVraag(0)->Ja();
}

// Applies only when the person declined fiscal partnership. Unlike HulpMeerDan6MaandenVoorAHK it
// does not look at the date of death or at a later partner.
bool CGetrouwd::KandidaatVoorAHK() {
    if (!Valid() || !heleJaarVraag(0)->Nee()) return false;
    const bool lang = Double(Maanden()) > 6 || (overlijdensVraag(0)->Ja() &&
                                                BeginVanPeriode() < EVariant("0107", AD_DAGMND));
    return lang && keuzeFiscalePartnerVraag(0)->Nee();
}

// Signals a marriage that ended before 31 December while the divorce request was answered No and
// no death was reported. An unanswered death question counts as not reported.
EVariant CGetrouwd::ERREindeZonderReden(const EVariant&, bool, bool) {
    return EVariant(Valid() && getrouwdPeriode(0)->Voor3112() && scheidingsVerzoek(0)->Nee() &&
                    !overlijdensVraag(0)->Ja());
}

// ---- Cohabitation ----

namespace {
CSamenwonend* SamenwonendVan(Component* vraag) {
    return static_cast<CSamenwonend*>(vraag->Base());
}
// The person was married and had a partner after the marriage.
bool EerderGetrouwd(CBurgerlijkeStaat* staat) {
    return Bool(staat->EerderGetrouwd());
}
}  // namespace

bool CSamenwonendVraag::Valid() {
    return Memo([&] {
        auto* staat = static_cast<CBurgerlijkeStaat*>(Base());
        return staat->Valid() && staat->getrouwdVraag(0)->Nee();
    });
}

// The relation can also apply because of an earlier marriage. This question needs a Yes to living
// together, so a person who comes in through the marriage alone skips it.
bool CSamenwonendHeleJaarAdresVraag::Valid() {
    CSamenwonend* s = SamenwonendVan(this);
    return s->Valid() && s->Staat()->samenwonendVraag(0)->Ja();
}

// A person with an earlier marriage comes here directly, without the whole-year question.
bool CSamenwonendDeelJaarAdresVraag::Valid() {
    CSamenwonend* s = SamenwonendVan(this);
    return s->Valid() && (s->heleJaarAdresVraag(0)->Nee() || EerderGetrouwd(s->Staat()));
}

bool CSamenwonendOverlijdensVraag::Valid() {
    return Memo([&] {
        CSamenwonend* s = SamenwonendVan(this);
        return s->Valid() && s->overlijdensVraagADB() &&
               (s->adresPeriode(0)->Voor3112() || s->VerzorgingshuisPeriode()->Valid());
    });
}

void CPartnerCriterium::Create() {
    notarielContract.Create<CNotarielContractVraag>(this, "notarielContract", 1);
    samenKind.Create(this, "samenKind", 1);
    erkendKind.Create(this, "erkendKind", 1);
    partnerPensioen.Create(this, "partnerPensioen", 1);
    eigenWoning.Create(this, "eigenWoning", 1);
    kindOpAdres.Create(this, "kindOpAdres", 1);
    huisgenootWasFipa.Create<CEerderFipaVraag>(this, "huisgenootWasFipa", 1);
}

// Links the criteria into one chain, each with its predecessor and the answer N; the first has no
// predecessor. A new criterion has to be linked here and also added to the lists in Beantwoord and
// Voldoet.
void CPartnerCriterium::InitData() {
    Component::InitData();
    notarielContract(0)->Decessor(nullptr, 'N');
    samenKind(0)->Decessor(notarielContract(0), 'N');
    erkendKind(0)->Decessor(samenKind(0), 'N');
    partnerPensioen(0)->Decessor(erkendKind(0), 'N');
    eigenWoning(0)->Decessor(partnerPensioen(0), 'N');
    kindOpAdres(0)->Decessor(eigenWoning(0), 'N');
    huisgenootWasFipa(0)->Decessor(kindOpAdres(0), 'N');
}

CSamenwonend* CPartnerCriterium::Relatie() const {
    return static_cast<CSamenwonend*>(Base());
}

// The criteria give way when the care-home section asks whether the housemate was a fiscal partner
// before. HulpFiscaalSamenWonend then uses that answer instead.
bool CPartnerCriterium::Valid() {
    return Memo([&] {
        CSamenwonend* s = Relatie();
        return s->Valid() && s->partnerCriteriumADB() && s->PartnerVragenValid() &&
               !s->verzorgingshuis(0)->huisgenootWasFipa(0)->Valid();
    });
}

bool CPartnerCriterium::Beantwoord() {
    for (CVolgVraag* c : {samenKind(0), notarielContract(0), erkendKind(0), partnerPensioen(0),
                          eigenWoning(0), kindOpAdres(0), huisgenootWasFipa(0)}) {
        if (!Klaar(c)) return false;
    }
    return true;
}

// One Yes is enough. The order of the list does not affect the result.
bool CPartnerCriterium::Voldoet() {
    for (CVolgVraag* c : {samenKind(0), notarielContract(0), erkendKind(0), partnerPensioen(0),
                          eigenWoning(0), kindOpAdres(0), huisgenootWasFipa(0)}) {
        if (c->Ja()) return true;
    }
    return false;
}

// Tests for an age of 18 on the last day of the shared address. With an end on 30 June, someone
// who turns 18 that day passes and someone who turns 18 on 1 July does not. An empty birth date or
// an unknown end gives false.
bool CPartnerCriterium::IsOudGenoegVoorContract(const EVariant& geboorte) {
    if (geboorte.IsNil()) return false;
    CSamenwonend* s = Relatie();
    EVariant einde(AD_DAGMND);
    if (s->adresPeriode(0)->Valid()) {
        einde = s->adresPeriode(0)->Tot();
    } else if (s->heleJaarAdresVraag(0)->Ja()) {
        einde = Dm3112();
    }
    if (einde.IsNil()) return false;
    return !(geboorte > EVariant(einde.Day(), einde.Month(), Jaar() - 18));
}

// ---- Care home ----

bool CVerzorgingshuisVraag::Valid() {
    return Memo([&] {
        CSamenwonend* s = SamenwonendVan(this);
        if (!s->Valid() || !s->verzorgingshuisVraagADB()) return false;
        // The care home matters only if the shared address ended before 31 December or there was
        // none in the year.
        if (!(s->deelJaarAdresVraag(0)->Nee() || s->adresPeriode(0)->Voor3112())) return false;
        // After a marriage the shared address must have lasted beyond the end of that marriage.
        return s->Staat()->getrouwdVraag(0)->Nee() ||
               s->adresPeriode(0)->Tot() > s->Huwelijk()->EindeVanPeriode();
    });
}

CSamenwonend* CVerzorgingshuis::Relatie() const {
    return static_cast<CSamenwonend*>(Base());
}

void CVerzorgingshuis::Create() {
    huisgenootWasFipa.Create(this, "huisgenootWasFipa", 1);
    verzorgingshuisPeriode.Create(this, "verzorgingshuisPeriode", 1);
    partnerBlijvenVraag.Create(this, "partnerBlijvenVraag", 1);
}

bool CVerzorgingshuis::Valid() {
    return Memo([&] { return Relatie()->Valid() && Relatie()->verzorgingshuisVraag(0)->Ja(); });
}

// Leaves out partnerBlijvenVraag on purpose of order: that question waits for the partner
// criteria, which wait for this section through overlijdensVraagADB. Testing it here would close a
// circle.
bool CVerzorgingshuis::Beantwoord() {
    return Valid() && Klaar(huisgenootWasFipa(0)) && Klaar(verzorgingshuisPeriode(0));
}

// Without a shared address in this year the earlier partnership is the only link with the
// housemate, so it is asked only then.
bool CVerzorgingsHuisgenootWasFipaVraag::Valid() {
    return Memo([&] {
        auto* huis = static_cast<CVerzorgingshuis*>(Base());
        return huis->Valid() && huis->Relatie()->deelJaarAdresVraag(0)->Nee();
    });
}

bool CVerzorgingshuisPeriode::Valid() {
    return Memo([&] {
        auto* huis = static_cast<CVerzorgingshuis*>(Base());
        CVraag* wasFipa = huis->huisgenootWasFipa(0);
        // If the question about the earlier partnership applies, only a Yes opens the period; if
        // it does not apply, the period is open at once.
        return huis->Valid() && (!wasFipa->Valid() || wasFipa->Ja());
    });
}

// The start is derived and the arguments are ignored. Without a shared address in the year it is 1
// January, otherwise the day after that address ended: an end on 30 April gives 1 May.
EVariant CVerzorgingshuisPeriode::Van(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_DAGMND);
    auto* huis = static_cast<CVerzorgingshuis*>(Base());
    if (huis->huisgenootWasFipa(0)->Valid()) return Dm0101();
    return huis->Relatie()->GBAplus1();
}

// Only the end needs an answer, because Van computes the start.
bool CVerzorgingshuisPeriode::Beantwoord() {
    return Valid() && !Tot().IsNil();
}

bool CVerzorgingshuisPeriode::Vanaf0101() {
    return Valid() && Van() == Dm0101() && !Van().IsNil();
}

bool CVerzorgingshuisPeriode::TotEnMet3112() {
    return Valid() && !Tot().IsNil() && Tot() == Dm3112();
}

// An empty end is neither before 31 December nor on it, so this is not simply the opposite of
// TotEnMet3112.
bool CVerzorgingshuisPeriode::Voor3112() {
    return Valid() && !Tot().IsNil() && Tot() != Dm3112();
}

bool CPartnerBlijvenVraag::Valid() {
    return Memo([&] {
        auto* huis = static_cast<CVerzorgingshuis*>(Base());
        CSamenwonend* s = huis->Relatie();
        if (!huis->Valid() || !s->partnerBlijvenVraagADB() || !s->HulpFiscaalSamenWonend() ||
            !s->adresPeriode(0)->Valid() || !huis->verzorgingshuisPeriode(0)->Valid()) {
            return false;
        }
        // If the partner died on or before the last day of the shared address, there is no later
        // period in which to remain partners.
        COverlijdensDatum* dood = s->overlijdensDatum(0);
        return !dood->Valid() || dood->DagMaand() > s->adresPeriode(0)->Tot();
    });
}

CVerzorgingshuisPeriode* CHulpPeriodeFipaAWBZ::Periode() const {
    return static_cast<CSamenwonend*>(Base())->VerzorgingshuisPeriode();
}

// Also applies when there is no address period at all, even without a care home. Callers therefore
// use IsGevuld to learn whether there really is a period.
bool CHulpPeriodeFipaAWBZ::Valid() {
    return Memo([&] {
        auto* s = static_cast<CSamenwonend*>(Base());
        return s->Valid() && (s->verzorgingshuis(0)->partnerBlijvenVraag(0)->Ja() ||
                              !s->adresPeriode(0)->Valid());
    });
}

EVariant CHulpPeriodeFipaAWBZ::Van() {
    return Valid() ? Periode()->Van() : EVariant(AD_DAGMND);
}

EVariant CHulpPeriodeFipaAWBZ::Tot() {
    // Only the end needs the test on the period here: Van of the care-home period already returns
    // empty when that period does not apply.
    return Valid() && Periode()->Valid() ? Periode()->Tot() : EVariant(AD_DAGMND);
}

EVariant CHulpPeriodeFipaAWBZ::IsGevuld() {
    return EVariant(Valid() && !Van().IsNil() && !Tot().IsNil());
}

EVariant CHulpPeriodeFipaAWBZ::Vanaf0101() {
    return EVariant(Valid() && !Van().IsNil() && Van() == Dm0101());
}

EVariant CHulpPeriodeFipaAWBZ::TotEnMet3112() {
    return EVariant(Valid() && !Tot().IsNil() && Tot() == Dm3112());
}

// The parent here is the CBurgerlijkeStaat and not a relation, so Van and Tot first choose between
// marriage and cohabitation.
bool CHulpPeriodeGBAFipa::Valid() {
    return Memo([&] {
        auto* staat = static_cast<CBurgerlijkeStaat*>(Base());
        return staat->Valid() && Bool(staat->HeleJaarFiscalePartner());
    });
}

EVariant CHulpPeriodeGBAFipa::Van() {
    if (!Valid()) return EVariant(AD_DAGMND);
    auto* staat = static_cast<CBurgerlijkeStaat*>(Base());
    if (staat->HulpFipaIsEchtgenoot()) {
        CGetrouwd* g = staat->getrouwd(0);
        return g->heleJaarVraag(0)->Ja() ? Dm0101() : g->adresPeriode(0)->Van();
    }
    CSamenwonend* s = staat->samenwonend(0);
    return s->heleJaarAdresVraag(0)->Ja() ? Dm0101() : s->adresPeriode(0)->Van();
}

EVariant CHulpPeriodeGBAFipa::Tot() {
    if (!Valid()) return EVariant(AD_DAGMND);
    auto* staat = static_cast<CBurgerlijkeStaat*>(Base());
    if (staat->HulpFipaIsEchtgenoot()) {
        CGetrouwd* g = staat->getrouwd(0);
        return g->heleJaarVraag(0)->Ja() ? Dm3112() : g->adresPeriode(0)->Tot();
    }
    CSamenwonend* s = staat->samenwonend(0);
    return s->heleJaarAdresVraag(0)->Ja() ? Dm3112() : s->adresPeriode(0)->Tot();
}

// ---- CSamenwonend ----

void CSamenwonend::Create() {
    heleJaarAdresVraag.Create(this, "heleJaarAdresVraag", 1);
    deelJaarAdresVraag.Create<CSamenwonendDeelJaarAdresVraag>(this, "deelJaarAdresVraag", 1);
    verzorgingshuisVraag.Create(this, "verzorgingshuisVraag", 1);
    verzorgingshuis.Create(this, "verzorgingshuis", 1);
    overlijdensVraag.Create<CSamenwonendOverlijdensVraag>(this, "overlijdensVraag", 1);
    overlijdensDatum.Create<CSamenwonendOverlijdensDatum>(this, "overlijdensDatum", 1);
    partnerCriterium.Create(this, "partnerCriterium", 1);
    hulpPeriodeFipaAWBZ.Create(this, "hulpPeriodeFipaAWBZ", 1);
    CRelatie::Create();
}

CGetrouwd* CSamenwonend::Huwelijk() const {
    return Staat()->getrouwd(0);
}

CVerzorgingshuisPeriode* CSamenwonend::VerzorgingshuisPeriode() const {
    return verzorgingshuis(0)->verzorgingshuisPeriode(0);
}

// Applies through a Yes to living together, or through a marriage earlier in the year that was
// followed by a partner.
bool CSamenwonend::Valid() {
    return Memo([&] {
        CBurgerlijkeStaat* staat = Staat();
        return staat->Valid() && (staat->samenwonendVraag(0)->Ja() || EerderGetrouwd(staat));
    });
}

// Adds the address questions to the chain. The next steps are care home, death, partner criteria,
// remaining partners and the choice of fiscal partner, and each includes the step before it.
bool CSamenwonend::verzorgingshuisVraagADB() {
    return heleJaarAdresVraagADB() && Klaar(heleJaarAdresVraag(0)) &&
           Klaar(deelJaarAdresVraag(0)) && Klaar(adresPeriode(0));
}

bool CSamenwonend::overlijdensVraagADB() {
    return verzorgingshuisVraagADB() && Klaar(verzorgingshuisVraag(0)) && Klaar(verzorgingshuis(0));
}

bool CSamenwonend::partnerCriteriumADB() {
    return overlijdensVraagADB() && Klaar(overlijdensVraag(0)) && Klaar(overlijdensDatum(0));
}

bool CSamenwonend::partnerBlijvenVraagADB() {
    return partnerCriteriumADB() && Klaar(partnerCriterium(0));
}

bool CSamenwonend::keuzeFiscalePartnerVraagADB() {
    return partnerBlijvenVraagADB() && Klaar(verzorgingshuis(0)->partnerBlijvenVraag(0));
}

bool CSamenwonend::Beantwoord() {
    return Valid() && keuzeFiscalePartnerVraagADB() && Klaar(keuzeFiscalePartnerVraag(0));
}

// Gate for the fiscal results: BeginVanPeriode and EindeVanPeriode stay empty and the whole-year
// and part-year tests stay false until a criterion or the earlier partnership is confirmed.
bool CSamenwonend::HulpFiscaalSamenWonend() {
    return Memo([&] {
        return Valid() &&
               (partnerCriterium(0)->Voldoet() || verzorgingshuis(0)->huisgenootWasFipa(0)->Ja());
    });
}

// Start and end may come from different periods. An address from 1 January to 30 April and a care
// home from 1 May to 31 December, with the choice to remain partners, cover the year together.
bool CSamenwonend::HetHeleJaar() {
    CHulpPeriodeFipaAWBZ* hulp = hulpPeriodeFipaAWBZ(0);
    return Valid() && (adresPeriode(0)->Vanaf0101() || Bool(hulp->Vanaf0101())) &&
           (adresPeriode(0)->TotEnMet3112() || Bool(hulp->TotEnMet3112()));
}

// False as well when the relation does not apply, so both this method and HetHeleJaar can be
// false.
bool CSamenwonend::NietHetHeleJaar() {
    return Valid() && !HetHeleJaar();
}

bool CSamenwonend::HeleJaar() {
    return Memo([&] {
        // A Yes to the whole-year address decides at once. Joined periods count only if no date of
        // death was entered and the person answered Yes to living together.
        return HulpFiscaalSamenWonend() && (heleJaarAdresVraag(0)->Ja() ||
                                            (HetHeleJaar() && !overlijdensDatum(0)->Beantwoord() &&
                                             Staat()->samenwonendVraag(0)->Ja()));
    });
}

bool CSamenwonend::HulpDeelFiscalePartner() {
    return Memo([&] {
        if (!HulpFiscaalSamenWonend()) return false;
        // Some shared period must exist: a part-year address or a filled care-home period.
        if (!deelJaarAdresVraag(0)->Ja() && !Bool(hulpPeriodeFipaAWBZ(0)->IsGevuld())) {
            return false;
        }
        // Any one reason makes it a part of the year: the periods leave a piece uncovered, a date
        // of death was entered, or a marriage in the same year has an end date.
        return NietHetHeleJaar() || overlijdensDatum(0)->Beantwoord() ||
               !Huwelijk()->EindeVanPeriode().IsNil();
    });
}

EVariant CSamenwonend::BeginVanPeriode() {
    return Memo([&] {
        if (!HulpFiscaalSamenWonend()) return EVariant(AD_DAGMND);
        const EVariant eindeHuwelijk = Huwelijk()->EindeVanPeriode();
        CAdresPeriode* adres = adresPeriode(0);
        // After a marriage the cohabitation cannot begin before that marriage ended. With a
        // marriage until 31 March, an address from 1 May gives 1 May, while an address from 1
        // February gives 1 April.
        if (Staat()->samenwonendVraag(0)->Ja() || adres->Van() > eindeHuwelijk) {
            return adres->Valid() ? adres->Van() : Dm0101();
        }
        return EVariant::DagMndPlusMin(Jaar(), eindeHuwelijk, 0, 1);
    });
}

EVariant CSamenwonend::EindeVanPeriode() {
    return Memo([&] {
        if (!HulpFiscaalSamenWonend()) return EVariant(AD_DAGMND);
        return BerekeningEindeVanPeriode();
    });
}

// Does the calculation without testing the partner criteria; EindeVanPeriode adds that test.
EVariant CSamenwonend::BerekeningEindeVanPeriode() {
    if (!Valid()) return EVariant(AD_DAGMND);
    CHulpPeriodeFipaAWBZ* hulp = hulpPeriodeFipaAWBZ(0);
    // A filled care-home period replaces the end of the address, and a death before its end cuts
    // it short: a period until 31 October with a death on 12 September gives 12 September.
    if (Bool(hulp->IsGevuld())) {
        COverlijdensDatum* dood = overlijdensDatum(0);
        if (dood->Valid()) return hulp->Tot() < dood->DagMaand() ? hulp->Tot() : dood->DagMaand();
        return hulp->Tot();
    }
    return adresPeriode(0)->Valid() ? adresPeriode(0)->Tot() : Dm3112();
}

// The day after the shared address ended, used as the start of the care-home period and in its
// text. It stays empty until the address period is answered.
EVariant CSamenwonend::GBAplus1() {
    return Memo([&] {
        CAdresPeriode* adres = adresPeriode(0);
        if (!Valid() || !adres->Valid() || !adres->Beantwoord()) return EVariant(AD_DAGMND);
        return EVariant::DagMndPlusMin(Jaar(), adres->Tot(), 0, 1);
    });
}

// Gives the plain start of living together, without the partner criteria or the end of a marriage
// that BeginVanPeriode takes into account.
EVariant CSamenwonend::BERPeriodeSamenwonenVan() {
    if (!Valid()) return EVariant(AD_DAGMND);
    return adresPeriode(0)->Valid() ? adresPeriode(0)->Van() : Dm0101();
}

// Requires a known period: an answered address or care-home period, or a Yes to the whole-year
// address. It is false while the question about the earlier partnership applies, since that one
// replaces the criteria.
bool CSamenwonend::HuisgenootZonderEchtgenoot() {
    return Valid() && Staat()->samenwonendVraag(0)->Ja() &&
           (adresPeriode(0)->Beantwoord() || VerzorgingshuisPeriode()->Beantwoord() ||
            heleJaarAdresVraag(0)->Ja()) &&
           !verzorgingshuis(0)->huisgenootWasFipa(0)->Valid();
}

EVariant CSamenwonend::VISNietEerderGetrouwd(const EVariant&, bool, bool) {
    return EVariant(HuisgenootZonderEchtgenoot());
}

// A new partner after the marriage counts only if the shared address runs on past the end of that
// marriage.
EVariant CSamenwonend::VISEerderGetrouwd(const EVariant&, bool, bool) {
    return EVariant(Valid() && Huwelijk()->partnerNaHuwelijkVraag(0)->Ja() &&
                    adresPeriode(0)->Tot() > Huwelijk()->EindeVanPeriode());
}

bool CSamenwonend::PartnerVragenValid() {
    return Bool(VISEerderGetrouwd()) || Bool(VISNietEerderGetrouwd());
}

// Starts with a space because it is a fragment to be added to a sentence; it is an empty string as
// long as the day is unknown.
EVariant CSamenwonend::TXT_vanaf_GBA_Plus1(const EVariant&, bool, bool) {
    const EVariant plus1 = GBAplus1();
    if (!adresPeriode(0)->Valid() || plus1.IsNil()) return EVariant(AD_STRING);
    // " vanaf " and the day, joined with one space to the month name.
    const std::string tekst =
        " vanaf " + std::to_string(plus1.Day()) + " " + EDatum::TXTMaand(plus1.Month());
    return EVariant(tekst.c_str());
}

EVariant CSamenwonend::TXTTotDeOverlijdensdatum(const EVariant&, bool, bool) {
    // Mentioned only when the death came before the end of the care-home period; otherwise the
    // fragment is an empty string.
    if (overlijdensVraag(0)->Ja() &&
        overlijdensDatum(0)->DagMaand() < VerzorgingshuisPeriode()->Tot()) {
        return EVariant(" tot de overlijdensdatum");
    }
    return EVariant(AD_STRING);
}
