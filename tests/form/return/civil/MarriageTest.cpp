// Marriage scenarios: whole year, part of the year with and without a shared address, a divorce
// request, a death, and the error rules of the marriage at their date boundaries.

#include "tests/form/return/civil/CivilFixture.h"

namespace {

using Marriage = CivilTest;

TEST_F(Marriage, NeitherMarriedNorLivingTogetherGivesNoPartnerAndEmptyMessageValues) {
    Vraag(S()->getrouwdVraag(0), 'N');
    // A no to marriage alone leaves the section open, since the question about living together
    // still has to be answered.
    EXPECT_FALSE(S()->Beantwoord());
    Vraag(S()->samenwonendVraag(0), 'N');
    ASSERT_TRUE(S()->Valid());
    EXPECT_EQ(S()->GetPartnerType(), 0);
    // Without a fiscal partner there is no object to return, so code that uses deFiPa has to allow
    // for a null pointer.
    EXPECT_EQ(S()->deFiPa(), nullptr);
    EXPECT_FALSE(S()->HulpPartnerAanwezig());
    EXPECT_FALSE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_FALSE(S()->IsPartnerOverleden());
    EXPECT_TRUE(S()->OverlijdensDatumPartner().IsNil());
    // Having no partner counts as fewer than six months, so a true here does not mean that there
    // was a partner for a short time.
    EXPECT_TRUE(S()->HulpMinderDan6Maanden());
    EXPECT_FALSE(Bool(S()->VISGeenFipa()));
    // Two noes answer the section (the relations do not apply).
    EXPECT_TRUE(S()->Beantwoord());
    EXPECT_FALSE(P()->Valid());
    EXPECT_EQ(Teken(S()->BERHuisgenootOfEchtgenoot()), 'N');
    // The first message value is a real 'N'; the ones that depend on it do not apply and read '-'.
    for (const EVariant& v : {S()->BERHeelBelastJaarGehuwd(), S()->BERDeelBelastJaarGehuwd(),
                              S()->BERDeelGehuwdHeleJaarAdres(), S()->BEROngehuwdWelFipa(),
                              S()->BEROngehuwdHeleJaarAdres(), S()->BEROngehuwdDeelJaarAdres(),
                              S()->BERVerzoekHeelJaarFipa()}) {
        EXPECT_EQ(Teken(v), '-');
    }
    EXPECT_TRUE(S()->BERDatumVerzoekScheiding().IsNil());
    EXPECT_TRUE(S()->BERPeriodeSamenwonenVan().IsNil());
    EXPECT_TRUE(S()->BERPeriodeSamenwonenTm().IsNil());
}

TEST_F(Marriage, MarriedTheWholeYear) {
    Vraag(S()->getrouwdVraag(0), 'J');
    Vraag(G()->heleJaarVraag(0), 'J');
    EXPECT_TRUE(G()->HeleJaar());
    EXPECT_FALSE(G()->HulpDeelFiscalePartner());
    EXPECT_EQ(G()->BeginVanPeriode(), Dm("0101"));
    EXPECT_EQ(G()->EindeVanPeriode(), Dm("3112"));
    // A whole-year marriage needs no further detail: address, divorce, death, the choice and a
    // later partner all drop out, and two answers complete the section.
    EXPECT_FALSE(G()->heleJaarAdresVraag(0)->Valid());
    EXPECT_FALSE(G()->scheidingsVerzoek(0)->Valid());
    EXPECT_FALSE(G()->overlijdensVraag(0)->Valid());
    EXPECT_FALSE(G()->keuzeFiscalePartnerVraag(0)->Valid());
    EXPECT_FALSE(G()->partnerNaHuwelijkVraag(0)->Valid());
    EXPECT_TRUE(G()->Beantwoord());
    EXPECT_TRUE(S()->Beantwoord());
    EXPECT_EQ(S()->GetPartnerType(), 1);
    EXPECT_TRUE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_TRUE(Bool(root->HeeftFiscalePartner()));
    EXPECT_TRUE(P()->Valid());
    EXPECT_TRUE(Bool(S()->VISHeleJaarFipa()));
    EXPECT_FALSE(Bool(S()->VISDeelsFipa()));
    EXPECT_EQ(Teken(S()->BERHuisgenootOfEchtgenoot()), 'J');
    EXPECT_EQ(Teken(S()->BERHeelBelastJaarGehuwd()), 'J');
    EXPECT_EQ(Teken(S()->BERDeelBelastJaarGehuwd()), '-');
    EXPECT_EQ(Teken(S()->BEROngehuwdWelFipa()), '-');
    // The period in the message stays empty although the model's own period runs from 0101 to
    // 3112. It is filled for a marriage that covers part of the year.
    EXPECT_TRUE(S()->BERPeriodeSamenwonenVan().IsNil());
    EXPECT_TRUE(S()->BERPeriodeSamenwonenTm().IsNil());
    EXPECT_EQ(S()->hulpPeriodeGBAFipa(0)->Van(), Dm("0101"));
    EXPECT_EQ(S()->hulpPeriodeGBAFipa(0)->Tot(), Dm("3112"));
    EXPECT_TRUE(S()->OnveranderdePartnerSituatie());
    EXPECT_TRUE(S()->Hulp6OfMeerMaandenFiPaIACK());
    EXPECT_FALSE(S()->HulpMinderDan6Maanden());
}

TEST_F(Marriage, MarriedInMayAtOneAddressTheWholeYearIsWholeYearPartner) {
    GetrouwdDeelJaar("0105", "3112");
    Vraag(G()->heleJaarAdresVraag(0), 'J');
    EXPECT_FALSE(G()->deelJaarAdresVraag(0)->Valid());
    EXPECT_TRUE(G()->HeleJaar());
    // The marriage began on 1 May, but the shared address covers the whole year and pulls the
    // start of the period back to 0101.
    EXPECT_EQ(G()->BeginVanPeriode(), Dm("0101"));
    EXPECT_EQ(G()->EindeVanPeriode(), Dm("3112"));
    EXPECT_EQ(S()->GetPartnerType(), 1);
    EXPECT_TRUE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_EQ(Teken(S()->BERHeelBelastJaarGehuwd()), 'N');
    EXPECT_EQ(Teken(S()->BERDeelBelastJaarGehuwd()), 'J');
    EXPECT_EQ(Teken(S()->BERDeelGehuwdHeleJaarAdres()), 'J');
    // Whole-year partnership already follows from the address, so there is no request to report
    // and the value is '-' instead of 'N'.
    EXPECT_EQ(Teken(S()->BERVerzoekHeelJaarFipa()), '-');
    // Here the message does carry a period, and it shows the address from 1 January and not the
    // wedding in May.
    EXPECT_EQ(S()->BERPeriodeSamenwonenVan(), EVariant(1, 1, 2012));
    EXPECT_EQ(S()->BERPeriodeSamenwonenTm(), EVariant(31, 12, 2012));
}

TEST_F(Marriage, MarriedInMayWithAddressFromMayIsPartOfTheYearUnlessTheyChoose) {
    GetrouwdDeelJaar("0105", "3112", "0105", "3112");
    EXPECT_FALSE(G()->HeleJaar());
    EXPECT_TRUE(G()->HulpDeelFiscalePartner());
    EXPECT_EQ(G()->BeginVanPeriode(), Dm("0105"));
    EXPECT_EQ(G()->EindeVanPeriode(), Dm("3112"));
    // The marriage lasted to 31 December, so there is no early end for a divorce request or a
    // death to explain.
    EXPECT_FALSE(G()->scheidingsVerzoek(0)->Valid());
    EXPECT_FALSE(G()->overlijdensVraag(0)->Valid());
    ASSERT_TRUE(G()->keuzeFiscalePartnerVraag(0)->Valid());
    EXPECT_FALSE(S()->Beantwoord());
    // The spouse's choice question applies: a part-year partner until it is answered.
    EXPECT_TRUE(Bool(S()->VISDeelsFipa()));
    Vraag(G()->keuzeFiscalePartnerVraag(0), 'N');
    EXPECT_TRUE(S()->HulpFipaIsEchtgenoot());
    EXPECT_EQ(S()->GetPartnerType(), 1);
    EXPECT_FALSE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_TRUE(Bool(S()->NietHeleJaarFiscalePartner()));
    EXPECT_EQ(Teken(S()->BERVerzoekHeelJaarFipa()), 'N');
    EXPECT_EQ(Teken(S()->BERDeelBelastJaarGehuwd()), 'J');
    EXPECT_EQ(Teken(S()->BERDeelGehuwdHeleJaarAdres()), 'N');
    EXPECT_EQ(S()->BERPeriodeSamenwonenVan(), EVariant(1, 5, 2012));
    EXPECT_EQ(S()->BERPeriodeSamenwonenTm(), EVariant(31, 12, 2012));
    // May up to and including December is eight months, enough for both the limit of six or more
    // and the one of more than six.
    EXPECT_TRUE(S()->Hulp6OfMeerMaandenFiPaIACK());
    EXPECT_TRUE(S()->HulpMeerDan6MaandenFiPaAHK());
    EXPECT_TRUE(G()->KandidaatVoorAHK());
    // A partner after a marriage that lasted to 31 December is never asked.
    EXPECT_FALSE(G()->partnerNaHuwelijkVraag(0)->Valid());
    EXPECT_TRUE(S()->Beantwoord());
    EXPECT_FALSE(S()->OnveranderdePartnerSituatie());
    EXPECT_TRUE(S()->BijzSitVraagGeldig());

    // Choosing the whole year turns the part-year spouse into a whole-year partner.
    Vraag(G()->keuzeFiscalePartnerVraag(0), 'J');
    // The whole year now rests on the choice and not on the dates. That is why VISKiestFipa is
    // true while VISHeleJaarFipa stays false, and why the spouse is no longer a candidate for the
    // AHK rule.
    EXPECT_TRUE(G()->HulpHeleJaarFiscalePartner());
    EXPECT_TRUE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_TRUE(Bool(S()->VISKiestFipa()));
    EXPECT_FALSE(Bool(S()->VISHeleJaarFipa()));
    EXPECT_EQ(Teken(S()->BERVerzoekHeelJaarFipa()), 'J');
    EXPECT_FALSE(G()->KandidaatVoorAHK());
}

// The request is dated 30 June in both cases. An address kept until 31 August outlasts it and sets
// the end at 3108; an address that ended on 31 May does not, and the end becomes 3006.
TEST_F(Marriage, DivorceRequestEndsThePeriodAtTheLaterOfRequestAndAddress) {
    struct Case {
        const char* adresTot;
        const char* einde;
    };
    for (const Case& c : {Case{"3108", "3108"}, Case{"3105", "3006"}}) {
        SCOPED_TRACE(c.adresTot);
        GetrouwdDeelJaar("0101", "3006", "0101", c.adresTot);
        ASSERT_TRUE(G()->scheidingsVerzoek(0)->Valid());
        Vraag(G()->scheidingsVerzoek(0), 'J');
        Zet(G()->scheidingsVerzoekDatum(0), "dVerzoekDatum", EVariant(30, 6, 2012));
        EXPECT_FALSE(G()->overlijdensVraag(0)->Valid());
        EXPECT_EQ(G()->EindeVanPeriode(), Dm(c.einde));
        EXPECT_TRUE(G()->HulpDeelFiscalePartner());
        EXPECT_FALSE(G()->HeleJaar());
        // The divorce request accounts for the marriage ending on 30 June, so the rule on an
        // unexplained end stays silent.
        EXPECT_FALSE(Bool(G()->ERREindeZonderReden()));
        ASSERT_TRUE(G()->keuzeFiscalePartnerVraag(0)->Valid());
        Vraag(G()->keuzeFiscalePartnerVraag(0), 'N');
        EXPECT_EQ(S()->BERDatumVerzoekScheiding(), EVariant(30, 6, 2012));
        EXPECT_TRUE(S()->BijzSitVraagGeldig());
    }
}

// The boundary is the last day of the year: ending on 30 December without a request is an error,
// on 31 December it is not. The third case repeats 30 December with a request, which clears the
// error.
TEST_F(Marriage, MarriageEndingEarlyNeedsADivorceRequestOrADeath) {
    struct Case {
        const char* tot;
        char verzoek;
        bool fout;
    };
    for (const Case& c :
         {Case{"3012", 'N', true}, Case{"3112", 'N', false}, Case{"3012", 'J', false}}) {
        SCOPED_TRACE(c.tot);
        GetrouwdDeelJaar("0101", c.tot, "0101", c.tot);
        // The answer is enough for this rule: the case with 'J' passes without a date of the
        // request being entered.
        Vraag(G()->scheidingsVerzoek(0), c.verzoek);
        EXPECT_EQ(Bool(G()->ERREindeZonderReden()), c.fout);
    }
}

TEST_F(Marriage, DivorceRequestOfAnEarlierYearWithoutSharedAddressIsAnError) {
    struct Case {
        EVariant datum;
        bool fout;
    };
    for (const Case& c : {Case{EVariant(31, 12, 2011), true}, Case{EVariant(1, 1, 2012), false}}) {
        // The year is what tells the two cases apart in the trace: 2011 for the last day before
        // the tax year, 2012 for its first day.
        SCOPED_TRACE(c.datum.Year());
        // The marriage lasts a single day, 1 January, and no address period is passed. A request
        // from 31 December 2011 is then an error, while one from 1 January 2012 is accepted.
        GetrouwdDeelJaar("0101", "0101");
        ASSERT_TRUE(G()->scheidingsVerzoek(0)->Valid());
        Vraag(G()->scheidingsVerzoek(0), 'J');
        Zet(G()->scheidingsVerzoekDatum(0), "dVerzoekDatum", c.datum);
        EXPECT_EQ(Bool(S()->ERRGescheidenEnNietAdres()), c.fout);
    }
}

TEST_F(Marriage, DeathInMayCountsAsMoreThanSixMonthsForTheGeneralCredit) {
    GetrouwdDeelJaar("0101", "1505");
    Vraag(G()->scheidingsVerzoek(0), 'N');
    ASSERT_TRUE(G()->overlijdensVraag(0)->Valid());
    Vraag(G()->overlijdensVraag(0), 'J');
    Zet(G()->overlijdensDatum(0), "dDatum", EVariant(15, 5, 2012));
    EXPECT_FALSE(G()->HeleJaar());
    EXPECT_TRUE(G()->HulpDeelFiscalePartner());
    EXPECT_EQ(G()->BeginVanPeriode(), Dm("0101"));
    // The end of the period coincides with both the end of the marriage and the date of death, 15
    // May.
    EXPECT_EQ(G()->EindeVanPeriode(), Dm("1505"));
    EXPECT_FALSE(Bool(G()->ERREindeZonderReden()));
    Vraag(G()->keuzeFiscalePartnerVraag(0), 'N');
    ASSERT_TRUE(G()->partnerNaHuwelijkVraag(0)->Valid());
    // From 1 January to 15 May is under six months, so the ordinary count fails. The AHK rule
    // makes an exception for a death and still says more than six, which is why the two results
    // differ for the same dates.
    EXPECT_FALSE(G()->Hulp6OfMeerMaanden());
    EXPECT_TRUE(G()->HulpMeerDan6MaandenVoorAHK());
    EXPECT_TRUE(S()->IsPartnerOverleden());
    EXPECT_EQ(S()->OverlijdensDatumPartner(), EVariant(15, 5, 2012));
    EXPECT_TRUE(S()->HulpMinderDan6Maanden());
    // With a new partner after the marriage the exception no longer holds.
    Vraag(G()->partnerNaHuwelijkVraag(0), 'J');
    EXPECT_FALSE(G()->HulpMeerDan6MaandenVoorAHK());
    EXPECT_TRUE(W()->Valid());
}

}  // namespace
