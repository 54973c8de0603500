/*
 * Builds the sections of one person's income-tax return and answers the rules that other sections,
 * screens and the outgoing message ask of it. Answers about the person come from that person's own
 * sections, while the partner questions are read from class-wide arrays, so both returns see the
 * same ones. Many rules test Valid() first and give false or an empty value when it fails; in this
 * layer it is false, so a subclass has to turn it on. The date functions place a day and month in
 * the tax year before comparing, and the month counts pack months and days into one number.
 */
#include "form/return/ZQCACAangifte.h"

#include <cmath>

#include "form/return/ZQCGOM.h"
#include "form/return/ZQCModelHost.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/text/TxtRepl.h"
#include "runtime/values/EDatum.h"

namespace {

using kit::Jaar;

// A plain number (not an amount) with two decimals: a month count.
EVariant MaandGetal(double value) {
    // The decimals hold days, not a fraction: 2.15 stands for 2 months and 15 days.
    EVariant result(value);
    result.SetSubtype(WS_GETAL);
    result.SetDecimals(2);
    return result;
}

EVariant LeegGetal() {
    // Typed as a number but without a value, so a caller can tell "unknown" from 0.
    EVariant result(WS_GETAL);
    return result;
}

int DagenInMaand(const EVariant& dm) {
    // The tax year decides the length of February; a year carried by dm itself is ignored.
    return EDatum::MaxDagenMaand(dm.Month(), Jaar());
}

}  // namespace

ZQCACAangifte::ZQCACAangifte() = default;
ZQCACAangifte::~ZQCACAangifte() = default;

// ZQCAangifte::Create fills several of these slots, some with its own subclasses, before it calls
// this method. CAangifte::Create comes last, after the sections of this layer.
void ZQCACAangifte::Create() {
    persoon.Create(this, "persoon", 1);
    _partnerAangifteVraag.Create(this, "partnerAangifteVraag", 1);
    _gezamenlijkeAangifteVraag.Create(this, "gezamenlijkeAangifteVraag", 1);
    _partnerInkomenVraag.Create(this, "partnerInkomenVraag", 1);
    _burgerlijkeStaat.Create(this, "burgerlijkeStaat", 1);
    _hulpInkomenPartner.Create(this, "hulpInkomenPartner", 1);
    maakBox1.Maak(box1, this, "box1", 1);
    maakBox2.Maak(_box2, this, "box2", 1);
    maakBox3.Maak(_box3, this, "box3", 1);
    maakAftrek.Maak(_aftrek, this, "aftrek", 1);
    maakVrijstVerm.Maak(vrijstVerm, this, "vrijstVerm", 1);
    maakBijzondereSituaties.Maak(bijzondereSituaties, this, "bijzondereSituaties", 1);
    maakTeVerrekenenBedragen.Maak(teVerrekenenBedragen, this, "teVerrekenenBedragen", 1);
    maakKorting.Maak(korting, this, "korting", 1);
    maakOverzicht.Maak(overzicht, this, "overzicht", 1);
    verdeling.Create(this, "verdeling", 1);
    maakZvw.Maak(zvw, this, "zvw", 1);
    maakVaJaar1.Maak(vaJaar1, this, "vaJaar1", 1);
    maakOverzichtTSZ.Maak(overzichtTSZ, this, "overzichtTSZ", 1);
    maakVerzend.Maak(verzend, this, "verzend", 1);
    _afsluiting.Create(this, "afsluiting", 1);
    aangifteTekst.Create(this, "aangifteTekst", 1);
    CAangifte::Create();
}

// ---- Partner and joint-filing rules ----

EVariant ZQCACAangifte::PartnerDoetAangifte() {
    return EVariant(Valid() && partnerAangifteVraag(0)->Ja());
}

EVariant ZQCACAangifte::PartnerDoetGeenAangifte() {
    return EVariant(Valid() && partnerAangifteVraag(0)->Nee());
}

// This layer knows no joint filing and answers 0; ZQCAangifte overrides both rules with the shared
// question.
EVariant ZQCACAangifte::GezamenlijkeAangifte(const EVariant&, bool, bool) {
    return EVariant(0);
}

EVariant ZQCACAangifte::GeenGezamenlijkeAangifte(const EVariant&, bool, bool) {
    return EVariant(0);
}

// Despite the name the answer follows Valid(), so it is false for a return that does not apply.
EVariant ZQCACAangifte::VISAltijdWaar(const EVariant&, bool, bool) {
    return EVariant(Valid());
}

