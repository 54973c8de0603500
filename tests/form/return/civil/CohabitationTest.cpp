// Cohabitation scenarios: the criteria and their order, part-year and whole-year housemates, a
// care home with and without a death, a marriage and a cohabitation in one year, and the age
// boundary of the notarial contract.

#include "tests/form/return/civil/CivilFixture.h"

namespace {

using Cohabitation = CivilTest;

// HeleJaarSamen puts the housemate at the address for the whole year, so the care home and death
// questions drop out and the criteria decide alone. One 'J' on the contract is then enough for a
// partner of type 2 from 0101 to 3112.
TEST_F(Cohabitation, WholeYearWithANotarialContract) {
    HeleJaarSamen();
    EXPECT_FALSE(W()->verzorgingshuisVraag(0)->Valid());
    EXPECT_FALSE(W()->overlijdensVraag(0)->Valid());
    ASSERT_TRUE(K()->Valid());
    // ASSERT stops the scenario where EXPECT would carry on: answering a question that does not
    // apply would make the checks after it meaningless.
    ASSERT_TRUE(K()->notarielContract(0)->Valid());
    EXPECT_FALSE(K()->samenKind(0)->Valid());
    Vraag(K()->notarielContract(0), 'J');
    EXPECT_TRUE(K()->Voldoet());
    EXPECT_TRUE(W()->HeleJaar());
    EXPECT_EQ(W()->BeginVanPeriode(), Dm("0101"));
    EXPECT_EQ(W()->EindeVanPeriode(), Dm("3112"));
    EXPECT_EQ(S()->GetPartnerType(), 2);
    EXPECT_TRUE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_TRUE(S()->Beantwoord());
    EXPECT_EQ(Teken(S()->BERHuisgenootOfEchtgenoot()), 'J');
    EXPECT_EQ(Teken(S()->BERHeelBelastJaarGehuwd()), 'N');
    EXPECT_EQ(Teken(S()->BERDeelBelastJaarGehuwd()), 'N');
    EXPECT_EQ(Teken(S()->BEROngehuwdWelFipa()), 'J');
    EXPECT_EQ(Teken(S()->BEROngehuwdHeleJaarAdres()), 'J');
    // '-' marks a message value that does not apply, as opposed to a plain 'N': with the
    // whole-year address at 'J', the part-year address has nothing left to state.
    EXPECT_EQ(Teken(S()->BEROngehuwdDeelJaarAdres()), '-');
    // The model keeps its periods as day and month ("0101"), while the message values are full
    // dates in the tax year, so 0101 must come out as 1 January 2012.
    EXPECT_EQ(S()->BERPeriodeSamenwonenVan(), EVariant(1, 1, 2012));
    EXPECT_EQ(S()->BERPeriodeSamenwonenTm(), EVariant(31, 12, 2012));
    EXPECT_EQ(S()->hulpPeriodeGBAFipa(0)->Van(), Dm("0101"));
}

// The list follows the standard order of the criteria, in which a 'N' opens the next one. Putting
// a criterion out of turn makes the validity check inside the loop fail.
TEST_F(Cohabitation, EveryCriterionNoMakesNoFiscalPartner) {
    HeleJaarSamen();
    for (auto* v :
         {K()->notarielContract(0), K()->samenKind(0), K()->erkendKind(0), K()->partnerPensioen(0),
          K()->eigenWoning(0), K()->kindOpAdres(0), K()->huisgenootWasFipa(0)}) {
        // Validity is checked before the answer is given, because it depends on the noes before
        // it. The name in the message tells which of the seven criteria broke the chain.
        ASSERT_TRUE(v->Valid()) << v->Name();
        Vraag(v, 'N');
    }
    // Seven noes complete the criteria without meeting them. The result is an empty period and
    // partner type 0, not a period of zero days.
    EXPECT_TRUE(K()->Beantwoord());
    EXPECT_FALSE(W()->HulpFiscaalSamenWonend());
    EXPECT_TRUE(W()->BeginVanPeriode().IsNil());
    EXPECT_TRUE(W()->EindeVanPeriode().IsNil());
    EXPECT_EQ(S()->GetPartnerType(), 0);
    // True here because there is a housemate who fails the criteria. In the marriage scenario with
    // two plain noes the same flag is false.
    EXPECT_TRUE(Bool(S()->VISGeenFipa()));
    EXPECT_EQ(Teken(S()->BEROngehuwdWelFipa()), 'N');
}

// A yes closes the list: the second criterion is met, so the third and the last are no longer
// valid, and the section counts as answered although five questions have no answer.
TEST_F(Cohabitation, TheFirstYesEndsTheCriteria) {
    HeleJaarSamen();
    Vraag(K()->notarielContract(0), 'N');
    Vraag(K()->samenKind(0), 'J');
    EXPECT_TRUE(K()->Voldoet());
    EXPECT_FALSE(K()->erkendKind(0)->Valid());
    EXPECT_FALSE(K()->huisgenootWasFipa(0)->Valid());
    EXPECT_TRUE(K()->Beantwoord());
}

TEST_F(Cohabitation, ThePreFilledRelationCodeReordersTheCriteria) {
    HeleJaarSamen();
    // The relation code and the flags derived from it are reached through ZQCSamenwonend. The
    // static_cast has no run-time check, so it relies on the model having created that type here.
    auto* w = static_cast<ZQCSamenwonend*>(W());
    // Standard order: the contract first, the earlier fiscal partnership last.
    EXPECT_TRUE(K()->notarielContract(0)->Valid());
    EXPECT_FALSE(K()->huisgenootWasFipa(0)->Valid());
    // Code 3: the earlier fiscal partnership first, the contract after it.
    Zet(w, "wRelatieCode", EVariant(3));
    EXPECT_TRUE(Bool(w->VISEerderViaPartner()));
    EXPECT_FALSE(Bool(w->VISNietEerderGetrouwd()));
    EXPECT_TRUE(K()->huisgenootWasFipa(0)->Valid());
    EXPECT_FALSE(K()->notarielContract(0)->Valid());
    // A no to the criterion that was moved to the front brings back the standard sequence: the
    // contract opens, and the joint child keeps waiting for the contract's answer.
    Vraag(K()->huisgenootWasFipa(0), 'N');
    EXPECT_TRUE(K()->notarielContract(0)->Valid());
    EXPECT_FALSE(K()->samenKind(0)->Valid());
    // Code 4: a joint child first, then the contract, then the recognised child.
    Zet(K()->huisgenootWasFipa(0), "cAntwoord", EVariant(AD_CHAR));
    // The earlier no is emptied before the code changes, so that code 4 starts from criteria
    // without answers. The contract was not answered under code 3 and needs no clearing.
    Zet(w, "wRelatieCode", EVariant(4));
    EXPECT_TRUE(Bool(w->VISSamenViaKind()));
    EXPECT_TRUE(K()->samenKind(0)->Valid());
    EXPECT_FALSE(K()->notarielContract(0)->Valid());
    Vraag(K()->samenKind(0), 'N');
    EXPECT_TRUE(K()->notarielContract(0)->Valid());
    EXPECT_FALSE(K()->erkendKind(0)->Valid());
    Vraag(K()->notarielContract(0), 'N');
    EXPECT_TRUE(K()->erkendKind(0)->Valid());
    // Without a housemate at the address the code has no effect.
    Vraag(W()->heleJaarAdresVraag(0), 'N');
    // wRelatieCode still holds 4 at this point, so it is the address answer alone that switches
    // the flag off.
    EXPECT_FALSE(Bool(w->VISSamenViaKind()));
}

TEST_F(Cohabitation, FromAprilWithAChildTogetherIsPartOfTheYear) {
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'J');
    Vraag(W()->heleJaarAdresVraag(0), 'N');
    Vraag(W()->deelJaarAdresVraag(0), 'J');
    Periode(W()->adresPeriode(0), "0104", "3112");
    // The address runs to 31 December, so no stay in a care home can follow it within the year.
    // The scenarios whose address ends on 31 March do get this question.
    EXPECT_FALSE(W()->verzorgingshuisVraag(0)->Valid());
    Vraag(K()->notarielContract(0), 'N');
    Vraag(K()->samenKind(0), 'J');
    EXPECT_TRUE(W()->HulpDeelFiscalePartner());
    EXPECT_FALSE(W()->HeleJaar());
    EXPECT_EQ(W()->BeginVanPeriode(), Dm("0104"));
    EXPECT_EQ(W()->EindeVanPeriode(), Dm("3112"));
    // The day returned here, 0101, is the one the text spells out as 1 januari. The leading space
    // belongs to the expected text.
    EXPECT_EQ(W()->GBAplus1(), Dm("0101"));
    EXPECT_EQ(Tekst(W()->TXT_vanaf_GBA_Plus1()), " vanaf 1 januari");
    ASSERT_TRUE(W()->keuzeFiscalePartnerVraag(0)->Valid());
    EXPECT_EQ(S()->GetPartnerType(), 2);
    EXPECT_FALSE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_TRUE(Bool(S()->NietHeleJaarFiscalePartner()));
    // The choice question is still unanswered, yet the message value already reads 'N'. The 'J'
    // given further on turns it over and makes a whole-year partner of the same address period
    // from 1 April.
    EXPECT_EQ(Teken(S()->BERVerzoekHeelJaarFipa()), 'N');
    EXPECT_EQ(Teken(S()->BEROngehuwdHeleJaarAdres()), 'N');
    EXPECT_EQ(Teken(S()->BEROngehuwdDeelJaarAdres()), 'J');
    EXPECT_EQ(S()->BERPeriodeSamenwonenVan(), EVariant(1, 4, 2012));
    Vraag(W()->keuzeFiscalePartnerVraag(0), 'J');
    EXPECT_EQ(Teken(S()->BERVerzoekHeelJaarFipa()), 'J');
    EXPECT_TRUE(Bool(S()->HeleJaarFiscalePartner()));
}

