// Boxes 2 and 3 in the whole return model: the totals chain, the tax-free capital, the wording,
// box 2 with its checks and the division reset, the account and debt rows, the pre-fill marks
// and the once-only cash warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "form/box23/Box2.h"
#include "form/box23/Box3.h"
#include "form/box23/Box3Delen.h"
#include "form/box23/Toeslag.h"
#include "form/return/division/Verdeling.h"
#include "runtime/blocks/ModelPad.h"
#include "runtime/model/ModelHost.h"
#include "tests/support/Box1Fixture.h"

namespace {

// Turns a model value into text for comparison. An empty value becomes "<leeg>", so the tests can
// tell a result that is not filled from one that is "0"; several totals below depend on that
// difference.
std::string T(const EVariant& v) {
    return v.IsNil() ? std::string("<leeg>") : v.Get();
}

// Fixture for boxes 2 and 3 on top of the household and birth date helpers of Box1Test. It adds
// short routes to the components and writers that set one member directly, so a test can build a
// state without walking through the screens.
class Box23Test : public Box1Test {
protected:
    // Looks the component up through A() on every call and keeps no pointer, so the helper still
    // works after NewModel() has replaced the model. The static_cast is not checked at run time:
    // box3(0) must really be a ZQCBox3.
    ZQCBox3* B3() const { return static_cast<ZQCBox3*>(A()->box3(0)); }
    CBox2* B2() const { return A()->box2(0); }
    ZQCBox3Schuld* Schuld() const { return static_cast<ZQCBox3Schuld*>(B3()->schuld(0)); }
    ZQCBlokB3SchuldSpec* Rijen() const { return Schuld()->specificatie(0); }
    // Stores the answer without looking at whether the question is open, and without sending the
    // event that Typ sends. Tests use this to give answers in advance or to put back a blank with
    // ' '.
    static void Antw(Component* vraag, char c) { Zet(vraag, "cAntwoord", EVariant(c)); }
    static void Bedrag(Component* c, long euro) { Zet(c, "wBedrag", EVariant(euro)); }
    // Types a value as a screen does: the write, then the component hears of it.
    static void Typ(Component* c, const char* member, const EVariant& value) {
        // The value has to be stored before the event goes out, because a handler that looks at
        // the component's state, such as the one that drops the marks of an emptied debt row, must
        // find the new value there.
        Zet(c, member, value);
        c->evtValueSet(false, c->MethodID(member));
    }

    // Box 3 with assets above the tax-free capital, other assets and debts asked.
    void Vragen(bool overige, bool schulden) {
        // The answers follow the order in which the questions open. 'J' on the tax-free capital
        // question matters most: with 'N' there, the later asset questions stay closed and no
        // elderly allowance applies. Three asset kinds are set to 'N', which leaves other assets
        // and debts to the caller.
        Antw(B3()->bezittingenVraag(0), 'J');
        Antw(B3()->vrijstellingBox3Vraag(0), 'J');
        Antw(B3()->belegMetVrijstellingVraag(0), 'N');
        Antw(B3()->andereBeleggingenVraag(0), 'N');
        Antw(B3()->tweedeWoningVraag(0), 'N');
        Antw(B3()->overigeBezittingenVraag(0), overige ? 'J' : 'N');
        Antw(B3()->schuldenVraag(0), schulden ? 'J' : 'N');
    }
    void Overig(long euro) { Bedrag(B3()->overig(0)->overigeBezittingen(0), euro); }
    // Fills one debt row by index. A nullptr for the description or the number leaves what the row
    // already holds, so a second call can change just the amount; the amount itself is written on
    // each call. Rows beyond the visible ones can be filled too, which the row tests use.
    void Rij(int i, const char* omschrijving, const char* nummer, const EVariant& bedrag) {
        ZQCRegelB3SchuldSpec* r = Rijen()->regels(static_cast<unsigned short>(i));
        if (omschrijving) Zet(r, "sOmschrijving", EVariant(omschrijving));
        if (nummer) Zet(r, "sRekeningNr", EVariant(nummer));
        Zet(r->invoerWaarde(0), "wBedrag", bedrag);
    }
};

// Follows the amounts through the chain: assets and debts give the net assets, less the tax-free
// capital gives the basis, and the yield is taken from that. It starts with nothing filled in, to
// fix which results are empty and which are 0.
TEST_F(Box23Test, TotalsChainFromOtherAssetsAndDebtsToTheYield) {
    Alleen();
    EXPECT_EQ(T(B3()->TotaalVermogen()), "<leeg>");
    Vragen(true, true);
    EXPECT_EQ(T(B3()->TotaalVermogen()), "<leeg>");
    EXPECT_EQ(T(B3()->GrondslagVoordeelSparenBeleggen()), "<leeg>");
    // The helper balance gives 0 while the net assets and the basis are still empty, so code that
    // compares it with a limit gets a number even before an amount has been entered.
    EXPECT_EQ(T(B3()->HLPSaldoGrondslag()), "0");

    Bedrag(B3()->overig(0)->vorderingenEnContanten(0), 30000);
    Bedrag(B3()->overig(0)->nietVrijgesteldDeelKapitaalVerz(0), 5000);
    Overig(2500);
    Rij(0, "Lening", nullptr, EVariant(10000));
    // Worked through: 30000 + 5000 + 2500 = 37500 in assets. The debt of 10000 loses the threshold
    // of 2900, which leaves 7100, so net assets are 37500 - 7100 = 30400. Less 21139 tax-free that
    // is 9261, and 4% of it is 370.44.
    EXPECT_EQ(T(B3()->overig(0)->Totaal()), "37500");
    EXPECT_EQ(T(Schuld()->Totaal()), "10000");
    EXPECT_EQ(T(Schuld()->drempel(0)->Bedrag()), "2900");
    EXPECT_EQ(T(B3()->TotaalSchulden()), "7100");
    EXPECT_EQ(T(B3()->TotaalVermogen()), "30400");
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "21139");
    EXPECT_EQ(T(B3()->GrondslagVoordeelSparenBeleggen()), "9261");
    EXPECT_EQ(T(B3()->Totaal()), "370");  // 370.44 rounded down
    // The same total read by its path from the return, the way other sections refer to it. It must
    // agree with the direct call.
    EXPECT_EQ(T(Pad("aangever.box3.Totaal()")), "370");

    // Debts above the assets: net assets 0, not negative.
    Rij(1, "Hypotheek tweede huis", nullptr, EVariant(80000));
    // The two rows now add up to 90000, and 87100 remains after the threshold, against 37500 in
    // assets. The difference is cut off at 0, so the yield is 0 as well and not empty.
    EXPECT_EQ(T(B3()->TotaalVermogen()), "0");
    EXPECT_EQ(T(B3()->Totaal()), "0");

    // The debts question "N": the rows are kept but count no longer.
    Antw(B3()->schuldenVraag(0), 'N');
    // With the question on 'N' the debt total is empty, not 0, and the net assets go back to the
    // full 37500 although both rows still hold their amounts.
    EXPECT_EQ(T(B3()->TotaalSchulden()), "<leeg>");
    EXPECT_EQ(T(B3()->TotaalVermogen()), "37500");
}

