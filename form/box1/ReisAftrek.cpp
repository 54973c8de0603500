// The public-transport travel deduction: rows of places and periods, their table amounts
// prorated over the period and the days a week, the cap, the reimbursement, the checks and the
// values of the return message.

#include "form/box1/ReisAftrek.h"

#include "form/box1/Box1.h"
#include "form/box1/Box1Rekenen.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/model/GOM.h"
#include "runtime/values/Valuta.h"

using box1::LeegBedrag;

namespace {

// Fixed constants of the rules.
constexpr int kVierDagen = 4;         // from four days a week the full table amount applies
constexpr int kVerAfstand = 90;       // beyond this distance fewer days count day by day
constexpr double kPerWeekdag = 0.25;  // the table amount per day a week below four
constexpr double kMarge = 1.5;        // days travelled may exceed the period's share by half
constexpr int kWeek = 7;              // days of a week
constexpr int kWekenPerJaar = 53;     // weeks in which one can travel in a year
constexpr int kRegels = 10;           // rows of the block
// Each number is the highest distance of its class, itself included. Tabelbedrag counts to nine
// with a literal, so adding or removing a boundary here means changing that loop too.
constexpr int kAfstandsGrenzen[] = {10, 15, 20, 30, 40, 50, 60, 70, 80};

// Messages of the typed values that are refused.
constexpr int kMeldingWeekdagen = 5504;
constexpr int kMeldingDagenGereisd = 5508;

CBlokAftrekOV* BlokVan(CRegelAftrekOV* row) {
    return static_cast<CBlokAftrekOV*>(row->Base());
}

CReisAftrek* ReisAftrekVan(CBlokAftrekOV* blok) {
    return static_cast<CReisAftrek*>(blok->Base());
}

// The parents of a row run block, travel section, box 1, return. The casts are unchecked, so this
// holds only for a row created inside that tree.
ZQCACAangifte* AangifteVan(CRegelAftrekOV* row) {
    return static_cast<ZQCACAangifte*>(ReisAftrekVan(BlokVan(row))->Base()->Base());
}

// The table amount of a distance in km.
EVariant Tabelbedrag(const EVariant& km) {
    // 10 km stays in class 0, 11 km moves on to class 1, and 81 km passes all nine boundaries and
    // ends in class 9, so there is one class more than there are boundaries.
    int klasse = 0;
    while (klasse < 9 && km > EVariant(kAfstandsGrenzen[klasse]))
        ++klasse;
    return EVariant(static_cast<long>(theValuta->PublicTransportAmount(klasse)));
}

// The cap serves twice: on a single row that is counted day by day, and on the sum of the whole
// block.
EVariant Maximum() {
    return EVariant(static_cast<long>(theValuta->PublicTransportMaximum()));
}

}  // namespace

// ---- CReisAftrek ----

void CReisAftrek::Create() {
    aftrekOV.Create(this, "aftrekOV", 1, 2, kRegels);
    meerderePlaatsenVraag.Create(this, "meerderePlaatsenVraag", 1);
}

bool CReisAftrek::Valid() {
    return Memo([&] {
        auto* box = static_cast<CBox1*>(Base());
        return box->DeelGeldt(box->reisAftrekCheck(0), box->reisaftrekVraag(0));
    });
}

EVariant CReisAftrek::VISLetOpText(const EVariant&, bool, bool) {
    return EVariant(Valid() && meerderePlaatsenVraag(0)->Ja());
}

EVariant CReisAftrek::Totaal(const EVariant&, bool, bool) {
    return Memo([&] { return Valid() ? aftrekOV(0)->Totaal() : LeegBedrag(); });
}

// ---- CBlokAftrekOV ----

void CBlokAftrekOV::Create() {
    // The rows must be of this derived type, because regels() casts to it without a check.
    MaakRegels<CRegelAftrekOV>();
    CBlok::Create();
}

void CBlokAftrekOV::InitData() {
    CBlok::InitData();
    // IsLeeg compares row 0 with these same two dates. Change them together, or the untouched
    // first row of a new return no longer counts as empty.
    regels(0)->Van(EVariant(1, 1), true, false);
    regels(0)->Tot(EVariant(31, 12), true, false);
}

bool CBlokAftrekOV::Valid() {
    // Either answer to the question opens the block. Until there is one, the totals stay empty
    // whatever the rows hold.
    return Memo([&] {
        return Base()->Valid() && ReisAftrekVan(this)->meerderePlaatsenVraag(0)->Beantwoord();
    });
}

