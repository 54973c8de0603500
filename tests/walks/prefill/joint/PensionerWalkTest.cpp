// The pensioner's pre-filled file imported into the installed program (headless, through the
// views): savings, securities, a construction deposit, an account abroad, an overdraft and
// dividend tax (the mortgage goes through the debts task first). After the personal data,
// the task "Gegevens overnemen" places the accounts in box 3 and the dividend tax among the amounts
// to set off; their screens show the rows, the amount due counts them, and the saved return keeps
// them.

#include <string>

#include "form/return/ZQCGOM.h"
#include "form/wizards/SchuldWizard.h"
#include "tests/walks/prefill/joint/JointWalk.h"

namespace {

class PensionerWalk : public JointWalk {
protected:
    static constexpr const char* kBox3 = "aangever.box3.";
    static constexpr const char* kDividend =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting."
        "regels(0).";

    // What the joint take-over placed.
    void Overgenomen() {
        const std::string b3 = kBox3;
        const std::string ja = EVariant(true).Get();
        // The savings account; the construction deposit is no box-3 account.
        EXPECT_EQ(Raw(b3 + "bank.rekInNederland.regels(0).sRekeningNr"), "444000111");
        EXPECT_EQ(Raw(b3 + "bank.rekInNederland.regels(0).specificatie.saldo.wBedrag"),
                  EVariant(48000).Get());
        EXPECT_EQ(Raw(b3 + "bank.rekInNederland.regels(0).bVooringevuld"), ja);
        EXPECT_EQ(Raw(b3 + "bank.rekInNederland.regels(1).sRekeningNr"), "");
        // The account abroad without its balance, for the user to fill in.
        EXPECT_EQ(Raw(b3 + "bank.rekInBuitenland.regels(0).sRekeningNr"), "ES00112233");
        EXPECT_EQ(Raw(b3 + "bank.rekInBuitenland.regels(0).land.sAntwoord"), "ESP");
        EXPECT_EQ(Raw(b3 + "bank.rekInBuitenlandVraag.cAntwoord"), "J");
        // The securities among the other investments.
        const std::string andere = b3 + "beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0).";
        EXPECT_EQ(Raw(andere + "sRekeningNr"), "444000444");
        EXPECT_EQ(Raw(andere + "specificatie.saldo.wBedrag"), EVariant(30000).Get());
        // The overdraft as a debt at 1 January.
        const std::string schuld = b3 + "schuld.specificatie.regels(0).";
        EXPECT_EQ(Raw(schuld + "sRekeningNr"), "444000555");
        EXPECT_EQ(Raw(schuld + "wOvixWaardeSchuld"), EVariant(700).Get());
        EXPECT_EQ(Raw(schuld + "invoerWaarde.wBedrag"), EVariant(700).Get());
        EXPECT_EQ(Raw(b3 + "bezittingenVraag.cAntwoord"), "J");
        // The dividend tax with its amount, the block ticked.
        const std::string div = kDividend;
        EXPECT_EQ(Raw(div + "rekening.sNr"), "444000444");
        EXPECT_EQ(Raw(div + "wOvixSaldo"), EVariant(150).Get());
        EXPECT_EQ(Raw(div + "wBedrag"), EVariant(150).Get());
        EXPECT_EQ(Raw("aangever.teVerrekenenBedragen.dividendbelastingVraag.bGeselecteerd"), ja);
        EXPECT_TRUE(Bool(Value("aangever.ovix.bPartnerStroomMeenemen")));
    }