// The debts block depends on the pre-fill mark of box 3 as well as on its own question. While the
// mark is set the debts drop out of the net assets; resetting it must bring them back from the
// stored rows without new input.
TEST_F(Box23Test, DebtsOffWhileBox3IsMarkedPrefilledAndOnAfterTheReset) {
    Alleen();
    Vragen(true, true);
    Overig(50000);
    Rij(0, "Lening", nullptr, EVariant(10000));
    ASSERT_EQ(T(B3()->TotaalVermogen()), "42900");

    // The mark alone makes the block invalid, so its total reads as empty and the net assets rise
    // from 42900 (50000 - 7100) to the full 50000.
    Zet(B3(), "bVooringevuld", EVariant(true));
    EXPECT_FALSE(Schuld()->Valid());
    EXPECT_EQ(T(Schuld()->Totaal()), "<leeg>");
    EXPECT_EQ(T(B3()->TotaalVermogen()), "50000");

    // The reset clears the mark and leaves the debt row alone, which shows in the net assets
    // returning to 42900 at once.
    B3()->ACTResetVooringevuld();
    EXPECT_FALSE(Bool(B3()->Vooringevuld()));
    EXPECT_TRUE(Schuld()->Valid());
    EXPECT_EQ(T(B3()->TotaalVermogen()), "42900");
    EXPECT_TRUE(Bool(B3()->ACTResetVooringevuld()));  // nothing left to reset, still yes
}

// For partners the fixed amounts per person count twice: the threshold is 2 x 2900 = 5800, the
// tax-free capital 2 x 21139 = 42278 and the exemption of other assets 2 x 512 = 1024. A debt of
// 10000 therefore counts for 4200.
TEST_F(Box23Test, DebtThresholdDoublesForWholeYearPartners) {
    Gezamenlijk();
    Vragen(true, true);
    Overig(50000);
    Rij(0, "Lening", nullptr, EVariant(10000));
    EXPECT_EQ(T(Schuld()->drempel(0)->Bedrag()), "5800");
    EXPECT_EQ(T(B3()->TotaalSchulden()), "4200");
    EXPECT_EQ(T(B3()->heffingvrijVermogen(0)->Bedrag()), "42278");
    EXPECT_EQ(T(B3()->overig(0)->BDRVrijstelling()), "1024");
}

// The allowance depends on the balance after the basic tax-free capital, before the allowance
// itself is added. Otherwise the allowance would lower the balance that decides whether it
// applies.
TEST_F(Box23Test, ElderlyAllowanceOfTheDeclarantUpToTheBalanceLimit) {
    Alleen();
    Geboren(A(), 1, 6, 1945);
    Vragen(true, false);
    Overig(150000);
    // 150000 - 21139 = 128861 is the balance used for the limit. The full allowance then lifts the
    // tax-free capital to 21139 + 27984 = 49123, and the basis becomes 150000 - 49123 = 100877.
    EXPECT_EQ(T(B3()->HLPSaldoGrondslag()), "128861");
    EXPECT_EQ(T(B3()->ouderenToeslagAangever(0)->Bedrag()), "27984");  // no income: full
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "49123");
    EXPECT_TRUE(Bool(B3()->VISBlokHeffingvrijVermogen()));
    EXPECT_EQ(T(B3()->GrondslagVoordeelSparenBeleggen()), "100877");

    // Adding 21139 to the assets puts the balance on the limit of 279708 itself. One euro more
    // takes the allowance away completely: it becomes empty, the block that explains the tax-free
    // capital is hidden and 21139 remains.
    Overig(279708 + 21139);  // the balance exactly at the limit still qualifies
    EXPECT_EQ(T(B3()->ouderenToeslagAangever(0)->Bedrag()), "27984");
    Overig(279709 + 21139);
    EXPECT_EQ(T(B3()->ouderenToeslagAangever(0)->Bedrag()), "<leeg>");
    EXPECT_FALSE(Bool(B3()->VISBlokHeffingvrijVermogen()));
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "21139");

    // Assets not above the tax-free capital: no allowance applies.
    Antw(B3()->vrijstellingBox3Vraag(0), 'N');
    EXPECT_FALSE(B3()->ouderenToeslagAangever(0)->Valid());
    EXPECT_FALSE(B3()->blkOuderenToeslagPartner(0)->Valid());
}

// In a joint return both partners can have the allowance, and the balance limit doubles along with
// the tax-free capital to 2 x 279708 = 559416.
TEST_F(Box23Test, JointReturnOfTwoElderlyPartnersDoublesEverything) {
    Gezamenlijk();
    Geboren(A(), 1, 6, 1944);
    Geboren(P(), 1, 6, 1945);
    Vragen(true, false);
    Overig(200000);
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "98246");  // 42278 + 27984 + 27984
    // The partner's income is part of this return: no questions about it.
    EXPECT_FALSE(B3()->blkOuderenToeslagPartner(0)->Valid());
    // The balance is 559417, one euro above the doubled limit. Both allowances lapse together, so
    // the tax-free capital falls from 98246 to 42278 in one step.
    Overig(559417 + 42278);  // above the doubled limit
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "42278");
}

// When the partner files a separate return, the income needed for the partner's allowance is not
// in this model. Two questions take its place, one for the upper income bound and one for the
// lower, and the allowance follows from the pair of answers.
TEST_F(Box23Test, ElderlyPartnerWhoFilesSeparatelyIsAskedForTheIncome) {
    Huishouden(true);
    Antw(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
    Antw(A()->partnerAangifteVraag(0), 'J');
    Antw(A()->gezamenlijkeAangifteVraag(0), 'N');
    // The partner's birth date is what makes the block relevant here; the declarant gets none in
    // this test, so the 56270 further on contains the partner's allowance alone.
    Geboren(P(), 1, 6, 1944);
    Vragen(true, false);
    Overig(100000);
    CBlkOuderenToeslagPartner* blok = B3()->blkOuderenToeslagPartner(0);
    ASSERT_TRUE(blok->Valid());
    EXPECT_EQ(T(blok->BedragOTHoog()), "19895");
    EXPECT_EQ(T(blok->BedragOTLaag()), "14302");
    EXPECT_FALSE(blok->Beantwoord());
    // The lower bound is asked after the upper one has been answered, so this question is still
    // closed at the start.
    EXPECT_FALSE(blok->hogerInkomenDanLaagVraag(0)->Valid());
    struct Geval {
        char hoog, laag;
        const char* toeslag;
    } gevallen[] = {{' ', ' ', "0"}, {'J', ' ', "0"}, {'N', 'N', "27984"}, {'N', 'J', "13992"}};
    for (const Geval& g : gevallen) {
        Antw(blok->hogerInkomenDanHoogVraag(0), g.hoog);
        Antw(blok->hogerInkomenDanLaagVraag(0), g.laag);
        EXPECT_EQ(T(B3()->ouderenToeslagPartner(0)->Bedrag()), g.toeslag) << g.hoog << g.laag;
    }
    EXPECT_TRUE(blok->Beantwoord());
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "56270");  // 42278 + 13992

    // No longer married: the partner's return does not apply, and with it the block, although
    // the answers on filing and the partner's birth date are kept.
    Antw(A()->burgerlijkeStaat(0)->getrouwdVraag(0), 'N');
    EXPECT_FALSE(blok->Valid());
    // Without a partner both the doubling and the partner's allowance go, so 56270 drops to the
    // single amount of 21139. Answers that are still stored must not keep either of them alive.
    EXPECT_EQ(T(B3()->HeffingvrijVermogen()), "21139");
}

