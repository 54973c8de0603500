// The records' own rules: relations, incomes, assessments, study finance and the root's
// display, credit and text rules, each with and without a pre-fill edition.

#include "tests/form/prefill/PrefillFixture.h"

namespace {

using Records = PrefillTest;

// A look-up that finds nothing returns the shared empty relation, not a null pointer, so the tests
// compare addresses. Rows must be filled without gaps: with row 1 empty, the walk ends there and
// never reaches row 2.
TEST_F(Records, RelationLookUpsStopAtTheFirstRelationThatDoesNotApply) {
    Relatie(OA(), 0, "100000001", 1);
    Relatie(OA(), 2, "100000003", 1);  // after a gap: never found
    EXPECT_EQ(OA()->GetRelatieGegevens(EVariant("100000001")), OA()->relaties(0));
    EXPECT_EQ(OA()->GetRelatieGegevens(EVariant("100000003")), ZQCOvix::_emptyRelatie(0));
    EXPECT_EQ(OA()->GetRelatieGegevens(EVariant(AD_STRING)), ZQCOvix::_emptyRelatie(0));
    // The child row holds only a number; GetDetails finds the relation through it and so meets the
    // same stop at the gap. A row without a number, as for the single-parent credit below, gives
    // the empty relation too.
    Vul(OA()->kindInkAfhankCombKorting(0), {{"sBSN", EVariant("100000003")}});
    EXPECT_EQ(OA()->kindInkAfhankCombKorting(0)->GetDetails(), ZQCOvix::_emptyRelatie(0));
    Vul(OA()->kindInkAfhankCombKorting(0), {{"sBSN", EVariant("100000001")}});
    EXPECT_EQ(OA()->kindInkAfhankCombKorting(0)->GetDetails(), OA()->relaties(0));
    EXPECT_EQ(OA()->alleenstaandeOuderKorting(0)->GetDetails(), ZQCOvix::_emptyRelatie(0));
    // The records stay filled; only the edition is switched off. Vul clears the cache itself, but
    // a change of the host does not, so without the reset an earlier result could still be
    // returned.
    host.ovix = false;
    Cache::Reset();
    EXPECT_EQ(OA()->GetRelatieGegevens(EVariant("100000001")), ZQCOvix::_emptyRelatie(0));
}

TEST_F(Records, RelationTestsByCode) {
    struct Geval {
        EVariant code;
        bool kind, huwelijk, samen;
    };
    // Code 1 is a child, 2 a marriage, and 3 and 4 both mean living together. Code 5 and an empty
    // code are none of these. IsPartner is expected to be true exactly when one of the two partner
    // tests is.
    const Geval gevallen[] = {
        {EVariant(1), true, false, false},  {EVariant(2), false, true, false},
        {EVariant(3), false, false, true},  {EVariant(4), false, false, true},
        {EVariant(5), false, false, false}, {EVariant(WS_GETAL), false, false, false}};
    COVIXRelatieGegevens* r = OA()->relaties(0);
    // The relation is made to apply first, with both its dates, so that in the loop the answers
    // depend on the code alone.
    Relatie(OA(), 0, "100000001", 1);
    for (const Geval& g : gevallen) {
        Vul(r, {{"wRelatieCode", g.code}});
        EXPECT_EQ(Bool(r->IsKind()), g.kind) << g.code.Get();
        EXPECT_EQ(Bool(r->IsHuwelijksPartner()), g.huwelijk) << g.code.Get();
        EXPECT_EQ(Bool(r->IsSamenwoonPartner()), g.samen) << g.code.Get();
        EXPECT_EQ(Bool(r->IsPartner()), g.huwelijk || g.samen) << g.code.Get();
    }
    // Without an end date the relation does not apply, whatever its code.
    Vul(r, {{"wRelatieCode", EVariant(2)}, {"dRelatieEind", EVariant(AD_DATUM)}});
    // The loop ended with an empty code, so code 2 was written again: the missing end date is then
    // the only reason why this is no partner.
    EXPECT_FALSE(r->Valid());
    EXPECT_FALSE(Bool(r->IsPartner()));
}

TEST_F(Records, IncomeRowsApplyWhereverTheyStandAndTotalsAreEmptyOutsideTheEdition) {
    COVIXBlokBuitlndPensioen* buitenland = OA()->buitlndPensioen(0);
    // Within the edition a block without rows totals 0. Outside it, at the end of this test, the
    // same total is empty, and callers can tell the two apart.
    EXPECT_EQ(buitenland->Bedrag().Get(), EVariant(0).Get());
    Vul(buitenland->regels(14),
        {{"sUitkeringsinstantie", EVariant("Rente")}, {"wLoon", EVariant(700)}});
    Vul(buitenland->regels(3), {{"wLoon", EVariant(50)}});  // no institution: does not apply
    // The sum passes over the empty rows and reaches row 14, unlike the walk through the
    // relations. Row 3 lacks an institution, so its 50 is left out: the total is 700, not 750.
    EXPECT_EQ(buitenland->Bedrag().Get(), EVariant(700).Get());
    EXPECT_EQ(buitenland->AantalVolleRegels(), 1);
    EXPECT_TRUE(Bool(OA()->VISBuitlndPensioen()));
    EXPECT_FALSE(Bool(OA()->VISBuitlndPensioenVermelding()));
    Vul(buitenland->regels(5), {{"sUitkeringsinstantie", EVariant("Fonds")}});
    // The new row has an institution but no amount, and that is enough to bring up the mention.
    EXPECT_TRUE(Bool(OA()->VISBuitlndPensioenVermelding()));

    // Wages and pensions are separate blocks: a wage row does not make the pension block visible,
    // but it is enough for the person to have income.
    Vul(OA()->loon(0)->regels(5),
        {{"sWerkgever", EVariant("Bakkerij")}, {"wLoon", EVariant(9296)}});
    EXPECT_TRUE(Bool(OA()->VISLoon()));
    EXPECT_FALSE(Bool(OA()->VISPensioen()));
    EXPECT_TRUE(OA()->heeftInkomsten());

    // A wage row with amounts but no employer: empty to every reader, and still counted empty.
    COVIXRegelBinnenlandLoonTegenwoordig* zonder = OA()->loon(0)->regels(6);
    Vul(zonder, {{"wLoon", EVariant(1000)}, {"wLevensloopverlofKorting", EVariant(10)}});
    EXPECT_TRUE(zonder->Loon().IsNil());
    // The 1000 of the row without an employer is not added, so the total stays 9296 and does not
    // become 10296.
    EXPECT_EQ(OA()->GetTotaalLoon().Get(), EVariant(9296).Get());
    // Only the leave credit: the row is empty.
    Vul(zonder, {{"wLoon", EVariant(WS_BEDRAG)}});
    EXPECT_TRUE(zonder->IsLeeg());

    // All rows keep their contents. Amounts turn empty and the visibility tests turn false purely
    // because the edition is off.
    host.ovix = false;
    Cache::Reset();
    EXPECT_TRUE(buitenland->Bedrag().IsNil());
    EXPECT_FALSE(Bool(OA()->VISLoon()));
    EXPECT_FALSE(OA()->heeftInkomsten());
    EXPECT_TRUE(OA()->TotaalLevensloopverlofKorting().IsNil());
}

TEST_F(Records, CountryNames) {
    COVIXRegelEldersBelast* r = OA()->eldersBelast(0)->regels(0);
    // The code is looked up case-sensitively, and a code that is not found is shown as it stands
    // instead of an empty text.
    const std::pair<EVariant, std::string> gevallen[] = {
        {EVariant("SWE"), "Zweden"}, {EVariant("swe"), "swe"}, {EVariant("QQQ"), "QQQ"}};
    Vul(r, {{"sOmschrijving", EVariant("Loon")}});
    for (const auto& [code, naam] : gevallen) {
        Vul(r, {{"sLand", code}});
        EXPECT_EQ(r->HulpLandESRR().Get(), naam) << code.Get();
    }
    ZQCOVIXRekeningBuitenland* b = OA()->bezittingen(0)->bankRekeningBuitenland(0)->regels(0);
    Vul(b, {{"sNaamBank", EVariant("Bank")},
            {"sLandCode", EVariant("SWE")},
            {"sBSN", EVariant("999999999")}});
    EXPECT_EQ(b->HulpLandESRR().Get(), "SWE");  // another holder: the bare code
    // Nothing in the account row changes. Once the declarant's number equals the holder's number
    // in the row, the row is his and the country name replaces the code.
    Nummer(OA(), "999999999");
    EXPECT_EQ(b->HulpLandESRR().Get(), "Zweden");
    Vul(b, {{"sLandCode", EVariant(AD_STRING)}});
    EXPECT_EQ(b->HulpLandESRR().Get(), "");
}

TEST_F(Records, ProvisionalAssessments) {
    COVIXVAVT* r = OA()->VAVT(0)->regels(0);
    // The kind is recognised here from a code in lower case. SaldoPositief drops the sign, so -350
    // becomes 350.
    Vul(r, {{"sMiddel", EVariant("zvw")}, {"wSaldo", EVariant(-350)}});
    EXPECT_TRUE(Bool(r->VISIsZvW()));
    EXPECT_FALSE(Bool(r->VISIsZQPV()));
    EXPECT_FALSE(Bool(r->VISIsAanslag()));
    EXPECT_EQ(r->SaldoPositief().Get(), EVariant(350).Get());
    Vul(r, {{"sMiddel", EVariant("ZQPV")}, {"wSaldo", EVariant(WS_BEDRAG)}});
    EXPECT_TRUE(Bool(r->VISIsZQPV()));
    EXPECT_FALSE(Bool(r->VISIsAanslag()));
    // An empty balance stays empty and does not turn into 0.
    EXPECT_TRUE(r->SaldoPositief().IsNil());
    // A code of another kind, even without a balance, leaves the row valid; it just answers no to
    // both kind tests.
    Vul(r, {{"sMiddel", EVariant("IB")}});
    EXPECT_TRUE(r->Valid());
    EXPECT_FALSE(Bool(r->VISIsZQPV()) || Bool(r->VISIsZvW()));
}

TEST_F(Records, StudyFinance) {
    COVIXStudieFinanciering* sf = OA()->studieFinanciering(0);
    Vul(sf->beursAangifteJaar(0), {{"wOntvangenBeurs", EVariant(3000)}});
    EXPECT_FALSE(sf->IsGevuld());  // a grant without a period does not count
    ZQCOVIXBeursVorigeJarenRegel* jaar = sf->beursVorigeJaren(0)->regels(0);
    Vul(jaar, {{"sJaar", EVariant("2010")}});
    // IsGevuld and Valid are different questions: a year by itself makes the study finance filled,
    // but it becomes valid only when a period within that year is valid as well.
    EXPECT_TRUE(sf->IsGevuld());
    EXPECT_FALSE(sf->Valid());
    ZQCOVIXBeursVorigeJarenPeriode* p = jaar->periodes(0);
    Vul(p, {{"wTypeOpleiding", EVariant(2)},
            {"dPeriodeBegin", EVariant(1, 9, 2010)},
            {"dPeriodeEind", EVariant(31, 8, 2011)}});
    EXPECT_FALSE(p->Valid());  // runs into another year
    // With 31 December 2010 the period begins and ends in 2010, and that also makes the whole
    // study finance valid.
    Vul(p, {{"dPeriodeEind", EVariant(31, 12, 2010)}});
    EXPECT_TRUE(sf->Valid());
    EXPECT_EQ(p->TXTSoortOnderwijs().Get(), "Hbo/wo");
    EXPECT_EQ(p->TXTBeginMaand().Get(), "September");
    // Type 2 has a text of its own, but type 3 gives an empty one, so a reader of this text must
    // be able to handle an empty result.
    Vul(p, {{"wTypeOpleiding", EVariant(3)}, {"dPeriodeEind", EVariant(AD_DATUM)}});
    EXPECT_EQ(p->TXTSoortOnderwijs().Get(), "");
    ZQCOVIXBeursAangifteJaarPeriode* dit = sf->beursAangifteJaar(0)->regels(0);
    // The period has a type but no dates. Its end month is then an empty text, not the name of
    // some default month.
    Vul(dit, {{"wTypeOpleiding", EVariant(1)}});
    EXPECT_EQ(dit->TXTEindMaand().Get(), "");
    // Nothing in this test writes the year of the current grant, and it comes back as text.
    EXPECT_EQ(sf->beursAangifteJaar(0)->Jaar().Get(), "2012");
}

TEST_F(Records, CreditsAtTheirThresholds) {
    COVIXRegelBinnenlandLoonTegenwoordig* loon = OA()->loon(0)->regels(0);
    Vul(loon, {{"sWerkgever", EVariant("Bakkerij")}, {"wLoon", EVariant(9296)}});
    struct Bonus {
        EVariant geboren;
        int loon;
        bool ja;
    };
    // Wage and birth year must both pass: 9296 is just enough and 9295 is not, while born in 1951
    // fails at the same 9296. An empty birth date does not block the bonus.
    const Bonus bonussen[] = {{EVariant(31, 12, 1950), 9296, true},
                              {EVariant(1, 1, 1951), 9296, false},
                              {EVariant(1, 6, 1950), 9295, false},
                              {EVariant(AD_DATUM), 10000, true}};
    // Date and wage are both written for each case, so the outcome does not depend on the order of
    // the table.
    for (const Bonus& b : bonussen) {
        Vul(OA(), {{"dGeboorteDatum", b.geboren}});
        Vul(loon, {{"wLoon", EVariant(b.loon)}});
        EXPECT_EQ(Bool(OA()->HulpDoorwerkbonus()), b.ja) << b.geboren.Get() << " " << b.loon;
    }

    // The credit needs three things together: the relation with the child, a row in the credit's
    // own block that refers to it by number, and the marker 'J'. The child's birth date is read
    // from the relation, which is why the loop below changes it there.
    Relatie(OA(), 0, "100000001", 1);
    Vul(OA()->kindInkAfhankCombKorting(0), {{"sBSN", EVariant("100000001")}});
    Vul(OA(), {{"cVoorlInkAfhankCombKorting", EVariant('J')}});
    struct Combinatie {
        EVariant kindGeboren;
        int loon;
        bool ja;
    };
    // The child must be born on or after 1 January 1997; one day earlier fails even with a wage of
    // 20000. For a child who qualifies, the wage must be at least 4815.
    const Combinatie combinaties[] = {{EVariant(31, 12, 1996), 20000, false},
                                      {EVariant(1, 1, 1997), 20000, true},
                                      {EVariant(1, 1, 1997), 4814, false},
                                      {EVariant(1, 1, 1997), 4815, true}};
    for (const Combinatie& c : combinaties) {
        Vul(OA()->relaties(0), {{"dGeboorteDatum", c.kindGeboren}});
        Vul(loon, {{"wLoon", EVariant(c.loon)}});
        EXPECT_EQ(Bool(OA()->HulpInkAfhCombinatieKorting()), c.ja)
            << c.kindGeboren.Get() << " " << c.loon;
    }
    // With a partner who has his own record, the lower earner gets it.
    Nummer(OP(), "200000002");
    // The declarant earns 20000 against 30000, so he gets the credit. The partner's record, asked
    // about the other person, must give the same answer.
    Vul(loon, {{"wLoon", EVariant(20000)}});
    Vul(OP()->loon(0)->regels(0), {{"sWerkgever", EVariant("Garage")}, {"wLoon", EVariant(30000)}});
    EXPECT_TRUE(Bool(OA()->HulpInkAfhCombinatieKorting()));
    EXPECT_EQ(Bool(OP()->HulpInkAfhCombinatieKortingAnder()), true);
    // At 40000 the declarant is far above the minimum wage for the credit, but he now earns more
    // than the partner's 30000 and loses it.
    Vul(loon, {{"wLoon", EVariant(40000)}});
    EXPECT_FALSE(Bool(OA()->HulpInkAfhCombinatieKorting()));

    // Life-course leave credit over both wage blocks: 0 without any, empty outside the edition.
    EXPECT_EQ(OA()->TotaalLevensloopverlofKorting().Get(), EVariant(0).Get());
    // The total runs over both blocks and over distant rows: 50 in the first wage row plus 70 in
    // pension row 16 makes 120.
    Vul(loon, {{"wLevensloopverlofKorting", EVariant(50)}});
    Vul(OA()->pensioen(0)->regels(16),
        {{"sWerkgever", EVariant("Fonds")}, {"wLevensloopverlofKorting", EVariant(70)}});
    EXPECT_EQ(OA()->TotaalLevensloopverlofKorting().Get(), EVariant(120).Get());
    EXPECT_TRUE(Bool(OA()->HulpLevensloopverlofKorting()));
    EXPECT_TRUE(Bool(OA()->VISHeffingsKortingenOpsomming()));
    // The bonus still applies here, because the last case above left the birth date empty and the
    // wage is now 40000. It is named before the leave credit.
    EXPECT_EQ(OA()->TXTHeffingsKortingen().Get(), "doorwerkbonus");
    // Born in 1970, the declarant is 2012 - 1970 = 42 and the bonus lapses, which leaves the leave
    // credit to be named.
    Vul(OA(), {{"dGeboorteDatum", EVariant(1, 1, 1970)}});
    EXPECT_EQ(OA()->TXTHeffingsKortingen().Get(), "levensloopverlofkorting");
    // The leave credit is still there, but the labour credit goes before it in the text.
    Vul(loon, {{"wArbeidskorting", EVariant(1500)}});
    EXPECT_EQ(OA()->TXTHeffingsKortingen().Get(), "arbeidskorting");
    host.ovix = false;
    Cache::Reset();
    EXPECT_FALSE(Bool(OA()->VISHeffingsKortingen()));
    EXPECT_TRUE(OA()->TXTHeffingsKortingen().IsNil());
}

TEST_F(Records, InvestmentCreditsWalkUntilARowDoesNotApply) {
    // Account rows apply only for their holder, so the declarant's number must be in place and
    // match the number in the rows.
    Nummer(OA(), "111222333");
    // Writes one account row with all the members used here. The text made by to_string lives
    // until the call of Vul has ended, so the pointer taken from it is valid while the value is
    // built.
    auto rekening = [&](ZQCOvixBlokRekening* blok, int i, const char* soort, const char* bsn) {
        Vul(blok->regels(static_cast<unsigned short>(i)),
            {{"sOmschrijving", EVariant("Rekening")},
             {"sRekeningNummer", EVariant(std::to_string(i).c_str())},
             {"sBSN", EVariant(bsn)},
             {"sSoort", EVariant(soort)}});
    };
    ZQCOvixBlokRekening* bank = OA()->bezittingen(0)->bankRekening(0);
    ZQCOvixBlokRekening* effecten = OA()->bezittingen(0)->effectenRekening(0);
    // The meaning of a kind code depends on the block: "02" on a bank account does not count as a
    // social investment, whereas the same code on a securities account does.
    rekening(bank, 0, "02", "111222333");
    rekening(effecten, 0, "01", "111222333");
    EXPECT_FALSE(Bool(OA()->VISMaatschappelijkeBeleggingen()));
    rekening(effecten, 1, "02", "111222333");
    EXPECT_TRUE(Bool(OA()->VISMaatschappelijkeBeleggingen()));
    rekening(bank, 1, "12", "111222333");
    EXPECT_FALSE(Bool(OA()->VISBeleggingenInDurfkapitaal()));
    // A row of another holder stops the walk through the bank accounts.
    rekening(bank, 2, "99", "444555666");
    rekening(bank, 3, "11", "111222333");
    EXPECT_FALSE(Bool(OA()->VISBeleggingenInDurfkapitaal()));
    // The securities accounts are walked separately, so the stop in the bank accounts does not
    // affect them. Their rows 0 to 2 follow each other without a gap, which lets the walk reach
    // this one.
    rekening(effecten, 2, "03", "111222333");
    EXPECT_TRUE(Bool(OA()->VISBeleggingenInDurfkapitaal()));
}

TEST_F(Records, SituationTextsAndPeriods) {
    Vul(OA(), {{"sNaam", EVariant("J. Jansen")}});
    Vul(OP(), {{"sNaam", EVariant("E. Jansen")}});
    // The declarant is addressed as "u", the partner is called by name.
    EXPECT_EQ(OA()->TXTUNaamFiPa().Get(), "u");
    EXPECT_EQ(OP()->TXTUNaamFiPa().Get(), "E. Jansen");
    // This is the declarant's view of the partner, a relation inside his own record and not the
    // partner's record. The situation texts follow its code and dates.
    COVIXRelatieGegevens* f = OA()->partner(0);
    Vul(f, {{"sNaam", EVariant("E. Jansen")},
            {"dGeboorteDatum", EVariant(1, 2, 1962)},
            {"wRelatieCode", EVariant(2)},
            {"dRelatieBegin", EVariant(15, 6, 2012)},
            {"dRelatieEind", EVariant(31, 12, 2012)}});
    EXPECT_EQ(OA()->TXTPersoonlijkeSituatie().Get(), "Getrouwd met E. Jansen");
    EXPECT_EQ(OA()->TXThuwelijksamenwonen().Get(), "huwelijk");
    EXPECT_EQ(OA()->TXTechtgenoothuisgenoot().Get(), "echtgenoot");
    EXPECT_EQ(OA()->TXTPeriodeHuwelijkSamenwonenInBelJaar().Get(), "15-06 t/m 31-12");
    // A relationship that began before the tax year is cut off at 1 January: the start of 1 March
    // 2008 becomes 01-01, while the end of 30 September 2012 stays as it is.
    Vul(f, {{"wRelatieCode", EVariant(4)},
            {"dRelatieBegin", EVariant(1, 3, 2008)},
            {"dRelatieEind", EVariant(30, 9, 2012)}});
    EXPECT_EQ(OA()->TXTGetrouwdmetSamenwonendmet().Get(), "Samenwonend met");
    EXPECT_EQ(OA()->TXTPeriodeHuwelijkSamenwonenInBelJaar().Get(), "01-01 t/m 30-09");
    // Code 5 is neither marriage nor living together, so the situation text is empty. The period
    // does not look at the code and keeps its text.
    Vul(f, {{"wRelatieCode", EVariant(5)}});
    EXPECT_EQ(OA()->TXTPersoonlijkeSituatie().Get(), "");
    EXPECT_EQ(OA()->TXTPeriodeHuwelijkSamenwonenInBelJaar().Get(), "01-01 t/m 30-09");

    // A partner without an own record shows what the declarant's file says of him.
    Vul(f, {{"sBSN", EVariant("200000002")}});
    EXPECT_EQ(OP()->GetNaam().Get(), "E. Jansen");
    EXPECT_EQ(OP()->GetSoFiNr().Get(), "200000002");
    EXPECT_EQ(OP()->GetGeboorteDatum(), EVariant(1, 2, 1962));
    EXPECT_TRUE(Bool(OA()->VISPartnerNGSGegevens()));
    // As soon as the partner's record has its own number, that number goes before the one in the
    // declarant's file, and the data borrowed from that file are no longer shown.
    Nummer(OP(), "300000003");
    EXPECT_EQ(OP()->GetSoFiNr().Get(), "300000003");
    EXPECT_FALSE(Bool(OA()->VISPartnerNGSGegevens()));
    EXPECT_FALSE(Bool(OP()->VISPartnerNGSGegevens()));
}

}  // namespace
