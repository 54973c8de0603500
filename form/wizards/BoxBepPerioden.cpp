// The special period of a property in box 1, whether and from when it is in box 3, the WOZ value
// of a main residence with its appurtenances, and the person's share of the property.

#include <string>

#include "form/wizards/BoxBepRekenen.h"
#include "form/wizards/BoxBepaling.h"
#include "runtime/blocks/RegelKit.h"

namespace {

using B = eBewoning;

// Puts a day-month in the tax year. An empty value stays empty, so no date is built from a missing
// day and month.
EVariant AlsDatum(const EVariant& dm) {
    if (dm.IsNil()) return EVariant(AD_DATUM);
    return EVariant(dm.Day(), dm.Month(), kit::Jaar());
}

// Drops the year again. BeperktePeriode passes an end no earlier than 1 January of the tax year
// and no later than the period's own end, so day and month are enough to identify it.
EVariant AlsDagMnd(const EVariant& datum) {
    if (datum.IsNil()) return EVariant(AD_DAGMND);
    return EVariant(datum.Day(), datum.Month());
}

// A special period after admission to a care home or while a former partner lived in the home:
// from 1 January up to the end of the period, at most two years less a day after the date.
EVariant BeperktePeriode(const EVariant& periodeEind, ZQCBoxBepDatum* datum, bool begin) {
    // The limit counts from the date itself, not from the start of the period. A date of 10 June
    // two years before the tax year gives 9 June of the tax year, so a period that runs to 31
    // December is cut off at 9 June.
    const EVariant grens = EVariant::DatumPlusMin(datum->Datum(), 2, 0, -1);
    const EVariant eind =
        boxbep::EindBeperkt(AlsDatum(periodeEind), grens, EVariant(1, 1, kit::Jaar()));
    // When the limit falls before 1 January nothing of the special period is left, and both ends
    // come back empty. This test must precede the choice of end, or the begin would still read 1
    // January without an end to match.
    if (eind.IsNil()) return EVariant(AD_DAGMND);
    return begin ? kit::Dm0101() : AlsDagMnd(eind);
}

}  // namespace

// Returns one end of the special period per call, so callers ask twice with the same answers in
// the model. The questions are tried in a fixed order and the first yes decides; later answers
// then have no influence.
EVariant ZQCBoxBepBlokOZSituatie::HulpPeriodeBox1BijzondereSituatie(ePeriode p) {
    const EVariant leeg(AD_DAGMND);
    if (p != kBegin && p != kEind) return leeg;
    if (!Valid()) return leeg;
    const bool begin = p == kBegin;
    ZQCBoxBepRegelOnroerendeZaken* pand = Pand();
    // These three answers give the whole unoccupied period, without the two-year limit.
    if (HulpWoningTeKoopHoofdverblijf() ||
        kit::Ja(pand->woningBedoeldAlsToekomstigHoofdverblijf(0)) ||
        kit::Ja(pand->woningOnbewoondUitgezonden(0)))
        return begin ? BeginPeriode(B::kOnbewoond) : EindPeriode(B::kOnbewoond);
    if (kit::Ja(pand->woningVroegerHoofdverblijfVerpleeghuis(0))) {
        ZQCBoxBepDatum* datum = pand->datumOpnameVerpleeghuis(0);
        // Without a valid admission date there is nothing to count the two years from, so the
        // unoccupied period is used as it stands.
        if (!datum->Valid())
            return begin ? BeginPeriode(B::kOnbewoond) : EindPeriode(B::kOnbewoond);
        return BeperktePeriode(EindPeriode(B::kOnbewoond), datum, begin);
    }
    // The same scheme as for the care home, but measured on the period in which another person
    // lives in the home.
    if (kit::Ja(pand->woningVroegerHoofdverblijfBewoondDoorPartner(0))) {
        ZQCBoxBepDatum* datum = pand->datumWoningGeenHoofdverblijf(0);
        if (!datum->Valid())
            return begin ? BeginPeriode(B::kBewoondAnder) : EindPeriode(B::kBewoondAnder);
        return BeperktePeriode(EindPeriode(B::kBewoondAnder), datum, begin);
    }
    // Building land takes its ends from the screen texts, because the choice of the end date is
    // made in TXTEindDatumBouwterrein. An empty text becomes an empty day-month here.
    if (kit::Ja(pand->terreinBedoeldVoorToekomstigHoofdverblijf(0)))
        return boxbep::DagMndUitTekst(begin ? TXTBeginDatumBouwterrein()
                                            : TXTEindDatumBouwterrein());
    return leeg;
}

bool ZQCBoxBepBlokOZSituatie::HulpMinimaalEenPeriodeBox3() {
    if (!Valid()) return false;
    ZQCBoxBepRegelOnroerendeZaken* pand = Pand();
    // A question that is valid must be answered with no; any other state of it rules out a box 3
    // period at once. A question that is not valid is passed over.
    for (Component* vraag : {static_cast<Component*>(pand->onroerendeZaakBijHoofdverblijf(0)),
                             static_cast<Component*>(pand->pandGebruiktVoorEigenOnderneming(0))}) {
        if (vraag->Valid() && !kit::Nee(vraag)) return false;
    }
    const EVariant sb = HulpPeriodeBox1BijzondereSituatie(kBegin);
    const EVariant se = HulpPeriodeBox1BijzondereSituatie(kEind);
    for (B c : {B::kOnbewoond, B::kBewoondAnder, B::kTerrein}) {
        // One end outside the special period is enough. With a special period of 1 January to 9
        // June, an unoccupied period up to 31 December leaves a part over and gives true.
        if (AantalWoning(c) > 0 && (!(BeginPeriode(c) >= sb) || !(EindPeriode(c) <= se)))
            return true;
    }
    // A situation without a home is not compared with the special period: its presence alone gives
    // a box 3 period.
    return AantalWoning(B::kGeenWoning) > 0;
}

