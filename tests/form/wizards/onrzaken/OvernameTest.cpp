// The wizard section: applicability, the take-over of pre-filled properties, whether its screens
// are in use, deletion of a property and what a changed situation reopens.

#include <gtest/gtest.h>

#include "runtime/blocks/ModelPad.h"
#include "runtime/model/Transaction.h"
#include "tests/form/wizards/onrzaken/OnrZakenFixture.h"

namespace {

// Pre-filled rows go in under the declarant or the partner, ACT_VI_VIWOZ copies them into the
// wizard's own list, and the tests read that list through Pand and S. Tests that are not about the
// take-over skip that step and write the list directly with HeelJaar or Situatie. Computed values
// are cached, so a plain Zet or an action is followed by Cache::Reset before the next check, while
// Vul resets by itself. The answer the host gives is shared state that a test switches between Yes
// and No. The dates declared here carry the year, as the pre-filled rows do; the wizard's own rows
// hold day and month only.
const EVariant kJanDatum(1, 1, 2012), kJun30Datum(30, 6, 2012), kJul1Datum(1, 7, 2012),
    kDecDatum(31, 12, 2012);

// SetUp has already imported one property, so the wizard starts out valid. Clearing bHasOVIX alone
// switches it off although the row is still there, and its texts then come back nil.
TEST_F(OnrZakenTest, AppliesOnlyWithImportedDataThatListAFullProperty) {
    EXPECT_TRUE(W()->Valid());
    Zet(OA(), "bHasOVIX", EVariant(false));
    Cache::Reset();
    EXPECT_FALSE(W()->Valid());
    EXPECT_FALSE(Bool(W()->PRTme()));
    EXPECT_TRUE(W()->TXTPartnerLangerIngeschrevenVolgensGBA().IsNil());
    EXPECT_TRUE(W()->TXTInOfBuitenNederland().IsNil());
}

TEST_F(OnrZakenTest, TakeOverDeclarantsPropertiesDenselyWithTheirSituationsTwice) {
    // W2 gets a first situation up to 30 June here; the next statement adds a second from 1 July,
    // so the two join without a gap.
    VoorIngevuld(OA(), 1, "W2", kJanDatum, kJun30Datum, 2, "5678CD 2");
    Vul(OA()->onroerendeZaken(0)->regels(1)->situaties()->regels(1),
        {{"wBewoning", EVariant(1)}, {"dBeginDatum", kJul1Datum}, {"dEindDatum", kDecDatum}});
    VoorIngevuld(OA(), 3, "W3", kJanDatum, kDecDatum, 3, "9012EF 3");  // row 2 left empty
    // The register qualified the first one as main residence.
    Vul(OA()->onroerendeZaken(0)->regels(0)->situaties()->regels(0)->kwalificatie(0),
        {{"wIndicatie", EVariant(1)}});
    // The take-over reads the pre-filled rows as they are at this moment, so everything it has to
    // copy is written before it.
    W()->ACT_VI_VIWOZ();
    Cache::Reset();
    // The source rows are 0, 1 and 3. W3 must arrive at index 2, because the empty row 2 is
    // skipped and leaves no hole in the wizard's list.
    const char* nummers[] = {"W1", "W2", "W3"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Pand(i)->Valid());
        EXPECT_EQ(Pand(i)->WozObjectNummer().Get(), nummers[i]);
        EXPECT_TRUE(Bool(Pand(i)->OvixBronAangever()));
        EXPECT_FALSE(Bool(Pand(i)->OvixBronPartner()));
    }
    // Three properties came in, so the fourth row stays unused. It would be valid if the empty
    // source row had been copied or W3 had kept its index 3.
    EXPECT_FALSE(Pand(3)->Valid());
    EXPECT_EQ(Int(S(1)->iAantalZichtbareRegels), 2);
    // Each situation is stored twice, once in the block the user edits and once in situatieOrg.
    // Both copies must show the same two rows.
    EXPECT_EQ(Int(Pand(1)->situatieOrg(0)->iAantalZichtbareRegels), 2);
    // The source date 1 July 2012 loses its year on the way: the wizard's row holds 1 July as a
    // day and month.
    EXPECT_EQ(S(1)->regels(1)->BeginDagMnd().Get(), EVariant(1, 7).Get());
    EXPECT_EQ(Int(Pand(1)->situatieOrg(0)->regels(0)->Bewoning()), 2);
    // This mark comes from the register's kwalificatie row with wIndicatie 1, not from the
    // occupation code of the situation.
    EXPECT_TRUE(Bool(Pand(0)->IsVoorgekwalificeerdHoofdverblijf()));
    // Only main residence, W2 and W3 are not: the wizard's screens are in use.
    EXPECT_TRUE(W()->SchermWordtGebruikt());
    EXPECT_TRUE(L()->TXTOnrZakenUitAangeverEnPartnerBericht().IsNil());
}

