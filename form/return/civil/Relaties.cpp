#include "Relaties.h"

#include "BurgerlijkeStaat.h"
#include "EDatum.h"
#include "ModelHost.h"
#include "ZQCGOM.h"

namespace {

int RelatieJaar() {
    return ModelHost::get().Jaar();
}

const EVariant& RelatieDm0101() {
    static const EVariant dm("0101", AD_DAGMND);
    return dm;
}

const EVariant& RelatieDm3112() {
    static const EVariant dm("3112", AD_DAGMND);
    return dm;
}

// Applies and is answered yes / no (a question that does not apply reads empty).
bool IsJa(CVraag* vraag) {
    return vraag->Valid() && vraag->Ja();
}
bool IsNee(CVraag* vraag) {
    return vraag->Valid() && vraag->Nee();
}
// Does not apply, or is answered.
bool RelatieKlaar(Component* c) {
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

CBurgerlijkeStaat* CRelatie::Staat() const {
    return static_cast<CBurgerlijkeStaat*>(Base());
}

EVariant CRelatie::Maanden() {
    return ZQCACAangifte::AantalMaandenOnafgerond(BeginVanPeriode(), EindeVanPeriode());
}

bool CRelatie::HulpHeleJaarFiscalePartner() {
    return Memo([&] { return Valid() && (IsJa(keuzeFiscalePartnerVraag(0)) || HeleJaar()); });
}

bool CRelatie::Hulp6OfMeerMaanden() {
    return Memo([&] { return Valid() && Double(Maanden()) >= 6; });
}

bool CRelatie::HulpMeerDan6MaandenVoorAHK() {
    return Memo([&] {
        if (!Valid()) return false;
        if (Double(Maanden()) > 6) return true;
        COverlijdensDatum* dood = overlijdensDatum(0);
        return IsJa(overlijdensVraag(0)) && dood->Valid() && !dood->Datum().IsNil() &&
               dood->Datum().Year() == RelatieJaar() && dood->DagMaand() == EindeVanPeriode() &&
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
        return g->Valid() && g->heleJaarAdresVraagADB() && IsNee(g->heleJaarVraag(0));
    });
}

bool CGetrouwdDeelJaarAdresVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && IsNee(g->heleJaarAdresVraag(0));
    });
}

bool CScheidingsVerzoek::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && g->scheidingsVerzoekADB() && IsNee(g->heleJaarVraag(0)) &&
               (g->getrouwdPeriode(0)->Voor3112() || g->adresPeriode(0)->Voor3112() ||
                IsNee(g->deelJaarAdresVraag(0)));
    });
}

bool CGetrouwdOverlijdensVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        if (!g->Valid() || !g->overlijdensVraagADB() || !IsNee(g->heleJaarVraag(0)) ||
            IsJa(g->scheidingsVerzoek(0))) {
            return false;
        }
        CPeriode* getrouwd = g->getrouwdPeriode(0);
        return (getrouwd->Voor3112() &&
                (g->adresPeriode(0)->Voor3112() || IsNee(g->deelJaarAdresVraag(0)))) ||
               getrouwd->HeleJaar();
    });
}

bool CPartnerNaHuwelijkVraag::Valid() {
    return Memo([&] {
        CGetrouwd* g = HuwelijkVan(this);
        return g->Valid() && g->partnerNaHuwelijkVraagADB() &&
               g->EindeVanPeriode() < RelatieDm3112() && !g->HulpHeleJaarFiscalePartner();
    });
}

void CGetrouwd::Create() {
    heleJaarVraag.Create(this, "heleJaarVraag", 1);
    getrouwdPeriode.Create(this, "getrouwdPeriode", 1);
    heleJaarAdresVraag.Create(this, "heleJaarAdresVraag", 1);
    deelJaarAdresVraag.Create<CGetrouwdDeelJaarAdresVraag>(this, "deelJaarAdresVraag", 1);
    scheidingsVerzoek.Create<CScheidingsVerzoek>(this, "scheidingsVerzoek", 1);
    scheidingsVerzoekDatum.Create(this, "scheidingsVerzoekDatum", 1);
    overlijdensVraag.Create<CGetrouwdOverlijdensVraag>(this, "overlijdensVraag", 1);
    overlijdensDatum.Create<CGetrouwdOverlijdensDatum>(this, "overlijdensDatum", 1);
    partnerNaHuwelijkVraag.Create(this, "partnerNaHuwelijkVraag", 1);
    CRelatie::Create();
}

