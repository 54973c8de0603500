// Taking one person's own pre-filled values over into that person's return: wages, pensions,
// lump sums, foreign pensions, other work and the Zvw wage into box 1 and the Zvw section;
// income taxed elsewhere into the double-taxation relief; study finance into the study costs;
// provisional assessments into the amounts to set off; the credit questions; paid premiums and
// the year room into the income provisions.
//
// The receiving sections lie above this library: they are reached by model path and written by
// member name (modelpad::Zet: through the accessor, raw, without notification, into the undo log
// of the screen's transaction), so a value lands also where its question does not apply yet.
// Source rows that do not apply are skipped: the receiving rows are filled without gaps.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "form/prefill/Overnemen.h"
#include "form/prefill/Ovix.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "runtime/blocks/Blok.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/blocks/RegelKit.h"
#include "runtime/values/Valuta.h"

using modelpad::KindOp;
using modelpad::Lees;
using modelpad::Zet;

namespace overname {

// The result is null when the component found at the path is not a block; the cast also passes a
// null component on as null. Callers either test for that or hand the result to KopieerRijen,
// which copies nothing then.
CBlok* Blok(Component* start, const char* pad) {
    return dynamic_cast<CBlok*>(KindOp(start, pad));
}

void ZichtbareRegels(CBlok* blok, int n) {
    // The count is written only when it exceeds the block's minimum, so a small take-over does not
    // lower the number of rows shown.
    if (blok && n > blok->MinAantalRegels()) Zet(blok, "iAantalZichtbareRegels", EVariant(n));
}

// Walks the source with i and the receiving block with n, which moves on only after a copy: when
// source rows 0 and 2 apply, they land in rows 0 and 1. Copying stops when the smaller of the two
// capacities is reached. The returned count is what callers use to decide whether to tick
// questions and widen the block; it is 0 when either block is null.
int KopieerRijen(CBlok* bron, CBlok* doel, std::initializer_list<Lid> leden,
                 const std::function<void(Component*, Component*)>& perRij) {
    if (!bron || !doel) return 0;
    int n = 0;
    const int aantal = std::min(bron->MaxAantalRegels(), doel->MaxAantalRegels());
    for (int i = 0; i < bron->MaxAantalRegels() && n < aantal; ++i) {
        Component* rij = bron->regels(static_cast<unsigned short>(i));
        if (!rij->Valid()) continue;
        Component* naar = doel->regels(static_cast<unsigned short>(n));
        // A Lid with a doelKind writes to a component below the receiving row instead of to the
        // row itself, as the policy number does with "rekening".
        for (const Lid& lid : leden)
            Zet(KindOp(naar, lid.doelKind), lid.doel, Lees(rij, lid.bron));
        // The callback runs after the members of the row are written, and only for rows that were
        // copied.
        if (perRij) perRij(rij, naar);
        ++n;
    }
    return n;
}

void Vink(Component* c) {
    Zet(c, "bGeselecteerd", EVariant(true));
}

void Vink(Component* start, const char* pad) {
    Vink(KindOp(start, pad));
}

// Question components hold their answer in cAntwoord, mostly as a 'J' or 'N' character; the
// choices filled through AlsTekst go to sAntwoord as text.
void Antwoord(Component* start, const char* pad, const EVariant& antwoord) {
    Zet(KindOp(start, pad), "cAntwoord", antwoord);
}

EVariant AlsTekst(int getal) {
    return EVariant(std::to_string(getal).c_str());
}

// An empty date gives the text "0", so the answer is written even when the month is unknown; a
// date in March gives "3".
EVariant MaandAntwoord(const EVariant& datum) {
    return AlsTekst(datum.IsNil() ? 0 : datum.Month());
}

EVariant SoortAntwoord(const EVariant& soort) {
    return AlsTekst(soort.IsNil() ? 0 : Int(soort));
}

// Turns the total Zvw wage into an answer plus an optional amount. No positive total gives an
// empty answer, a total at or above the maximum gives 'J' without an amount, and a lower one gives
// 'N' with the total in bedrag. With a maximum of 50000, 50000 gives 'J' and 49999 gives 'N' and
// 49999. The out parameter is cleared first, so an earlier value cannot remain in it.
EVariant ZvwAntwoord(const EVariant& totaal, int maximum, EVariant& bedrag) {
    bedrag = EVariant(AD_WAARDE);
    if (!(totaal > EVariant(0))) return EVariant(AD_CHAR);
    if (totaal >= EVariant(maximum)) return EVariant('J');
    bedrag = totaal;
    return EVariant('N');
}

// The youngest child has the latest birth date. When one date is empty the other wins, equal dates
// give bk, and two empty ones give an empty date.
EVariant JongsteKind(const EVariant& bk, const EVariant& ba) {
    if (!bk.IsNil() && (ba.IsNil() || bk >= ba)) return bk;
    if (!ba.IsNil() && (bk.IsNil() || ba > bk)) return ba;
    return EVariant(AD_DATUM);
}

bool JaarInBereik(int jaar, int belastingjaar, int jarenTerug) {
    // The tax year itself is excluded: with tax year T and 5 years back, T-5 up to and including
    // T-1 are accepted.
    return jaar >= belastingjaar - jarenTerug && jaar <= belastingjaar - 1;
}

}  // namespace overname

