#pragma once

// What the return printout tests add to the walk fixture's households (a single employee, a
// single pensioner, a joint couple) so that every block of the printed return has rows to add up:
// written by model path as the screens write them. The printout tests read the printout; the
// print-and-message test compares it with the message.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>

#include "runtime/values/EVariant.h"
#include "tests/support/ModelPath.h"

namespace printedhouseholds {

// An amount as the printout shows it: whole euros, a dot between thousands, a minus sign.
inline std::string AsPrinted(const EVariant& amount) {
    const long value = std::lround(Double(amount));
    std::string digits = std::to_string(std::labs(value));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ".");
    return (value < 0 ? "-" : "") + digits;
}

// Box 3's questions of the declarant answered in their order, 'J' or 'N' each: assets, above
// the exempt amount, exempt investments, other investments, real estate, other assets, debts,
// accounts abroad.
inline void AnswerBox3(const char* answers) {
    const char* const questions[] = {
        "bezittingenVraag",       "vrijstellingBox3Vraag",    "belegMetVrijstellingVraag",
        "andereBeleggingenVraag", "tweedeWoningVraag",        "overigeBezittingenVraag",
        "schuldenVraag",          "bank.rekInBuitenlandVraag"};
    for (std::size_t i = 0; i < std::size(questions); ++i) {
        using modelpath::Set;
        const std::string path = std::string("aangever.box3.") + questions[i] + ".cAntwoord";
        EXPECT_TRUE(Set(path, EVariant(answers[i]))) << path;
    }
}

// Box 3 of the declarant with that many bank accounts here ("Spaarrekening n") and abroad
// ("Compte n", in Germany) and debts ("Lening auto n"): a return of several pages.
inline void FillAccounts(int here, int abroad, int debts) {
    const std::string box3 = "aangever.box3.";
    AnswerBox3("JJNNNNJJ");
    const auto set = [](const std::string& path, const EVariant& value) {
        EXPECT_TRUE(modelpath::Set(path, value)) << path;
    };
    set(box3 + "bank.rekInNederland.iAantalZichtbareRegels", EVariant(here));
    set(box3 + "bank.rekInBuitenland.iAantalZichtbareRegels", EVariant(abroad));
    for (int i = 0; i < abroad; ++i) {
        const std::string row = box3 + "bank.rekInBuitenland.regels(" + std::to_string(i) + ").";
        set(row + "sOmschrijving", EVariant(("Compte " + std::to_string(i + 1)).c_str()));
        set(row + "sRekeningNr", EVariant("DE89370400440532013000"));
        set(row + "land.sAntwoord", EVariant("DEU"));
        set(row + "invoerWaarde.wBedrag", EVariant(1000 + i));
    }
    set(box3 + "schuld.specificatie.iAantalZichtbareRegels", EVariant(debts));
    for (int i = 0; i < here; ++i) {
        const std::string row = box3 + "bank.rekInNederland.regels(" + std::to_string(i) + ").";
        set(row + "sOmschrijving", EVariant(("Spaarrekening " + std::to_string(i + 1)).c_str()));
        set(row + "sRekeningNr", EVariant("NL91ABNA0417164300"));
        set(row + "invoerWaarde.wBedrag", EVariant(20000 + i));
    }
    for (int i = 0; i < debts; ++i) {
        const std::string row = box3 + "schuld.specificatie.regels(" + std::to_string(i) + ").";
        set(row + "sOmschrijving", EVariant(("Lening auto " + std::to_string(i + 1)).c_str()));
        set(row + "invoerWaarde.wBedrag", EVariant(15000 + i));
    }
}

// The two periods of travel by public transport of the single employee.
struct ReisPeriode {
    const char* plaats;
    const char* van;
    const char* tot;
    int km;
    int dagen;
};
inline constexpr ReisPeriode kReisPerioden[] = {{"Utrecht", "0101", "3006", 20, 5},
                                                {"Amersfoort", "0107", "3112", 40, 3}};