bool CGetrouwd::Valid() {
    return Memo([&] { return Base()->Valid() && IsJa(Staat()->getrouwdVraag(0)); });
}

bool CGetrouwd::heleJaarAdresVraagADB() {
    return heleJaarVraag(0)->Beantwoord() && RelatieKlaar(getrouwdPeriode(0));
}

bool CGetrouwd::scheidingsVerzoekADB() {
    return heleJaarAdresVraagADB() && RelatieKlaar(heleJaarAdresVraag(0)) &&
           RelatieKlaar(deelJaarAdresVraag(0)) && RelatieKlaar(adresPeriode(0));
}

bool CGetrouwd::overlijdensVraagADB() {
    return scheidingsVerzoekADB() && RelatieKlaar(scheidingsVerzoek(0)) &&
           RelatieKlaar(scheidingsVerzoekDatum(0));
}

bool CGetrouwd::keuzeFiscalePartnerVraagADB() {
    return overlijdensVraagADB() && RelatieKlaar(overlijdensVraag(0)) &&
           RelatieKlaar(overlijdensDatum(0));
}

bool CGetrouwd::partnerNaHuwelijkVraagADB() {
    return keuzeFiscalePartnerVraagADB() && RelatieKlaar(keuzeFiscalePartnerVraag(0));
}

bool CGetrouwd::Beantwoord() {
    return Valid() && partnerNaHuwelijkVraagADB() && RelatieKlaar(partnerNaHuwelijkVraag(0));
}

bool CGetrouwd::HeleJaar() {
    return Memo([&] {
        if (!Valid()) return false;
        CVraag* heel = heleJaarVraag(0);
        if (IsJa(heel)) return true;
        if (!IsNee(heel)) return false;
        CPeriode* adres = adresPeriode(0);
        CPeriode* getrouwd = getrouwdPeriode(0);
        if (IsNee(scheidingsVerzoek(0)) && !IsJa(overlijdensVraag(0)) &&
            (adres->Vanaf0101() || getrouwd->Vanaf0101())) {
            return true;
        }
        return adres->HeleJaar() || IsJa(heleJaarAdresVraag(0)) ||
               (getrouwd->Vanaf0101() && adres->TotEnMet3112());
    });
}

bool CGetrouwd::HulpDeelFiscalePartner() {
    return Memo([&] {
        if (!Valid()) return false;
        CPeriode* adres = adresPeriode(0);
        CPeriode* getrouwd = getrouwdPeriode(0);
        if (adres->Na0101() && getrouwd->Na0101()) return true;
        if (getrouwd->Na0101() && IsNee(deelJaarAdresVraag(0)) && IsNee(scheidingsVerzoek(0))) {
            return true;
        }
        if (IsJa(scheidingsVerzoek(0))) {
            CScheidingsVerzoekDatum* datum = scheidingsVerzoekDatum(0);
            if (adres->Voor3112() ||
                (IsNee(deelJaarAdresVraag(0)) && datum->Beantwoord() && datum->LigtInBelJaar())) {
                return true;
            }
        }
        return IsJa(overlijdensVraag(0));
    });
}

EVariant CGetrouwd::BeginVanPeriode() {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_DAGMND);
        if (IsJa(heleJaarVraag(0)) || IsJa(heleJaarAdresVraag(0))) return RelatieDm0101();
        const EVariant adres =
            adresPeriode(0)->Valid() ? adresPeriode(0)->Van() : EVariant(AD_DAGMND);
        const EVariant getrouwd =
            getrouwdPeriode(0)->Valid() ? getrouwdPeriode(0)->Van() : EVariant(AD_DAGMND);
        return adres < getrouwd ? adres : getrouwd;
    });
}

