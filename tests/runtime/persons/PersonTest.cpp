// The person's return and the model root's person data and print rules.

#include "tests/runtime/persons/PersonsModel.h"

namespace {

// One birth date as entered, with the date and the warning the model should give for it.
struct GeboorteGeval {
    EVariant ingevoerd;
    EVariant verwacht;  // Geboorte
    bool waarschuwing;  // WRNGeboortedatum0000
};

}  // namespace

TEST_F(PersonsTest, BirthDateWithOnlyTheYearIsTakenAsFirstOfJuly) {
    // The arguments are day, month, year. The rule needs both day and month to be zero: 0-0-1950
    // becomes 1-7-1950 with a warning, whereas 0-5-1962 has a month and so keeps its zero day
    // without one. An empty date stays empty.
    const GeboorteGeval gevallen[] = {
        {EVariant(0, 0, 1950), EVariant(1, 7, 1950), true},
        {EVariant(0, 0, 1962), EVariant(1, 7, 1962), true},
        {EVariant(0, 5, 1962), EVariant(0, 5, 1962), false},
        {EVariant(12, 3, 1962), EVariant(12, 3, 1962), false},
        {EVariant(AD_DATUM), EVariant(AD_DATUM), false},
    };
    CGeboorte* geboorte = A()->geboorte(0);
    for (const GeboorteGeval& geval : gevallen) {
        SCOPED_TRACE(Tekst(geval.ingevoerd));
        // The same component takes each case in turn, so the empty date at the end also shows that
        // an answered question can become unanswered again.
        geboorte->_Geboorte(geval.ingevoerd);
        const EVariant datum = gom->GeboorteDatumAangever();
        // An empty date must still be of the date type, which is why this check holds for the last
        // case too.
        ASSERT_EQ(datum.Type(), AD_DATUM);
        EXPECT_EQ(datum.Day(), geval.verwacht.Day());
        EXPECT_EQ(datum.Month(), geval.verwacht.Month());
        EXPECT_EQ(datum.Year(), geval.verwacht.Year());
        EXPECT_EQ(Bool(geboorte->WRNGeboortedatum0000()), geval.waarschuwing);
        EXPECT_EQ(geboorte->Beantwoord(), !geval.verwacht.IsNil());
    }
}

TEST_F(PersonsTest, PartnerDataReadsEmptyWithoutFiscalPartner) {
    // The partner does not apply yet; the extra true lets the value be stored all the same, as the
    // read with true further down confirms.
    P()->Naam(EVariant("Els"), true);
    P()->geboorte(0)->_Geboorte(EVariant(0, 0, 1970), true);
    P()->soFi(0)->Nr(EVariant(kSofiP), true);

    EXPECT_FALSE(P()->Valid());
    EXPECT_TRUE(gom->NaamPartner().IsNil());
    EXPECT_TRUE(gom->GeboorteDatumPartner().IsNil());
    EXPECT_TRUE(gom->GetSofiPartner().IsNil());
    // The name is still there: without a fiscal partner the root hides the data but does not erase
    // it.
    EXPECT_EQ(Tekst(P()->Naam(EVariant::NULLVariant, true)), "Els");

    // Nothing is entered again; the flag alone makes the stored values readable. Month 7 follows
    // from the year-only date 0-0-1970, which is taken as 1 July.
    gom->fiscalePartner = true;
    EXPECT_EQ(Tekst(gom->NaamPartner()), "Els");
    EXPECT_EQ(gom->GeboorteDatumPartner().Month(), 7);
    EXPECT_EQ(Tekst(gom->GetSofiPartner()), kSofiP);
    EXPECT_TRUE(Bool(A()->IsAangever()));
    EXPECT_FALSE(Bool(P()->IsAangever()));
}