// The address period ends on 30 September 2012. Someone born on 30 September 1994 turns 18 on that
// last day and gets the question; someone born on 1 October 1994 is one day short and does not.
TEST_F(Cohabitation, NotarialContractIsAskedFromTheEighteenthBirthday) {
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'J');
    Vraag(W()->heleJaarAdresVraag(0), 'N');
    Vraag(W()->deelJaarAdresVraag(0), 'J');
    Periode(W()->adresPeriode(0), "0101", "3009");
    Vraag(W()->verzorgingshuisVraag(0), 'N');
    Vraag(W()->overlijdensVraag(0), 'N');
    // An empty date of birth counts as not old enough, so the contract is not asked while the date
    // is missing.
    EXPECT_FALSE(K()->IsOudGenoegVoorContract(EVariant(AD_DATUM)));
    struct Case {
        EVariant geboorte;
        bool gevraagd;
    };
    for (const Case& c : {Case{EVariant(30, 9, 1994), true}, Case{EVariant(1, 10, 1994), false}}) {
        SCOPED_TRACE(c.gevraagd);
        // Both passes use the same model and change the date of birth only. The contract stays
        // unanswered, so the first criterion can move from the contract to the joint child.
        Zet(A()->geboorte(0), "dGeboorte", c.geboorte);
        EXPECT_EQ(K()->IsOudGenoegVoorContract(c.geboorte), c.gevraagd);
        EXPECT_EQ(K()->notarielContract(0)->Valid(), c.gevraagd);
        // Without it the joint child comes first.
        EXPECT_EQ(K()->samenKind(0)->Valid(), !c.gevraagd);
    }
}