EVariant CGetrouwd::EindeVanPeriode() {
    return Memo([&] {
        if (!Valid()) return EVariant(AD_DAGMND);
        if (IsJa(heleJaarVraag(0)) || IsJa(heleJaarAdresVraag(0))) return RelatieDm3112();
        if (IsJa(scheidingsVerzoek(0))) {
            CAdresPeriode* adres = adresPeriode(0);
            CScheidingsVerzoekDatum* verzoek = scheidingsVerzoekDatum(0);
            if (adres->Valid() && adres->TotInclusiefJaar() > verzoek->VerzoekDatum()) {
                return adres->Tot();
            }
            return verzoek->DagMaand();
        }
        if (overlijdensDatum(0)->Valid()) return overlijdensDatum(0)->DagMaand();
        return RelatieDm3112();
    });
}

bool CGetrouwd::GeenParterNaHuwelijk() {
    return !IsJa(partnerNaHuwelijkVraag(0));
}

bool CGetrouwd::KandidaatVoorAHK() {
    if (!Valid() || !IsNee(heleJaarVraag(0))) return false;
    const bool lang = Double(Maanden()) > 6 || (IsJa(overlijdensVraag(0)) &&
                                                BeginVanPeriode() < EVariant("0107", AD_DAGMND));
    return lang && IsNee(keuzeFiscalePartnerVraag(0));
}

EVariant CGetrouwd::ERREindeZonderReden(const EVariant&, bool, bool) {
    return EVariant(Valid() && getrouwdPeriode(0)->Voor3112() && IsNee(scheidingsVerzoek(0)) &&
                    !IsJa(overlijdensVraag(0)));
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
        return staat->Valid() && IsNee(staat->getrouwdVraag(0));
    });
}

bool CSamenwonendHeleJaarAdresVraag::Valid() {
    CSamenwonend* s = SamenwonendVan(this);
    return s->Valid() && IsJa(s->Staat()->samenwonendVraag(0));
}

bool CSamenwonendDeelJaarAdresVraag::Valid() {
    CSamenwonend* s = SamenwonendVan(this);
    return s->Valid() && (IsNee(s->heleJaarAdresVraag(0)) || EerderGetrouwd(s->Staat()));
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
        if (!RelatieKlaar(c)) return false;
    }
    return true;
}

bool CPartnerCriterium::Voldoet() {
    for (CVolgVraag* c : {samenKind(0), notarielContract(0), erkendKind(0), partnerPensioen(0),
                          eigenWoning(0), kindOpAdres(0), huisgenootWasFipa(0)}) {
        if (IsJa(c)) return true;
    }
    return false;
}

bool CPartnerCriterium::IsOudGenoegVoorContract(const EVariant& geboorte) {
    if (geboorte.IsNil()) return false;
    CSamenwonend* s = Relatie();
    EVariant einde(AD_DAGMND);
    if (s->adresPeriode(0)->Valid()) {
        einde = s->adresPeriode(0)->Tot();
    } else if (IsJa(s->heleJaarAdresVraag(0))) {
        einde = RelatieDm3112();
    }
    if (einde.IsNil()) return false;
    return !(geboorte > EVariant(einde.Day(), einde.Month(), RelatieJaar() - 18));
}

// ---- Care home ----