TEST_F(OnrZakenTest, OnlyMainResidencesNeedNoWizardAndADeletedPropertyDoesNotCount) {
    // Only W1 is taken over, with the fixture's default occupation code 1, the main residence.
    // That alone gives the screens nothing to ask.
    W()->ACT_VI_VIWOZ();
    Cache::Reset();
    EXPECT_FALSE(W()->SchermWordtGebruikt());
    // A second property, unoccupied the whole year, is enough to bring the screens into use.
    HeelJaar(1, 2);
    EXPECT_TRUE(W()->SchermWordtGebruikt());
    // Deleting asks first: No keeps it.
    host.answer = msg::kAntwoordNee;
    // ACTVerwijder reports whether the property was deleted, so a refusal gives false and leaves
    // the row valid.
    EXPECT_FALSE(Bool(Pand(1)->ACTVerwijder()));
    EXPECT_TRUE(Pand(1)->Valid());
    host.answer = msg::kAntwoordJa;
    EXPECT_TRUE(Bool(Pand(1)->ACTVerwijder()));
    EXPECT_FALSE(Pand(1)->Valid());
    // With the unoccupied property gone only the main residence counts, so the answer falls back
    // to what it was before that property was added.
    EXPECT_FALSE(W()->SchermWordtGebruikt());
    EXPECT_FALSE(Bool(L()->VISAlleOnroerendeZakenVerwijderd()));
    EXPECT_TRUE(Bool(Pand(0)->ACTVerwijder()));
    // This turns true only when the last remaining property goes; one line earlier property 0
    // still kept it false.
    EXPECT_TRUE(Bool(L()->VISAlleOnroerendeZakenVerwijderd()));
    // A row without an address does not apply: deleting it asks nothing.
    Vul(Pand(2), {{"wWozWaarde", EVariant(1000)}, {"sGemeenteNaam", EVariant("X")}});
    host.answer = msg::kAntwoordNee;
    // The count is noted first because the result alone proves little: with No as the answer, a
    // true result together with an unchanged count shows that the host was not consulted.
    const int gevraagd = host.gevraagd;
    EXPECT_TRUE(Bool(Pand(2)->ACTVerwijder()));
    EXPECT_EQ(host.gevraagd, gevraagd);
}