// The sum stays uncapped here because VISMaximaleReisAftrek compares it with the cap; SubTotaal
// applies the cap.
EVariant CBlokAftrekOV::SomBedragen(const EVariant&, bool, bool) {
    EVariant som = LeegBedrag();
    if (!Valid()) return som;
    for (int i = 0; i < AantalZichtbaar(); ++i)
        som += regels(static_cast<unsigned short>(i))->Bedrag();
    som += MeerWerkzaanheden();
    return som;
}

EVariant CBlokAftrekOV::SubTotaal(const EVariant&, bool, bool) {
    EVariant som = SomBedragen();
    if (som > Maximum()) som = Maximum();
    return som;
}

EVariant CBlokAftrekOV::Totaal(const EVariant&, bool, bool) {
    if (!Valid()) return LeegBedrag();
    EVariant totaal = SubTotaal();
    // The reimbursement comes off after the cap. With a cap of 2000, a sum of 2500 and a
    // reimbursement of 300 the result is 1700, not 2000. A reimbursement above the subtotal gives
    // zero, not a negative deduction.
    totaal -= Vergoeding();
    if (totaal < EVariant(0)) totaal = EVariant(0);
    return totaal;
}

EVariant CBlokAftrekOV::VISMaximaleReisAftrek(const EVariant&, bool, bool) {
    // A sum exactly equal to the cap loses nothing, so it does not count as capped.
    return Memo([&] { return Valid() && SomBedragen() > Maximum(); });
}

EVariant CBlokAftrekOV::VISMeerWerkzaanheden(const EVariant&, bool, bool) {
    // The amount for further places appears once all ten rows are in view. An amount already
    // entered keeps it visible with fewer rows, since SomBedragen goes on counting it.
    return Memo(
        [&] { return Valid() && (!MeerWerkzaanheden().IsNil() || AantalZichtbaar() == kRegels); });
}

EVariant CBlokAftrekOV::VISTxtDagenGereisd(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(false);
    for (int i = 0; i < AantalZichtbaar(); ++i) {
        if (regels(static_cast<unsigned short>(i))->aantalDagenGereisd(0)->Valid())
            return EVariant(true);
    }
    return EVariant(false);
}

// Overlapping periods contradict only the answer that the person travelled to one place of
// work at a time; after "Ja" they are what the person said.
EVariant CBlokAftrekOV::WRNMeerderePlaatsen(const EVariant&, bool, bool) {
    if (!Valid() || !ReisAftrekVan(this)->meerderePlaatsenVraag(0)->Nee()) return EVariant(false);
    const int zichtbaar = AantalZichtbaar();
    for (int i = 0; i < zichtbaar; ++i) {
        CRegelAftrekOV* a = regels(static_cast<unsigned short>(i));
        // A row that is not complete may lack a date, so it takes no part in the comparison.
        if (!a->IsVol()) continue;
        for (int j = i + 1; j < zichtbaar; ++j) {
            CRegelAftrekOV* b = regels(static_cast<unsigned short>(j));
            if (!b->IsVol()) continue;
            // Two periods overlap unless one ends before the other begins, and the end dates count
            // as part of the period. 1-1 to 30-6 overlaps 30-6 to 31-12 because they share a day;
            // a second period from 1-7 does not.
            if (!(a->Tot() < b->Van()) && !(a->Van() > b->Tot())) return EVariant(true);
        }
    }
    return EVariant(false);
}

CRegelAftrekOV* CBlokAftrekOV::BerRegel(const EVariant& line) {
    if (line.IsNil() || !Valid()) return nullptr;
    const int n = Int(line);
    if (n < 0 || n >= kRegels) return nullptr;
    return regels(static_cast<unsigned short>(n));
}

EVariant CBlokAftrekOV::BERplaats(const EVariant& line, bool, bool) {
    EVariant tekst(AD_STRING);
    if (line.IsNil() || !Valid()) return tekst;
    // Lines past the last row stand for the further places together, with a fixed text instead of
    // a place name.
    if (Int(line) >= kRegels) {
        if (Bool(VISMeerWerkzaanheden()) && !MeerWerkzaanheden().IsNil())
            tekst = EVariant("Totaalbedrag overige plaatsen");
        return tekst;
    }
    CRegelAftrekOV* row = BerRegel(line);
    return row ? row->Plaats() : tekst;
}