using namespace overname;

namespace {

// A household tick box (class-wide in box 1) and the person's own one.
void VinkBox1(Component* box1, const char* huishouden, const char* persoon) {
    Vink(box1, huishouden);
    Vink(box1, persoon);
}

// Periods of education (kind, first and last month) into the rows of a block, up to the first
// period that does not apply; the number copied.
int KopieerPeriodes(const std::function<Component*(int)>& periode, int aantal, CBlok* doel) {
    if (!doel) return 0;
    int n = 0;
    for (int i = 0; i < aantal && n < doel->MaxAantalRegels(); ++i) {
        Component* bron = periode(i);
        // Unlike KopieerRijen this stops at the first period that does not apply, so periods after
        // a gap are not taken over.
        if (!bron->Valid()) break;
        Component* rij = doel->regels(static_cast<unsigned short>(n));
        Zet(KindOp(rij, "onderwijsType"), "sAntwoord", SoortAntwoord(Lees(bron, "wTypeOpleiding")));
        Zet(KindOp(rij, "periodeVan"), "sAntwoord", MaandAntwoord(Lees(bron, "dPeriodeBegin")));
        Zet(KindOp(rij, "periodeTot"), "sAntwoord", MaandAntwoord(Lees(bron, "dPeriodeEind")));
        ++n;
    }
    return n;
}

}  // namespace

// ---- Income into box 1 and the Zvw wage ----

