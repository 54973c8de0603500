/*
 * Works out a person's premium for each national insurance, from insured days to the rounded
 * amount. CPremieVerz holds the shared path: the days give a time fraction, several candidate
 * premium incomes are made from it, the lowest candidate that applies is taken, and this is
 * multiplied by the rate and rounded down. The incomes and their maximum come from the assessment
 * above it, the insured period from the return. The derived classes give the name and rate; the
 * AOW also adjusts its days and rate to the 65th birthday. The texts and visibility rules compare
 * the chosen income with the candidates to tell which one decided.
 */
#include "form/computation/assessment/Premie.h"

#include <string>

#include "form/computation/assessment/Overzicht.h"
#include "form/computation/assessment/OverzichtAanslag.h"
#include "form/computation/assessment/OverzichtRekenen.h"
#include "form/return/ZQCGOM.h"
#include "form/return/text/ZQCTxtRepl.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/ModelHost.h"
#include "runtime/values/EWaarde.h"
#include "runtime/values/Valuta.h"

using overzicht::Geldt;
using overzicht::Kind;
using overzicht::LeegBedrag;
using overzicht::Lees;
using overzicht::NietNegatief;

namespace {

// The days of a whole year, 30 to a month.
constexpr int kDagenPerJaar = 360;

const char* const kAfgeleid = " (afgeleid)";

// Two values are equal, two empty values included (an empty against a filled one is not).
bool Gelijk(const EVariant& a, const EVariant& b) {
    // Handled apart so that an empty value is not compared with a filled one by value; an empty
    // amount and 0 therefore count as different.
    if (a.IsNil() || b.IsNil()) return a.IsNil() && b.IsNil();
    return a == b;
}

// The day and month of a date or day-month value, to compare periods within the year.
EVariant DagMaand(const EVariant& v) {
    // An empty value keeps the day-month type and its day and month are not read.
    if (v.IsNil()) return EVariant(AD_DAGMND);
    return EVariant(v.Day(), v.Month());
}

// Null without a root or when its text child is of another class, so callers must test the result.
ZQCATxtRepl* Teksten() {
    CGOM* root = CGOM::getGOM();
    return root ? dynamic_cast<ZQCATxtRepl*>(root->txt(0)) : nullptr;
}

}  // namespace

// ---- CPremieVerz: frame ----

COverzichtAanslag* CPremieVerz::Aanslag() const {
    return static_cast<COverzichtAanslag*>(Base());
}

ZQCACAangifte* CPremieVerz::Aangifte() const {
    // The return is found two levels up: the premium sits under the assessment, and that under the
    // overview.
    return static_cast<COverzicht*>(Base()->Base())->Aangifte();
}

bool CPremieVerz::Valid() {
    return Base()->Valid();
}

Component* CPremieVerz::VrijstVermPV() const {
    return Kind(Aangifte()->vrijstVerm(0), {"vrijstVermPV"});
}

bool CPremieVerz::IsIngevuld() {
    return Aangifte()->vrijstVerm(0)->vrijstVermPV(0)->IsIngevuld();
}

// Reads one end of the period from the section that PeriodeNaam() names, so the code is shared and
// only the name differs.
EVariant CPremieVerz::PeriodeDeel(const char* deel) {
    return Lees(Kind(VrijstVermPV(), {PeriodeNaam()}), deel);
}

// The period is entered as day and month; the year is that of the model. An empty end gives an
// empty date.
EVariant CPremieVerz::PeriodeDatum(const char* deel) {
    const EVariant dm = PeriodeDeel(deel);
    if (dm.IsNil()) return EVariant(AD_DATUM);
    return EVariant(dm.Day(), dm.Month(), ModelHost::get().Jaar());
}

// ---- Days ----

EVariant CPremieVerz::ZQPlichtDagen(const EVariant&, bool, bool) {
    return Aanslag()->ZQPlichtDagen();
}

EVariant CPremieVerz::BeginZQPlicht() {
    return Aanslag()->BeginZQPlicht();
}

EVariant CPremieVerz::EindeZQPlicht() {
    return Aanslag()->EindeZQPlicht();
}

// The insured period is the one filled in, or else the period of tax liability. Once something is
// filled in there is no fallback per end: a missing start stays empty.
EVariant CPremieVerz::VerplichtVerzekerdVan() {
    return IsIngevuld() ? PeriodeDatum("PeriodeVan") : BeginZQPlicht();
}