// The declarant's two periods of travel by public transport (kReisPerioden) less a reimbursement
// of 250.
inline void AddTravel() {
    using modelpath::Set;
    EXPECT_TRUE(Set("aangever.box1.reisaftrekVraag.bGeselecteerd", EVariant(true)));
    const std::string reis = "aangever.box1.reisAftrek.";
    EXPECT_TRUE(Set(reis + "meerderePlaatsenVraag.cAntwoord", EVariant('N')));
    for (int i = 0; i < 2; ++i) {
        const ReisPeriode& p = kReisPerioden[i];
        const std::string row = reis + "aftrekOV.regels(" + std::to_string(i) + ").";
        EXPECT_TRUE(Set(row + "sPlaats", EVariant(p.plaats)));
        EXPECT_TRUE(Set(row + "dmVan", EVariant(p.van, AD_DAGMND)));
        EXPECT_TRUE(Set(row + "dmTot", EVariant(p.tot, AD_DAGMND)));
        EXPECT_TRUE(Set(row + "aKm", EVariant(p.km)));
        EXPECT_TRUE(Set(row + "aWeekdagen", EVariant(p.dagen)));
    }
    EXPECT_TRUE(Set(reis + "aftrekOV.wVergoeding", EVariant(250)));
}

// The weekend visits of a disabled child (100 days, 50 km) less a reimbursement of 100.
inline void AddWeekendVisits() {
    using modelpath::Set;
    const std::string aftrek = "aangever.aftrek.";
    EXPECT_TRUE(Set(aftrek + "weekendBezoekCheck.bGeselecteerd", EVariant(true)));
    const std::string kind = aftrek + "weekendBezoek.gehandicaptKind.regels(0).";
    EXPECT_TRUE(Set(kind + "sVoorletters", EVariant("P.")));
    EXPECT_TRUE(Set(kind + "dGeboorte", EVariant(3, 4, 1985)));
    EXPECT_TRUE(Set(kind + "gegevens.aDagenThuis", EVariant(100)));
    EXPECT_TRUE(Set(kind + "gegevens.aKm", EVariant(50)));
    EXPECT_TRUE(Set(aftrek + "weekendBezoek.wVergoeding", EVariant(100)));
}