void ZQCOvix::ACT_VI_INK() {
    // Each source block goes through the same steps: copy the rows, then tick the questions and
    // set the visible rows if at least one row was copied. The Zvw wage is gathered along the way
    // from the wage and pension rows, so its question can be answered only after both copies.
    Component* aangifte = Base();
    Component* box1 = KindOp(aangifte, "box1");
    if (!box1) return;
    EVariant zvw(0);
    // Adds the Zvw wage of each copied row to the running total; the total is captured by
    // reference and shared by the wage and pension copies. An empty amount is left out.
    const auto telZvw = [&zvw](Component* rij, Component*) {
        const EVariant bedrag = Lees(rij, "wZVW");
        if (!bedrag.IsNil()) zvw += bedrag;
    };

    CBlok* doel = Blok(box1, "loon.binnenland.loonTegenwoordig");
    int n = KopieerRijen(loon(0), doel,
                         {{"wLoon", "wLoon"},
                          {"sWerkgever", "sWerkgever"},
                          {"wArbeidskorting", "wArbeidskorting"},
                          {"wLoonheffing", "wLoonheffing"}},
                         telZvw);
    if (n > 0) ZichtbareRegels(doel, n);
    // The leave credit is a single amount outside the wage rows, so it can be present without any
    // wage; the ticks below are therefore set when either one was taken over.
    const bool verlof = Bool(HulpLevensloopverlofKorting());
    if (verlof)
        Zet(KindOp(box1, "loon.binnenland.levensloopVerlofKorting"), "wBedrag",
            TotaalLevensloopverlofKorting());
    if (n > 0 || verlof) VinkBox1(box1, "binnenlandVraag", "loonCheck");

    doel = Blok(box1, "loon.binnenland.loonVroeger");
    n = KopieerRijen(
        pensioen(0), doel,
        {{"wLoon", "wLoon"}, {"sWerkgever", "sWerkgever"}, {"wLoonheffing", "wLoonheffing"}},
        telZvw);
    if (n > 0) {
        ZichtbareRegels(doel, n);
        VinkBox1(box1, "pensioenVraag", "pensioenCheck");
    }

    doel = Blok(box1, "loon.binnenland.afkoopsommenLijfrenteHoog");
    n = KopieerRijen(afkoopsommen(0), doel,
                     {{"sUitkeringsinstantie", "sNaam"},
                      {"wLoonheffing", "wLoonheffing"},
                      {"wAfkoopsommen", "wAfkoopsom"}});
    if (n > 0) {
        VinkBox1(box1, "afkoopsomLijfrenteVraag", "afkoopsomLijfrenteCheck");
        ZichtbareRegels(doel, n);
    }

    doel = Blok(box1, "loon.buitenland.loonVroeger");
    n = KopieerRijen(buitlndPensioen(0), doel,
                     {{"sUitkeringsinstantie", "sWerkgever"}, {"wLoon", "wLoon"}});
    if (n > 0) {
        VinkBox1(box1, "buitenlandVraag", "loonBuitenlandCheck");
        ZichtbareRegels(doel, n);
    }

    EVariant bedrag;
    const EVariant antwoord = ZvwAntwoord(zvw, theValuta->HealthContributionMaxIncome(), bedrag);
    // Without a positive Zvw total the question is left as it stands. An amount is written only
    // with the answer 'N', because ZvwAntwoord leaves bedrag empty for 'J'.
    if (!antwoord.IsNil()) {
        Antwoord(aangifte, "zvw.loonZvwVraag", antwoord);
        if (!bedrag.IsNil()) Zet(KindOp(aangifte, "zvw.loonZvw"), "wBedrag", bedrag);
    }

    doel = Blok(box1, "resultaatArbeid.opbrengsten.blok");
    // Only the description is taken over here, not an amount. The callback marks the section as
    // pre-filled, which therefore happens only when at least one row is copied.
    n = KopieerRijen(overigWerk(0), doel, {{"sOmschrijving", "sOmschrijving"}},
                     [box1](Component*, Component*) {
                         Zet(KindOp(box1, "resultaatArbeid"), "bVooringevuld", EVariant(true));
                     });
    if (n > 0) {
        VinkBox1(box1, "resultaatArbeidVraag", "resultaatArbeidCheck");
        ZichtbareRegels(doel, n);
    }
}

// ---- Income taxed elsewhere into the relief ----

void ZQCOvix::ACT_VI_DUBBEL() {
    Component* vrijstVerm = KindOp(Base(), "vrijstVerm");
    CBlok* doel = Blok(vrijstVerm, "dubbelBel.dubbelBelBox1.loon");
    // The country is a choice of its own below the receiving row, hence the extra "land" path; the
    // other two members sit on the row itself.
    const int n = KopieerRijen(eldersBelast(0), doel,
                               {{"sOmschrijving", "sOmschrijving"},
                                {"wBedrag", "wBedrag"},
                                {"sLand", "sAntwoord", "land"}});
    // Leaving here keeps the relief questions and the pre-filled mark untouched when there is no
    // income to take over.
    if (n == 0) return;
    Vink(vrijstVerm, "dubbelBelVraag");
    Vink(vrijstVerm, "dubbelBelCheck");
    Vink(vrijstVerm, "dubbelBel.box1Check");
    Vink(vrijstVerm, "dubbelBel.dubbelBelBox1.loonCheck");
    ZichtbareRegels(doel, n);
    Zet(doel, "bVooringevuld", EVariant(true));
}

// ---- Study finance into the study costs ----