EVariant CPremieVerz::VerplichtVerzekerdTot() {
    return IsIngevuld() ? PeriodeDatum("PeriodeTot") : EindeZQPlicht();
}

bool CPremieVerz::VerplichtVerzekerdGevuld() {
    return Memo(
        [&] { return !PeriodeDeel("PeriodeVan").IsNil() && !PeriodeDeel("PeriodeTot").IsNil(); });
}

// Whole year here means the whole period of tax liability, so someone liable from 1 March and
// insured from that day counts as fully insured. Only day and month are compared, as the entered
// ends have no year.
bool CPremieVerz::VerplichtVerzekerdGevuldHeleJaar() {
    return Memo([&] {
        return VerplichtVerzekerdGevuld() &&
               DagMaand(PeriodeDeel("PeriodeVan")) == DagMaand(BeginZQPlicht()) &&
               DagMaand(PeriodeDeel("PeriodeTot")) == DagMaand(EindeZQPlicht());
    });
}

// Nothing filled in means insured on each day of tax liability. A complete period is counted, and
// a half-filled one, with only a start for example, gives 0 days.
EVariant CPremieVerz::PremiePlichtDagen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!IsIngevuld()) return ZQPlichtDagen();
        if (VerplichtVerzekerdGevuld()) {
            return ZQCAGOM::AantalDagenPeriode(VerplichtVerzekerdVan(), VerplichtVerzekerdTot());
        }
        return EVariant(0);
    });
}

// The insured part of the liable days: 90 of 360 gives 0.25.
EVariant CPremieVerz::AantalPremie_ZQDagen(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return PremiePlichtDagen() / ZQPlichtDagen();
    });
}

// ---- Premium income ----

EVariant CPremieVerz::PremieInkomen(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Aanslag()->PremieInkomen() : LeegBedrag(); });
}

EVariant CPremieVerz::InkomenVerzekerd(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Aanslag()->InkomenVerzekerd() : LeegBedrag(); });
}

EVariant CPremieVerz::InkomenVermindering(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Aanslag()->InkomenVermindering() : LeegBedrag(); });
}

EVariant CPremieVerz::MaximumPremieInkomen(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? Aanslag()->MaximumPremieInkomen() : LeegBedrag(); });
}

EVariant CPremieVerz::PremieInkomenGemaximaliseerd(const EVariant&, bool, bool) {
    return Memo([&] {
        return Valid() ? Aanslag()->PremieInkomenGemaximaliseerd(PremieInkomen()) : LeegBedrag();
    });
}

// Can be negative when the amount insured elsewhere is higher; PremieInkomenTijdsevenredig puts
// the floor under it.
EVariant CPremieVerz::PremieInkomenTijdsevenredigSubTotaal(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? PremieInkomen() - InkomenVerzekerd() : LeegBedrag(); });
}

// The income, less what is insured elsewhere, in proportion to the insured days. 40000 less 4000
// over 90 of 360 days gives 9000, held between 0 and the maximum.
EVariant CPremieVerz::PremieInkomenTijdsevenredig(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        EVariant r(0);
        // Must be tested first, as AantalPremie_ZQDagen divides by these days.
        if (ZQPlichtDagen() > EVariant(0)) {
            // The factor stays at 1 or lower, so more insured than liable days do not raise the
            // income.
            const EVariant f = kit::KleinsteNietLeeg(AantalPremie_ZQDagen(), EVariant(1));
            r = kit::NaarBeneden(PremieInkomenTijdsevenredigSubTotaal() * f);
            if (r.IsNil() || r < EVariant(0)) r = EVariant(0);
            const EVariant maximum = MaximumPremieInkomen();
            if (r > maximum) r = maximum;
        }
        return r;
    });
}

// The maximum, not the income, in proportion to the days. It divides by a fixed 360 and not by the
// liable days: a maximum of 30000 over 90 days gives 7500, also for someone liable for half a
// year.
EVariant CPremieVerz::PremieInkomenGemaximaliseerdTijdsevenredig(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        const EVariant dagen = PremiePlichtDagen();
        return NietNegatief(kit::NaarBeneden(MaximumPremieInkomen() * dagen /
                                             EVariant(static_cast<double>(kDagenPerJaar))));
    });
}