// Here the income questions are not needed: the answers that the partner does not file and had no
// income already settle the allowance. The block stays closed and the full amount applies, unlike
// the separate return, where unanswered questions give 0.
TEST_F(Box23Test, ElderlyPartnerWithoutIncomeGetsTheFullAllowance) {
    Huishouden(true);
    Antw(P()->persoon(0)->berichtKorvandelVraag(0), 'N');
    Antw(A()->partnerAangifteVraag(0), 'N');  // the partner does not file
    Antw(A()->partnerInkomenVraag(0), 'N');   // and had no income
    Geboren(P(), 1, 6, 1944);
    Vragen(true, false);
    Overig(100000);
    EXPECT_FALSE(B3()->blkOuderenToeslagPartner(0)->Valid());
    EXPECT_EQ(T(B3()->ouderenToeslagPartner(0)->Bedrag()), "27984");
}

// The texts are pieces that are joined into screen sentences, so capitals, verb number and spaces
// matter. Without a partner the "van" pieces are empty and the sentence simply goes on; with one
// they begin with a space of their own, so the caller has to add none.
TEST_F(Box23Test, WordingWithAndWithoutWholeYearPartner) {
    Alleen();
    EXPECT_EQ(T(B3()->TXTHadUEnNaamFiPa()), "Had u");
    EXPECT_EQ(T(B3()->TXThadUEnNaamFiPa()), "had u");
    EXPECT_EQ(T(B3()->TXTUwDe()), "uw");
    EXPECT_EQ(T(B3()->TXTHadHaddenLower()), "had");
    EXPECT_EQ(T(B3()->TXTUEnNaamFiPa()), "u");
    EXPECT_EQ(T(B3()->TXTVanUEnNaamFiPa()), "<leeg>");
    EXPECT_EQ(T(B3()->TXTVanNaamAangEnNaamFiPa()), "<leeg>");
    Vragen(true, false);
    EXPECT_EQ(T(B3()->overig(0)->TXTHebbenUenNaamFiPaSamen()), "hebt u");

    // A fresh model is needed so that no answer of the single household is left over in the
    // partner case.
    NewModel();
    Gezamenlijk();
    // The partner's name is read from the model's shared texts and not written out here, so the
    // expected sentences follow whatever name the fixture gives.
    const std::string fipa = T(root->txt(0)->NaamFiPa());
    EXPECT_EQ(T(B3()->TXTHadUEnNaamFiPa()), "Hadden u en " + fipa);
    EXPECT_EQ(T(B3()->TXTUwDe()), "de");
    EXPECT_EQ(T(B3()->TXTHadHaddenLower()), "hadden");
    EXPECT_EQ(T(B3()->TXTVanUEnNaamFiPa()), " van u en " + fipa);
    EXPECT_EQ(T(B3()->TXTVanNaamAangEnNaamFiPa()),
              " van " + root->txt(0)->NaamAang().Get() + " en " + fipa);
    Vragen(true, false);
    EXPECT_EQ(T(B3()->overig(0)->TXTHebbenUenNaamFiPaSamen()), "hebben u en " + fipa + " samen");
}

// None of the household helpers runs here; just the marriage question is answered. Both boxes must
// then be invalid and their texts and totals empty, not 0 or a default wording.
TEST_F(Box23Test, WithoutCitizenNumberNothingApplies) {
    Zet(A()->burgerlijkeStaat(0)->getrouwdVraag(0), "cAntwoord", EVariant('N'));
    EXPECT_FALSE(B3()->Valid());
    EXPECT_FALSE(B2()->Valid());
    EXPECT_EQ(T(B3()->TXTUwDe()), "<leeg>");
    EXPECT_EQ(T(B3()->Totaal()), "<leeg>");
}

// Checks which question opens after which answer. The question on investments with an exemption
// needs the tax-free capital question to be answered, with either answer; the question on other
// investments needs that answer to be 'J'.
TEST_F(Box23Test, QuestionsOpenInTheirOrder) {
    Alleen();
    EXPECT_TRUE(B3()->bezittingenVraag(0)->Valid());
    EXPECT_FALSE(B3()->vrijstellingBox3Vraag(0)->Valid());
    EXPECT_FALSE(B3()->belegMetVrijstellingVraag(0)->Valid());
    Antw(B3()->bezittingenVraag(0), 'J');
    EXPECT_TRUE(B3()->vrijstellingBox3Vraag(0)->Valid());
    EXPECT_FALSE(B3()->belegMetVrijstellingVraag(0)->Valid());  // after the exemption question
    Antw(B3()->vrijstellingBox3Vraag(0), 'N');
    EXPECT_TRUE(B3()->belegMetVrijstellingVraag(0)->Valid());
    Antw(B3()->belegMetVrijstellingVraag(0), 'N');
    EXPECT_FALSE(B3()->andereBeleggingenVraag(0)->Valid());  // not above the tax-free capital
    Antw(B3()->vrijstellingBox3Vraag(0), 'J');
    EXPECT_TRUE(B3()->andereBeleggingenVraag(0)->Valid());
    // The second home question is still closed because the question on other investments, though
    // open, has no answer yet.
    EXPECT_FALSE(B3()->tweedeWoningVraag(0)->Valid());
}

// A pre-filled answer replaces the one already given and marks the question. The warning depends
// on both the mark and the current answer: it appears when a marked question is set to 'N' and
// goes away when the pre-fill puts 'J' back.
TEST_F(Box23Test, PrefilledAnswerMarksTheQuestionAndWarnsWhenTurnedToNo) {
    Alleen();
    COvixVraag* vraag = B3()->bezittingenVraag(0);
    Antw(vraag, 'N');
    vraag->SetVoorinvulAntwoord(EVariant('J'));
    EXPECT_TRUE(vraag->Ja());
    EXPECT_TRUE(Bool(vraag->Vooringevuld()));
    EXPECT_FALSE(Bool(vraag->WRNVoorinvulwaardeOpNee()));
    Antw(vraag, 'N');
    EXPECT_TRUE(Bool(vraag->WRNVoorinvulwaardeOpNee()));
    vraag->SetVoorinvulAntwoord(EVariant('J'));
    Cache::Reset();
    EXPECT_TRUE(vraag->Ja());
    EXPECT_FALSE(Bool(vraag->WRNVoorinvulwaardeOpNee()));
}

// Pre-filling can answer a question with "yes" but does not turn missing data into a "no". With
// both arguments false, box 3 stays unmarked and the first question remains unanswered.
TEST_F(Box23Test, PrefilledTotalsAnswerOnlyYes) {
    Alleen();
    B3()->ACT_VI_BEZIT_VragenVoorinvullen(false, false);  // no pre-filled totals: nothing
    EXPECT_FALSE(Bool(B3()->Vooringevuld()));
    EXPECT_FALSE(B3()->bezittingenVraag(0)->Beantwoord());
    B3()->ACT_VI_BEZIT_VragenVoorinvullen(true, true);  // foreign accounts and other investments
    Cache::Reset();
    EXPECT_TRUE(Bool(B3()->Vooringevuld()));
    EXPECT_TRUE(B3()->bezittingenVraag(0)->Ja());
    EXPECT_FALSE(Bool(B3()->vrijstellingBox3Vraag(0)->Vooringevuld()));
    // The answer is read with NULLVariant and true, which returns what is stored. An ordinary read
    // depends on the question being open, and that needs 'J' on the tax-free capital question,
    // which the pre-fill has left unmarked.
    EXPECT_EQ(T(B3()->andereBeleggingenVraag(0)->Antwoord(EVariant::NULLVariant, true)), "J");
}