void ZQCOvix::ACT_VI_STUFI(bool aangever, bool partner) {
    // Exactly one person is handled per call: the declarant when aangever is set, otherwise the
    // partner. The flag selects both the source record and the receiving part, but both parts lie
    // under the declarant's deductions, which is why the target starts at root->Aangever() even
    // for the partner.
    if (!aangever && !partner) return;
    ZQCOvix* bron = aangever ? ovix::RecordAangever() : ovix::RecordPartner();
    ZQCGOM* root = ZQCGOM::Root();
    if (!bron || !root) return;
    Component* aftrek = KindOp(root->Aangever(), "aftrek");
    Component* doel =
        KindOp(aftrek, aangever ? "scholing.scholingAangever" : "scholing.scholingPartner");
    if (!doel) return;
    COVIXStudieFinanciering* stufi = bron->studieFinanciering(0);
    ZQCOVIXBeursAangifteJaarBlok* dit = stufi->beursAangifteJaar(0);
    bool iets = false;

    Component* rek = KindOp(doel, "aftrekbareKostenWelBeursRek");
    // The grant received this year is written whether or not there are periods; the tick and the
    // pre-filled mark below depend on at least one period.
    Zet(rek, "wOntvangenBeurs", dit->OntvangenBeurs());
    CBlok* periodes = Blok(rek, "aftrekbareKostenWelBeursBlok");
    const int n =
        KopieerPeriodes([dit](int i) { return dit->regels(static_cast<unsigned short>(i)); },
                        dit->MaxAantalRegels(), periodes);
    if (n > 0) {
        iets = true;
        Zet(doel, "bStudieMetBeursHuidigJaar", EVariant(true));
        Zet(rek, "bOVIXvoorgevuld", EVariant(true));
        // With a single period the visible row count is left as it is.
        if (n > 1) Zet(periodes, "iAantalZichtbareRegels", EVariant(n));
    }

    const int jaar = kit::Jaar();
    ZQCOVIXBeursVorigeJarenBlok* eerder = stufi->beursVorigeJaren(0);
    CBlok* jaren = Blok(doel, "aftrekbareKostenVorigeJarenGeenGift");
    int j = 0;
    // Index i walks the source years and j the receiving rows. A year outside the range is skipped
    // without using up a row, whereas the first row that does not apply ends the loop. When the
    // receiving block is absent the loop does not start.
    for (int i = 0; jaren && i < eerder->MaxAantalRegels() && j < jaren->MaxAantalRegels(); ++i) {
        ZQCOVIXBeursVorigeJarenRegel* rij = eerder->regels(static_cast<unsigned short>(i));
        if (!rij->Valid()) break;
        const EVariant sJaar = rij->Jaar();
        if (!JaarInBereik(Int(sJaar), jaar, theValuta->PrefillStudyYears())) continue;
        Component* naar = jaren->regels(static_cast<unsigned short>(j));
        Zet(KindOp(naar, "jaar"), "sAntwoord", sJaar);
        Component* hulp = KindOp(naar, "aftrekbareStudiekostenGeenGiftRek");
        Zet(KindOp(hulp, "ontvangenBeurs"), "wBedrag", rij->OntvangenBeurs());
        Zet(KindOp(hulp, "definitieveLening"), "wBedrag", rij->DefinitieveLening());
        CBlok* blok = Blok(hulp, "aftrekbareKostenGeenGiftBlok");
        // Each earlier year brings its own list of at most 12 periods, copied in the same way as
        // those of the current year.
        const int m = KopieerPeriodes(
            [rij](int k) { return rij->periodes(static_cast<unsigned short>(k)); }, 12, blok);
        if (m > 0) {
            Zet(hulp, "bOVIXvoorgevuld", EVariant(true));
            if (m > 1) Zet(blok, "iAantalZichtbareRegels", EVariant(m));
        }
        ++j;
    }
    if (j > 0) {
        iets = true;
        Zet(doel, "bStudieMetBeursVorigeJaren", EVariant(true));
        if (j > 1) Zet(jaren, "iAantalZichtbareRegels", EVariant(j));
    }
    // The outer ticks are set last and once, when the current year or an earlier one gave
    // something to show.
    if (iets) {
        Vink(aftrek, "scholingCheck");
        Vink(aftrek, aangever ? "scholingAangeverCheck" : "scholingPartnerCheck");
    }
}