TEST_F(PersonsTest, PrintRulesFollowTheSelectedPerson) {
    A()->Naam(EVariant("Jan"));
    A()->soFi(0)->Nr(EVariant(kSofiA));
    P()->Naam(EVariant("Els"), true);
    P()->soFi(0)->Nr(EVariant(kSofiP), true);

    EXPECT_EQ(Tekst(gom->PRTNaam()), "Jan");
    // The nine digits are printed in groups of four, two and three, so 123456782 reads
    // 1234.56.782.
    EXPECT_EQ(Tekst(gom->PRTBurgerServiceNummer()), "1234.56.782");
    EXPECT_FALSE(Bool(gom->PRTBezigPartner()));
    EXPECT_FALSE(Bool(gom->PRTBezigAangeverHeeftFiscalePartner()));

    SelectPartner(true);
    EXPECT_EQ(Tekst(gom->PRTNaam()), "Els");
    EXPECT_EQ(Tekst(gom->PRTBurgerServiceNummer()), "1112.22.333");
    EXPECT_TRUE(Bool(gom->PRTBezigPartner()));
    // There is a fiscal partner by now, but the rule also wants the declarant to be the selected
    // person.
    EXPECT_FALSE(Bool(gom->PRTBezigAangeverHeeftFiscalePartner()));
    EXPECT_EQ(Tekst(gom->NaamAangever()), "Jan");
    EXPECT_EQ(Tekst(gom->GetSofiAangever()), kSofiA);

    // Going back to the declarant leaves fiscalePartner set, and that makes the next rule true
    // where it was false at the start.
    SelectPartner(false);
    EXPECT_TRUE(Bool(gom->PRTBezigAangeverHeeftFiscalePartner()));
}

TEST_F(PersonsTest, PrintRulesOfTheRoot) {
    EXPECT_EQ(Tekst(gom->VersieNummerApplicatie()), "1.10");
    // The minor number is printed without padding: 10 gives 1.10 and 5 gives 1.5.
    host.minor = 5;
    EXPECT_EQ(Tekst(gom->VersieNummerApplicatie()), "1.5");
    // The test host turns message n into "M<n>", so these lines check which message number each
    // label uses.
    EXPECT_EQ(Tekst(gom->PRTLabelNaam()), "M16153");
    EXPECT_EQ(Tekst(gom->PRTLabelBurgerServiceNummer()), "M16154");
    EXPECT_EQ(Tekst(gom->PRTDoneWaarschuwing()), "M16152");
    EXPECT_FALSE(Bool(gom->PRTVoorblad()));
    host.dranvik = true;
    EXPECT_TRUE(Bool(gom->PRTVoorblad()));
    EXPECT_FALSE(Bool(gom->VISUseScreenReader()));
    EXPECT_EQ(Int(gom->FiscaleDagenInAangifteJaar()), 366);
    const EVariant vandaag = gom->PRTVandaag();
    EXPECT_EQ(vandaag.Type(), AD_DATUM);
    EXPECT_TRUE(vandaag.FutureAllowed());
    EXPECT_FALSE(vandaag.IsNil());
    EXPECT_FALSE(gom->KindJongerDan27());
    EXPECT_FALSE(gom->DubbelVersleutelen());
}