// Takes box 2 from empty through a loss to exactly 0, with the checks on the way. The sign decides
// which of the two result members is filled, and the screen shows a loss as a positive amount.
TEST_F(Box23Test, Box2SignsChecksAndTheLossExample) {
    Alleen();
    CVoordeelUitAB* v = B2()->aanmBelang(0)->voordeelUitAB(0);
    EXPECT_TRUE(Bool(B2()->TotaalPositief()));  // no substantial interest: empty counts as 0
    EXPECT_FALSE(Bool(B2()->VISWelAanmerkelijkBelang()));
    Zet(B2(), "cAanmBelang", EVariant('J'));
    Zet(v, "wRegulierVoordeel", EVariant(10000));
    Zet(v, "wRegulierKosten", EVariant(1500));
    Zet(v, "wVerkoopPrijs", EVariant(50000));
    EXPECT_FALSE(Bool(v->ERRRegelOK()));  // a sale needs both prices
    Zet(v, "wAankoopPrijs", EVariant(60000));
    EXPECT_TRUE(Bool(v->ERRRegelOK()));
    // Regular benefit 10000 - 1500 = 8500 and sale 50000 - 60000 = -10000, together -1500. The
    // positive member is then empty, while the negative member and the display both give 1500
    // without the sign.
    EXPECT_EQ(T(v->RegVoordMinKosten()), "8500");
    EXPECT_EQ(T(v->VervrVoordUitAB()), "-10000");
    EXPECT_EQ(T(B2()->Totaal()), "-1500");
    EXPECT_EQ(T(B2()->VoordeelAB()), "<leeg>");
    EXPECT_EQ(T(B2()->NegatiefVoordeelAB()), "1500");
    EXPECT_EQ(T(B2()->TotaalDisplay()), "1500");
    EXPECT_TRUE(Bool(B2()->TotaalNegatief()));
    EXPECT_FALSE(Bool(B2()->TotaalPositief()));
    EXPECT_TRUE(Bool(B2()->VISWelAanmerkelijkBelang()));

    CAanmBelang* ab = B2()->aanmBelang(0);
    // The benefit has been filled in but not marked as done, and no shares have been listed, so
    // both checks report. Setting bDone settles the first; the second needs a share row that
    // counts.
    EXPECT_TRUE(Bool(ab->AandelenNietOK()));
    EXPECT_TRUE(Bool(ab->ERRVoordeelUitABOntvinkt()));
    Zet(v, "bDone", EVariant(true));
    EXPECT_FALSE(Bool(ab->ERRVoordeelUitABOntvinkt()));
    // Row 3 holds a number but lies outside the visible rows, so it must not count as owning
    // shares. The same number in row 0, with a description, does.
    Zet(ab->aandeel(0)->regels(3), "aStuks", EVariant(100));  // beyond the visible rows
    EXPECT_FALSE(Bool(ab->HeeftAandelen()));
    Zet(ab->aandeel(0)->regels(0), "aStuks", EVariant(100));
    Zet(ab->aandeel(0)->regels(0), "sOmschrijving", EVariant("Aandelen Holding BV"));
    EXPECT_TRUE(Bool(ab->HeeftAandelen()));
    EXPECT_FALSE(Bool(ab->AandelenNietOK()));

    // A total of exactly 0 is filled but no interest to show.
    Zet(v, "wAankoopPrijs", EVariant(58500));
    EXPECT_EQ(T(B2()->VoordeelAB()), "0");
    EXPECT_EQ(T(B2()->NegatiefVoordeelAB()), "0");
    EXPECT_FALSE(Bool(B2()->VISWelAanmerkelijkBelang()));
}

// A division between partners belongs to one total. ACTSaveValues remembers the total when the
// screen opens, and ACTTotaalGewijzigd compares with it afterwards, so the save has to come first;
// when the two differ, the shares of both partners are emptied.
TEST_F(Box23Test, Box2ChangeClearsBothDivisionsOnlyWhenTheTotalChanged) {
    Gezamenlijk();
    CVoordeelUitAB* v = B2()->aanmBelang(0)->voordeelUitAB(0);
    Zet(B2(), "cAanmBelang", EVariant('J'));
    Zet(v, "wRegulierVoordeel", EVariant(10000));
    Component* deelA = modelpad::Kind(A()->verdeling(0), {"box2"});
    Component* deelP = modelpad::Kind(P()->verdeling(0), {"box2"});
    // Stops the test when either division is not found, since the lambda below writes through both
    // pointers.
    ASSERT_TRUE(deelA && deelP);
    auto verdeel = [&] {
        Zet(deelA, "wBedrag", EVariant(4000));
        Zet(deelP, "wBedrag", EVariant(6000));
    };
    verdeel();
    B2()->ACTSaveValues();
    B2()->ACTTotaalGewijzigd();  // unchanged: the division stays
    // The shares are read with true as the last argument so that the check sees the stored value
    // itself, and not an empty result that comes from the component being closed.
    EXPECT_EQ(T(modelpad::Lees(deelA, "wBedrag", true)), "4000");
    EXPECT_EQ(T(modelpad::Lees(deelP, "wBedrag", true)), "6000");

    Zet(v, "wRegulierVoordeel", EVariant(12000));
    B2()->ACTTotaalGewijzigd();
    EXPECT_EQ(T(modelpad::Lees(deelA, "wBedrag", true)), "<leeg>");
    EXPECT_EQ(T(modelpad::Lees(deelP, "wBedrag", true)), "<leeg>");

    // Entering the screen again takes a new snapshot: the new division stays.
    B2()->ACTSaveValues();
    // The shares again add up to 10000 while the total is now 12000, and still they stay: the
    // check compares the total with the snapshot, not with the sum of the shares.
    verdeel();
    B2()->ACTTotaalGewijzigd();
    EXPECT_EQ(T(modelpad::Lees(deelA, "wBedrag", true)), "4000");
}

// Covers how a row counts as empty, full or in error. A row needs an amount together with a
// description or an account number, and a row outside the visible range neither adds to the total
// nor reports an error.
TEST_F(Box23Test, RowsTotalOverVisibleRowsWithTheirErrors) {
    Alleen();
    Vragen(false, true);
    ZQCBlokB3SchuldSpec* blok = Rijen();
    EXPECT_EQ(T(blok->Totaal()), "<leeg>");
    Rij(0, nullptr, nullptr, EVariant(0));
    EXPECT_EQ(T(blok->Totaal()), "0");  // a row with 0 makes the total 0
    EXPECT_TRUE(Bool(blok->regels(0)->ERROmschrijving()));
    // The account number is enough to satisfy the description check, so the row becomes full
    // without a description.
    Rij(0, nullptr, "NL91BANK0123456789", EVariant(1200));
    EXPECT_TRUE(blok->regels(0)->IsVol());
    EXPECT_FALSE(Bool(blok->regels(0)->ERROmschrijving()));
    Zet(blok->regels(1), "sOmschrijving", EVariant("Studieschuld"));
    EXPECT_TRUE(Bool(blok->regels(1)->ERRInvoerWaarde()));
    EXPECT_FALSE(blok->regels(1)->IsVol());
    Rij(5, "Buiten beeld", nullptr, EVariant(999));  // beyond the visible rows
    // A filled row that is not visible is in a state of its own: not valid, not empty because its
    // data are still there, and not full because it does not count. Its 999 is missing from the
    // total, which stays at 1200.
    EXPECT_FALSE(blok->regels(5)->Valid());
    EXPECT_FALSE(blok->regels(5)->IsLeeg());
    EXPECT_FALSE(blok->regels(5)->IsVol());
    EXPECT_FALSE(Bool(blok->regels(5)->ERRInvoerWaarde()));
    EXPECT_EQ(T(blok->Totaal()), "1200");

    // Two limits apply to the same 60 characters: the description is cut at 50, and the version
    // for the calculation at 45.
    const std::string lang(60, 'x');
    Zet(blok->regels(0), "sOmschrijving", EVariant(lang.c_str()));
    EXPECT_EQ(T(blok->regels(0)->Omschrijving()), std::string(50, 'x'));
    EXPECT_EQ(T(blok->regels(0)->BEROmschrijving()), std::string(45, 'x'));
}