bool CVerzorgingshuisVraag::Valid() {
    return Memo([&] {
        CSamenwonend* s = SamenwonendVan(this);
        if (!s->Valid() || !s->verzorgingshuisVraagADB()) return false;
        if (!(IsNee(s->deelJaarAdresVraag(0)) || s->adresPeriode(0)->Voor3112())) return false;
        return IsNee(s->Staat()->getrouwdVraag(0)) ||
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
    return Memo([&] { return Relatie()->Valid() && IsJa(Relatie()->verzorgingshuisVraag(0)); });
}

bool CVerzorgingshuis::Beantwoord() {
    return Valid() && RelatieKlaar(huisgenootWasFipa(0)) && RelatieKlaar(verzorgingshuisPeriode(0));
}

bool CVerzorgingsHuisgenootWasFipaVraag::Valid() {
    return Memo([&] {
        auto* huis = static_cast<CVerzorgingshuis*>(Base());
        return huis->Valid() && IsNee(huis->Relatie()->deelJaarAdresVraag(0));
    });
}

bool CVerzorgingshuisPeriode::Valid() {
    return Memo([&] {
        auto* huis = static_cast<CVerzorgingshuis*>(Base());
        CVraag* wasFipa = huis->huisgenootWasFipa(0);
        return huis->Valid() && (!wasFipa->Valid() || wasFipa->Ja());
    });
}

EVariant CVerzorgingshuisPeriode::Van(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(AD_DAGMND);
    auto* huis = static_cast<CVerzorgingshuis*>(Base());
    if (huis->huisgenootWasFipa(0)->Valid()) return RelatieDm0101();
    return huis->Relatie()->GBAplus1();
}

bool CVerzorgingshuisPeriode::Beantwoord() {
    return Valid() && !Tot().IsNil();
}

bool CVerzorgingshuisPeriode::Vanaf0101() {
    return Valid() && Van() == RelatieDm0101() && !Van().IsNil();
}

bool CVerzorgingshuisPeriode::TotEnMet3112() {
    return Valid() && !Tot().IsNil() && Tot() == RelatieDm3112();
}

bool CVerzorgingshuisPeriode::Voor3112() {
    return Valid() && !Tot().IsNil() && Tot() != RelatieDm3112();
}

bool CPartnerBlijvenVraag::Valid() {
    return Memo([&] {
        auto* huis = static_cast<CVerzorgingshuis*>(Base());
        CSamenwonend* s = huis->Relatie();
        if (!huis->Valid() || !s->partnerBlijvenVraagADB() || !s->HulpFiscaalSamenWonend() ||
            !s->adresPeriode(0)->Valid() || !huis->verzorgingshuisPeriode(0)->Valid()) {
            return false;
        }
        COverlijdensDatum* dood = s->overlijdensDatum(0);
        return !dood->Valid() || dood->DagMaand() > s->adresPeriode(0)->Tot();
    });
}

CVerzorgingshuisPeriode* CHulpPeriodeFipaAWBZ::Periode() const {
    return static_cast<CSamenwonend*>(Base())->VerzorgingshuisPeriode();
}

bool CHulpPeriodeFipaAWBZ::Valid() {
    return Memo([&] {
        auto* s = static_cast<CSamenwonend*>(Base());
        return s->Valid() && (IsJa(s->verzorgingshuis(0)->partnerBlijvenVraag(0)) ||
                              !s->adresPeriode(0)->Valid());
    });
}

EVariant CHulpPeriodeFipaAWBZ::Van() {
    return Valid() ? Periode()->Van() : EVariant(AD_DAGMND);
}

EVariant CHulpPeriodeFipaAWBZ::Tot() {
    return Valid() && Periode()->Valid() ? Periode()->Tot() : EVariant(AD_DAGMND);
}

EVariant CHulpPeriodeFipaAWBZ::IsGevuld() {
    return EVariant(Valid() && !Van().IsNil() && !Tot().IsNil());
}

EVariant CHulpPeriodeFipaAWBZ::Vanaf0101() {
    return EVariant(Valid() && !Van().IsNil() && Van() == RelatieDm0101());
}

EVariant CHulpPeriodeFipaAWBZ::TotEnMet3112() {
    return EVariant(Valid() && !Tot().IsNil() && Tot() == RelatieDm3112());
}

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
        return IsJa(g->heleJaarVraag(0)) ? RelatieDm0101() : g->adresPeriode(0)->Van();
    }
    CSamenwonend* s = staat->samenwonend(0);
    return IsJa(s->heleJaarAdresVraag(0)) ? RelatieDm0101() : s->adresPeriode(0)->Van();
}