TEST_F(PersonsTest, PersonDoneFollowsDeclarantAndFiscalPartner) {
    struct Geval {
        bool aangeverDone;
        bool fiscalePartner;
        bool partnerDone;
        bool verwacht;
    };
    // The columns follow the struct. The outcome is true when the declarant is done and there is
    // either no fiscal partner or one who is done too; in the second row the partner's false is
    // therefore ignored.
    const Geval gevallen[] = {
        {false, false, true, false}, {true, false, false, true}, {true, true, false, false},
        {true, true, true, true},    {false, true, true, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(::testing::Message() << g.aangeverDone << g.fiscalePartner << g.partnerDone);
        gom->fiscalePartner = g.fiscalePartner;
        A()->Done(EVariant(g.aangeverDone));
        P()->Done(EVariant(g.partnerDone), true);
        // Drops results kept from the previous row, so that VPersoonDone is worked out from the
        // values just set.
        Cache::Reset();
        EXPECT_EQ(Bool(gom->VPersoonDone()), g.verwacht);
    }
}

TEST_F(PersonsTest, SameCitizenNumbersOnlyCountWithFiscalPartner) {
    A()->soFi(0)->Nr(EVariant(kSofiA));
    // Both persons get the same number on purpose, so only the missing fiscal partner can keep the
    // answer false.
    P()->soFi(0)->Nr(EVariant(kSofiA), true);
    EXPECT_FALSE(Bool(A()->SofinrsZelfde()));

    gom->fiscalePartner = true;
    EXPECT_TRUE(Bool(A()->SofinrsZelfde()));
    EXPECT_TRUE(Bool(P()->SofinrsZelfde()));

    P()->soFi(0)->Nr(EVariant(kSofiP));
    EXPECT_FALSE(Bool(A()->SofinrsZelfde()));
    EXPECT_FALSE(Bool(P()->SofinrsZelfde()));
}

TEST_F(PersonsTest, InterestedPartiesOfTheMessage) {
    gom->fiscalePartner = true;
    A()->soFi(0)->Nr(EVariant(kSofiA));
    A()->Naam(EVariant("Jan"));
    P()->soFi(0)->Nr(EVariant(kSofiP));
    P()->Naam(EVariant("Els"));

    EXPECT_EQ(Tekst(A()->BERBelanghebbendeID(EVariant(0))), kSofiA);
    EXPECT_EQ(Tekst(A()->BERBelanghebbendeNaam(EVariant(0))), "Jan");
    EXPECT_EQ(Tekst(A()->BERBelanghebbendeSoort(EVariant(0))), "BSN");
    // The partner is named only when the partner has to sign.
    EXPECT_TRUE(A()->BERBelanghebbendeID(EVariant(1)).IsNil());
    EXPECT_TRUE(A()->BERBelanghebbendeNaam(EVariant(1)).IsNil());
    EXPECT_TRUE(A()->BERBelanghebbendeSoort(EVariant(1)).IsNil());
    // The partner's number and name were filled in from the start, so this switch alone brings
    // them out. The returns read it at each PartnerMoetTekenen call.
    gPartnerTekent = true;
    EXPECT_EQ(Tekst(A()->BERBelanghebbendeID(EVariant(1))), kSofiP);
    EXPECT_EQ(Tekst(A()->BERBelanghebbendeNaam(EVariant(1))), "Els");
    EXPECT_EQ(Tekst(A()->BERBelanghebbendeSoort(EVariant(1))), "BSN");
    // No other parties, and none without a number.
    EXPECT_TRUE(A()->BERBelanghebbendeID(EVariant(2)).IsNil());
    EXPECT_TRUE(A()->BERBelanghebbendeID().IsNil());
    EXPECT_TRUE(A()->BERBelanghebbendeSoort().IsNil());
    EXPECT_TRUE(A()->BERBelanghebbendeNaam(EVariant(-1)).IsNil());
    // An empty number gives no kind of identification.
    A()->soFi(0)->Nr(EVariant(AD_STRING));
    EXPECT_TRUE(A()->BERBelanghebbendeSoort(EVariant(0)).IsNil());
}

TEST_F(PersonsTest, SendPeriodCheckQueuesItsMessageOnlyWhenPassed) {
    // The action answers true whether or not the period has passed; only the queue shows the
    // difference.
    EXPECT_TRUE(Bool(A()->ACTCheckVerzendtermijn()));
    EXPECT_TRUE(host.queued.empty());

    host.termijnVerstreken = true;
    EXPECT_TRUE(Bool(A()->ACTCheckVerzendtermijn()));
    // With a send date the action picks another message: M15238 without one, M15239 with one.
    host.verzendDatum = "01042013";
    EXPECT_TRUE(Bool(A()->ACTCheckVerzendtermijn()));
    // Fatal on failure, because the lines below index the first two entries.
    ASSERT_EQ(host.queued.size(), 2u);
    EXPECT_EQ(host.queued[0].text, "M15238");
    EXPECT_EQ(host.queued[1].text, "M15239");
    // CreateMessage leaves the title empty in this host, so a filled title shows that the message
    // came in through CreateMessageWithTitle.
    for (const PersonsHost::Message& m : host.queued) {
        EXPECT_EQ(m.title, "M1810");
        EXPECT_EQ(m.severity, 1);
        EXPECT_EQ(m.style, 1);
    }
}
