// A married couple's whole return from the first section to the send, through the installed
// program: spouses filing jointly, both with a wage, a home they own together with its mortgage,
// joint savings above the doubled tax-free capital, specific healthcare costs and a dividend from
// a substantial interest with the dividend tax withheld. Every screen is typed with the keys,
// from the first screen of a new return to the division between the two of them and the send;
// a division of box 3's base that does not add up is refused with the amount left over and
// corrected.
// The computations open without the warning about sections not done; quit before the last task
// the saved return is not complete, and after it both sign and one send files both returns without
// the question a return that is not complete asks. The loopback service receives two messages
// whose signatures hold and that carry each section's values, both printed returns and
// computations show every figure worked out below, and the saved return brings every value back.

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/submission/PrintedAndSent.h"
#include "tests/support/PrintedSections.h"
#include "tests/walks/real/RealWalk.h"

namespace realwalk {
namespace {

// The text of the first element of that name inside the first element of the section name in
// the message, or "(absent)".
std::string MessageValue(const std::string& body, const std::string& section,
                         const std::string& element) {
    const size_t start = body.find("<" + section + ">");
    if (start == std::string::npos) return "(absent)";
    const size_t end = body.find("</" + section + ">", start);
    const size_t open = body.find("<" + element + ">", start);
    if (open == std::string::npos || open > end) return "(absent)";
    const size_t from = open + element.size() + 2;
    return body.substr(from, body.find('<', from) - from);
}

// A line of the declarant's and of the partner's printout by its label, and the amount each ends
// in.
struct PairFigure {
    const char* label;
    const char* declarant;
    const char* partner;
};
void ExpectPairFigures(const std::string& declarant, const std::string& partner,
                       std::initializer_list<PairFigure> figures) {
    for (const PairFigure& f : figures) {
        ExpectFigures(declarant, {{f.label, f.declarant}});
        ExpectFigures(partner, {{f.label, f.partner}});
    }
}

class CoupleReturnWalk : public RealWalk {
protected:
    // Spouses filing jointly (born 1975 and 1977), typed from the first screen of a new return:
    // the personal data, the civil status, the partner, box 1's choices (the wage of each and
    // the own home), the declarant's wage 32,000 with 7,500 wage tax and the partner's 28,000
    // with 6,100; on to the own home.
    void TypeCoupleWithAHome() {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_TRUE(AwaitTitle("Uw persoonlijke gegevens"));
        ClickName();
        TypeDeclarant("12031975");
        ASSERT_TRUE(Confirm("Burgerlijke staat")) << Title();
        AnswerYes();       // married
        AnswerYes(false);  // the whole year
        ASSERT_TRUE(Confirm("Gegevens van uw partner")) << Title();
        TypeTab("A. de Vries-Bakker");
        TypeTab("123456782");
        TypeTab("20051977");
        AnswerNo();       // no letter with an account number
        AnswerYes();      // the partner files a return
        AnswerYes();      // jointly
        AnswerNo(false);  // no other account
        ASSERT_TRUE(Confirm("Werk en woning")) << Title();
        Press(Key::kSpace);  // a wage from an employer in the Netherlands
        Tab();
        Press(Key::kSpace);  // the declarant's
        Tab();
        Press(Key::kSpace);  // the partner's
        Tab(5);              // past pensions, lump sums, foreign wages and travel
        Press(Key::kSpace);  // the own home
        ASSERT_TRUE(Confirm("Loon en uitkeringen")) << Title();
        TypeWage("Bakkerij Jansen", "32000", "7500", "1400");
        ASSERT_TRUE(Confirm("Loon en uitkeringen van A. de Vries-Bakker")) << Title();
        TypeWage("Gemeente Velmora", "28000", "6100", "1300");
        ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Eigen woning"));
    }
    // Enter on the screens before the computation of the person, as ConfirmUntil, until the
    // computation opens. Whether it opened with the warning that a section before it is not done
    // (closed with Enter).
    bool ComputationWarns(const std::string& person) {
        const std::string title = "Berekening voor " + person;
        const bool warned =
            PassScreensUntil([&] { return Title().find(title) != std::string::npos; });
        EXPECT_NE(Title().find(title), std::string::npos) << Title();
        return warned;
    }
};

// By hand (2012), for the two of them together and then for each:
// - Own home: WOZ value 300,000, rental value 0.6% = 1,800; less the mortgage interest of
//   12,000 the own home gives -10,200. Divided: the declarant takes 6,000, the partner 4,200.
// - Box 2: a dividend of 10,000 without costs; divided 6,000 and 4,000, taxed at 25%: 1,500
//   and 1,000. The dividend tax withheld, 1,500, divided 900 and 600, is set off.
// - Box 3: the joint savings of 100,000 less twice the tax-free capital of 21,139 (42,278) is a
//   base of 57,722; divided 30,000 and 27,722. 4% of each, rounded down: 1,200 and 1,108
//   (1,108.88); taxed at 30%: 360 and 332 (332.40), as 1.2% of each base (360 and 332.66).
// - Healthcare: the threshold income is the box-1 income before deductions of both (32,000 -
//   6,000 + 28,000 - 4,200 = 49,800) with box 2 (10,000) and box 3 (1,200 + 1,108): 62,108.
//   The threshold: 1.65% of 39,618 rounded down (653) and 5.75% of the 22,490 above it
//   (1,293.18), 1,946. Medical care 500 and medicines 3,000 less 1,946: 1,554 deducted, divided
//   1,000 and 554.
// - The declarant: box 1 32,000 - 6,000 - 1,000 = 25,000; collective income 25,000 + 6,000 +
//   1,200 = 32,200. Tax: 18,945 x 1.95% = 369.43, 369; 6,055 x 10.8% = 653.94, 653; 1,022.
//   Premiums 25,000 x 31.15% = 7,787.50, 7,787. Tax and premiums 1,022 + 1,500 + 360 + 7,787 =
//   10,669; less the credits 2,033 + 1,611 = 3,644 is 7,025 due; withheld 7,500 wage tax and
//   900 dividend tax, 8,400: 1,375 comes back.
// - The partner: box 1 28,000 - 4,200 - 554 = 23,246; collective income 23,246 + 4,000 +
//   1,108 = 28,354. Tax: 369 and 4,301 x 10.8% = 464.51, 464; 833. Premiums 23,246 x 31.15% =
//   7,241.13, 7,241. Tax and premiums 833 + 1,000 + 332 + 7,241 = 9,406; less 3,644 credits is
//   5,762 due; withheld 6,100 and 600, 6,700: 938 comes back.
TEST_F(CoupleReturnWalk, ACoupleWithAHomeSavingsHealthcareCostsAndASubstantialInterest) {
    ASSERT_NO_FATAL_FAILURE(UseLoopbackService());
    ASSERT_NO_FATAL_FAILURE(TypeCoupleWithAHome());

    ASSERT_NO_FATAL_FAILURE(FillTheHomeOfTheYear("250000", "12000"));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aanmerkelijk belang"));

    AnswerYes();  // a substantial interest
    TypeTab("100");
    TypeTab("Gewone aandelen De Vries Holding BV");
    Tab(3);              // past the empty second row and "Regel toevoegen"
    TypeTab("10000");    // dividend
    Tab(3);              // no costs, nothing sold
    Press(Key::kSpace);  // the benefit filled in completely
    ASSERT_TRUE(Confirm("Sparen en beleggen")) << Title();

    ASSERT_NO_FATAL_FAILURE(TypeTheSavings("Gezamenlijke spaarrekening", "100000"));
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Aftrekposten"));

    Press(Key::kSpace);  // healthcare costs
    ASSERT_TRUE(Confirm("Specifieke zorgkosten")) << Title();
    TypeTab("500");  // medical care
    Tab();           // no travel costs
    Type("3000");    // prescribed medicines
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Te verrekenen bedragen"));
    Press(Key::kSpace);  // dividend tax withheld
    ASSERT_TRUE(Confirm("Dividend")) << Title();
    TypeTab("Dividend De Vries Holding BV");
    TypeTab("NL20INGB0001234567");
    Type("1500");
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Verdeling tussen u en uw partner"));
    // Each part, the declarant's then the partner's: own home, box 2, box 3's base, healthcare
    // costs, dividend tax. The partner's part of box 3's base is first typed wrong: 30,000 and
    // 20,000 of 57,722 leave 7,722 divided to neither, whose 4% yield at 30% (7,722 x 4% =
    // 308.88, x 30% = 92.66) would be taxed nowhere.
    for (const char* part :
         {"6000", "4200", "6000", "4000", "30000", "20000", "1000", "554", "900"})
        TypeTab(part);
    Type("600");
    // OK is refused with the item and what is left to divide; the screen stays, without the
    // line that everything is divided.
    Press(Key::kReturn);
    const auto refused = AwaitPopup(10s);
    ASSERT_NE(refused.first, 0u) << "a division that does not add up is accepted";
    EXPECT_EQ(refused.second, "Fout!");
    Picture("verdeling-telt-niet-op");
    Press(Key::kReturn);
    ASSERT_TRUE(AwaitGone(refused.first));
    Settle();
    EXPECT_NE(Title().find("Verdeling"), std::string::npos) << Title();
    // The partner's part of the base, which has the focus again, corrected: 57,722 - 30,000 =
    // 27,722.
    Press(Key::kHome);
    Press(Key::kEnd, xdrive::kShift);
    Type("27722");
    ASSERT_TRUE(Leave("Verdeling")) << Title();

    // The credits ask about parental leave (the declarant) or a child under 12 (the partner), and
    // then about a Wajong benefit: no to each.
    ASSERT_NO_FATAL_FAILURE(ConfirmUntil("Heffingskortingen van u"));
    AnswerNo();
    AnswerNo(false);
    ASSERT_TRUE(Confirm("Heffingskortingen van A. de Vries-Bakker")) << Title();
    AnswerNo();
    AnswerNo(false);
    // Every section before the computations is done: both open without the warning.
    EXPECT_FALSE(ComputationWarns("u"));
    EXPECT_FALSE(ComputationWarns("A. de Vries-Bakker"));
    ASSERT_TRUE(Confirm("Voorlopige aanslag 2013")) << Title();
    // Quit before the last task (next year's provisional assessment): the saved return is not
    // complete. Started again on it, Enter on the personal data goes on to the task that is not
    // done.
    ASSERT_NO_FATAL_FAILURE(QuitIncomplete());
    ASSERT_NO_FATAL_FAILURE(StartOnTheSavedReturn());
    ASSERT_TRUE(Confirm("Voorlopige aanslag 2013")) << Title();
    // Every task the household needs is done: both returns signed and sent without a question.
    const std::vector<RecordedRequest> requests = SignAndSendBoth();
    ASSERT_EQ(requests.size(), 2u);
    // Each message carries the sections' values: the home, box 2, box 3, the healthcare costs'
    // threshold, and the person's parts of the division and of the dividend tax.
    const struct {
        size_t request;
        const char* section;
        const char* element;
        const char* value;
    } values[] = {
        {0, "ib:Woning", "ib:WOZWaarde", "300000"},
        {0, "ib:AanmerkelijkBelang", "ib:RegulierVoordeel", "10000"},
        {0, "ib:Bankrekening", "ib:Bedrag", "100000"},
        {0, "ib:SpecifiekeZorgkosten", "ib:Drempel", "1946"},
        {0, "ib:Verdeling", "ib:EigenWoning", "-6000"},
        {1, "ib:Verdeling", "ib:EigenWoning", "-4200"},
        {0, "ib:Verdeling", "ib:Box2", "6000"},
        {1, "ib:Verdeling", "ib:Box2", "4000"},
        {0, "ib:TeVerrekenen", "ib:DividendEnKansspelbelasting", "900"},
        {1, "ib:TeVerrekenen", "ib:DividendEnKansspelbelasting", "600"},
    };
    for (const auto& v : values)
        EXPECT_EQ(MessageValue(requests[v.request].body, v.section, v.element), v.value)
            << v.request << " " << v.section << " " << v.element;
    EXPECT_NE(requests[1].body.find(">123456782<"), std::string::npos);

    const auto aangever = PrintToFile(1, "aangifte");
    ASSERT_TRUE(aangever) << "no printout";
    const auto partner = PrintToFile(3, "aangifte-partner");
    ASSERT_TRUE(partner) << "no printout";
    // No heading stands alone; which sections are printed, the expected printouts below show.
    EXPECT_EQ(EmptySections(*aangever), std::vector<std::string>{}) << *aangever;
    EXPECT_EQ(EmptySections(*partner), std::vector<std::string>{}) << *partner;
    ExpectPairFigures(*aangever, *partner,
                      {{"Belastbaar inkomen uit werk en woning", "25.000", "23.246"},
                       {"Belastbaar inkomen uit aanmerkelijk belang (box 2)", "6.000", "4.000"},
                       {"Belastbaar inkomen uit sparen en beleggen (box 3)", "1.200", "1.108"},
                       {"Verzamelinkomen", "32.200", "28.354"},
                       {"Belasting over box 1", "1.022", "833"},
                       {"Belasting over box 2", "1.500", "1.000"},
                       {"Belasting over box 3", "360", "332"},
                       {"Premie volksverzekeringen", "7.787", "7.241"},
                       {"Totaal belasting en premie", "10.669", "9.406"},
                       {"Min: heffingskortingen", "3.644", "3.644"},
                       {"Verschuldigde belasting en premie", "7.025", "5.762"},
                       {"Terug te krijgen", "1.375", "938"},
                       {"Uw deel van het inkomen uit aanmerkelijk belang", "6.000", "4.000"},
                       {"Uw deel van de grondslag sparen en beleggen", "30.000", "27.722"}});

    // The printed computations (the overview of each, the second and fourth option): the brackets
    // and the premiums. The premiums are rounded down once, as a whole: the partner's AOW
    // 23,246 x 17.9% = 4,161.03, Anw 1.1% = 255.71 and AWBZ 12.15% = 2,824.39 are shown rounded
    // down (4,161, 255, 2,824) and add up to 7,240, one less than the 7,241 of 31.15% at once.
    const auto berekening = PrintToFile(2, "berekening-aangever");
    ASSERT_TRUE(berekening) << "no printout";
    const auto berekeningPartner = PrintToFile(4, "berekening-partner");
    ASSERT_TRUE(berekeningPartner) << "no printout";
    ExpectPairFigures(*berekening, *berekeningPartner,
                      {{"Min: persoonsgebonden aftrek", "1.000", "554"},
                       {"Eerste schijf", "369", "369"},
                       {"Tweede schijf", "653", "464"},
                       {"Premie AOW", "4.475", "4.161"},
                       {"Premie Anw", "275", "255"},
                       {"Premie AWBZ", "3.037", "2.824"},
                       {"Premie volksverzekeringen", "7.787", "7.241"},
                       {"Belasting over box 2", "1.500", "1.000"},
                       {"Belasting over box 3", "360", "332"},
                       {"Min: loonheffing, dividend- en kansspelbelasting", "8.400", "6.700"}});

    EXPECT_FALSE(QuitAnsweringYes().empty());
    ASSERT_NO_FATAL_FAILURE(OpenSaved());
    // Each person's printout and the message of the saved return agree amount by amount.
    printedandsent::ExpectSameAmounts(*aangever, messageshape::ReturnMessage());
    ASSERT_TRUE(CAppl::GOM::SelectPartner());
    printedandsent::ExpectSameAmounts(*partner, messageshape::ReturnMessage(), true);
    CAppl::GOM::SelectAangever();
    ASSERT_NO_FATAL_FAILURE(OpenMain());
    EXPECT_TRUE(Bool(Value("/VDone()")));
    ExpectExpectedText(*aangever, "aangifte-echtpaar-aangever.txt", "aangever");
    ExpectExpectedText(*partner, "aangifte-echtpaar-partner.txt", "partner");
    for (const char* person : {"aangever", "partner"}) {
        EXPECT_TRUE(Bool(Value(std::string(person) + ".verzend.bVerzendOk"))) << person;
    }
    const std::string w = "aangever.box1.eigenwoningen.eigenwoning.";
    EXPECT_EQ(Double(Value(w + "woningHoofd.regels(0).wWoz")), 300000.0);
    EXPECT_EQ(Double(Value("aangever.box1.eigenwoningen.Totaal()")), -10200.0);
    EXPECT_EQ(Text("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving"),
              "Gewone aandelen De Vries Holding BV");
    EXPECT_EQ(Double(Value("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel")), 10000.0);
    EXPECT_EQ(Double(Value("aangever.box3.GrondslagVoordeelSparenBeleggen()")), 57722.0);
    EXPECT_EQ(Double(Value("aangever.aftrek.specZorgKosten.wVoorgeschrMedicijnen")), 3000.0);
    const std::string dividend =
        "aangever.teVerrekenenBedragen.teVerrekenenDividendOfKansspelbelasting.dividendbelasting.";
    EXPECT_EQ(Double(Value(dividend + "regels(0).wBedrag")), 1500.0);
    const struct {
        const char* item;
        double declarant;
        double partner;
    } parts[] = {
        {"eigenwoning", 6000, 4200},          {"box2", 6000, 4000},
        {"box3.grondslagBox3", 30000, 27722}, {"specZorgKosten", 1000, 554},
        {"dividendBelasting", 900, 600},
    };
    for (const auto& part : parts) {
        EXPECT_EQ(Double(Value(std::string("aangever.verdeling.") + part.item + ".wBedrag")),
                  part.declarant)
            << part.item;
        EXPECT_EQ(Double(Value(std::string("partner.verdeling.") + part.item + ".wBedrag")),
                  part.partner)
            << part.item;
    }
    EXPECT_EQ(Double(Value("aangever.overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()")),
              -1375.0);
    EXPECT_EQ(Double(Value("partner.overzicht.overzichtAanslag.AanslagVerschZQNaVoorlAanslag()")),
              -938.0);
}

}  // namespace
}  // namespace realwalk