TEST_F(Cohabitation, CareHomeKeepsTheHousemateAsPartnerUntilTheEndOfTheStay) {
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'J');
    Vraag(W()->heleJaarAdresVraag(0), 'N');
    Vraag(W()->deelJaarAdresVraag(0), 'J');
    Periode(W()->adresPeriode(0), "0101", "3103");
    ASSERT_TRUE(W()->verzorgingshuisVraag(0)->Valid());
    Vraag(W()->verzorgingshuisVraag(0), 'J');
    CVerzorgingshuis* huis = W()->verzorgingshuis(0);
    // There was a shared address this year, so the earlier partnership is not asked inside the
    // care home. It is asked in the scenario where both address questions are answered no.
    EXPECT_FALSE(huis->huisgenootWasFipa(0)->Valid());
    ASSERT_TRUE(huis->verzorgingshuisPeriode(0)->Valid());
    // The model derives the start of the stay as the day after the address ended: 3103 gives 0104.
    // The scenario therefore fills in the end only.
    EXPECT_EQ(huis->verzorgingshuisPeriode(0)->Van(), Dm("0104"));
    Zet(huis->verzorgingshuisPeriode(0), "dmTot", Dm("3112"));
    Vraag(W()->overlijdensVraag(0), 'N');
    Vraag(K()->notarielContract(0), 'J');
    ASSERT_TRUE(huis->partnerBlijvenVraag(0)->Valid());
    CHulpPeriodeFipaAWBZ* hulp = W()->hulpPeriodeFipaAWBZ(0);
    // Meeting the criteria is not enough to extend the partnership: the helper period stays empty
    // until the question about remaining partners is answered yes.
    EXPECT_FALSE(Bool(hulp->IsGevuld()));
    Vraag(huis->partnerBlijvenVraag(0), 'J');
    EXPECT_TRUE(Bool(hulp->IsGevuld()));
    EXPECT_EQ(hulp->Van(), Dm("0104"));
    EXPECT_EQ(hulp->Tot(), Dm("3112"));
    // The address from 0101 to 3103 and the stay from 0104 to 3112 join without a gap, which makes
    // a whole year out of two parts.
    EXPECT_TRUE(W()->HetHeleJaar());
    EXPECT_TRUE(W()->HeleJaar());
    EXPECT_EQ(W()->EindeVanPeriode(), Dm("3112"));
    EXPECT_EQ(S()->GetPartnerType(), 2);
    EXPECT_TRUE(Bool(S()->HeleJaarFiscalePartner()));
    EXPECT_EQ(Teken(S()->BEROngehuwdHeleJaarAdres()), 'J');
}

