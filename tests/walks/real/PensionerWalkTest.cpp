// The whole return of a single pensioner over 65, typed on the installed program from the first
// screen: the state pension and a company pension with wage tax withheld, a German pension, savings
// and shares above the tax-free capital, dividend tax withheld on the shares and relief for the
// German pension. Halfway, before the computation is confirmed, the user stops and the return is
// not complete; started again, he confirms every task, signs and sends (without the question a
// return that is not complete asks) to the loopback service, whose signature check holds. The
// printed computation and return are the expected texts, and the saved return brings every value
// back.

#include <string>

#include "tests/submission/MessageShape.h"
#include "tests/submission/PrintedAndSent.h"
#include "tests/walks/real/RealWalk.h"
#include "tests/walks/real/ReliefRows.h"

namespace realwalk {
namespace {

class PensionerWalk : public RealWalk {};

// By hand (2012). Born 12-03-1942: 65 before the year began, so no AOW premium, the second bracket
// ends at 34,055 (born before 1946), and the credits of the elderly apply.
// Box 1: the state pension 13,695 and the company pension 5,000 (wage tax 1,000 and 1,300
// withheld) and the German pension 1,000: 19,695. Brackets: 18,945 x 1.95% = 369.43, 369; 750 x
// 10.8% = 81; tax 450. Premiums: AOW 0%, Anw 1.1% = 216.65 and AWBZ 12.15% = 2,392.94, shown
// rounded down as 216 and 2,392; the premiums are rounded down once together: 19,695 x 13.25% =
// 2,609.59, 2,609. Relief for the German pension (exemption): 450 x 1,000 / 19,695 = 22.85,
// rounded up 23, so 427 box-1 tax.
// Box 3: savings 80,000 and shares 40,000 are 120,000; the tax-free capital 21,139 leaves 98,861,
// below the balance limit 279,708, and box-1 income 19,695 lies between 14,302 and 19,895, so the
// half elderly allowance of 13,992 applies: exempt 35,131, base 84,869; 4% = 3,394.76, 3,394 of
// income, taxed at 30%: 1,018.20, 1,018. Collective income 19,695 + 3,394 = 23,089.
// Tax and premiums 427 + 2,609 + 1,018 = 4,054. Credits: general 2,033 x (1.95 + 1.1 + 12.15) /
// (1.95 + 17.9 + 1.1 + 12.15) = 933.57, rounded up 934; elderly 762 (collective income below
// 35,450); single elderly 429 (the single person's state pension 13,695 was received): 2,125.
// Due 4,054 - 2,125 = 1,929; the withholdings, the wage tax 2,300 with the dividend tax of 180
// to set off, are 2,480 (one line, whose label names both): 551 comes back. The contribution for
// health care: the German pension had none withheld; 1,000 x 5% = 50, above the 45 below which
// nothing is assessed, so 50 to pay.
TEST_F(PensionerWalk, ASinglePensionerWithSavingsSharesDividendTaxAndAGermanPension) {
    // The German pension's row of the relief screen: how far down the country list Germany is.
    const int duitsland = CountrySteps(ReliefBox1()->loon(0)->regels(0), "DEU");
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
    ClickName();
    TypeDeclarant("12031942");
    ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
    AnswerNo();       // not married
    AnswerNo(false);  // not living together
    ASSERT_TRUE(Confirm("Werk en woning")) << Title();
    Tab();               // past the wage from an employer
    Press(Key::kSpace);  // a pension, the state pension or another benefit
    Tab(2);              // past the lump sums of an annuity
    Press(Key::kSpace);  // a wage from abroad (the pension from Germany)
    ASSERT_TRUE(Confirm("Loon en uitkeringen")) << Title();
    for (const char* text :
         {"Sociale Verzekeringsbank", "13695", "1000", "Pensioenfonds Metaal", "5000"})
        TypeTab(text);
    Type("1300");  // the last field: Tab would go on to "Instantie toevoegen"
    ASSERT_TRUE(Confirm("Loon uit het buitenland")) << Title();
    Tab(5);  // past the two empty rows of current foreign wages and "Werkgever toevoegen"
    TypeTab("Deutsche Rentenversicherung, Duitsland");
    Type("1000");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Sparen en beleggen"));

    ASSERT_NO_FATAL_FAILURE(SavingsAndOtherInvestments("80000"));
    TypeTab("Aandelen Velmora NV");
    Tab();  // no account number
    Type("40000");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Vrijstelling premies"));

    Tab();  // past the exemption of premiums (a pension from abroad asks no compensation)
    Press(Key::kSpace);  // relief for double taxation
    ASSERT_TRUE(Confirm("Dubbele belasting")) << Title();
    Press(Key::kSpace);  // box 1
    Tab(3);              // past boxes 2 and 3
    Press(Key::kSpace);  // wages, pensions or benefits
    Tab(5);              // past other income, dividend, artists, earlier years
    TypeTab("Rente Duitsland");
    TypeTab("1000");
    for (int i = 0; i < duitsland; ++i)
        x.Press(Key::kDown);
    Tab(2);            // past "Regel toevoegen"
    AnswerYes(false);  // income from abroad in 2012
    ASSERT_TRUE(Confirm("Te verrekenen bedragen")) << Title();

    Press(Key::kSpace);  // dividend tax withheld
    ASSERT_TRUE(Confirm("Dividend- en kansspelbelasting")) << Title();
    TypeTab("Aandelen Velmora NV");
    TypeTab("NL20INGB0001234567");
    Type("180");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Heffingskortingen"));
    AnswerNo();        // no child on the same address
    AnswerYes(false);  // the state pension for a single person
    ASSERT_TRUE(Confirm("Bijdrage Zvw")) << Title();
    AnswerNo();     // the wages for the contribution not above its maximum: their sum then
    Type("18695");  // the state pension and the company pension
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Berekening"));

    // Stopped before the computation is confirmed: the return is saved and not yet complete.
    // Started again on the saved return: every task confirmed up to the signing.
    ASSERT_NO_FATAL_FAILURE(QuitIncomplete());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Ondertekenen"));
    ASSERT_EQ(SignAndSend().size(), 1u);

    // The whole return (first option) and the computation (second), each read line by line
    // against its expected text below; the figures of the hand computation first.
    const auto aangifte = PrintToFile(1, "aangifte");
    ASSERT_TRUE(aangifte) << "no printout";
    std::string overzicht;
    ASSERT_NO_FATAL_FAILURE(
        overzicht = ExpectPrinted(2, "overzicht",
                                  {{"Belastbaar inkomen uit werk en woning (box 1)", "19.695"},
                                   {"Eerste schijf", "369"},
                                   {"Tweede schijf", "81"},
                                   {"Premie Anw", "216"},
                                   {"Premie AWBZ", "2.392"},
                                   {"Premie volksverzekeringen", "2.609"},
                                   {"Belasting over box 1", "427"},
                                   {"Belasting over box 3", "1.018"},
                                   {"Totaal belasting en premie", "4.054"},
                                   {"Algemene heffingskorting", "934"},
                                   {"Ouderenkorting", "762"},
                                   {"Alleenstaande-ouderenkorting", "429"},
                                   {"Totaal heffingskortingen", "2.125"},
                                   {"Verschuldigde belasting en premie", "1.929"},
                                   {"Min: loonheffing, dividend- en kansspelbelasting", "2.480"},
                                   {"Terug te krijgen", "551"},
                                   {"Bijdrage Zvw", "50"},
                                   {"Te betalen bijdrage Zvw", "50"}}));
    ExpectFigures(*aangifte, {{"Heffingvrij vermogen", "35.131"},
                              {"Grondslag sparen en beleggen", "84.869"},
                              {"Voordeel uit sparen en beleggen", "3.394"},
                              {"Min: vrijstelling buitenlands inkomen", "23"},
                              {"Uw te verrekenen dividend- en kansspelbelasting", "180"}});

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    ExpectExpectedText(*aangifte, "aangifte-pensionaris.txt", "aangever");
    ExpectExpectedText(overzicht, "overzicht-pensionaris.txt", "aangever");
    // The message of the saved return: the sections the pensioner uses, with their values.
    messageshape::ExpectMessage(&messageshape::ReturnMessage, Entry("ediframe.txt", "EFR"),
                                {"Software", "Belastingplichtige", "BurgerlijkeStaat", "Box1",
                                 "DubbeleBelasting", "Heffingskortingen", "AanmerkelijkBelang",
                                 "Box3", "TeVerrekenen", "BijdrageZvw", "Aanslag"},
                                {{"DubbeleBelasting/LoonPensioenUitkering/Land", "DEU"},
                                 {"DubbeleBelasting/LoonPensioenUitkering/Bedrag", "1000"},
                                 {"AanmerkelijkBelang/Antwoord", "N"},
                                 {"Box3/Belegging/Bedrag", "40000"},
                                 {"Box3/HeffingvrijVermogen", "21139"},
                                 {"Box3/Ouderentoeslag", "13992"},
                                 {"TeVerrekenen/DividendEnKansspelbelasting", "180"}});
    // The printout and the message agree amount by amount.
    printedandsent::ExpectSameAmounts(*aangifte, messageshape::ReturnMessage());
    // Every value typed is back.
    const std::string vroeger = "aangever.box1.loon.binnenland.loonVroeger.regels(";
    EXPECT_EQ(Text(vroeger + "0).sWerkgever"), "Sociale Verzekeringsbank");
    EXPECT_EQ(Double(Value(vroeger + "0).wLoon")), 13695.0);
    EXPECT_EQ(Double(Value(vroeger + "1).wLoonheffing")), 1300.0);
    EXPECT_EQ(Double(Value("aangever.box1.loon.buitenland.loonVroeger.regels(0).wLoon")), 1000.0);
    EXPECT_EQ(Double(Value("aangever.box3.bank.rekInNederland.regels(0).invoerWaarde.wBedrag")),
              80000.0);
    EXPECT_EQ(Text("aangever.box3.beleg.blkAndereBeleggingen.rekAndereBelegging.regels(0)."
                   "sOmschrijving"),
              "Aandelen Velmora NV");
    const std::string relief = "aangever.vrijstVerm.dubbelBel.dubbelBelBox1.loon.regels(0).";
    EXPECT_EQ(Text(relief + "land.sAntwoord"), "DEU");
    EXPECT_EQ(Double(Value(relief + "wBedrag")), 1000.0);
    const std::string dividend =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting."
        "regels(0).";
    EXPECT_EQ(Text(dividend + "rekening.sNr"), "NL20INGB0001234567");
    EXPECT_EQ(Double(Value(dividend + "wBedrag")), 180.0);
    EXPECT_EQ(Text("aangever.korting.alleenstaandeOuderenKortingVraag.cAntwoord"), "J");
    EXPECT_EQ(Double(Value("aangever.zvw.loonZvw.wBedrag")), 18695.0);
    EXPECT_TRUE(Bool(Value("aangever.verzend.bVerzendOk")));
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    EXPECT_EQ(Double(Value(aanslag + "AftrekEldersBox1()")), 23.0);
    EXPECT_EQ(Double(Value(aanslag + "AanslagVerschZQNaVoorlAanslag()")), -551.0);
    // With the task menu open on it, the return is complete.
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    EXPECT_TRUE(Bool(Value("VDone()")));
}

}  // namespace
}  // namespace realwalk