// The income less both the insured amount and the reduction, without any proportion to days: 40000
// less 4000 and 6000 gives 30000. Empty when the filled period covers the whole liability, since
// there is then nothing to deduct for.
EVariant CPremieVerz::PremieInkomenAftrekmethode(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid() || VerplichtVerzekerdGevuldHeleJaar()) return LeegBedrag();
        EVariant r = NietNegatief(PremieInkomen() - InkomenVerzekerd() - InkomenVermindering());
        const EVariant maximum = MaximumPremieInkomen();
        if (r > maximum) r = maximum;
        return r;
    });
}

// Starts at the capped income and lets each candidate that applies lower it. With 30000 capped,
// 9000 by time and 7500 as the maximum by time, the result is 7500. Without insured days it is 0.
EVariant CPremieVerz::PremieInkomenVV(const EVariant&, bool, bool) {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        if (!(PremiePlichtDagen() > EVariant(0))) return EVariant(0);
        EVariant r = PremieInkomenGemaximaliseerd();
        r = kit::KleinsteNietLeeg(PremieInkomenTijdsevenredig(), r);
        // After the death of the partner the maximum is not reduced by days, so this candidate is
        // left out.
        if (!Aangifte()->burgerlijkeStaat(0)->IsPartnerOverleden()) {
            r = kit::KleinsteNietLeeg(PremieInkomenGemaximaliseerdTijdsevenredig(), r);
        }
        // The deduction method takes part only when there is a reduction to deduct.
        if (InkomenVermindering() > EVariant(0))
            r = kit::KleinsteNietLeeg(PremieInkomenAftrekmethode(), r);
        return r;
    });
}

// ---- The premium ----

EVariant CPremieVerz::TXTPremieSoort(const EVariant&, bool, bool) {
    return kit::LeegTekst();
}

// The base class has no rate of its own; without a derived one the premium stays empty.
EVariant CPremieVerz::Percentage(const EVariant&, bool, bool) {
    return LeegBedrag();
}

// Kept unrounded so that rounding happens once, in PVBelasting.
EVariant CPremieVerz::PVBelastingOnafgerond() {
    return Memo([&] {
        if (!Valid()) return LeegBedrag();
        return PremieInkomenVV() * Percentage();
    });
}

EVariant CPremieVerz::PVBelasting(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? kit::NaarBeneden(PVBelastingOnafgerond()) : LeegBedrag(); });
}

// ---- Method and texts ----

int CPremieVerz::BepaalRekenMethode() {
    if (!Valid()) return 0;
    const EVariant vv = PremieInkomenVV();
    // Finds the method by comparing the outcome with the candidates, so the order settles ties: if
    // the amounts by time and by maximum are both 7500, the answer is 3. The numbers are matched
    // by the three VIS rules below, and 0 means that no candidate decided.
    if (Gelijk(vv, PremieInkomenTijdsevenredig())) return 3;
    if (Gelijk(vv, PremieInkomenGemaximaliseerdTijdsevenredig())) return 2;
    if (Gelijk(vv, PremieInkomenAftrekmethode())) return 1;
    return 0;
}

// Whether the maximum by time set the income, for a part of the liable days and without a date of
// death. It does not look at the order of BepaalRekenMethode, so at a tie it can be true while the
// method is 3.
bool CPremieVerz::IsGemaximaliseerd() {
    return Memo([&] {
        return Valid() && Aangifte()->OverlijdensDatum().IsNil() &&
               !Gelijk(PremiePlichtDagen(), ZQPlichtDagen()) &&
               Gelijk(PremieInkomenVV(), PremieInkomenGemaximaliseerdTijdsevenredig());
    });
}

EVariant CPremieVerz::VISAftrekMethode(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(BepaalRekenMethode() == 1); });
}

EVariant CPremieVerz::VISTijdsEvenredig(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(BepaalRekenMethode() == 3); });
}

EVariant CPremieVerz::VISGemaximaliseerdTE(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(BepaalRekenMethode() == 2); });
}

EVariant CPremieVerz::VISInkomenVerzekerd(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(Valid() && !InkomenVerzekerd().IsNil()); });
}