// ---- The credit questions ----

namespace {

// One person's credit markers as the take-over reads them.
overname::KortingMarkeringen MarkeringenVan(ZQCOvix* o) {
    // Gathers the values that ACT_VI_HEFF writes from and VISKortingVooringevuld tests, so that
    // both decide on the same data. The first two markers keep their source value, including
    // empty; the next two are reduced to true only for 'J'.
    const EVariant ja('J');
    const int jaar = kit::Jaar();
    overname::KortingMarkeringen m;
    m.wajong = o->JonggehandicaptenKorting();
    m.ouderen = o->AlleenstaandeOuderenKorting();
    m.combinatie = o->VoorlInkAfhankCombKorting() == ja;
    m.alleenstaand = o->VoorlopigeAlleenstaandeOuderKorting() == ja;
    m.bk = o->kindInkAfhankCombKorting(0)->GetDetails()->GeboorteDatum();
    m.ba = o->alleenstaandeOuderKorting(0)->GetDetails()->GeboorteDatum();
    // Both reference dates fall on 31 December, a number of years from the parameter table before
    // the tax year: a parameter of 5 gives 31 December of tax year minus 5.
    m.d13 = EVariant(31, 12, jaar - theValuta->PrefillCombinationChildYears());
    m.d7 = EVariant(31, 12, jaar - theValuta->PrefillCappingChildYears());
    return m;
}

}  // namespace

// Answers the credit questions from one set of markers. The first two answers are copied as
// delivered when not empty; the others are written only as 'J', so a missing marker leaves its
// questions as they were and does not turn them into a 'N'.
void ZQCOvix::ACT_VI_HEFF() {
    Component* korting = KindOp(Base(), "korting");
    if (!korting) return;
    const EVariant ja('J');
    const overname::KortingMarkeringen m = MarkeringenVan(this);
    if (!m.wajong.IsNil()) Antwoord(korting, "wajongVraag", m.wajong);
    if (!m.ouderen.IsNil()) Antwoord(korting, "alleenstaandeOuderenKortingVraag", m.ouderen);
    if (m.Combinatie()) {
        Antwoord(korting, "kindGeborenNaVraag", ja);
        Antwoord(korting, "minstens6maandenVraag", ja);
    }
    if (m.Aftopping()) {
        Antwoord(korting, "aftoppingAHK.geborenNaVraag", ja);
        Antwoord(korting, "aftoppingAHK.meerDan6MaandenVraag", ja);
        // Here either child date may serve, so the later of the two is used and nothing is written
        // when both are empty. The single-parent part below takes m.ba alone.
        const EVariant jongste = JongsteKind(m.bk, m.ba);
        if (!jongste.IsNil()) Zet(KindOp(korting, "aftoppingAHK.kind"), "dGeboortedatum", jongste);
    }
    if (m.alleenstaand) {
        Antwoord(korting, "alleenstaand.zelfdeAdresKinderenGeborenNa", ja);
        Antwoord(korting, "alleenstaand.onderhoudsVraag", ja);
        Antwoord(korting, "alleenstaand.gezamenlijkHuishoudenKindVraag", ja);
        Zet(KindOp(korting, "alleenstaand.kind"), "dGeboortedatum", m.ba);
    }
}

// After the fiscal stage (its flag is the declarant's): this person's markers answered a credit
// question. A partner's record is taken over only as the download partner of a joint return.
EVariant ZQCOvix::VISKortingVooringevuld(const EVariant&, bool, bool) {
    // The tests run from cheap conditions to the markers: this record must apply and the
    // declarant's flag must be set before anything else is read. The record is compared with the
    // declarant's by pointer, and only a different record has to pass the joint-return conditions.
    return Memo([&] {
        ZQCOvix* aangever = ovix::RecordAangever();
        if (!Valid() || !aangever || !Bool(aangever->VoorinvullenAlleFiscaleSchermenDone()))
            return false;
        if (this != aangever) {
            // The partner's data are taken over in a joint return with the download partner.
            ZQCGOM* root = ZQCGOM::Root();
            if (!Bool(root->Aangever()->GezamenlijkeAangifte()) ||
                !root->Partner()->HLPPartnerIsOVIXDownloadpartner())
                return false;
        }
        return MarkeringenVan(this).BeantwoordtVragen();
    });
}