EVariant CBlokAftrekOV::BERbedrag(const EVariant& line, bool, bool) {
    if (line.IsNil() || !Valid()) return LeegBedrag();
    if (Int(line) >= kRegels)
        return Bool(VISMeerWerkzaanheden()) ? MeerWerkzaanheden() : LeegBedrag();
    CRegelAftrekOV* row = BerRegel(line);
    return row ? row->Bedrag() : LeegBedrag();
}

// Body shared by the message values of a row. A row without an amount yields an empty value of the
// given kind, so its loose dates or distances stay out of the message. Expr is evaluated inside
// the function and may use its local row.
#define BER_REGELWAARDE(Rule, Kind, Expr)                            \
    EVariant CBlokAftrekOV::Rule(const EVariant& line, bool, bool) { \
        CRegelAftrekOV* row = BerRegel(line);                        \
        if (!row || row->Bedrag().IsNil()) return EVariant(Kind);    \
        return Expr;                                                 \
    }

BER_REGELWAARDE(BERvan, AD_DAGMND, row->Van())
BER_REGELWAARDE(BERtot, AD_DAGMND, row->Tot())
BER_REGELWAARDE(BERkm, WS_GETAL, row->Km())
BER_REGELWAARDE(BERweekdagen, WS_GETAL, row->Weekdagen())
BER_REGELWAARDE(BERaantalDagenGereisd, WS_GETAL, row->aantalDagenGereisd(0)->Dagen())

#undef BER_REGELWAARDE

// ---- CRegelAftrekOV ----

void CRegelAftrekOV::Create() {
    aantalDagenGereisd.Create(this, "aantalDagenGereisd", 1);
}

EVariant CRegelAftrekOV::DagenGereisd() {
    return aantalDagenGereisd(0)->Dagen();
}

EVariant CRegelAftrekOV::AantalDagenInPeriode(const EVariant&, bool, bool) {
    if (!Valid()) return EVariant(WS_GETAL);
    const EVariant van = Van();
    const EVariant tot = Tot();
    if (van.IsNil() || tot.IsNil()) return EVariant(WS_GETAL);
    return tot - van;
}

// The amount of a row follows one of three ways, chosen by days a week and then by distance. An
// input missing for the chosen way gives an empty amount, not zero.
EVariant CRegelAftrekOV::Bedrag(const EVariant&, bool, bool) {
    const EVariant km = Km();
    const EVariant weekdagen = Weekdagen();
    if (!Valid() || Van().IsNil() || Tot().IsNil() || km.IsNil() || weekdagen.IsNil())
        return LeegBedrag();
    const EVariant periode = AantalDagenInPeriode();
    if (periode.IsNil()) return LeegBedrag();
    const double p = Double(periode);
    const double d = Double(*CGOM::FDIAJ());
    EVariant bedrag = LeegBedrag();
    if (weekdagen >= EVariant(kVierDagen)) {
        bedrag = Tabelbedrag(km) * EVariant(p / d);
    } else if (!(km > EVariant(kVerAfstand))) {
        // Two days a week over half the year gives 0.5 * 2 * 0.25, a quarter of the table amount.
        // Four days would give a factor of 1, so this joins up with the branch above.
        bedrag = EVariant(p / d) * weekdagen * EVariant(kPerWeekdag) * Tabelbedrag(km);
    } else {
        const EVariant dagen = DagenGereisd();
        // This branch has the same condition as CAantalDagenGereisd::Valid, so the days can be
        // asked for exactly when they are needed here.
        if (dagen.IsNil()) return LeegBedrag();
        bedrag = dagen * km * EVariant(theValuta->PublicTransportRate());
        // The table plays no part in this branch, so the row gets its own limit; SubTotaal caps
        // the sum of the rows again.
        if (bedrag > Maximum()) bedrag = Maximum();
    }
    bedrag.SetSubtype(WS_BEDRAG);
    // Rounding is done once, on the finished amount of the row, so SomBedragen adds rounded
    // amounts.
    bedrag = kit::NaarBoven(bedrag);
    return bedrag;
}

EVariant CRegelAftrekOV::ERRVanDatumVoorGeboortedatum(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Van().IsNil() && AangifteVan(this)->DatumVoorGeboortedatum(Van()));
}