    // The overview up to the amount due, worked out by hand for 2012 (born 1942: over pension
    // age all year, no old-age pension premium, bracket 2 running to 34,055; single):
    // - box 1: the two pensions 14,400 + 11,900 = 26,300 (the home waits for its task);
    // - tax, each bracket rounded down: 18,945 x 1.95% = 369 and (26,300 - 18,945) x 10.80% =
    //   794, together 1,163; premiums over their sum, 26,300 x (1.10% + 12.15%) = 3,484;
    // - box 3: the yield of 2,274 (above) at 30%: 682;
    // - credits: the general credit in the share of the premium-free rate, 2,033 x 15.20% /
    //   33.10% = 933.57, rounded up to 934, and the elderly credit 762 (the income of 26,300 +
    //   2,274 = 28,574 lies below 35,450) and, with the single person's old-age pension, the
    //   single elderly credit 429: 2,125;
    // - withheld: wage tax 2,100 + 1,500 and the dividend tax set off, 150: 3,750;
    // - due: 1,163 + 3,484 + 682 - 2,125 - 3,750 = -546, to get back.
    void TeBetalen() {
        struct Regel {
            const char* pad;
            long bedrag;
        } regels[] = {
            {"overzicht.overzichtBox1.InkomstenUitWerkEnWoning()", 26300},
            {"overzicht.overzichtAanslag.InkBelBox1()", 1163},
            {"overzicht.overzichtAanslag.PVBelasting()", 3484},
            {"overzicht.overzichtAanslag.AanslagInkBox3()", 682},
            {"korting.AlgemeneHeffingsKorting()", 934},
            {"korting.OuderenKorting()", 762},
            {"korting.AlleenstaandeOuderenKorting()", 429},
            {"korting.StandaardHeffingsKortingen()", 2125},
            {"teVerrekenenBedragen.BERTeVerrekenenDividendEnKansspelbelasting()", 150},
            {"overzicht.overzichtAanslag.AanslagLoonheffing()", 3750},
            {"overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()", -546},
        };
        for (const Regel& r : regels) {
            EXPECT_EQ(Value(std::string("aangever.") + r.pad).Get(), EVariant(r.bedrag).Get())
                << r.pad;
        }
        EXPECT_EQ(Text("aangever.overzicht.overzichtAanslag.TXTTeBetalenTerugTeOntvangen()"),
                  "Terug te krijgen");
    }
};

TEST_F(PensionerWalk, TheAccountsAndTheDividendTaxAreTakenOverAndKept) {
    ASSERT_NO_FATAL_FAILURE(ImportThroughAppl("gepensioneerde.ZQV2012"));
    ASSERT_NO_FATAL_FAILURE(PrefilledToAddress("Lindelaan 4", "7411AB", "Deventer"));
    EXPECT_TRUE(Answer("aangever.persoon.berichtKorvandelVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.persoon.rekNieuwVraag", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(ConfirmSingle());

    // Nothing is taken over before the task's OK. The home lived in all year needs no
    // real-estate help, so with the mortgage only the debts help shows, and the first OK hands
    // the debts to it and takes nothing over: the help comes first. Finished (the mortgage wholly
    // for the own home, no surplus value, specified), the task's next OK takes the data over.
    ASSERT_EQ(ActiveScript(), "OVERNEM");
    const std::string rekening = std::string(kBox3) + "bank.rekInNederland.regels(0).sRekeningNr";
    EXPECT_EQ(Raw(rekening), "");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_EQ(Raw(rekening), "");
    ASSERT_TRUE(main->doTask(Task("VIWLENEN")));
    ASSERT_EQ(ActiveScript(), "VIWLENEN");
    ZQCSchulden* schulden = ZQCGOM::Root()->Aangever()->schuldWizard(0);
    for (unsigned short i = 0; i < 2; ++i) {
        if (!schulden->schuldSpecificatie(i)->Valid()) continue;
        SetValue("aangever.schuldWizard.schuldSpecificatie(" + std::to_string(i) +
                     ").bestedingsDoelen.hoofdDoelVolledigVraag.cAntwoord",
                 EVariant('J'));
        schulden->schuldSpecificatie(i)->ACTbDone();
    }
    EXPECT_TRUE(Answer("aangever.schuldWizard.overwaardeVerkoopNa2004", 'N'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(Bool(Value("aangever.schuldWizard.bDone")));
    ASSERT_TRUE(main->doTask(Task("OVERNEM")));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(Overgenomen());

    // Box 3 opened: its sections apply again, so the bank screen shows the taken-over rows and
    // they count.
    EXPECT_FALSE(Bool(Value("aangever.box3.bank.Totaal()") > EVariant(0)));
    ASSERT_TRUE(main->doTask(Task("BOX3")));
    ASSERT_EQ(ActiveScript(), "BOX3");
    EXPECT_TRUE(Raw("aangever.box3.bVooringevuld").empty());
    EXPECT_TRUE(Answer("aangever.box3.belegMetVrijstellingVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.tweedeWoningVraag", 'N'));
    EXPECT_TRUE(Answer("aangever.box3.overigeBezittingenVraag", 'N'));
    // Worked out by hand: savings 48,000 and securities 30,000 (the account abroad has no
    // balance yet) make 78,000; the overdraft of 700 lies below the debts threshold of 2,900.
    // Less the tax-free capital of 21,139 (no elderly allowance: the pensions of 26,300 exceed
    // its income limits) the base is 56,861, and 4% of it the yield: 2,274.
    EXPECT_EQ(Value("aangever.box3.TotaalBezit()").Get(), EVariant(78000).Get());
    EXPECT_EQ(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()").Get(),
              EVariant(56861).Get());
    EXPECT_EQ(Value("aangever.box3.Totaal()").Get(), EVariant(2274).Get());
    ASSERT_TRUE(main->doTask(Task("B3BANK")));
    ASSERT_EQ(ActiveScript(), "B3BANK");
    EXPECT_NE(Shows("aangever.box3.bank.rekInNederland.regels(0).Waarde()").find("48"),
              std::string::npos);
    EXPECT_EQ(Value("aangever.box3.bank.rekInNederland.Totaal()").Get(), EVariant(48000).Get());

    // The dividend screen shows the row with the withheld tax of the file beside the amount.
    ASSERT_TRUE(main->doTask(Task("DIVIDEND")));
    ASSERT_EQ(ActiveScript(), "DIVIDEND");
    EXPECT_EQ(Shows(std::string(kDividend) + "rekening.sNr"), "444000444");
    EXPECT_EQ(Shows(std::string(kDividend) + "wOvixSaldo"), "150");
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());

    // The credit screen: she had a single person's old-age pension.
    ASSERT_TRUE(main->doTask(Task("KORTING")));
    ASSERT_EQ(ActiveScript(), "KORTING");
    for (const char* vraag :
         {"hogerLagerVraag", "kindGeborenNaVraag", "alleenstaand.zelfdeAdresKinderenGeborenNa",
          "opnameVraag", "wajongVraag"}) {
        const std::string pad = std::string("aangever.korting.") + vraag;
        if (Field(pad + ".cAntwoord")) {
            EXPECT_TRUE(Answer(pad, 'N')) << pad;
        }
    }
    EXPECT_TRUE(Answer("aangever.korting.alleenstaandeOuderenKortingVraag", 'J'));
    ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
    ASSERT_NO_FATAL_FAILURE(TeBetalen());

    // A second run of the stage changes nothing; the saved return keeps it all.
    EXPECT_TRUE(Bool(Value("aangever.ovix.ACTDoVoorinvullenAlleFiscaleSchermen()")));
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    ASSERT_NO_FATAL_FAILURE(Restart(SavedFile()));
    SCOPED_TRACE("reopened");
    ASSERT_NO_FATAL_FAILURE(Overgenomen());
    ASSERT_NO_FATAL_FAILURE(TeBetalen());
}

}  // namespace