TEST_F(Cohabitation, DeathInTheCareHomeEndsThePeriod) {
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'J');
    Vraag(W()->heleJaarAdresVraag(0), 'N');
    Vraag(W()->deelJaarAdresVraag(0), 'J');
    Periode(W()->adresPeriode(0), "0101", "3103");
    Vraag(W()->verzorgingshuisVraag(0), 'J');
    CVerzorgingshuis* huis = W()->verzorgingshuis(0);
    Zet(huis->verzorgingshuisPeriode(0), "dmTot", Dm("3112"));
    Vraag(W()->overlijdensVraag(0), 'J');
    Zet(W()->overlijdensDatum(0), "dDatum", EVariant(30, 6, 2012));
    Vraag(K()->notarielContract(0), 'J');
    ASSERT_TRUE(huis->partnerBlijvenVraag(0)->Valid());
    Vraag(huis->partnerBlijvenVraag(0), 'J');
    // The stay was entered up to 3112, but the death on 30 June cuts the period short. The end
    // moves to 3006, and with it the whole year becomes a part of the year.
    EXPECT_EQ(W()->EindeVanPeriode(), Dm("3006"));
    EXPECT_EQ(Tekst(W()->TXTTotDeOverlijdensdatum()), " tot de overlijdensdatum");
    EXPECT_FALSE(W()->HeleJaar());
    EXPECT_TRUE(W()->HulpDeelFiscalePartner());
    EXPECT_TRUE(S()->IsPartnerOverleden());
    EXPECT_EQ(S()->OverlijdensDatumPartner(), EVariant(30, 6, 2012));
    EXPECT_EQ(Teken(S()->BEROngehuwdHeleJaarAdres()), 'N');
    EXPECT_EQ(Teken(S()->BEROngehuwdDeelJaarAdres()), 'J');
    EXPECT_EQ(S()->BERPeriodeSamenwonenTm(), EVariant(30, 6, 2012));
}