TEST_F(OnrZakenTest, AChangedSituationReopensItsOwnPropertyAndOthersOnlyWhenTheirOutcomeMoved) {
    HeelJaar(0, 1, 300000, "1234AB 1");
    // The garage shares postcode area 1234 and the whole-year period with property 0. With the
    // answer 'J' it therefore counts as belonging to that main residence, which is outcome 13.
    HeelJaar(1, 4, 15000, "1234AB 1G");
    Antwoord(Pand(1)->onroerendeZaakBijHoofdverblijf(0), 'J');
    // The land lies in area 7777 and has no tie to property 0, so its outcome 6 can't move when
    // that property changes.
    HeelJaar(2, 5, 20000, "7777ZZ 7");
    Antwoord(Pand(2)->terreinBedoeldVoorToekomstigHoofdverblijf(0), 'N');
    Antwoord(Pand(2)->pandGebruiktVoorOnderneming(0), 'N');
    Vul(Pand(2)->waardeOnroerendeZaak(0), {{"wBedrag", EVariant(20000)}});
    // All three must be marked done first, otherwise the checks at the end could not tell a
    // reopened property from one that was never finished.
    for (int i = 0; i < 3; ++i)
        S(i)->ACTbDone();
    ASSERT_EQ(S(1)->UitkomstRekenhulp(), 13);
    ASSERT_EQ(S(2)->UitkomstRekenhulp(), 6);
    // The main residence ends a day earlier: the garage's outcome moves, the land's does not.
    ZQCBoxBepRegelOZSituatie* r = S(0)->regels(0);
    // Entry 1 of the row's member table is dmEindDagMnd, as the table test lists it. Moving a
    // member in that table would make this test fire the events for another field.
    const MemberFn eind = r->ObjectMembers()->entries[1].fn;
    // The test calls both events itself, one on each side of the write, to play an edit by the
    // user. The first must run while the old date is still in place, the second after the new one
    // is stored.
    r->evtBeforeSetValue(eind);
    Vul(r, {{"dmEindDagMnd", EVariant(30, 12)}});
    r->evtAfterSetValue(eind);
    Cache::Reset();
    EXPECT_FALSE(Bool(S(0)->Done())) << "its own property always";
    EXPECT_FALSE(Bool(S(1)->Done())) << "outcome 13 became 14";
    EXPECT_TRUE(Bool(S(2)->Done()));
}

TEST_F(OnrZakenTest, OfferedOnceBothReturnsAreDoneAndDecidedOnce) {
    W()->ACT_VI_VIWOZ();
    Cache::Reset();
    // The declarant's bDone and bVoorinvullenWizardsDone must both be set before the wizard
    // decides anything. Asking earlier gives false and must not leave an answer behind.
    EXPECT_FALSE(Bool(W()->VISOnrZakenWizardZichtbaar()));
    EXPECT_TRUE(W()->GebruikWizard().IsNil()) << "nothing stored before both returns are done";
    Zet(A(), "bDone", EVariant(true));
    Zet(OA(), "bVoorinvullenWizardsDone", EVariant(true));
    Cache::Reset();
    // Only a main residence: not offered, and 'N' stored once.
    EXPECT_FALSE(Bool(W()->VISOnrZakenWizardZichtbaar()));
    // The 'N' was not written by the test: asking for visibility stored it, because a sole main
    // residence needs no wizard.
    EXPECT_EQ(W()->GebruikWizard().Byte(), 'N');
    // The unoccupied property would now call for the screens, yet the stored 'N' stands. Only an
    // explicit 'J' brings the wizard back.
    HeelJaar(1, 2);
    EXPECT_FALSE(Bool(W()->VISOnrZakenWizardZichtbaar())) << "decided once";
    Zet(W(), "cGebruikWizard", EVariant('J'));
    Cache::Reset();
    EXPECT_TRUE(Bool(W()->VISOnrZakenWizardZichtbaar()));
    // The transient done mark.
    Zet(W(), "bDone", EVariant(true));
    // Saving remembers that bDone was set, which WasAlDone then reports until the flag is reset.
    W()->ACTSaveValues();
    EXPECT_TRUE(W()->WasAlDone());
    W()->ACTResetWasDoneFlag();
    EXPECT_FALSE(W()->WasAlDone());
}