// The number of visible rows is stored data and may lie outside the 41 rows there are. Each row
// holds 1, so the total shows directly how many rows were counted.
TEST_F(Box23Test, StoredVisibleCountIsClampedAndOneRowOpensForPrefilledData) {
    Alleen();
    Vragen(false, true);
    ZQCBlokB3SchuldSpec* blok = Rijen();
    blok->AantalZichtbareRegels(EVariant(41), true);
    for (int i = 0; i < 41; ++i)
        Rij(i, "Schuld", nullptr, EVariant(1));
    // Fields are the stored count, the value returned, the count afterwards and the total. With 5
    // stored, 5 rows count and 6 are visible afterwards; 500 is brought down to 41 and -3 up to 0.
    // The count afterwards is at least 2 and at most 41.
    struct Geval {
        int voor, terug, na;
        const char* totaal;
    } gevallen[] = {{0, 0, 2, "<leeg>"}, {1, 1, 2, "1"},      {5, 5, 6, "5"},
                    {41, 41, 41, "41"},  {500, 41, 41, "41"}, {-3, 0, 2, "<leeg>"}};
    for (const Geval& g : gevallen) {
        blok->AantalZichtbareRegels(EVariant(g.voor), true);
        Cache::Reset();
        // The total is read before VulOVIXZichtbareRegels, because that call changes the number of
        // visible rows and with it the rows that count.
        EXPECT_EQ(T(blok->Totaal()), g.totaal) << g.voor;
        EXPECT_EQ(blok->VulOVIXZichtbareRegels(), g.terug) << g.voor;
        EXPECT_EQ(T(blok->AantalZichtbareRegels(EVariant::NULLVariant, true)), std::to_string(g.na))
            << g.voor;
    }
}

// The marks say where a pre-filled debt came from and must survive while the user is editing the
// row. They are dropped once amount, description and account number have all been cleared, so the
// three are emptied one by one.
TEST_F(Box23Test, DebtMarksAreLostOnlyWhenTheRowIsEmpty) {
    Alleen();
    Vragen(false, true);
    ZQCRegelB3SchuldSpec* r = Rijen()->regels(0);
    Rij(0, "Lening", "NL01BANK0001", EVariant(5000));
    r->OvixVooringevuld(EVariant(true), true);
    r->OvixSchuldAangever(EVariant(true), true);
    r->OvixWaardeSchuld(EVariant(5000), true);
    EXPECT_TRUE(Bool(r->VISLetOpGezamenlijkeSchuld()));
    // Typ is used here instead of Rij because the marks are cleared in answer to the input event,
    // which Rij does not send.
    Typ(r->invoerWaarde(0), "wBedrag", EVariant(WS_BEDRAG));
    Typ(r, "sOmschrijving", EVariant(""));
    EXPECT_TRUE(Bool(r->OvixVooringevuld()));  // the account number remains
    Typ(r, "sRekeningNr", EVariant(""));
    EXPECT_FALSE(Bool(r->OvixVooringevuld()));
    EXPECT_FALSE(Bool(r->OvixSchuldAangever()));
    // The pre-filled amount goes together with the marks, so a debt typed into this row later is
    // not compared with old data.
    EXPECT_EQ(T(r->OvixWaardeSchuld()), "<leeg>");
    EXPECT_FALSE(Bool(r->VISLetOpGezamenlijkeSchuld()));
}

// Answers for the own-home section: the household's deductible interest.
class Rente : public modelpad::PadLezer {
public:
    // Answers for the amount of the deductible interest wherever that part occurs in the path, and
    // returns an empty value for other paths, so the test sets just this one figure from outside
    // the two boxes.
    EVariant Lid(Component*, const std::string& pad, const std::string& lid) override {
        if (pad.find("renteEnFinanKstn") != std::string::npos && lid == "Bedrag") return rente;
        return EVariant();
    }
    EVariant rente;
};

// The hint needs a pre-filled debt of the declarant, an amount above 10000 and own-home interest
// above 0. The test moves one condition at a time, the amount from 10000 to 10001 and then the
// interest from 500 to 0.
TEST_F(Box23Test, RenovationHintAboveItsBoundWithOwnHomeInterest) {
    Alleen();
    Vragen(false, true);
    // Declared before the object that installs it, so it is destroyed after it and the pointer
    // passed on stays valid for as long as that object exists.
    Rente rente;
    modelpad::ZetPadLezer lezer(&rente);
    ZQCRegelB3SchuldSpec* r = Rijen()->regels(0);
    Rij(0, "Lening", nullptr, EVariant(10000));
    r->OvixVooringevuld(EVariant(true), true);
    r->OvixSchuldAangever(EVariant(true), true);
    r->OvixWaardeSchuld(EVariant(10001), true);
    rente.rente = EVariant(500);
    // The interest comes from the reader and not from a model write, so the model is not told that
    // it has changed. Without dropping the cached results, the hint could still rest on the former
    // interest.
    Cache::Reset();
    EXPECT_FALSE(Bool(r->VISLetOpVerbouwingHoofdverblijf()));  // exactly at the bound
    // Only the amount changes; the two nullptr arguments keep the description "Lening" in the row.
    Rij(0, nullptr, nullptr, EVariant(10001));
    EXPECT_TRUE(Bool(r->VISLetOpVerbouwingHoofdverblijf()));
    rente.rente = EVariant(0);
    Cache::Reset();
    EXPECT_FALSE(Bool(r->VISLetOpVerbouwingHoofdverblijf()));
    EXPECT_EQ(T(r->TXTUwDeelHetDeel()), "uw deel");
}

// The warning for cash is meant to appear once. Asking for it must not use it up, because the rule
// may be evaluated many times before it is shown; the flag is set when the host reports that the
// message has been on the screen.
TEST_F(Box23Test, CashWarningIsAPlainReadUntilTheScreenShowsIt) {
    Alleen();
    Vragen(true, false);
    CBox3Overig* overig = B3()->overig(0);
    Overig(2500);
    EXPECT_FALSE(Bool(overig->WRNContantGeld()));
    Bedrag(overig->vorderingenEnContanten(0), 300);
    // 2500 + 300 = 2800, so the exemption of 512 is not taken off this total. The warning also
    // appears for 300, an amount below that exemption.
    EXPECT_EQ(T(overig->Totaal()), "2800");  // cash counts in full
    EXPECT_EQ(T(overig->BDRVrijstelling()), "512");
    EXPECT_TRUE(Bool(overig->WRNContantGeld()));
    EXPECT_TRUE(Bool(overig->WRNContantGeld()));  // reading changed nothing
    // Before the message has been shown the flag may be empty or false; both mean that it has not
    // been set.
    EXPECT_TRUE(overig->ContantGeldWarning(EVariant::NULLVariant, true).IsNil() ||
                !Bool(overig->ContantGeldWarning(EVariant::NULLVariant, true)));

    ModelHost::RuleMessageShown(overig->Item(), overig->MethodID("WRNContantGeld"));
    EXPECT_TRUE(Bool(overig->ContantGeldWarning()));
    // A new cash amount does not bring the warning back once it has been shown.
    Bedrag(overig->vorderingenEnContanten(0), 400);
    EXPECT_FALSE(Bool(overig->WRNContantGeld()));
}