// The income counts as derived once a candidate has moved it away from the plain capped income,
// such as 7500 against 30000.
EVariant CPremieVerz::VISAfgeleidPremieInkomen(const EVariant&, bool, bool) {
    return Memo([&] {
        return EVariant(Valid() && !Gelijk(PremieInkomenVV(), PremieInkomenGemaximaliseerd()));
    });
}

EVariant CPremieVerz::TXTAfgeleid(const EVariant&, bool, bool) {
    return Valid() && Bool(VISAfgeleidPremieInkomen()) ? EVariant(kAfgeleid) : kit::LeegTekst();
}

EVariant CPremieVerz::TXTUwSituatie(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    if (Bool(Aangifte()->IsAangever())) return EVariant("uw situatie");
    ZQCATxtRepl* txt = Teksten();
    // Without the text component the name is left blank.
    const std::string naam = txt ? txt->NaamFiPa().Get() : std::string();
    return EVariant(("de situatie van " + naam).c_str());
}

EVariant CPremieVerz::TXTMaximum(const EVariant&, bool, bool) {
    return Valid() && IsGemaximaliseerd() ? EVariant("maximum") : kit::LeegTekst();
}

EVariant CPremieVerz::TXTMaximumPremieInkomen(const EVariant&, bool, bool) {
    if (!Valid()) return kit::LeegTekst();
    return EVariant(IsGemaximaliseerd() ? "Maximum premie-inkomen" : "Premie-inkomen");
}

// Passes on the difference before any floor, the same one that PremieInkomenAftrekmethode cuts off
// at 0.
EVariant CPremieVerz::TXTTekstMinimaalNul(const EVariant&, bool, bool) {
    ZQCATxtRepl* txt = Teksten();
    if (!Valid() || !txt) return kit::LeegTekst();
    return txt->TekstMinimale(PremieInkomen() - InkomenVerzekerd() - InkomenVermindering());
}

// As above but without the reduction, matching the income from which the amount by time is made.
EVariant CPremieVerz::TXTTekstCorrectieMinimaalNul(const EVariant&, bool, bool) {
    ZQCATxtRepl* txt = Teksten();
    if (!Valid() || !txt) return kit::LeegTekst();
    return txt->TekstMinimale(PremieInkomen() - InkomenVerzekerd());
}

// ---- CPremieANW and CPremieAWBZ ----

EVariant CPremieANW::TXTPremieSoort(const EVariant&, bool, bool) {
    return Valid() ? EVariant("Anw") : kit::LeegTekst();
}

EVariant CPremieANW::Percentage(const EVariant&, bool, bool) {
    return Valid() ? EVariant(theValuta->AnwRate()) : LeegBedrag();
}

EVariant CPremieAWBZ::TXTPremieSoort(const EVariant&, bool, bool) {
    return Valid() ? EVariant("AWBZ") : kit::LeegTekst();
}

EVariant CPremieAWBZ::Percentage(const EVariant&, bool, bool) {
    return Valid() ? EVariant(theValuta->AwbzRate()) : LeegBedrag();
}

// ---- CPremieAOW: the 65th birthday ----

bool CPremieAOW::Jonger65() {
    return Bool(Aangifte()->persoon(0)->Jonger65());
}

bool CPremieAOW::Wordt65() {
    return Bool(Aangifte()->persoon(0)->Wordt65());
}

bool CPremieAOW::Ouder65() {
    return Bool(Aangifte()->persoon(0)->Ouder65());
}

EVariant CPremieAOW::TXTPremieSoort(const EVariant&, bool, bool) {
    return Valid() ? EVariant("AOW") : kit::LeegTekst();
}

// Someone already past 65 has 0 days, the case in which PremieInkomenVV gives 0.
EVariant CPremieAOW::PremiePlichtDagen(const EVariant&, bool, bool) {
    return Jonger65() || Wordt65() ? CPremieVerz::PremiePlichtDagen() : EVariant(0);
}

// Measured from the start of the tax year to the start of the birthday month, not to the birthday:
// 17 May counts up to the start of May.
EVariant CPremieAOW::PlichtDagenBij65() {
    const EVariant verjaardag = Aangifte()->Datum65eVerjaardag();
    if (verjaardag.IsNil()) return EVariant(0);
    return ZQCAGOM::AantalDagenPeriode(ZQCAGOM::BeginBelastingjaar(),
                                       ZQCAGOM::BeginMaand(verjaardag));
}