TEST_F(OnrZakenTest, AMainResidenceChangedWithinTheScreensChanges) {
    HeelJaar(1, 2);
    struct Geval {
        int van, naar;
        bool gewijzigd;
    };
    // A change counts when exactly one side is code 1, the main residence. So 2 to 1 and 1 to 2
    // count, while 2 to 3 and 2 to 2 do not.
    const Geval gevallen[] = {{2, 3, false}, {2, 1, true}, {1, 2, true}, {2, 2, false}};
    for (const Geval& g : gevallen) {
        // The old code is written before the transaction starts, so that it is the state the
        // change is measured against. Inside the transaction it would be part of the change
        // itself.
        Situatie(1, 0, g.van, EVariant(1, 1), EVariant(31, 12));
        CTransaction::Start();
        Vul(S(1)->regels(0), {{"wBewoning", EVariant(g.naar)}});
        EXPECT_EQ(W()->GewijzigdHoofdverblijf(), g.gewijzigd) << g.van << " > " << g.naar;
        EXPECT_EQ(Bool(W()->WRNGewijzigdHoofdverblijf()), g.gewijzigd);
        CTransaction::End(true);
    }
    // Keeping the main residence and changing its begin.
    Situatie(1, 0, 1, EVariant(1, 1), EVariant(31, 12));
    CTransaction::Start();
    // The code stays 1 and only the begin moves, from 1 to 2 January. That counts as a changed
    // main residence too.
    Vul(S(1)->regels(0), {{"dmBeginDagMnd", EVariant(2, 1)}});
    EXPECT_TRUE(W()->GewijzigdHoofdverblijf());
    CTransaction::End(true);
}

// Rows 0 and 1 agree in object number, address, value and situation, so only one is taken. W9 then
// moves up from source row 2 to index 1, and index 2 stays unused.
TEST_F(OnrZakenTest, APropertyListedTwiceIsTakenOnce) {
    VoorIngevuld(OA(), 1, "W1", kJanDatum, kDecDatum);  // the same object and situation again
    VoorIngevuld(OA(), 2, "W9", kJanDatum, kDecDatum, 2, "5678CD 2");
    W()->ACT_VI_VIWOZ();
    Cache::Reset();
    EXPECT_EQ(Pand(0)->WozObjectNummer().Get(), "W1");
    EXPECT_EQ(Pand(1)->WozObjectNummer().Get(), "W9");
    EXPECT_FALSE(Pand(2)->Valid());
}

TEST_F(OnrZakenTest, LimitsOfTheBlocksThatReceiveTheOutcomes) {
    // Each property gets a postcode area of its own, so the five are separate main residences.
    const char* adressen[] = {"1000AA 1", "2000AA 1", "3000AA 1", "4000AA 1", "5000AA 1"};
    for (int i = 0; i < 4; ++i)
        HeelJaar(i, 1, 250000, adressen[i]);
    EXPECT_EQ(L()->AantalWoning(eBewoning::kHoofdverblijf), 4);
    EXPECT_FALSE(Bool(L()->WRNMaxAantalWoningHoofdverblijf()));
    HeelJaar(4, 1, 250000, adressen[4]);
    EXPECT_TRUE(Bool(L()->WRNMaxAantalWoningHoofdverblijf()))
        << "five main residences, room for four";
    // Going over one limit must not set off the others: each kind of outcome is counted for
    // itself.
    EXPECT_FALSE(Bool(L()->WRNMaxAantalWoningTweedeWoning()));
    EXPECT_FALSE(Bool(L()->WRNMaxAantalOverigeOnroerendeZaak()));
    EXPECT_FALSE(Bool(L()->WRNMaxAantalWoningBijzondereSituatie()));
}

TEST_F(OnrZakenTest, TheListSaysWhenItHoldsPropertiesOfBothPersons) {
    HeelJaar(0, 1);
    HeelJaar(1, 2, 250000, "5678CD 2");
    // One source mark is not enough for the message; it appears once the list holds a property
    // marked for the declarant and another marked for the partner.
    Vul(Pand(0), {{"bOvixBronAangever", EVariant(true)}});
    EXPECT_TRUE(L()->TXTOnrZakenUitAangeverEnPartnerBericht().IsNil());
    Vul(Pand(1), {{"bOvixBronPartner", EVariant(true)}});
    EXPECT_FALSE(L()->TXTOnrZakenUitAangeverEnPartnerBericht().IsNil());
}

TEST_F(OnrZakenTest, TheRegisterTextOnlyForAWholeYearPartner) {
    EXPECT_TRUE(W()->TXTPartnerLangerIngeschrevenVolgensGBA().IsNil()) << "no partner";
    Huishouden(true);
    Cache::Reset();
    // The two line breaks at the start belong to the text, so the comparison covers them as well.
    EXPECT_EQ(std::string(W()->TXTPartnerLangerIngeschrevenVolgensGBA().Get()),
              "\n\nStond uw partner volgens de GBA langer op dit adres ingeschreven dan u? Dan "
              "mag u uitgaan van die langere periode.");
}