// The declarant's ordinary gifts, not laid down by a notary: to a cultural institution
// (Concertgebouw) and to another (Rode Kruis), each through its calculation help.
inline void AddOrdinaryGifts(int cultural, int other) {
    using modelpath::Set;
    const std::string aftrek = "aangever.aftrek.";
    EXPECT_TRUE(Set(aftrek + "giften.vastgelegdBijNotarisVraag.cAntwoord", EVariant('N')));
    EXPECT_TRUE(Set(aftrek + "giften.gewoneGiftenVraag.cAntwoord", EVariant('J')));
    const std::string gewoon = aftrek + "giften.gewoneGiften.";
    for (const auto& [hulp, omschrijving, bedrag] :
         {std::tuple{"rekenhulpCultureel", "Concertgebouw", cultural},
          std::tuple{"rekenhulpOverig", "Rode Kruis", other}}) {
        const std::string h = gewoon + hulp + ".";
        EXPECT_TRUE(Set(h + "onderdelenCheck.bGeselecteerd", EVariant(true))) << hulp;
        EXPECT_TRUE(Set(h + "blok.regels(0).sOmschrijving", EVariant(omschrijving))) << hulp;
        EXPECT_TRUE(Set(h + "blok.regels(0).wBedrag", EVariant(bedrag))) << hulp;
    }
}
// What a couple's return adds so that every block of items the printout explains has rows:
// healthcare costs of 100 for aids, increased (and below their threshold); gifts of 6,000 to a
// cultural institution (their extra reaches its maximum) and 300 to others; the weekend visits
// (AddWeekendVisits); the declarant's study costs (1,200 less 200 reimbursed); box 3 with an
// account, other assets and a debt; and separated private assets that paid no tax, with 3,000
// attributed in box 1, 50,000 in box 3 at the start of the year and a gift to it of 10,000.
inline void AddEveryExplainedBlock() {
    using modelpath::Set;
    AddWeekendVisits();
    const std::string aftrek = "aangever.aftrek.";
    for (const char* tick : {"specZorgKostenCheck", "giftenCheck", "scholingCheck"})
        EXPECT_TRUE(Set(aftrek + tick + ".bGeselecteerd", EVariant(true))) << tick;
    EXPECT_TRUE(Set(aftrek + "specZorgKosten.wHulpMiddelen", EVariant(100)));
    AddOrdinaryGifts(6000, 300);
    const std::string studie = aftrek + "scholing.scholingAangever.";
    EXPECT_TRUE(Set(aftrek + "scholingAangeverCheck.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(studie + "bStudieZonderBeursHuidigJaar", EVariant(true)));
    EXPECT_TRUE(Set(studie + "kostenGeenVergoedingRek.invoer.wBedrag", EVariant(1200)));
    EXPECT_TRUE(Set(studie + "kostenGeenVergoedingRek.wOntvangenVergoedingen", EVariant(200)));
    EXPECT_TRUE(Set(studie + "kostenGeenVergoedingRek.bDone", EVariant(true)));
    const std::string box3 = "aangever.box3.";
    for (const auto& [question, answer] :
         {std::pair{"bezittingenVraag", 'J'}, std::pair{"vrijstellingBox3Vraag", 'J'},
          std::pair{"belegMetVrijstellingVraag", 'N'}, std::pair{"andereBeleggingenVraag", 'N'},
          std::pair{"tweedeWoningVraag", 'N'}, std::pair{"overigeBezittingenVraag", 'J'},
          std::pair{"schuldenVraag", 'J'}, std::pair{"bank.rekInBuitenlandVraag", 'N'}})
        EXPECT_TRUE(Set(box3 + question + ".cAntwoord", EVariant(answer))) << question;
    EXPECT_TRUE(Set(box3 + "bank.rekInNederland.regels(0).sOmschrijving", EVariant("Sparen")));
    EXPECT_TRUE(
        Set(box3 + "bank.rekInNederland.regels(0).sRekeningNr", EVariant("NL91ABNA0417164300")));
    EXPECT_TRUE(Set(box3 + "bank.rekInNederland.regels(0).invoerWaarde.wBedrag", EVariant(90000)));
    EXPECT_TRUE(Set(box3 + "overig.overigeBezittingen.wBedrag", EVariant(5000)));
    EXPECT_TRUE(Set(box3 + "schuld.specificatie.regels(0).sOmschrijving", EVariant("Lening")));
    EXPECT_TRUE(Set(box3 + "schuld.specificatie.regels(0).invoerWaarde.wBedrag", EVariant(20000)));
    const std::string bijzonder = "aangever.bijzondereSituaties.";
    EXPECT_TRUE(Set(bijzonder + "apvVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(bijzonder + "apvCheck.bGeselecteerd", EVariant(true)));
    const std::string apv = bijzonder + "apv.";
    EXPECT_TRUE(Set(apv + "vermogenInAPVvraag.cAntwoord", EVariant('J')));
    EXPECT_TRUE(Set(apv + "transactieMetEenAPVVraag.cAntwoord", EVariant('J')));
    const std::string regel = apv + "apvBlok.regels(0).";
    EXPECT_TRUE(Set(regel + "sNaamAPV", EVariant("Stichting Velmora Trust")));
    EXPECT_TRUE(Set(regel + "sLandAPV", EVariant("CUW")));
    EXPECT_TRUE(Set(regel + "sRechtsvormAPV", EVariant("Stichting")));
    EXPECT_TRUE(Set(regel + "betaaldAPVbelastingVraag.cAntwoord", EVariant('N')));
    const std::string evb = apv + "apvBlok.economischeVerkeerBlok.";
    EXPECT_TRUE(Set(evb + "wBox1Inkomsten", EVariant(3000)));
    EXPECT_TRUE(Set(evb + "box3BeginBelJaar.wBedrag", EVariant(50000)));
    const std::string transactie = evb + "transactieMetEenAPVBlok.regels(0).";
    EXPECT_TRUE(Set(transactie + "sOmschrijving", EVariant("Schenking aan het APV")));
    EXPECT_TRUE(Set(transactie + "wTransactieBedrag", EVariant(10000)));
}

// Relief for double taxation in boxes 2 and 3: foreign dividend of 5,000 from a substantial
// interest with 750 tax withheld, and foreign assets of 40,000 exempt.
inline void AddReliefInBoxesTwoAndThree() {
    using modelpath::Set;
    EXPECT_TRUE(Set("aangever.vrijstVerm.dubbelBelVraag.bGeselecteerd", EVariant(true)));
    const std::string relief = "aangever.vrijstVerm.dubbelBel.";
    EXPECT_TRUE(Set(relief + "bDubbelBelBox2", EVariant(true)));
    const std::string dividend = relief + "dubbelBelBox2.dividend.regels(0).";
    EXPECT_TRUE(Set(dividend + "sOmschrijving", EVariant("Dividend")));
    EXPECT_TRUE(Set(dividend + "land.sAntwoord", EVariant("BEL")));
    EXPECT_TRUE(Set(dividend + "wBedrag", EVariant(5000)));
    EXPECT_TRUE(Set(dividend + "bronbelasting.wBedrag", EVariant(750)));
    EXPECT_TRUE(Set(relief + "bDubbelBelBox3", EVariant(true)));
    EXPECT_TRUE(Set(relief + "dubbelBelBox3.bOnroerendGeselecteerd", EVariant(true)));
    const std::string bezit = relief + "dubbelBelBox3.vrijstelling.regels(0).";
    EXPECT_TRUE(Set(bezit + "sOmschrijving", EVariant("Spaarrekening")));
    EXPECT_TRUE(Set(bezit + "land.sAntwoord", EVariant("FRA")));
    EXPECT_TRUE(Set(bezit + "wBezittingen", EVariant(40000)));
}

// The single employee's computation in full: box 2 (a regular benefit of 10,000) and box 3
// (savings of 100,000) with relief for double taxation in both (foreign dividend tax of
// 750, foreign assets of 40,000 exempt), a loss credit of 2001 of 500, a provisional Zvw
// assessment of 300, and the two periods of travel less a reimbursement of 250.
inline void AddReliefsCreditsAndTravel() {
    using modelpath::Set;
    EXPECT_TRUE(Set("aangever.box2.cAanmBelang", EVariant('J')));
    EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(10000)));
    for (const auto& [question, answer] :
         {std::pair{"bezittingenVraag", 'J'}, std::pair{"vrijstellingBox3Vraag", 'J'},
          std::pair{"belegMetVrijstellingVraag", 'N'}, std::pair{"andereBeleggingenVraag", 'N'},
          std::pair{"tweedeWoningVraag", 'N'}, std::pair{"overigeBezittingenVraag", 'N'},
          std::pair{"schuldenVraag", 'N'}, std::pair{"bank.rekInBuitenlandVraag", 'N'}})
        EXPECT_TRUE(Set(std::string("aangever.box3.") + question + ".cAntwoord", EVariant(answer)))
            << question;
    const std::string rekening = "aangever.box3.bank.rekInNederland.regels(0).";
    EXPECT_TRUE(Set(rekening + "sOmschrijving", EVariant("Spaarrekening")));
    EXPECT_TRUE(Set(rekening + "sRekeningNr", EVariant("NL91ABNA0417164300")));
    EXPECT_TRUE(Set(rekening + "invoerWaarde.wBedrag", EVariant(100000)));
    AddReliefInBoxesTwoAndThree();
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(Set(verrekenen + "verliezenVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(
        Set(verrekenen + "teVerrekenenVerliezen.wBelastingkortingBox2In2001", EVariant(500)));
    EXPECT_TRUE(
        Set(verrekenen + "voorlopigeAanslagTeruggaafZVWVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(verrekenen + "teVerrekenenVAT.teVerrekenenVATZVW.wBedrag", EVariant(300)));
    AddTravel();
}

// The source tax of the single employee, one row a country.
struct Bronheffing {
    const char* land;
    const char* naam;
    int bedrag;
};
inline constexpr Bronheffing kBronheffing[] = {{"BEL", "Belgi\xEB", 120}, {"LUX", "Luxemburg", 80}};

// The single employee sets off source tax withheld in two countries, dividend tax of 240 and,
// with results from other work, gambling tax of 350.
inline void AddSourceDividendAndGamblingTax() {
    using modelpath::Set;
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(Set(verrekenen + "bronheffingVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(
        Set(verrekenen + "teVerrekenenBronheffing.blok.iAantalZichtbareRegels", EVariant(2)));
    for (int i = 0; i < 2; ++i) {
        const std::string row =
            verrekenen + "teVerrekenenBronheffing.blok.regels(" + std::to_string(i) + ").";
        EXPECT_TRUE(Set(row + "land.sAntwoord", EVariant(kBronheffing[i].land)));
        EXPECT_TRUE(Set(row + "wBronheffing", EVariant(kBronheffing[i].bedrag)));
    }
    EXPECT_TRUE(Set("aangever.box1.resultaatArbeidVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(verrekenen + "dividendbelastingVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(verrekenen + "kansspelbelastingVraag.bGeselecteerd", EVariant(true)));
    const std::string deel = verrekenen + "teVerrekenenDividendOfKansspelbelasting.";
    const std::string row = deel + "dividendbelasting.regels(0).";
    EXPECT_TRUE(Set(row + "sOmschrijving", EVariant("Dividend Velmora Fonds")));
    EXPECT_TRUE(Set(row + "rekening.sNr", EVariant("NL20INGB0001234567")));
    EXPECT_TRUE(Set(row + "wBedrag", EVariant(240)));
    EXPECT_TRUE(Set(deel + "kansspelbelasting.wBedrag", EVariant(350)));
}

// The single pensioner's deductions: healthcare costs of 1,625 that are increased, gifts of
// 5,400 of which 1,000 to a cultural institution (an extra deduction, the deduction capped), and
// the weekend visits of a disabled child (100 days, 50 km) less a reimbursement of 100.
inline void AddDeductions() {
    using modelpath::Set;
    const std::string aftrek = "aangever.aftrek.";
    for (const char* tick : {"specZorgKostenCheck", "giftenCheck"})
        EXPECT_TRUE(Set(aftrek + tick + ".bGeselecteerd", EVariant(true))) << tick;
    EXPECT_TRUE(Set(aftrek + "specZorgKosten.wHulpMiddelen", EVariant(1625)));
    AddOrdinaryGifts(1000, 4400);
    AddWeekendVisits();
    // Two listed buildings: one without an agreement (10,000 less 2,500 subsidy, 80% of it) and
    // one under an irrevocable agreement for 6,000 of its 10,000 (1,000 subsidy on those), not
    // lived in, economic value 20,000: 4,200 above the threshold of 800 plus 80% of the other
    // 4,000 is 7,400, more than 80% of 9,000.
    EXPECT_TRUE(Set(aftrek + "monumentenPandenCheck.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(aftrek + "monumentenPanden.iAantalZichtbareRegels", EVariant(2)));
    const struct {
        const char* omschrijving;
        int kosten, subsidie;
    } panden[] = {{"Molen De Hoop", 10000, 2500}, {"Pakhuis Velmora", 10000, 1000}};
    for (int i = 0; i < 2; ++i) {
        const std::string pand = aftrek + "monumentenPanden.regels(" + std::to_string(i) + ").";
        EXPECT_TRUE(Set(pand + "sOmschrijving", EVariant(panden[i].omschrijving))) << i;
        EXPECT_TRUE(Set(pand + "monumentenPand.wOnderhoudskosten", EVariant(panden[i].kosten)));
        EXPECT_TRUE(Set(pand + "monumentenPand.wSubsidie", EVariant(panden[i].subsidie)));
        EXPECT_TRUE(Set(pand + "monumentenPand.bDone", EVariant(true)));
    }
    const std::string hulp = aftrek + "monumentenPanden.regels(1).monumentenPand.";
    const std::string regeling = hulp + "overgangsRegeling.";
    EXPECT_TRUE(
        Set(hulp + "onderhoudskostenBlok.onherroepelijkeOvereenkomst.cAntwoord", EVariant('J')));
    EXPECT_TRUE(Set(regeling + "bewoontUDitMonupand.cAntwoord", EVariant('N')));
    EXPECT_TRUE(Set(regeling + "economischeWaarde.wBedrag", EVariant(20000)));
    EXPECT_TRUE(Set(regeling + "onderhoudskostenMetOvereenkomst.wBedrag", EVariant(6000)));
    EXPECT_TRUE(Set(regeling + "subsidieOnderhoudskosten.wBedrag", EVariant(1000)));
}

// A joint couple's alimony of 3,000 paid to one recipient, divided 2,700 and 300.
inline void AddAlimony() {
    using modelpath::Set;
    EXPECT_TRUE(Set("aangever.aftrek.alimentatieCheck.bGeselecteerd", EVariant(true)));
    const std::string alimentatie = "aangever.aftrek.alimentatie.";
    EXPECT_TRUE(Set(alimentatie + "wAlimentatie", EVariant(3000)));
    const std::string ontvanger = alimentatie + "blokAlimentatie.regels(0).";
    for (const auto& [member, value] :
         {std::pair{"sVoorletters", "M."}, std::pair{"sTussenvoegsels", "van"},
          std::pair{"sAchternaam", "Dijk"}, std::pair{"sStraat", "Kerkstraat"},
          std::pair{"sHuisnummerToevoeging", "A"}, std::pair{"sPostcode", "1234 AB"},
          std::pair{"sPlaats", "Velmora"}})
        EXPECT_TRUE(Set(ontvanger + member, EVariant(value))) << member;
    EXPECT_TRUE(Set(ontvanger + "wHuisnummer", EVariant(12)));
    EXPECT_TRUE(Set(ontvanger + "dDatum", EVariant(1, 2, 1960)));
    EXPECT_TRUE(Set("aangever.verdeling.alimentatie.wBedrag", EVariant(2700)));
    EXPECT_TRUE(Set("partner.verdeling.alimentatie.wBedrag", EVariant(300)));
}

}  // namespace printedhouseholds