// ---- Provisional assessments into the amounts to set off ----

void overname::ACT_VI_VAZQ_VAZVW(COVIXBlokVAVT* blok, Component* aangifte) {
    Component* vat = KindOp(aangifte, "teVerrekenenBedragen.teVerrekenenVAT");
    Component* sectie = KindOp(aangifte, "teVerrekenenBedragen");
    if (!blok || !vat) return;
    // The two tests per row are independent, so each row is checked for both kinds and rows that
    // do not apply are passed over.
    for (unsigned short i = 0; i < 2; ++i) {
        COVIXVAVT* rij = blok->regels(i);
        if (!rij->Valid()) continue;
        const EVariant saldo = rij->Saldo();
        if (Bool(rij->VISIsZQPV())) {
            Component* zqpv = KindOp(vat, "teVerrekenenVATZQPV");
            // The sign of the balance selects the field and the amount is stored without it: -250
            // becomes 250 in wBedragVT, while 250 goes to wBedragVA. The ZvW amount further down
            // has one field and keeps its sign.
            if (saldo < EVariant(0)) {
                Zet(zqpv, "wBedragVT", EVariant(0) - saldo);
            } else {
                Zet(zqpv, "wBedragVA", saldo);
            }
            Zet(vat, "bVooringevuld", EVariant(true));
            Vink(sectie, "voorlopigeAanslagTeruggaafZQPVVraag");
            Vink(sectie, "voorlopigeAanslagTeruggaafZQPVCheck");
        }
        if (Bool(rij->VISIsZvW())) {
            Zet(KindOp(vat, "teVerrekenenVATZVW"), "wBedrag", saldo);
            Vink(sectie, "voorlopigeAanslagTeruggaafZVWVraag");
            Vink(sectie, "voorlopigeAanslagTeruggaafZVWCheck");
        }
    }
}

// ---- Paid premiums and the year room into the income provisions ----

void overname::ACT_VI_INKVRZ(COVIXBlokLijfrenteEnAovPremies* premies, Component* doel,
                             Component* box1) {
    // Serves two receiving sections, annuity premiums and AOV premiums; the caller passes the
    // section as doel, and both have a block of the same name. Box 1 comes in separately because
    // the question to tick lies there.
    CBlok* blok = Blok(doel, "betaaldInBeljaar");
    if (!premies || !blok) return;
    const int n = KopieerRijen(
        premies, blok,
        {{"sVerzekeraar", "sOmschrijving"},
         {"sPolisnummer", "sNr", "rekening"},
         {"wPremie", "wBedrag"}},
        [](Component*, Component* naar) { Zet(naar, "bOVIXvoorgevuld", EVariant(true)); });
    if (n == 0) return;
    // One row more than was copied is shown: 2 premiums give 3 visible rows.
    Zet(blok, "iAantalZichtbareRegels", EVariant(n + 1));
    Vink(box1, "inkVoorzieningVraag");
    Vink(box1, "inkVoorzieningCheck");
}

namespace {

// A sum of source amounts, the empty ones left out; empty when all are empty.
EVariant Som(std::initializer_list<EVariant> bedragen) {
    // The sum starts empty instead of at 0, so the caller can tell "nothing delivered" from a real
    // zero. The first filled amount replaces it and later ones are added: empty, 300 and 200 give
    // 500.
    EVariant som(AD_WAARDE);
    for (const EVariant& b : bedragen) {
        if (b.IsNil()) continue;
        if (som.IsNil()) {
            som = b;
        } else {
            som += b;
        }
    }
    return som;
}

}  // namespace