EVariant CRegelAftrekOV::ERRTotDatumOpOfNaOverlijdensdatum(const EVariant&, bool, bool) {
    return EVariant(Valid() && !Tot().IsNil() &&
                    AangifteVan(this)->DatumOpOfNaOverlijdensdatum(Tot()));
}

EVariant CRegelAftrekOV::ERRDagenPWMeerDanPeriode(const EVariant&, bool, bool) {
    return EVariant(Valid() && Weekdagen() > AantalDagenInPeriode());
}

EVariant CRegelAftrekOV::ERRDagenGereisdMeerDanPeriode(const EVariant&, bool, bool) {
    const EVariant dagen = DagenGereisd();
    return EVariant(Valid() && !dagen.IsNil() && dagen > AantalDagenInPeriode());
}

EVariant CRegelAftrekOV::ERRAantalDagenKomtNietOvereenMetPeriodeEnDagen(const EVariant&, bool,
                                                                        bool) {
    const EVariant dagen = DagenGereisd();
    const EVariant weekdagen = Weekdagen();
    const EVariant periode = AantalDagenInPeriode();
    if (!Valid() || dagen.IsNil() || weekdagen.IsNil() || periode.IsNil()) return EVariant(false);
    // For 2 days a week over a period of 70 days the limit is 1.5 * 2 * 10 = 30: 30 days travelled
    // pass, 31 are an error.
    const double grens = kMarge * Double(weekdagen) * (Double(periode) / kWeek);
    return EVariant(Double(dagen) > grens);
}

EVariant CRegelAftrekOV::WRNDagenPerWeekMeerDanPerJaar(const EVariant&, bool, bool) {
    const EVariant dagen = DagenGereisd();
    const EVariant weekdagen = Weekdagen();
    if (!Valid() || dagen.IsNil() || weekdagen.IsNil()) return EVariant(false);
    // This check ignores the period: 2 days a week allow 106 days in a year, and 107 give the
    // warning.
    return EVariant(Double(weekdagen) * kWekenPerJaar < Double(dagen));
}

bool CRegelAftrekOV::Validate(MemberFn member, const EVariant& value, BaseController* controller) {
    // An empty value passes the range check, so the field can be cleared. Other members go
    // straight to the base class.
    if (Weekdagen_CMP(member) && !value.IsNil() &&
        (value < EVariant(1) || value > EVariant(kWeek))) {
        kit::Weiger(kMeldingWeekdagen, controller);
        return false;
    }
    return CRegel::Validate(member, value, controller);
}

bool CRegelAftrekOV::IsVol() {
    if (!Valid() || Van().IsNil() || Tot().IsNil() || Km().IsNil() || Weekdagen().IsNil())
        return false;
    // The days travelled are required only where they apply: 3 days a week at 100 km needs them, 4
    // days a week or 90 km does not.
    return !aantalDagenGereisd(0)->Valid() || !DagenGereisd().IsNil();
}

bool CRegelAftrekOV::IsLeeg() {
    if (!Valid() || !Plaats().IsNil() || !Km().IsNil() || !Weekdagen().IsNil()) return false;
    const EVariant van = Van();
    const EVariant tot = Tot();
    if (van.IsNil() && tot.IsNil()) return true;
    // The dates filled in by InitData do not make the first row used. The same dates in a later
    // row were entered there, so that row is not empty.
    return GetIndex() == 0 && van == EVariant(1, 1) && tot == EVariant(31, 12);
}

// ---- CAantalDagenGereisd ----

bool CAantalDagenGereisd::Valid() {
    auto* row = static_cast<CRegelAftrekOV*>(Base());
    // These limits mirror the branches of Bedrag. If they drift apart, a row could need a number
    // of days that does not apply to it.
    return row->Valid() && row->Weekdagen() < EVariant(kVierDagen) &&
           row->Km() > EVariant(kVerAfstand);
}

bool CAantalDagenGereisd::Validate(MemberFn member, const EVariant& value,
                                   BaseController* controller) {
    // The upper limit follows the length of the tax year instead of a fixed number.
    if (Dagen_CMP(member) && !value.IsNil() && (value < EVariant(1) || value > *CGOM::FDIAJ())) {
        kit::Weiger(kMeldingDagenGereisd, controller);
        return false;
    }
    return Component::Validate(member, value, controller);
}