// A member table of the runtime's building blocks, which every section shares.
bool Runtime(const MemberTable* t) {
    // Compares addresses, not contents: each class has one table of its own, so the same address
    // means the same class. Boom stops at the first of these tables, which keeps the members of
    // the building blocks out of the expected text.
    return t == &Component::_classmembers() || t == &CVraag::_classmembers() ||
           t == &CBlok::_classmembers() || t == &CRegel::_classmembers() ||
           t == &CBedrag::_classmembers();
}

// Every component of a shared section in index order, its path below the section and the member
// entries of its own classes (above the runtime's building blocks) with their indexes; of a
// block's rows only the first.
std::string Boom(Component* sectie) {
    std::string uit;
    const std::string basis = Component::FullName(sectie->Item(), -1);
    for (int i = 0; i < Component::Count(); ++i) {
        Component* c = Component::Index(i);
        // Index runs over the components of the whole model, so slots without a component and
        // components outside this section are skipped. The section itself is let through
        // separately, because it has to come out as well.
        if (!c || (c != sectie && !Component::ContainsObject(sectie->Item(), i))) continue;
        std::string pad = Component::FullName(i, -1);
        // Cuts off the section's own path and the dot behind it. What remains is "." for the
        // section itself and, for example, "schuld.drempel" for a part of box 3.
        pad = pad.size() > basis.size() ? pad.substr(basis.size() + 1) : "";
        if (pad.find("regels(") != std::string::npos && pad.find("regels(0)") == std::string::npos)
            continue;
        uit += (pad.empty() ? "." : pad) + ":";
        // The number runs on from the table of the class itself into those of its bases, so a
        // member added to a derived class shifts the ones inherited. Foreign account rows show
        // this: ERRLand takes 0 and bVooringevuld moves to 1, where Dutch account rows have it at
        // 0.
        int m = 0;
        for (const MemberTable* t = c->ObjectMembers(); t && !Runtime(t); t = t->base) {
            for (int e = 0; e < t->count; ++e, ++m)
                uit += " " + std::to_string(m) + "=" + t->entries[e].name + "/" +
                       std::to_string(t->entries[e].kind);
        }
        uit += "\n";
    }
    return uit;
}