// Fills one of two calculation aids, chosen by the person's age on 31 December. From 66 on the
// figures go to the single premium-base aid; below that they go to the aid in the first row of the
// year-room block, whose year must be set as well. After the choice, hulp is the aid and b its
// block of amounts, and the rest of the function treats both alike.
void overname::ACT_VI_INKVRZ(COVIXJaarruimte* ruimte, ZQCACAangifte* aangifte) {
    if (!ruimte || !ruimte->Valid()) return;
    Component* inkVoorziening = KindOp(aangifte, "box1.inkVoorziening");
    if (!inkVoorziening) return;
    const bool oud = aangifte->LeeftijdOp(31, 12) >= EVariant(66);
    Component* hulp = nullptr;
    Component* b = nullptr;
    if (oud) {
        hulp = KindOp(inkVoorziening, "premieGrondslag");
        b = KindOp(hulp, "blkPremieGrondslag");
    } else {
        CBlok* rijen = Blok(inkVoorziening, "blokJaarruimte");
        if (!rijen) return;
        Component* r = rijen->regels(0);
        Zet(KindOp(r, "jaar"), "sAntwoord", AlsTekst(kit::Jaar()));
        hulp = KindOp(r, "jaarruimteRekenhulp");
        b = KindOp(hulp, "blkJaarruimte");
    }
    // The member names on the left exist under the same name for both aids, so one table serves
    // either. Several source figures may feed one receiving amount, such as the two foreign
    // incomes in wBuitenlandseDienst.
    const std::pair<const char*, EVariant> regels[] = {
        {"wHuidigeDienst",
         Som({ruimte->TotLoonTegenwArbeid(), ruimte->InkDienstbetrekkingZonderLH()})},
        {"wVroegereDienst", Som({ruimte->TotLoonVrArbeid()})},
        {"wBuitenlandseDienst",
         Som({ruimte->TotBuitenlInkTegenwArbeid(), ruimte->TotBuitenlInkVrArbeid()})},
        {"wOverigeInk", Som({ruimte->NettoResWerkzaamh()})},
        {"wInkVermogen", Som({ruimte->NettoResTerbeschikVerm()})},
        {"wUitkeringen", Som({ruimte->AftrekbKostenPerUitk(), ruimte->AftrKostenAlim()})},
        {"wReisaftrekOV", Som({ruimte->TotReisaftrek()})},
    };
    // An empty sum is not written, so a figure that was not delivered leaves the receiving amount
    // as it was.
    for (const auto& [lid, waarde] : regels)
        if (!waarde.IsNil()) Zet(b, lid, waarde);
    Antwoord(hulp, "wiaVraag", EVariant('N'));
    // The two aids keep their pre-filled mark under different member names, hence the choice by
    // age.
    Zet(hulp, oud ? "bOVIXvoorgevuld" : "bVooringevuld", EVariant(true));
}

// ---- One person's take-over, in its order ----

void ZQCOvix::NeemOvixGegevensOverInIndividueleGom() {
    // Runs the separate take-overs on the return this record belongs to; the cast relies on Base()
    // being a ZQCACAangifte. Each step copes with missing or empty source data by itself, and only
    // study finance is guarded here.
    auto* aangifte = static_cast<ZQCACAangifte*>(Base());
    ACT_VI_INK();
    ACT_VI_DUBBEL();
    if (studieFinanciering(0)->IsGevuld()) {
        // Exactly one of the two flags is true, so the study finance of this record lands in the
        // part of the person it belongs to.
        const bool vanAangever = ovix::IsVanAangever(this);
        ACT_VI_STUFI(vanAangever, !vanAangever);
    }
    overname::ACT_VI_VAZQ_VAZVW(VAVT(0), aangifte);
    ACT_VI_HEFF();
    Component* box1 = KindOp(aangifte, "box1");
    // The same routine runs twice with different sources and sections; either call that copies a
    // premium ticks the shared question in box 1.
    overname::ACT_VI_INKVRZ(lijfrentepremies(0), KindOp(box1, "inkVoorziening.betaaldeLijfrente"),
                            box1);
    overname::ACT_VI_INKVRZ(premiesAov(0), KindOp(box1, "inkVoorziening.specPremiesAOV"), box1);
    overname::ACT_VI_INKVRZ(jaarruimte(0), aangifte);
}