TEST_F(Cohabitation, EarlierFiscalPartnerInACareHomeFromTheFirstOfJanuary) {
    Vraag(S()->getrouwdVraag(0), 'N');
    Vraag(S()->samenwonendVraag(0), 'J');
    Vraag(W()->heleJaarAdresVraag(0), 'N');
    Vraag(W()->deelJaarAdresVraag(0), 'N');
    Vraag(W()->verzorgingshuisVraag(0), 'J');
    CVerzorgingshuis* huis = W()->verzorgingshuis(0);
    ASSERT_TRUE(huis->huisgenootWasFipa(0)->Valid());
    // Without a shared address the earlier partnership is the only ground for the stay, so a no
    // removes the stay and leaves the helper period empty.
    Vraag(huis->huisgenootWasFipa(0), 'N');
    EXPECT_FALSE(huis->verzorgingshuisPeriode(0)->Valid());
    EXPECT_FALSE(Bool(W()->hulpPeriodeFipaAWBZ(0)->IsGevuld()));
    Vraag(huis->huisgenootWasFipa(0), 'J');
    // There is no address period to follow on from, so the stay begins on 1 January.
    EXPECT_EQ(huis->verzorgingshuisPeriode(0)->Van(), Dm("0101"));
    Zet(huis->verzorgingshuisPeriode(0), "dmTot", Dm("3112"));
    EXPECT_TRUE(W()->hulpPeriodeFipaAWBZ(0)->Valid());
    EXPECT_TRUE(Bool(W()->hulpPeriodeFipaAWBZ(0)->IsGevuld()));
    EXPECT_TRUE(W()->HulpFiscaalSamenWonend());
    // The criteria are not asked: the earlier partnership decides.
    EXPECT_FALSE(K()->Valid());
    EXPECT_EQ(Teken(S()->BERHuisgenootOfEchtgenoot()), 'J');
}

