// The words of the credit and set-off screens ask for the amount the computation uses: walked
// through the installed screens (headless), a user who answers what the words ask gets the
// computation's figures.
//
// The payout of the general credit. A married declarant (born 1960, married to M. Bakker all
// year; the partner files a return of his own) earned a wage of 2,000 with nothing withheld; the
// partner's collective income for 2012 was 30,000. By hand, with the 2012 parameters:
//   tax in the first bracket 2,000 x 1.95% = 39; premiums AOW 2,000 x 17.9% = 358, Anw x 1.1%
//   = 22, AWBZ x 12.15% = 243, together 623; tax and premiums T = 662.
//   General credit 2,033 (born before 1963: no phase-out); labour credit 2,000 x 1.733% = 34.66,
//   rounded up 35; credits 2,068.
//   The payout: the declarant's tax (662) is below the credits, and the partner's collective
//   income (30,000) is above the payout limit of 6,485 and above the limit of 14,835 (partner
//   younger than 65) for the payout, so the credits are set off up to 2,068 and not only up to
//   the tax: 662 - 2,068 = -1,406, a refund of 1,406.
// The question asks whether the partner's collective income was above 6,485 (the words once
// asked whether the declarant's income was higher than the partner's: the low earner answered
// no, the partner's income was never asked, and the credits stopped at the tax, a refund of 0).

#include <string>
#include <vector>

#include "tests/support/WalkFixture.h"
#include "tests/walks/real/LowEarnerCouple.h"

namespace {

class SetOffWords : public lowearner::WithTheLowEarner<WalkFixture> {
protected:
    static double Euro(const std::string& path) { return Double(Value(path)); }
};

TEST_F(SetOffWords, ThePayoutQuestionAsksWhetherThePartnersIncomeWasAboveTheLimit) {
    ASSERT_NO_FATAL_FAILURE(MarriedLowEarnerToTheCredits());
    const std::string k = "aangever.korting.";
    EXPECT_TRUE(Answer(k + "opnameVraag", 'N'));
    const std::string vraag = ShownLabelStarting("Was het verzamelinkomen");
    EXPECT_EQ(vraag.rfind("Was het verzamelinkomen van M. Bakker over heel 2012 hoger dan ", 0), 0u)
        << vraag;
    EXPECT_NE(vraag.find("6.485?"), std::string::npos) << vraag;
    // What the words ask: yes, the partner's 30,000 was above the limit; then the amount.
    EXPECT_TRUE(Answer(k + "uitbetalingAHK.inkomenHogerDanVraag", 'J'));
    EXPECT_EQ(ShownLabelStarting("Verzamelinkomen"), "Verzamelinkomen 2012 van M. Bakker");
    EXPECT_TRUE(Type(k + "uitbetalingAHK.verzamelinkomenFiPa.wBedrag", "30000"));
    EXPECT_TRUE(Answer(k + "wajongVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Euro(aanslag + "AanslagInkTotaal()"), 662.0);
    EXPECT_EQ(Euro(k + "StandaardHeffingsKortingen()"), 2068.0);
    EXPECT_EQ(Euro("aangever.overzicht.overzichtKorting.Maximum()"), 2068.0);
    EXPECT_EQ(Euro(aanslag + "AanslagVerschZQ()"), -1406.0);
    EXPECT_EQ(Euro(aanslag + "AanslagVerschZQNaVoorlAanslag()"), -1406.0);
    // The explanation of the amount says whose income and which period.
    const std::string uitleg = Entry("KORTING.I07", "TOP");
    EXPECT_NE(uitleg.find("verzamelinkomen van uw fiscale partner over heel 2012"),
              std::string::npos)
        << uitleg;
}

// A dividend-tax row taken over from the pre-filled data without its amount says which part of
// the tax withheld on the account to enter, for every kind of holder. Where the holders give no
// part (an account of children only, or of the partner with a child) the row once read "Vul
// hier  in van de ingehouden dividendbelasting.", a sentence without the part; now it says what
// to enter. The couple filing jointly were fiscal partners all year, so the dividend tax of both
// is entered together (and divided later).
TEST_F(SetOffWords, ATakenOverDividendRowSaysWhichPartToEnterForEveryHolder) {
    ASSERT_NO_FATAL_FAILURE(FillJointCouple());
    ASSERT_NO_FATAL_FAILURE(OkTot("TEVERREK"));
    EXPECT_TRUE(Tick("aangever.teVerrekenenBedragen.dividendbelastingVraag"));
    const std::string blok =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting.";
    struct Houders {
        bool aangever, partner, kind, dubbel;
        const char* zegt;  // the start of the row's note
    };
    const Houders gevallen[] = {
        {true, false, false, false,
         "Vul hier uw deel in van de dividendbelasting die op deze rekening is ingehouden."},
        {false, true, false, false,
         "Vul hier het deel van A. de Vries-Bakker in van de dividendbelasting die op deze "
         "rekening is ingehouden."},
        {false, false, true, false,
         "Deze rekening staat op naam van een minderjarig kind. Viel het kind onder het ouderlijk "
         "gezag van u en A. de Vries-Bakker, vul dan de dividendbelasting in"},
        {false, true, true, true,
         "Deze rekening staat op naam van meer personen. Vul alleen het deel van de ingehouden "
         "dividendbelasting in dat op naam van uzelf of A. de Vries-Bakker staat."},
    };
    SetValue(blok + "iAantalZichtbareRegels", EVariant(4));
    for (int i = 0; i < 4; ++i) {
        const Houders& h = gevallen[i];
        const std::string rij = blok + "regels(" + std::to_string(i) + ").";
        SetValue(rij + "sOmschrijving", EVariant("Fonds"));
        SetValue(rij + "rekening.sNr", EVariant(("10000000" + std::to_string(i)).c_str()));
        SetValue(rij + "wOvixSaldo", EVariant(100));
        SetValue(rij + "bIsRekeningAangever", EVariant(h.aangever));
        SetValue(rij + "bIsRekeningPartner", EVariant(h.partner));
        SetValue(rij + "bIsRekeningKind", EVariant(h.kind));
        SetValue(rij + "bDubbeleRekening", EVariant(h.dubbel));
        SetValue(rij + "bOVIXvoorgevuld", EVariant(true));
    }
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_EQ(ActiveScript(), "DIVIDEND");
    std::vector<std::string> notes;
    for (const std::string& label : ShownLabels())
        if (label.rfind("Vul hier", 0) == 0 || label.rfind("Deze rekening", 0) == 0)
            notes.push_back(label);
    ASSERT_EQ(notes.size(), 4u) << ::testing::PrintToString(ShownLabels());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(notes[i].rfind(gevallen[i].zegt, 0), 0u) << notes[i];
    // The rows hold the tax withheld, of the accounts of both partners.
    EXPECT_TRUE(ShowsLabelWith("niet het dividend zelf"));
    EXPECT_TRUE(ShowsLabelWith("op naam van uzelf of A. de Vries-Bakker"));
}

}  // namespace
