/*
 * Decides when the periods and dates of a partner relation apply and which of them contradict each
 * other. The Valid tests here need a valid owner and a given answer to one of its questions, found
 * through Base() by child name, and keep the outcome in Memo. The error rules start from Valid, so
 * a part that does not apply reports nothing. Period ends carry no year, so AlsDagMaand strips a
 * date before the two are compared, and the year, where it matters, is tested apart.
 */
#include "form/return/Perioden.h"

#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/blocks/Vraag.h"
#include "runtime/model/ModelHost.h"

namespace {

using kit::Dm0101;
using kit::Dm3112;
using kit::Jaar;

// The day and month of a date as a day-month; empty for an empty date.
EVariant AlsDagMaand(const EVariant& datum) {
    EVariant dm(AD_DAGMND);
    if (!datum.IsNil()) dm.Init(datum);
    return dm;
}

}  // namespace

// ---- CPeriode ----

bool CPeriode::Vanaf0101() {
    return Valid() && Van() == Dm0101() && !Van().IsNil();
}

bool CPeriode::TotEnMet3112() {
    return Valid() && Tot() == Dm3112() && !Tot().IsNil();
}

bool CPeriode::HeleJaar() {
    return Valid() && Vanaf0101() && TotEnMet3112();
}

// Not the plain opposite of HeleJaar: an applicable period with an empty start or end also counts
// as not the whole year, while a period that does not apply fails both tests.
bool CPeriode::NietHeleJaar() {
    return Valid() && !HeleJaar();
}

// Unlike a negated TotEnMet3112, this stays false while the end is still empty.
bool CPeriode::Voor3112() {
    return Valid() && !Tot().IsNil() && Tot() != Dm3112();
}

bool CPeriode::Na0101() {
    return Valid() && !Van().IsNil() && Van() != Dm0101();
}

bool CPeriode::Beantwoord() {
    return Valid() && !Van().IsNil() && !Tot().IsNil();
}

EVariant CPeriode::TotInclusiefJaar() {
    if (!Valid() || Tot().IsNil()) return EVariant(AD_DATUM);
    const EVariant tot = Tot();
    return EVariant(tot.Day(), tot.Month(), Jaar());
}

bool CAdresPeriode::Valid() {
    return Memo(
        [&] { return Base()->Valid() && kit::Ja(KindVan<CVraag>(Base(), "deelJaarAdresVraag")); });
}

bool CGetrouwdPeriode::Valid() {
    return Memo([&] {
        auto* heleJaar = KindVan<CVraag>(Base(), "heleJaarVraag");
        return Base()->Valid() && heleJaar && heleJaar->Nee();
    });
}

// The comparison drops the year, so the request must first be known to lie in the tax year. A
// request of 15 May then needs a Tot of 15 May.
EVariant CGetrouwdPeriode::ERRScheidingsdatumAnders(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* verzoek = KindVan<CScheidingsVerzoekDatum>(Base(), "scheidingsVerzoekDatum");
    return EVariant(verzoek && verzoek->Beantwoord() && verzoek->LigtInBelJaar() &&
                    verzoek->DagMaand() != Tot());
}

// After a request from before the tax year, 1 January is the only accepted end once one of the two
// address questions is answered yes. For tax year 2008, a request of 10 November 2007 with Tot on
// 1 March is reported.
EVariant CGetrouwdPeriode::ERRDatumNiet0101(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* verzoek = KindVan<CScheidingsVerzoekDatum>(Base(), "scheidingsVerzoekDatum");
    if (!verzoek || !verzoek->Beantwoord() || verzoek->VerzoekDatum().Year() >= Jaar()) {
        return EVariant(false);
    }
    const bool adres = kit::Ja(KindVan<CVraag>(Base(), "heleJaarAdresVraag")) ||
                       kit::Ja(KindVan<CVraag>(Base(), "deelJaarAdresVraag"));
    return EVariant(Tot() != Dm0101() && adres);
}

// Reports a death later than the end of the marriage. ERRVoorEindeRelatie reports an earlier one,
// so for a death in the tax year only an equal day and month satisfies both.
EVariant CGetrouwdPeriode::ERRVoorOverlijden(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* overlijden = KindVan<COverlijdensDatum>(Base(), "overlijdensDatum");
    return EVariant(overlijden && overlijden->Beantwoord() &&
                    overlijden->Datum().Year() == Jaar() && overlijden->DagMaand() > Tot());
}

// ---- COverlijdensDatum ----

bool COverlijdensDatum::Valid() {
    return Memo(
        [&] { return Base()->Valid() && kit::Ja(KindVan<CVraag>(Base(), "overlijdensVraag")); });
}

bool COverlijdensDatum::Beantwoord() {
    return Valid() && !Datum().IsNil();
}

EVariant COverlijdensDatum::DagMaand() {
    return Valid() ? AlsDagMaand(Datum()) : EVariant(AD_DAGMND);
}

EVariant COverlijdensDatum::ERRNietInBelJaar(const EVariant&, bool, bool) {
    return EVariant(Valid() && Datum().Year() != Jaar());
}

EVariant COverlijdensDatum::ERRVoorGeboortePartner(const EVariant&, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!Valid() || !root) return EVariant(false);
    return EVariant(Datum() < root->Partner()->GeboorteDatum());
}

EVariant CGetrouwdOverlijdensDatum::ERRVoorEindeRelatie(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* periode = KindVan<CPeriode>(Base(), "getrouwdPeriode");
    return EVariant(periode && DagMaand() < periode->Tot());
}

// The extra Valid keeps an address period that does not apply out of the comparison.
EVariant CGetrouwdOverlijdensDatum::ERRVoorEindeGBA(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* periode = KindVan<CPeriode>(Base(), "adresPeriode");
    return EVariant(periode && periode->Valid() && DagMaand() < periode->Tot());
}

EVariant CSamenwonendOverlijdensDatum::ERRVoorEindeAdresPeriode(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    auto* periode = KindVan<CPeriode>(Base(), "adresPeriode");
    return EVariant(periode && DagMaand() < periode->Tot());
}

// ---- CScheidingsVerzoekDatum ----

bool CScheidingsVerzoekDatum::Valid() {
    return Memo(
        [&] { return Base()->Valid() && kit::Ja(KindVan<CVraag>(Base(), "scheidingsVerzoek")); });
}

bool CScheidingsVerzoekDatum::Beantwoord() {
    return Valid() && !VerzoekDatum().IsNil();
}

EVariant CScheidingsVerzoekDatum::DagMaand() {
    return Valid() ? AlsDagMaand(VerzoekDatum()) : EVariant(AD_DAGMND);
}

bool CScheidingsVerzoekDatum::LigtInBelJaar() {
    return Memo([&] { return Valid() && VerzoekDatum().Year() == Jaar(); });
}

// Both bounds are included: for tax year 2008 the request may run from 1 January 2004 to 31
// December 2008.
EVariant CScheidingsVerzoekDatum::ERRNietInRange(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    const EVariant datum = VerzoekDatum();
    return EVariant(datum < EVariant(1, 1, Jaar() - 4) || datum > EVariant(31, 12, Jaar()));
}