TEST_F(Cohabitation, MarriageAndCohabitationInOneYear) {
    GetrouwdDeelJaar("0101", "3006", "0101", "3006");
    Vraag(G()->scheidingsVerzoek(0), 'J');
    Zet(G()->scheidingsVerzoekDatum(0), "dVerzoekDatum", EVariant(30, 6, 2012));
    ASSERT_TRUE(G()->keuzeFiscalePartnerVraag(0)->Valid());
    Vraag(G()->keuzeFiscalePartnerVraag(0), 'N');
    ASSERT_TRUE(G()->partnerNaHuwelijkVraag(0)->Valid());
    // The housemate's section stays closed until the question about a partner after the marriage
    // is answered yes; the marriage alone does not open it.
    EXPECT_FALSE(W()->Valid());
    Vraag(G()->partnerNaHuwelijkVraag(0), 'J');
    EXPECT_TRUE(Bool(S()->EerderGetrouwd()));
    ASSERT_TRUE(W()->Valid());
    // The yes after the marriage takes the place of the question about living together. The
    // whole-year address question drops out as well, which leaves the part-year one as the way in.
    EXPECT_FALSE(S()->samenwonendVraag(0)->Valid());
    EXPECT_FALSE(W()->heleJaarAdresVraag(0)->Valid());
    ASSERT_TRUE(W()->deelJaarAdresVraag(0)->Valid());
    Vraag(W()->deelJaarAdresVraag(0), 'J');
    Periode(W()->adresPeriode(0), "0103", "3112");
    // The new address began before the spouse's ended.
    EXPECT_TRUE(Bool(S()->ERROverlapMetGetrouwd()));
    EXPECT_TRUE(Bool(W()->VISEerderGetrouwd()));
    ASSERT_TRUE(K()->Valid());
    Vraag(K()->notarielContract(0), 'J');
    // The housemate's period starts the day after the marriage ended.
    EXPECT_EQ(W()->BeginVanPeriode(), Dm("0107"));
    EXPECT_EQ(W()->EindeVanPeriode(), Dm("3112"));
    // Both relations now have a period in the same year. The housemate is the one taken as fiscal
    // partner, so type, partner object and message values follow W() and not the spouse.
    EXPECT_TRUE(S()->HulpFipaIsHuisgenoot());
    EXPECT_FALSE(S()->HulpFipaIsEchtgenoot());
    EXPECT_EQ(S()->GetPartnerType(), 2);
    EXPECT_EQ(S()->deFiPa(), W());
    EXPECT_EQ(Teken(S()->BERHuisgenootOfEchtgenoot()), 'J');
    // The request of 30 June is still in the model, but its date is left out of the message
    // because the partner reported is the housemate.
    EXPECT_TRUE(S()->BERDatumVerzoekScheiding().IsNil());
    // Six months of each: not less than six together.
    EXPECT_FALSE(S()->HulpMinderDan6Maanden());
    EXPECT_TRUE(S()->Hulp6OfMeerMaandenFiPaIACK());
    // The earlier fiscal partnership is not asked after a marriage.
    EXPECT_FALSE(K()->huisgenootWasFipa(0)->Valid());

    // Overlap at the boundary: the day after the spouse's address ended is no overlap.
    Periode(W()->adresPeriode(0), "0107", "3112");
    EXPECT_FALSE(Bool(S()->ERROverlapMetGetrouwd()));
    // One shared day is tolerated: the spouse's address ended on 3006, and a start on that same
    // day gives no error. A start on 2906 shares two days and does.
    Periode(W()->adresPeriode(0), "3006", "3112");
    EXPECT_FALSE(Bool(S()->ERROverlapMetGetrouwd()));
    Periode(W()->adresPeriode(0), "2906", "3112");
    EXPECT_TRUE(Bool(S()->ERROverlapMetGetrouwd()));
}

// January to March with the spouse makes three months. A housemate from April to 31 May adds two,
// five in all and less than six; up to 30 June adds three, and six is no longer less.
TEST_F(Cohabitation, ShortMarriageAndShortCohabitationAddUpInMonths) {
    struct Case {
        const char* samenTot;
        bool minder;
    };
    for (const Case& c : {Case{"3105", true}, Case{"3006", false}}) {
        SCOPED_TRACE(c.samenTot);
        // Each pass enters the whole marriage again and then answers the questions in the order in
        // which they open, so that the second case does not lean on the first.
        GetrouwdDeelJaar("0101", "3103", "0101", "3103");
        Vraag(G()->scheidingsVerzoek(0), 'J');
        Zet(G()->scheidingsVerzoekDatum(0), "dVerzoekDatum", EVariant(31, 3, 2012));
        Vraag(G()->keuzeFiscalePartnerVraag(0), 'N');
        Vraag(G()->partnerNaHuwelijkVraag(0), 'J');
        Vraag(W()->deelJaarAdresVraag(0), 'J');
        Periode(W()->adresPeriode(0), "0104", c.samenTot);
        Vraag(W()->verzorgingshuisVraag(0), 'N');
        Vraag(W()->overlijdensVraag(0), 'N');
        Vraag(K()->notarielContract(0), 'J');
        EXPECT_EQ(S()->HulpMinderDan6Maanden(), c.minder);
    }
}

}  // namespace