EVariant ZQCACAangifte::MUTNiet(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant ZQCACAangifte::VISDebug(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant ZQCACAangifte::VISBinnenlandPlicht(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant ZQCACAangifte::VISPartnerBinnenlandBelastPlicht(const EVariant&, bool, bool) {
    return EVariant(false);
}

EVariant ZQCACAangifte::VISDranvikVersion(const EVariant&, bool, bool) {
    return EVariant(false);
}

// The number can be changed until soFi reports it as stored. ZQCAangifte narrows this further with
// the ovix data.
bool ZQCACAangifte::MUTSofi(const EVariant&, bool, bool) {
    return Valid() && !Bool(soFi(0)->VISIsOpgeslagen());
}

bool ZQCACAangifte::PartnerMoetTekenen() {
    // Verzend() is a dynamic_cast and gives null when the section is of another type; in that case
    // no signature is asked.
    CVerzendSectie* eigen = Verzend();
    return Valid() && eigen && eigen->HulpGezamenlijkVerzenden();
}

// ---- Error rules ----

EVariant ZQCACAangifte::ERRvoorGeboortedatum(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    // Strict comparison: a partner who died on the very day this person was born raises no error.
    return EVariant(burgerlijkeStaat(0)->OverlijdensDatumPartner() < GeboorteDatum());
}

EVariant ZQCACAangifte::ERRTeJongVoorSamenwonen(const EVariant&, bool, bool) {
    const EVariant geboorte = GeboorteDatum();
    if (!Valid() || geboorte.IsNil()) return EVariant(false);
    // The path is walked by name, one level at a time. The criteria component is looked at in two
    // ways, as the parent of the contract question and as the age check, and both must be found
    // before the error can be raised.
    Component* samenwonend = KindVan<Component>(burgerlijkeStaat(0), "samenwonend");
    Component* criteria = KindVan<Component>(samenwonend, "partnerCriterium");
    auto* contract = KindVan<CVraag>(criteria, "notarielContract");
    auto* leeftijd = dynamic_cast<CContractLeeftijd*>(criteria);
    return EVariant(contract && leeftijd && contract->Ja() &&
                    !leeftijd->IsOudGenoegVoorContract(geboorte));
}

// ---- Values for the outgoing message ----

EVariant ZQCACAangifte::BERIdentificatieSubject(const EVariant&, bool, bool) {
    return soFi(0)->Nr();
}

EVariant ZQCACAangifte::BERNaamAnder(const EVariant&, bool, bool) {
    // The cast is unchecked, so the counterpart of a return must itself be a CAangifte. The two
    // EDI rules below rely on the same.
    return static_cast<CAangifte*>(Component::Ander())->Naam();
}

EVariant ZQCACAangifte::EDISofiNrAnder(const EVariant&, bool, bool) {
    return static_cast<CAangifte*>(Component::Ander())->soFi(0)->Nr();
}

EVariant ZQCACAangifte::EDIGebDatumAnder(const EVariant&, bool, bool) {
    return static_cast<CAangifte*>(Component::Ander())->geboorte(0)->_Geboorte();
}

EVariant ZQCACAangifte::BERBelanghebbendeNaam(const EVariant& kind, bool, bool) {
    ZQCAGOM* root = ZQCAGOM::Root();
    // Kind 0 asks for the declarant, kind 1 for the partner. The partner's name is given only when
    // this return says the partner must sign; other kinds give an empty text.
    if (kind.IsNil() || !root) return EVariant(AD_STRING);
    switch (Int(kind)) {
        case 0:
            return root->Aangever()->Naam();
        case 1:
            return PartnerMoetTekenen() ? root->Partner()->Naam() : EVariant(AD_STRING);
        default:
            return EVariant(AD_STRING);
    }
}

EVariant ZQCACAangifte::TXTEinddatum(const EVariant&, bool, bool) {
    return Memo([&] {
        CGOM* root = CGOM::getGOM();
        if (!Valid() || !root) return EVariant(AD_STRING);
        CBurgerlijkeStaat* staat = burgerlijkeStaat(0);
        // Only the partner's return of a deceased partner ends on the date of death. The
        // declarant's return, and that of a living partner, end on 31 December of the tax year.
        const EVariant einde = !Bool(IsAangever()) && staat->IsPartnerOverleden()
                                   ? staat->OverlijdensDatumPartner()
                                   : EVariant(31, 12, Jaar());
        return root->txt(0)->FormatDatum(einde);
    });
}

// ---- The recorded partner situation ----

EVariant ZQCACAangifte::ACTSaveValues(const EVariant&, bool, bool) {
    // Records the partner situation as it is now: done flag, full-year partnership, joint filing
    // and partner type, followed by the section-selection snapshot. Without a root the two
    // partnership flags are stored as false, yet bOpgenomen is still set.
    ZQCAGOM* root = ZQCAGOM::Root();
    bWasAlDone = Bool(Done());
    bBewaardHeleJaarFiscalePartner = root && Bool(root->HeleJaarFiscalePartner());
    bBewaardGezamenlijkeAangifte = root && Bool(root->Aangever()->GezamenlijkeAangifte());
    iBewaardPartnerType = burgerlijkeStaat(0)->GetPartnerType();
    bOpgenomen = true;
    GetVarioInfo();
    return EVariant(true);
}

EVariant ZQCACAangifte::ACTResetWasDoneFlag(const EVariant&, bool, bool) {
    bWasAlDone = false;
    return EVariant(true);
}

void ZQCACAangifte::DataResetPartner() {
    ZQCAGOM* root = ZQCAGOM::Root();
    if (!root) return;
    ZQCACAangifte* partner = root->Partner();
    partner->Done(EVariant(false), true, false);
    partner->Naam(EVariant(AD_STRING), true, true);
    partner->soFi(0)->Reset();
    partner->geboorte(0)->Reset();
    // These three questions live in static arrays, so resetting them through this return also
    // resets them for the partner's.
    partnerAangifteVraag(0)->Reset();
    partnerInkomenVraag(0)->Reset();
    gezamenlijkeAangifteVraag(0)->Reset();
}

// ---- Birth, death, ages ----

EVariant ZQCACAangifte::GeboorteDatum() {
    return geboorte(0)->Geboorte();
}

EVariant ZQCACAangifte::OverlijdensDatum() {
    return persoon(0)->DatumOverlijden();
}

// Someone born on 10 May of the tax year is liable from 10 May; a birth in an earlier year leaves
// 1 January.
EVariant ZQCACAangifte::BeginBelastingplicht() {
    return kit::GrootsteNietLeeg(ZQCAGOM::BeginBelastingjaar(), GeboorteDatum());
}

EVariant ZQCACAangifte::EindeBelastingplicht() {
    return kit::KleinsteNietLeeg(ZQCAGOM::EindeBelastingjaar(), OverlijdensDatum());
}

EVariant ZQCACAangifte::LeeftijdOp(int dag, int maand) {
    const EVariant b = GeboorteDatum();
    // Without a birth date there is no age (never the tax year itself).
    if (!Valid() || b.IsNil()) return LeegGetal();
    int leeftijd = Jaar() - b.Year();
    // The asked day is moved to the birth year, so only day and month count. Born 15 September
    // 1950, asked for 1 July 2010: 60 becomes 59. On the birthday itself nothing is taken off.
    if (b > EVariant(dag, maand, b.Year())) --leeftijd;
    EVariant result(leeftijd);
    result.SetSubtype(WS_GETAL);
    return result;
}

// Gives voor below 65, vanaf above it, and a mix by month for the year in which the person turns
// 65. The age used is the one reached by the end of the tax year.
EVariant ZQCACAangifte::LeeftijdGrens65(const EVariant& voor, const EVariant& vanaf) {
    const EVariant b = GeboorteDatum();
    // Without a birth date the person is not taken to be 65.
    if (b.IsNil()) return voor;
    const int leeftijd = Jaar() - b.Year();
    if (leeftijd <= 64) return voor;
    if (leeftijd > 65) return vanaf;
    const int m = b.Month();
    // The weights add up to 1, and the birthday month counts as vanaf. For a birthday in April (m
    // = 4), voor 1200 and vanaf 2400 give 3/12 and 9/12, so 300 + 1800 = 2100. Dividing by 12.0
    // keeps the fractions from being cut to 0.
    return voor * EVariant((m - 1) / 12.0) + vanaf * EVariant((13 - m) / 12.0);
}

EVariant ZQCACAangifte::Datum65eVerjaardag() {
    const EVariant b = GeboorteDatum();
    if (b.IsNil()) return EVariant(AD_DATUM);
    return EVariant(b.Day(), b.Month(), b.Year() + 65);
}

bool ZQCACAangifte::DatumVoorGeboortedatum(const EVariant& dm) {
    if (dm.IsNil()) return false;
    // Can be true only for a birth in the tax year or later, as the date tested always lies in the
    // tax year.
    return EVariant(dm.Day(), dm.Month(), Jaar()) < GeboorteDatum();
}

bool ZQCACAangifte::DatumOpOfNa65eVerjaardag(const EVariant& dm) {
    if (dm.IsNil()) return false;
    // Moves the tested date back 65 years instead of moving the birth date forward. Born 20 June
    // 1945 with tax year 2010: 20 June passes, 19 June does not.
    return EVariant(dm.Day(), dm.Month(), Jaar() - 65) >= GeboorteDatum();
}

bool ZQCACAangifte::DatumNaOverlijdensdatum(const EVariant& dm) {
    const EVariant dood = OverlijdensDatum();
    if (dm.IsNil() || dood.IsNil()) return false;
    // The day of death itself does not count here; DatumOpOfNaOverlijdensdatum includes it.
    return EVariant(dm.Day(), dm.Month(), Jaar()) > dood;
}

bool ZQCACAangifte::DatumOpOfNaOverlijdensdatum(const EVariant& dm) {
    const EVariant dood = OverlijdensDatum();
    if (dm.IsNil() || dood.IsNil()) return false;
    return EVariant(dm.Day(), dm.Month(), Jaar()) >= dood;
}

// Takes a as the last day of one period and b as the first day of the next: 14 and 15 March join,
// and so do 30 April and 1 May. December never joins January, since both dates belong to one tax
// year.
bool ZQCACAangifte::IsPeriodeAansluitend(const EVariant& a, const EVariant& b) {
    if (a.IsNil() || b.IsNil()) return false;
    if (a.Month() == b.Month()) return b.Day() == a.Day() + 1;
    return b.Month() == a.Month() + 1 && a.Day() == DagenInMaand(a) && b.Day() == 1;
}

// Counts both end days. The order of the branches matters, because the month-end cases would
// otherwise fall into the later ones and give another count.
EVariant ZQCACAangifte::AantalMaandenOnafgerond(const EVariant& van, const EVariant& tot) {
    if (van.IsNil() || tot.IsNil()) return MaandGetal(0);
    const int l1 = DagenInMaand(van);
    const int l2 = DagenInMaand(tot);
    int m = 0;
    int d = 0;
    if (van.Day() == 1 && tot.Day() == l2) {
        // Whole calendar months: 1 February to 30 April is 3.00.
        m = tot.Month() - van.Month() + 1;
    } else if (van.Day() == l1 && tot.Day() == l2) {
        // From one month end to another: 31 January to 31 March is two months and a day, 2.01.
        m = tot.Month() - van.Month();
        d = 1;
    } else if (van.Day() <= tot.Day()) {
        m = tot.Month() - van.Month();
        // 10 March to 24 May gives 2 months and 15 days, 2.15.
        d = tot.Day() - van.Day() + 1;
    } else if (van.Day() == tot.Day() + 1) {
        // The period closes the day before its starting day comes round again: 16 March to 15 May
        // is exactly 2.00.
        m = tot.Month() - van.Month();
    } else {
        m = tot.Month() - van.Month() - 1;
        // The last month is incomplete and its days are counted on a 30-day month: 20 March to 5
        // May gives 1 month and 31 - 20 + 5 = 16 days, 1.16.
        d = 31 - van.Day() + tot.Day();
    }
    // 30 days would read as a full month when Sommeer_AantalMaandenOnafgerond carries them. 1 to
    // 30 March therefore gives 0.29.
    if (d == 30) d = 29;
    return MaandGetal(m + d / 100.0);
}

EVariant ZQCACAangifte::Sommeer_AantalMaandenOnafgerond(const EVariant& x, const EVariant& y) {
    // An empty or zero count hands back the other one untouched, so two empty counts stay empty.
    if (x.IsNil() || Double(x) == 0) return y;
    if (y.IsNil() || Double(y) == 0) return x;
    // Months are the whole part; days the hundredths, read with 0.1 to absorb the binary error.
    const auto split = [](const EVariant& v, int& maanden, int& dagen) {
        const double waarde = Double(v);
        maanden = static_cast<int>(waarde);
        // For 2.15 the product comes out just under 15, and a bare floor would lose a day.
        dagen = static_cast<int>(std::floor((waarde - maanden) * 100 + 0.1));
    };
    int mx = 0, dx = 0, my = 0, dy = 0;
    split(x, mx, dx);
    split(y, my, dy);
    const int dagen = dx + dy;
    // Every 30 days carry over as a month: 2.20 + 1.15 has 35 days, which makes 4 months and 5
    // days, 4.05.
    return MaandGetal((mx + my) + dagen / 30 + (dagen % 30) * 0.01);
}

// ---- ZQCACPartner ----

EVariant ZQCACPartner::IsAangever(const EVariant&, bool, bool) {
    // Valid() is not overridden here and stays false, so the rules that test it answer false or
    // empty for this class.
    return EVariant(false);
}