EVariant ZQCBoxBepBlokOZSituatie::HulpDatumBox3WoningVan() {
    return Memo([&] {
        EVariant r(AD_DAGMND);
        if (!Valid() || !HulpMinimaalEenPeriodeBox3()) return r;
        const EVariant sb = HulpPeriodeBox1BijzondereSituatie(kBegin);
        const EVariant se = HulpPeriodeBox1BijzondereSituatie(kEind);
        ZQCBoxBepRegelOnroerendeZaken* pand = Pand();
        // Keeps the earliest candidate. The empty test lets the first one in, as there is nothing
        // yet to compare it with.
        auto neem = [&](const EVariant& kandidaat) {
            if (r.IsNil() || r > kandidaat) r = kandidaat;
        };
        // Unoccupied or occupied by another outside the special period; a special period that
        // covers its start moves the start to the day after it.
        for (B c : {B::kOnbewoond, B::kBewoondAnder}) {
            if (pand->AantalWoning(c) <= 0) continue;
            const EVariant begin = BeginPeriode(c);
            if (begin == sb && EindPeriode(c) == se) continue;
            // With a special period of 1 January to 9 June and an unoccupied period that also
            // starts on 1 January, the candidate is 10 June. A period with another start keeps
            // that start.
            neem(begin == sb ? EVariant::DagMndPlusMin(kit::Jaar(), se, 0, 1) : begin);
        }
        if (pand->AantalWoning(B::kGeenWoning) > 0) neem(BeginPeriode(B::kGeenWoning));
        if (pand->AantalWoning(B::kTerrein) > 0 &&
            !(BeginPeriode(B::kTerrein) == sb && EindPeriode(B::kTerrein) == se))
            neem(BeginPeriode(B::kTerrein));
        return r;
    });
}

// Returns the property's own WOZ value plus that of the matching appurtenances, and hands back an
// object number through the parameter. That number is cleared first, so it is empty on each path
// that finds no appurtenance.
EVariant ZQCBoxBepBlokOZSituatie::HulpWozWaardeIncluisEvtAanhorigheden(std::string& objectnummer) {
    objectnummer.clear();
    if (!Valid()) return kit::LeegBedrag();
    ZQCBoxBepRegelOnroerendeZaken* pand = Pand();
    EVariant waarde = pand->WozWaarde();
    if (AantalWoning(B::kHoofdverblijf) <= 0) return waarde;
    const std::string adres = pand->WozAdres().Get();
    const EVariant b0 = BeginPeriode(B::kAlle);
    const EVariant e0 = EindPeriode(B::kAlle);
    ZQCBoxBepBlokOnroerendeZaken* lijst = Lijst();
    for (int i = 0; i < lijst->MaxAantalRegels(); ++i) {
        ZQCBoxBepRegelOnroerendeZaken* ander = lijst->Regel(i);
        if (ander == pand) continue;
        ZQCBoxBepBlokOZSituatie* as = ander->Situaties();
        if (!Bool(as->VISTXTWoningInBox1WOZBijHoofdverblijfVooringevuld())) continue;
        // An appurtenance counts only when its overall period equals that of the residence at both
        // ends and the first four characters of the addresses agree.
        if (!(as->BeginPeriode(B::kAlle) == b0) || !(e0 == as->EindPeriode(B::kAlle))) continue;
        if (!boxbep::ZelfdePostcodeGebied(ander->WozAdres().Get(), adres)) continue;
        const EVariant erbij = ander->WozWaarde();
        // An empty value is skipped rather than added, and the first value found replaces an empty
        // total. The result is therefore empty only when no value was known at all.
        if (!erbij.IsNil()) waarde = waarde.IsNil() ? erbij : waarde + erbij;
        // The first non-empty number is kept, cut to 12 characters. Later appurtenances still add
        // their value but leave the number alone.
        if (objectnummer.empty()) objectnummer = ander->WozObjectNummer().Get().substr(0, 12);
    }
    return waarde;
}

EVariant ZQCBoxBepBlokOZSituatie::HulpEigendomspercentage() {
    ZQCBoxBepRegelOnroerendeZaken* pand = Pand();
    ZQCBoxBepEigendom* groepen[] = {pand->eigendomBlok9(0), pand->eigendomBlok12(0),
                                    pand->eigendomBlok4(0)};
    // Full ownership in one of the groups settles the matter at 100, so this loop must finish
    // before percentages are added up.
    for (ZQCBoxBepEigendom* g : groepen) {
        if (kit::Ja(g->volledigVraag(0))) {
            EVariant honderd(WS_GETAL);
            honderd = EVariant(100);
            return honderd;
        }
    }
    EVariant som(WS_GETAL);
    for (ZQCBoxBepEigendom* g : groepen) {
        const EVariant pc = g->percentage(0)->Waarde();
        // Shares of 50 and 25 give 75. With no percentage filled in the sum stays empty, which
        // differs from a share of 0.
        if (!pc.IsNil()) som = som.IsNil() ? pc : som + pc;
    }
    return som;
}