TEST_F(OnrZakenTest, OutcomesToEnterAgainOnceTheOwnHomeOrBoxThreeRealEstateIsDone) {
    Component* eigenWoning = modelpad::Kind(A(), {"box1", "eigenwoningen"});
    Component* box3 = modelpad::Kind(A(), {"box3", "onrzaken"});
    // Kind looks the blocks up by a path of names. Without this stop a renamed block would surface
    // as a failure inside the loop.
    ASSERT_TRUE(eigenWoning && box3);
    struct Geval {
        bool eigenWoningKlaar, box3Klaar, pandTelt, waarschuwing;
    };
    // The warning needs at least one of the two blocks done and a property that still counts. In
    // the last row both are done, but the property is deleted and nothing has to be entered again.
    const Geval gevallen[] = {{false, false, true, false},
                              {true, false, true, true},
                              {false, true, true, true},
                              {true, true, false, false}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(&g - gevallen);
        HeelJaar(0, 2);
        // HeelJaar leaves bVerwijderd alone, so each round sets it explicitly, for true as well as
        // for false.
        Vul(Pand(0), {{"bVerwijderd", EVariant(!g.pandTelt)}});
        Zet(eigenWoning, "bDone", EVariant(g.eigenWoningKlaar));
        Zet(box3, "bDone", EVariant(g.box3Klaar));
        Cache::Reset();
        EXPECT_EQ(Bool(Pand(0)->WRNOpnieuwInvullen()), g.waarschuwing);
    }
}

TEST_F(OnrZakenTest, APartnersPropertiesFollowTheDeclarantsUpToTwentyAndNoMore) {
    Huishouden(true);
    Zet(OA(), "sSoFiNummer", EVariant("111222333"));
    Zet(OP(), "sSoFiNummer", EVariant("444555666"));
    // Gives twenty different addresses in the usual form: 0 becomes "1010AB 1" and 19 becomes
    // "1029AB 1".
    auto adres = [](int i) { return "10" + std::to_string(10 + i) + "AB 1"; };
    for (int i = 0; i < 10; ++i) {
        VoorIngevuld(OA(), i, ("A" + std::to_string(i)).c_str(), kJanDatum, kDecDatum, 2,
                     adres(i).c_str());
        VoorIngevuld(OP(), i, ("P" + std::to_string(i)).c_str(), kJanDatum, kDecDatum, 3,
                     adres(10 + i).c_str());
    }
    // The partner's rows are expected only if the partner counts as a download partner, hence this
    // stop before the take-over.
    ASSERT_TRUE(P()->HLPPartnerIsOVIXDownloadpartner());
    W()->ACT_VI_VIWOZ();
    Cache::Reset();
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        // The declarant's ten rows fill 0 to 9 and the partner's 10 to 19. Row 13, for example,
        // must hold P3 with occupation code 3 and only the partner's source mark.
        const bool vanPartner = i >= 10;
        EXPECT_EQ(std::string(Pand(i)->WozObjectNummer().Get()),
                  (vanPartner ? "P" : "A") + std::to_string(i % 10));
        EXPECT_EQ(Bool(Pand(i)->OvixBronAangever()), !vanPartner);
        EXPECT_EQ(Bool(Pand(i)->OvixBronPartner()), vanPartner);
        EXPECT_EQ(Int(S(i)->regels(0)->Bewoning()), vanPartner ? 3 : 2);
    }
    // A further pass from a full block writes nothing: the last row keeps its property.
    int teller = 20;
    // The counter is passed by pointer and stands at 20, the number of rows already filled. It
    // must come back unchanged, and P9 in row 19 shows that nothing was overwritten.
    W()->VoegOnroerendeZakenToe(P(), &teller);
    EXPECT_EQ(teller, 20);
    EXPECT_EQ(std::string(Pand(19)->WozObjectNummer().Get()), "P9");
}

}  // namespace