// Fixes the order of the components and the name, number and kind of their members as one text.
// Adding, renaming or moving a member changes the text even when the results stay the same, so
// such a change has to be deliberate.
TEST_F(Box23Test, GoldenTreesAndMemberTables) {
    // The raw text starts directly after the bracket and ends with a line break, since Boom closes
    // each component with one. A component without members of its own still has a line, with
    // nothing after the colon.
    EXPECT_EQ(
        Boom(B2()),
        R"(.: 0=bDone/2 1=cAanmBelang/2 2=ACTSaveValues/8 3=ACTTotaalGewijzigd/8 4=VISWelAanmerkelijkBelang/8 5=Totaal/8 6=TotaalDisplay/8 7=VoordeelAB/8 8=NegatiefVoordeelAB/8 9=TotaalPositief/8 10=TotaalNegatief/8
aanmBelang: 0=bDone/2 1=AandelenNietOK/8 2=ERRVoordeelUitABOntvinkt/8 3=HeeftAandelen/8
aanmBelang.aandeel:
aanmBelang.aandeel.regels(0): 0=aStuks/2 1=sOmschrijving/2
aanmBelang.voordeelUitAB: 0=bDone/2 1=wRegulierVoordeel/2 2=wRegulierKosten/2 3=wVerkoopPrijs/2 4=wAankoopPrijs/2 5=RegVoordMinKosten/8 6=VervrVoordUitAB/8 7=Totaal/8 8=ERRRegelOK/8
aanmBelang.aandeelInVoordeelAB: 0=wBedrag/2 1=wBedragPartner/2
)") << Boom(B2());
    // The actual tree is printed when the comparison fails, which makes it possible to compare the
    // two texts line by line. Of the repeated rows just regels(0) is listed, so a change in the
    // number of rows does not show up here.
    EXPECT_EQ(
        Boom(B3()),
        R"(.: 0=bVooringevuld/2 1=WRNWelBuitenlandseTegoeden/8 2=ACTResetVooringevuld/8 3=bTaskDone/4 4=bDone/2 5=TXTVanNaamAangEnNaamFiPa/8 6=TXTHadUEnNaamFiPa/8 7=TXThadUEnNaamFiPa/8 8=TXTVanUEnNaamFiPa/8 9=TXTUwDe/8 10=TXTHadHaddenLower/8 11=TXTUEnNaamFiPa/8 12=TotaalBezit/8 13=TotaalSchulden/8 14=TotaalVermogen/8 15=HeffingvrijVermogen/8 16=GrondslagVoordeelSparenBeleggen/8 17=Totaal/8 18=VISBlokHeffingvrijVermogen/8 19=BERRendementsgrondslag/8 20=BERHeffingvrijVermogen/8 21=BERGrondslagSparenBeleggen/8 22=BERVoordeelSparenBeleggen/8
bank: 0=bVooringevuld/2 1=VISAanmerkelijkBelang/8 2=VISInkomstenUitOverigWerk/8 3=TXTOverigeRekeningen/8 4=TXTUwNaamNaamVanNaamFiPa/8 5=TXTHadHadden/8 6=TXTUwHetZakelijkVermogenVanNaamFiPa/8 7=VISRekeningenNietOvergenomen/8 8=TXTRekeningenNietOvergenomen/8 9=bDone/2 10=Totaal/8
bank.rekInBuitenlandVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
bank.rekInNederland: 0=bKindRekeningVooringevuld/2 1=Totaal/8
bank.rekInNederland.regels(0): 0=bVooringevuld/2 1=bOvixRekKomtVoorInAangever/2 2=bOvixRekKomtVoorInPartner/2 3=bIsRekeningKind/2 4=bMax1Rekeninghouder/2 5=bMin1RekeninghouderIsKind/2 6=bRekeningControleOuderlijkGezag/2 7=sIndicatieGezamenlijkBelang/2 8=ACTVerwijder/8 9=ERRSpecVooringevuld/8 10=VISEersteRegelOvix/8 11=VISEersteRegelNietOvix/8 12=VISSpecVooringevuld/8 13=VISWijzVooringevuld/8 14=sOmschrijving/2 15=sRekeningNr/2 16=Waarde/8 17=ERROmschrijving/8 18=ERRInvoerWaarde/8 19=BEROmschrijving/8
bank.rekInNederland.regels(0).invoerWaarde:
bank.rekInNederland.regels(0).specificatie: 0=ERRDeelSaldoGroterDanSaldo/8 1=HLPSaldo/8 2=TXTDeelVanHetSaldoUpper/8 3=TXTUwHetDeelVanHetSaldoLower/8 4=TXTUwHetDeelVanHetSaldoUpper/8 5=TXTDatUMoetMeetellen/8 6=TXTOok/8 7=TXTRekeningVanEnOfRekeningMet/8 8=VISLetOpEnOfMetKind/8 9=VISVraagBeantwoordOfNietGesteld/8 10=VISWitregel/8 11=BEROnverdeeldTegoedBankrekening/8 12=bDone/2 13=ACTOkay/8 14=ERRSaldoIsLeeg/8 15=TXTRekeningNr/8
bank.rekInNederland.regels(0).specificatie.enOfMetFiPaVraag:
bank.rekInNederland.regels(0).specificatie.saldo:
bank.rekInNederland.regels(0).specificatie.deelSaldo:
bank.rekInBuitenland: 0=bVooringevuld/2 1=Totaal/8
bank.rekInBuitenland.regels(0): 0=ERRLand/8 1=bVooringevuld/2 2=bOvixRekKomtVoorInAangever/2 3=bOvixRekKomtVoorInPartner/2 4=bIsRekeningKind/2 5=bMax1Rekeninghouder/2 6=bMin1RekeninghouderIsKind/2 7=bRekeningControleOuderlijkGezag/2 8=sIndicatieGezamenlijkBelang/2 9=ACTVerwijder/8 10=ERRSpecVooringevuld/8 11=VISEersteRegelOvix/8 12=VISEersteRegelNietOvix/8 13=VISSpecVooringevuld/8 14=VISWijzVooringevuld/8 15=sOmschrijving/2 16=sRekeningNr/2 17=Waarde/8 18=ERROmschrijving/8 19=ERRInvoerWaarde/8 20=BEROmschrijving/8
bank.rekInBuitenland.regels(0).land: 0=EDIAntwoord/8 1=Naam/8 2=Init/8 3=Next/8 4=AantalItems/8 5=Tekst/8 6=IsInLijst/8 7=sAntwoord/2 8=Beantwoord/8
bank.rekInBuitenland.regels(0).specificatie: 0=ERRDeelSaldoGroterDanSaldo/8 1=HLPSaldo/8 2=TXTDeelVanHetSaldoUpper/8 3=TXTUwHetDeelVanHetSaldoLower/8 4=TXTUwHetDeelVanHetSaldoUpper/8 5=TXTDatUMoetMeetellen/8 6=TXTOok/8 7=TXTRekeningVanEnOfRekeningMet/8 8=VISLetOpEnOfMetKind/8 9=VISVraagBeantwoordOfNietGesteld/8 10=VISWitregel/8 11=BEROnverdeeldTegoedBankrekening/8 12=bDone/2 13=ACTOkay/8 14=ERRSaldoIsLeeg/8 15=TXTRekeningNr/8
bank.rekInBuitenland.regels(0).specificatie.enOfMetFiPaVraag:
bank.rekInBuitenland.regels(0).specificatie.deelSaldo:
bank.rekInBuitenland.regels(0).specificatie.saldo:
bank.rekInBuitenland.regels(0).invoerWaarde:
beleg: 0=bVooringevuld/2 1=BEROnverdeeldeWaarde/8 2=TXTOverigeBeleggingen/8 3=bDone/2 4=Totaal/8 5=BEROmschrijving/8 6=BERRekeningNr/8 7=BERWaarde/8 8=ERRGeenSpaarBelegIngevuld/8 9=TXTBeleggingenUEnNaamFiPa/8 10=TXTKrijgtKrijgen/8 11=TXTUOfNaamFiPa/8 12=VISTotaalBelegBox3/8
beleg.blkBelegMetVrijstelling: 0=Totaal/8
beleg.blkBelegMetVrijstelling.rekMaatschBelegging: 0=bMeerOVIXDanGom/2 1=ACTMeerOVIXDanGom/8 2=TotaalNietVrijgest/8 3=TotaalVrijgest/8 4=TXTVrijgestBelegging/8 5=VISTotaalNietVrijgest/8 6=VISTotaalVrijgest/8 7=VISTotaal/8 8=Totaal/8
beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0): 0=bVooringevuld/2 1=bOvixRekKomtVoorInAangever/2 2=bOvixRekKomtVoorInPartner/2 3=bIsRekeningKind/2 4=bMax1Rekeninghouder/2 5=bMin1RekeninghouderIsKind/2 6=bRekeningControleOuderlijkGezag/2 7=sIndicatieGezamenlijkBelang/2 8=ACTVerwijder/8 9=ERRSpecVooringevuld/8 10=VISEersteRegelOvix/8 11=VISEersteRegelNietOvix/8 12=VISSpecVooringevuld/8 13=VISWijzVooringevuld/8 14=sOmschrijving/2 15=sRekeningNr/2 16=Waarde/8 17=ERROmschrijving/8 18=ERRInvoerWaarde/8 19=BEROmschrijving/8
beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).invoerWaarde:
beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).specificatie: 0=ERRDeelSaldoGroterDanSaldo/8 1=HLPSaldo/8 2=TXTDeelVanHetSaldoUpper/8 3=TXTUwHetDeelVanHetSaldoLower/8 4=TXTUwHetDeelVanHetSaldoUpper/8 5=TXTRekeningVanEnOfRekeningMet/8 6=TXTOok/8 7=TXTDatUMoetMeetellen/8 8=VISLetOpEnOfMetKind/8 9=VISVraagBeantwoordOfNietGesteld/8 10=VISWitregel/8 11=bDone/2 12=ACTOkay/8 13=ERRSaldoIsLeeg/8 14=TXTRekeningNr/8
beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).specificatie.enOfMetFiPaVraag:
beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).specificatie.saldo:
beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).specificatie.deelSaldo:
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging: 0=bMeerOVIXDanGom/2 1=ACTMeerOVIXDanGom/8 2=TotaalNietVrijgest/8 3=TotaalVrijgest/8 4=TotaalVrijgestDirect/8 5=TXTVrijgestBelegging/8 6=VISTotaalNietVrijgest/8 7=VISTotaalVrijgest/8 8=VISTotaal/8 9=Totaal/8
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0): 0=bVooringevuld/2 1=bOvixRekKomtVoorInAangever/2 2=bOvixRekKomtVoorInPartner/2 3=bIsRekeningKind/2 4=bMax1Rekeninghouder/2 5=bMin1RekeninghouderIsKind/2 6=bRekeningControleOuderlijkGezag/2 7=sIndicatieGezamenlijkBelang/2 8=ERRSpecVooringevuld/8 9=VISEersteRegelOvix/8 10=VISEersteRegelNietOvix/8 11=VISSpecVooringevuld/8 12=VISWijzVooringevuld/8 13=CLKSpecificeer/8 14=ERRSpecificeer/8 15=ACTVerwijder/8 16=VISSpecificeer/8 17=VISWijzig/8 18=sOmschrijving/2 19=sRekeningNr/2 20=Waarde/8 21=ERROmschrijving/8 22=ERRInvoerWaarde/8 23=BEROmschrijving/8
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0).specificatie: 0=ERRDeelSaldoGroterDanSaldo/8 1=TXTDeelVanHetSaldoUpper/8 2=TXTUwHetDeelVanHetSaldoLower/8 3=TXTUwHetDeelVanHetSaldoUpper/8 4=TXTRekeningVanEnOfRekeningMet/8 5=TXTOok/8 6=TXTDatUMoetMeetellen/8 7=VISLetOpEnOfMetKind/8 8=VISVraagBeantwoordOfNietGesteld/8 9=VISWitregel/8 10=HLPSaldo/8 11=bDone/2 12=ACTOkay/8 13=ERRSaldoIsLeeg/8 14=TXTRekeningNr/8
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0).specificatie.enOfMetFiPaVraag:
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0).specificatie.saldo:
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0).specificatie.deelSaldo:
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0).specificatie.soortBeleggingVraag:
beleg.blkBelegMetVrijstelling.rekDurfkapBelegging.regels(0).invoerWaarde:
beleg.blkAndereBeleggingen: 0=TXTAndere/8
beleg.blkAndereBeleggingen.rekAndereBelegging: 0=bMeerOVIXDanGom/2 1=ACTMeerOVIXDanGom/8 2=VISTotaal/8 3=Totaal/8
beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0): 0=bVooringevuld/2 1=bOvixRekKomtVoorInAangever/2 2=bOvixRekKomtVoorInPartner/2 3=bIsRekeningKind/2 4=bMax1Rekeninghouder/2 5=bMin1RekeninghouderIsKind/2 6=bRekeningControleOuderlijkGezag/2 7=sIndicatieGezamenlijkBelang/2 8=ACTVerwijder/8 9=ERRSpecVooringevuld/8 10=VISEersteRegelOvix/8 11=VISEersteRegelNietOvix/8 12=VISSpecVooringevuld/8 13=VISWijzVooringevuld/8 14=sOmschrijving/2 15=sRekeningNr/2 16=Waarde/8 17=ERROmschrijving/8 18=ERRInvoerWaarde/8 19=BEROmschrijving/8
beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).invoerWaarde:
beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).specificatie: 0=bIsBinnenlands/2 1=ERRDeelSaldoGroterDanSaldo/8 2=HLPSaldo/8 3=TXTDeelVanHetSaldoUpper/8 4=TXTUwHetDeelVanHetSaldoLower/8 5=TXTUwHetDeelVanHetSaldoUpper/8 6=TXTDatUMoetMeetellen/8 7=TXTOok/8 8=TXTRekeningVanEnOfRekeningMet/8 9=VISLetOpEnOfMetKind/8 10=VISVraagBeantwoordOfNietGesteld/8 11=VISWitregel/8 12=bDone/2 13=ACTOkay/8 14=ERRSaldoIsLeeg/8 15=TXTRekeningNr/8
beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).specificatie.enOfMetFiPaVraag:
beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).specificatie.saldo:
beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).specificatie.deelSaldo:
onrzaken: 0=TXTAndereOnroerendeZaken/8 1=VISMinimaalEenRegelVooringevuld/8 2=bDone/2 3=Totaal/8 4=ACTPoetsenRekenhulpen/8
onrzaken.tweedeWoningen: 0=Totaal/8
onrzaken.tweedeWoningen.regels(0): 0=bVooringevuld/2 1=sWozObjectNummer/2 2=sAdresOvix/2 3=BERWOZObjectnummer/8 4=sOmschrijving/2 5=CLKOpenRekenhulp/8 6=ERRNietGespecificeerd/8 7=VISSpecificeer/8 8=VISWijzig/8 9=Waarde/8
onrzaken.tweedeWoningen.regels(0).rekenhulp: 0=bDone/2 1=ACTbDone/8 2=ERRJaNeeVerplicht/8 3=Waarde/8 4=TXTOmschrijving/8
onrzaken.tweedeWoningen.regels(0).rekenhulp.bevindZichInBuitenlandVraag:
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWoningInNederland: 0=wWozWaarde/2 1=HLPGereduceerdeWOZ/8 2=TXTWasUEnOfNaamFiPaDeEnigeEigenaren/8
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWoningInNederland.woningVolledigEigendom:
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWoningInNederland.percentageEigendomWoningGeenHoofdverblijf: 0=pcWaarde/2
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWoningInNederland.erfpachtVraag:
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWoningInNederland.erfpachtcanon:
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWaarde: 0=VISUitkomst1/8 1=Bedrag/8
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWaarde.invoer:
onrzaken.tweedeWoningen.regels(0).rekenhulp.blkWaarde.berekend: 0=Bedrag/8
onrzaken.overigeOnroerendeZaken: 0=Totaal/8
onrzaken.overigeOnroerendeZaken.regels(0): 0=bVooringevuld/2 1=sWozObjectNummer/2 2=sAdresOvix/2 3=BERWOZObjectnummer/8 4=sOmschrijving/2 5=CLKOpenRekenhulp/8 6=ERRNietGespecificeerd/8 7=VISSpecificeer/8 8=VISWijzig/8 9=Waarde/8
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp: 0=VISHelpTekst11/8 1=VISHelpTekst12/8 2=TXTVerhuurdeUEnOfNaamFiPa/8 3=TXTVerpachtteUEnOfNaamFiPa/8 4=TXTHuurOfPacht/8 5=bDone/2 6=ACTbDone/8 7=ERRJaNeeVerplicht/8 8=Waarde/8 9=TXTOmschrijving/8
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.bevindZichInBuitenlandVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.betreftWoningVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland: 0=wWozWaarde/2 1=HLPGereduceerdeWOZ/8 2=TXTWasUEnOfNaamFiPaDeEnigeEigenaren/8
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.woningVerhuurVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.huurbeschermingVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.jaarHuur:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.woningVerpachtVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.pachtMinstens12JaarVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.jaarPacht:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.onzakelijkepacht:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.woningVolledigEigendom:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.percentageEigendomWoningGeenHoofdverblijf: 0=pcWaarde/2
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.erfpachtVraag:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWoningInNederland.erfpachtcanon:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWaarde: 0=VISUitkomst1/8 1=Bedrag/8
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWaarde.invoer:
onrzaken.overigeOnroerendeZaken.regels(0).rekenhulp.blkWaarde.berekend: 0=Bedrag/8
schuld: 0=bDone/2 1=SchuldNaDrempel/8 2=Totaal/8
schuld.specificatie: 0=bOVIXvoorgevuld/2 1=TXTZakelijkVermogen/8 2=VISSpecificeer/8 3=VISWijzig/8 4=VISLetOpTekst/8 5=VISLetOpAanmerkelijkBelang/8 6=VISLetOpZakelijkVermogen/8 7=ACTbDone/8 8=Totaal/8
schuld.specificatie.regels(0): 0=bOvixVooringevuld/2 1=bOvixWaarde0101Vooringevuld/2 2=bOvixSchuldAangever/2 3=bOvixSchuldPartner/2 4=wOvixWaardeSchuld/2 5=TXTUwDeelHetDeel/8 6=VISLetOpGezamenlijkeSchuld/8 7=VISLetOpVerbouwingHoofdverblijf/8 8=sOmschrijving/2 9=sRekeningNr/2 10=Waarde/8 11=ERROmschrijving/8 12=ERRInvoerWaarde/8 13=BEROmschrijving/8
schuld.specificatie.regels(0).invoerWaarde:
schuld.drempel: 0=Bedrag/8
ouderenToeslagAangever: 0=Bedrag/8
ouderenToeslagPartner: 0=Bedrag/8
bezittingenVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
vrijstellingBox3Vraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
belegMetVrijstellingVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
andereBeleggingenVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
tweedeWoningVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
overigeBezittingenVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
schuldenVraag: 0=bVooringevuld/2 1=WRNVoorinvulwaardeOpNee/8
blkOuderenToeslagPartner: 0=BedragOTHoog/8 1=BedragOTLaag/8
blkOuderenToeslagPartner.hogerInkomenDanHoogVraag:
blkOuderenToeslagPartner.hogerInkomenDanLaagVraag:
heffingvrijVermogen: 0=Bedrag/8
overig: 0=bDone/2 1=bContantGeldWarning/2 2=Totaal/8 3=BDRVrijstelling/8 4=TXTHebbenUenNaamFiPaSamen/8 5=WRNContantGeld/8
overig.vorderingenEnContanten:
overig.nietVrijgesteldDeelKapitaalVerz:
overig.periodiekeUitkeringen:
overig.overigeBezittingen:
)") << Boom(B3());
}

}  // namespace