EVariant CHulpPeriodeGBAFipa::Tot() {
    if (!Valid()) return EVariant(AD_DAGMND);
    auto* staat = static_cast<CBurgerlijkeStaat*>(Base());
    if (staat->HulpFipaIsEchtgenoot()) {
        CGetrouwd* g = staat->getrouwd(0);
        return IsJa(g->heleJaarVraag(0)) ? RelatieDm3112() : g->adresPeriode(0)->Tot();
    }
    CSamenwonend* s = staat->samenwonend(0);
    return IsJa(s->heleJaarAdresVraag(0)) ? RelatieDm3112() : s->adresPeriode(0)->Tot();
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

bool CSamenwonend::Valid() {
    return Memo([&] {
        CBurgerlijkeStaat* staat = Staat();
        return staat->Valid() && (IsJa(staat->samenwonendVraag(0)) || EerderGetrouwd(staat));
    });
}

bool CSamenwonend::verzorgingshuisVraagADB() {
    return heleJaarAdresVraagADB() && RelatieKlaar(heleJaarAdresVraag(0)) &&
           RelatieKlaar(deelJaarAdresVraag(0)) && RelatieKlaar(adresPeriode(0));
}

bool CSamenwonend::overlijdensVraagADB() {
    return verzorgingshuisVraagADB() && RelatieKlaar(verzorgingshuisVraag(0)) &&
           RelatieKlaar(verzorgingshuis(0));
}

bool CSamenwonend::partnerCriteriumADB() {
    return overlijdensVraagADB() && RelatieKlaar(overlijdensVraag(0)) &&
           RelatieKlaar(overlijdensDatum(0));
}

bool CSamenwonend::partnerBlijvenVraagADB() {
    return partnerCriteriumADB() && RelatieKlaar(partnerCriterium(0));
}

bool CSamenwonend::keuzeFiscalePartnerVraagADB() {
    return partnerBlijvenVraagADB() && RelatieKlaar(verzorgingshuis(0)->partnerBlijvenVraag(0));
}

bool CSamenwonend::Beantwoord() {
    return Valid() && keuzeFiscalePartnerVraagADB() && RelatieKlaar(keuzeFiscalePartnerVraag(0));
}

bool CSamenwonend::HulpFiscaalSamenWonend() {
    return Memo([&] {
        return Valid() &&
               (partnerCriterium(0)->Voldoet() || IsJa(verzorgingshuis(0)->huisgenootWasFipa(0)));
    });
}

bool CSamenwonend::HetHeleJaar() {
    CHulpPeriodeFipaAWBZ* hulp = hulpPeriodeFipaAWBZ(0);
    return Valid() && (adresPeriode(0)->Vanaf0101() || Bool(hulp->Vanaf0101())) &&
           (adresPeriode(0)->TotEnMet3112() || Bool(hulp->TotEnMet3112()));
}

bool CSamenwonend::NietHetHeleJaar() {
    return Valid() && !HetHeleJaar();
}

bool CSamenwonend::HeleJaar() {
    return Memo([&] {
        return HulpFiscaalSamenWonend() && (IsJa(heleJaarAdresVraag(0)) ||
                                            (HetHeleJaar() && !overlijdensDatum(0)->Beantwoord() &&
                                             IsJa(Staat()->samenwonendVraag(0))));
    });
}

bool CSamenwonend::HulpDeelFiscalePartner() {
    return Memo([&] {
        if (!HulpFiscaalSamenWonend()) return false;
        if (!IsJa(deelJaarAdresVraag(0)) && !Bool(hulpPeriodeFipaAWBZ(0)->IsGevuld())) {
            return false;
        }
        return NietHetHeleJaar() || overlijdensDatum(0)->Beantwoord() ||
               !Huwelijk()->EindeVanPeriode().IsNil();
    });
}

EVariant CSamenwonend::BeginVanPeriode() {
    return Memo([&] {
        if (!HulpFiscaalSamenWonend()) return EVariant(AD_DAGMND);
        const EVariant eindeHuwelijk = Huwelijk()->EindeVanPeriode();
        CAdresPeriode* adres = adresPeriode(0);
        if (IsJa(Staat()->samenwonendVraag(0)) || adres->Van() > eindeHuwelijk) {
            return adres->Valid() ? adres->Van() : RelatieDm0101();
        }
        return EVariant::DagMndPlusMin(RelatieJaar(), eindeHuwelijk, 0, 1);
    });
}

EVariant CSamenwonend::EindeVanPeriode() {
    return Memo([&] {
        if (!HulpFiscaalSamenWonend()) return EVariant(AD_DAGMND);
        return BerekeningEindeVanPeriode();
    });
}

EVariant CSamenwonend::BerekeningEindeVanPeriode() {
    if (!Valid()) return EVariant(AD_DAGMND);
    CHulpPeriodeFipaAWBZ* hulp = hulpPeriodeFipaAWBZ(0);
    if (Bool(hulp->IsGevuld())) {
        COverlijdensDatum* dood = overlijdensDatum(0);
        if (dood->Valid()) return hulp->Tot() < dood->DagMaand() ? hulp->Tot() : dood->DagMaand();
        return hulp->Tot();
    }
    return adresPeriode(0)->Valid() ? adresPeriode(0)->Tot() : RelatieDm3112();
}

EVariant CSamenwonend::GBAplus1() {
    return Memo([&] {
        CAdresPeriode* adres = adresPeriode(0);
        if (!Valid() || !adres->Valid() || !adres->Beantwoord()) return EVariant(AD_DAGMND);
        return EVariant::DagMndPlusMin(RelatieJaar(), adres->Tot(), 0, 1);
    });
}

EVariant CSamenwonend::BERPeriodeSamenwonenVan() {
    if (!Valid()) return EVariant(AD_DAGMND);
    return adresPeriode(0)->Valid() ? adresPeriode(0)->Van() : RelatieDm0101();
}

bool CSamenwonend::HuisgenootZonderEchtgenoot() {
    return Valid() && IsJa(Staat()->samenwonendVraag(0)) &&
           (adresPeriode(0)->Beantwoord() || VerzorgingshuisPeriode()->Beantwoord() ||
            IsJa(heleJaarAdresVraag(0))) &&
           !verzorgingshuis(0)->huisgenootWasFipa(0)->Valid();
}

EVariant CSamenwonend::VISNietEerderGetrouwd(const EVariant&, bool, bool) {
    return EVariant(HuisgenootZonderEchtgenoot());
}

EVariant CSamenwonend::VISEerderGetrouwd(const EVariant&, bool, bool) {
    return EVariant(Valid() && IsJa(Huwelijk()->partnerNaHuwelijkVraag(0)) &&
                    adresPeriode(0)->Tot() > Huwelijk()->EindeVanPeriode());
}

bool CSamenwonend::PartnerVragenValid() {
    return Bool(VISEerderGetrouwd()) || Bool(VISNietEerderGetrouwd());
}

EVariant CSamenwonend::TXT_vanaf_GBA_Plus1(const EVariant&, bool, bool) {
    const EVariant plus1 = GBAplus1();
    if (!adresPeriode(0)->Valid() || plus1.IsNil()) return EVariant(AD_STRING);
    // " vanaf " and the day, joined with one space to the month name.
    const std::string tekst =
        " vanaf " + std::to_string(plus1.Day()) + " " + EDatum::TXTMaand(plus1.Month());
    return EVariant(tekst.c_str());
}

EVariant CSamenwonend::TXTTotDeOverlijdensdatum(const EVariant&, bool, bool) {
    if (IsJa(overlijdensVraag(0)) &&
        overlijdensDatum(0)->DagMaand() < VerzorgingshuisPeriode()->Tot()) {
        return EVariant(" tot de overlijdensdatum");
    }
    return EVariant(AD_STRING);
}