// The days covered by the AOW and AWBZ periods together. Periods that overlap become one span, so
// shared days count once: 1 January to 30 April and 1 March to 30 June become 1 January to 30
// June. Periods apart are counted separately, so the gap between them stays out.
EVariant CPremieAOW::PHPlichtDagen(const EVariant&, bool, bool) {
    return Memo([&] {
        const EVariant a = DagMaand(VerplichtVerzekerdVan());
        const EVariant b = DagMaand(VerplichtVerzekerdTot());
        CPremieVerz* awbz = Aanslag()->premieAWBZ(0);
        const EVariant c = DagMaand(awbz->VerplichtVerzekerdVan());
        const EVariant d = DagMaand(awbz->VerplichtVerzekerdTot());
        if (b < c || d < a) {
            return ZQCAGOM::AantalDagenPeriode(a, b) + ZQCAGOM::AantalDagenPeriode(c, d);
        }
        return ZQCAGOM::AantalDagenPeriode(kit::KleinsteNietLeeg(a, c),
                                           kit::GrootsteNietLeeg(b, d));
    });
}

// The full rate below 65, a part of it in the year of turning 65, and 0 above. With 120 days up to
// 65 out of 360 the rate is a third. While it does not apply this gives 0, where the other two
// premiums give an empty amount.
EVariant CPremieAOW::Percentage(const EVariant&, bool, bool) {
    return Memo([&] {
        const double tarief = theValuta->AowRate();
        EVariant r(0.0);
        if (!Valid()) return r;
        if (Jonger65()) return EVariant(tarief);
        const EVariant dagen = PHPlichtDagen();
        if (Wordt65() && dagen > EVariant(0)) {
            r = PlichtDagenBij65() / dagen * EVariant(tarief);
            EWaarde::Round(r, AFR_BENEDEN, 4);
            // PlichtDagenBij65 counts from the start of the year even if the insurance began
            // later. With 120 such days and 90 insured days the factor is above 1, and this brings
            // it back to the full rate.
            if (r > EVariant(tarief)) r = EVariant(tarief);
        }
        return r;
    });
}

bool CPremieAOW::IsAfgeleidPremieInkomen() {
    return Memo(
        [&] { return Valid() && !Gelijk(PremieInkomenVV(), PremieInkomenGemaximaliseerd()); });
}

// Above 65 the mark is given by TXTAfgeleidOuder65 instead, so the two do not show together.
EVariant CPremieAOW::VISAfgeleidPremieInkomen(const EVariant&, bool, bool) {
    return Memo([&] { return EVariant(IsAfgeleidPremieInkomen() && !Ouder65()); });
}

EVariant CPremieAOW::TXTAfgeleidOuder65(const EVariant&, bool, bool) {
    return IsAfgeleidPremieInkomen() && Ouder65() ? EVariant(kAfgeleid) : kit::LeegTekst();
}

// Compares with the full rate, so a rate lowered by the 65th birthday gets the mark.
EVariant CPremieAOW::TXTPercAfgeleid(const EVariant&, bool, bool) {
    return Valid() && !(Percentage() == EVariant(theValuta->AowRate())) ? EVariant(kAfgeleid)
                                                                        : kit::LeegTekst();
}

EVariant CPremieAOW::BeginPlichtTot65() {
    return Jonger65() || Wordt65() ? VerplichtVerzekerdVan() : EVariant(AD_DATUM);
}

// Ends the period on the last day before the birthday month, unless the insurance stops sooner. A
// birthday on 17 May gives 30 April for insurance until 31 December, and 31 March if it ended
// then. Someone past 65 gets an empty date, as in BeginPlichtTot65.
EVariant CPremieAOW::EindePlichtTot65() {
    if (!Jonger65() && !Wordt65()) return EVariant(AD_DATUM);
    if (Bool(Aangifte()->persoon(0)->Is65Geworden())) {
        return kit::KleinsteNietLeeg(
            VerplichtVerzekerdTot(),
            ZQCAGOM::DatumMin1Dag(ZQCAGOM::BeginMaand(Aangifte()->Datum65eVerjaardag())));
    }
    return VerplichtVerzekerdTot();
}
