// The computation printout ("bereken.PRT" of the installed print archive) over the real return
// model: a married couple filing jointly, each with a wage and wage tax, printed to a print file
// through the print options (the declarant's overview and the partner's), every figure compared
// with the model's own rules of the person printed, and the printout's heading, rates, signs and
// currency symbols as the file shows them. Each total adds up the rows printed before it: the
// taxable income of each box after the personal deductions set off, the deductions themselves
// and, over two households that have every credit the printout can print, the credits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ComputationTotals.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/PrintedHouseholds.h"
#include "tests/support/PrintedSections.h"
#include "tests/support/WalkFixture.h"

namespace {

// The euro's currency symbol as the print file holds it: the euro sign of the model's code page.
constexpr char kEuro = '\x80';

using computationtotals::UnsummedTotals;
using modelpath::Set;

// The installed resources and the real return model (WalkFixture), without screens.
class ComputationPrintout : public WalkFixture {
protected:
    // Husband and wife filing jointly for the whole year, each with one wage.
    void FillJointReturn() {
        // A first read switches the evaluation cache on, as the first screen does in the
        // program (without it every rule behind the questions' applicability is recomputed).
        Value("aangever.sNaam");
        for (const auto& [path, value] : JointCoupleAnswers(EVariant(1, 6, 1960)))
            EXPECT_TRUE(Set(path, value)) << path;
        Wage("aangever", 40000, 12000, 1611);
        Wage("partner", 70000, 30000, 1611);
        // Alimony received: the partner's income reaches the fourth bracket. Neither owes the
        // income-related Zvw contribution (the contribution on the alimony is not asked for).
        EXPECT_TRUE(Set("aangever.box1.perAlimentVraag.bGeselecteerd", EVariant(true)));
        EXPECT_TRUE(Set("partner.box1.perAlimentCheck.bGeselecteerd", EVariant(true)));
        EXPECT_TRUE(Set("partner.box1.perAliment.wOntvangen", EVariant(1200)));
    }
    // The declarant's substantial interest (an advantage of 10,000) and a savings account in
    // France of 100,000.
    static void SubstantialInterestAndSavingsAbroad() {
        EXPECT_TRUE(Set("aangever.box2.cAanmBelang", EVariant('J')));
        EXPECT_TRUE(
            Set("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(10000)));
        const std::string box3 = "aangever.box3.";
        for (const char* question :
             {"bezittingenVraag", "vrijstellingBox3Vraag", "bank.rekInBuitenlandVraag"})
            EXPECT_TRUE(Set(box3 + question + ".cAntwoord", EVariant('J'))) << question;
        const std::string rekening = box3 + "bank.rekInBuitenland.regels(0).";
        EXPECT_TRUE(Set(rekening + "sOmschrijving", EVariant("Spaarrekening")));
        EXPECT_TRUE(Set(rekening + "sRekeningNr", EVariant("FR7630006000011234567890189")));
        EXPECT_TRUE(Set(rekening + "land.sAntwoord", EVariant("FRA")));
        EXPECT_TRUE(Set(rekening + "invoerWaarde.wBedrag", EVariant(100000)));
    }
    static void Wage(const std::string& person, long wage, long tax, long credit) {
        EXPECT_TRUE(Set(person + ".box1.binnenlandVraag.bGeselecteerd", EVariant(true)));
        EXPECT_TRUE(Set(person + ".box1.loonCheck.bGeselecteerd", EVariant(true)));
        const std::string row = person + ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
        EXPECT_TRUE(Set(row + "sWerkgever", EVariant("Bakkerij Jansen")));
        EXPECT_TRUE(Set(row + "wLoon", EVariant(wage)));
        EXPECT_TRUE(Set(row + "wLoonheffing", EVariant(tax)));
        EXPECT_TRUE(Set(row + "wArbeidskorting", EVariant(credit)));
    }

    // Prints the computation through the print options (letter 'Y' the declarant's, 'Z' the
    // partner's) to a print file; the lines as the print file receives them.
    std::vector<std::string> PrintThroughOptions(char option) {
        const size_t before = factory.printedLines().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant(option)));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('B')));
        EXPECT_TRUE(Set("/printerInst.filename", EVariant("berekening")));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        EXPECT_EQ(MessageStack::getMessageCount(), 0);
        // The lines, each ended by the line end written after it.
        std::vector<std::string> lines;
        std::string line;
        const std::vector<std::string>& printed = factory.printedLines();
        for (size_t i = before; i < printed.size(); ++i) {
            const std::string& piece = printed[i];
            if (piece == "\n") {
                lines.push_back(line);
                line.clear();
            } else {
                line += piece;
            }
        }
        return lines;
    }
};

// The line of the printout that starts with the label.
std::string Line(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines)
        if (line.compare(0, label.size(), label) == 0) return line;
    return "";
}

// The amount printed at the column: the euro's symbol there, the amount in the 12 columns after
// it.
std::string AmountAt(const std::string& line, size_t column) {
    if (line.size() <= column || line[column] != kEuro)
        return "(no euro symbol at " + std::to_string(column) + ")";
    const std::string field = line.substr(column + 1, 12);
    const size_t start = field.find_first_not_of(' ');
    return start == std::string::npos ? "" : field.substr(start);
}

using computationtotals::kMiddle;
using computationtotals::kRight;

TEST_F(ComputationPrintout, EachPersonsFiguresAsTheModelComputesThem) {
    FillJointReturn();
    struct Figure {
        const char* label;
        const char* rule;  // below the person's return
        size_t column;
    };
    const Figure figures[] = {
        {"Inkomsten uit werk en woning", "overzicht.overzichtBox1.InkomstenUitWerkEnWoning()",
         kMiddle},
        {"Belastbaar inkomen uit werk en woning", "overzicht.overzichtBox1.BelastbaarInkomen()",
         kRight},
        {"Verzamelinkomen", "overzicht.overzichtVerzamelInkomen.VerzamelInkomen()", kRight},
        {"Eerste schijf", "overzicht.overzichtAanslag.InkSchijf1()", kMiddle},
        {"Belasting over box 1", "overzicht.overzichtAanslag.InkBelBox1()", kRight},
        // Each premium under the premiums' column, its premium income before it.
        {"Premie AOW", "overzicht.overzichtAanslag.premieAOW.PVBelasting()", kRight},
        {"Premie Anw", "overzicht.overzichtAanslag.premieANW.PVBelasting()", kRight},
        {"Premie AWBZ", "overzicht.overzichtAanslag.premieAWBZ.PVBelasting()", kRight},
        {"Premie AOW", "overzicht.overzichtAanslag.premieAOW.PremieInkomenVV()", kMiddle},
        {"Premie Anw", "overzicht.overzichtAanslag.premieANW.PremieInkomenVV()", kMiddle},
        {"Premie AWBZ", "overzicht.overzichtAanslag.premieAWBZ.PremieInkomenVV()", kMiddle},
        {"Premie volksverzekeringen", "overzicht.overzichtAanslag.PVBelasting()", kRight},
        {"Belasting en premie over box 1", "overzicht.overzichtAanslag.AanslagInkBox1()", kRight},
        {"Totaal belasting en premie", "overzicht.overzichtAanslag.AanslagInkTotaal()", kRight},
        {"Algemene heffingskorting", "korting.AlgemeneHeffingsKorting()", kMiddle},
        {"Arbeidskorting", "korting.Arbeidskorting()", kMiddle},
        {"Totaal heffingskortingen", "korting.StandaardHeffingsKortingen()", kRight},
        {"Heffingskortingen die u kunt verrekenen", "overzicht.overzichtKorting.Maximum()", kRight},
        {"Min: heffingskortingen", "overzicht.overzichtKorting.Maximum()", kRight},
        {"Verschuldigde belasting en premie", "overzicht.overzichtAanslag.AanslagVerschZQ()",
         kRight},
        {"Min: ingehouden loonheffing", "overzicht.overzichtAanslag.AanslagLoonheffing()", kRight},
        {"Verschil na ingehouden belasting",
         "overzicht.overzichtAanslag.AanslagVerschZQNaInhoudingen()", kRight},
    };
    for (const auto& [option, person] : {std::pair{'Y', "aangever"}, std::pair{'Z', "partner"}}) {
        SCOPED_TRACE(person);
        const std::vector<std::string> lines = PrintThroughOptions(option);
        ASSERT_FALSE(lines.empty());
        // The declarant is selected again after printing.
        EXPECT_FALSE(CAppl::GOM::IsSelectedPartner());
        EXPECT_EQ(UnsummedTotals(lines), std::vector<std::string>{});
        for (const Figure& f : figures) {
            const std::string line = Line(lines, f.label);
            EXPECT_FALSE(line.empty()) << f.label << " is not printed";
            EXPECT_EQ(AmountAt(line, f.column),
                      printedhouseholds::AsPrinted(Value(std::string(person) + "." + f.rule)))
                << line;
        }
        // The refund (the difference after the wage tax withheld is negative), worded so on the
        // line after that difference.
        const std::string aanslag = std::string(person) + ".overzicht.overzichtAanslag.";
        ASSERT_LT(Double(Value(aanslag + "AanslagVerschZQNaInhoudingen()")), 0.0);
        const auto difference =
            std::find(lines.begin(), lines.end(), Line(lines, "Verschil na ingehouden belasting"));
        ASSERT_TRUE(difference != lines.end() && difference + 1 != lines.end());
        const std::string refund = *(difference + 1);
        EXPECT_EQ(refund.substr(0, 17), "Terug te krijgen ");
        EXPECT_EQ(
            AmountAt(refund, kRight),
            printedhouseholds::AsPrinted(Value(aanslag + "BedragAbsoluutVerschuldigdeZQnaVA()")))
            << refund;
        // Neither owes a Zvw contribution nor gets one back: no Zvw line, no zeros.
        const std::string zvw = std::string(person) + ".overzicht.overzichtZvw.";
        ASSERT_FALSE(Bool(Value(zvw + "VISExclusiefHeffingsrente()")));
        EXPECT_EQ(Line(lines, "Inkomensafhankelijke bijdrage Zvw") + Line(lines, "Bijdrage") +
                      Line(lines, "Te betalen bijdrage"),
                  "");
    }
}

// The rows from the total tax and premiums down to the result, as the printout shows them: each
// "Min:" row is taken off and each "Plus:" row added, each row of a difference or of the tax due
// is what the rows above it leave, and the result is that, paid or got back. The faults found.
std::vector<std::string> Unreconciled(const std::vector<std::string>& lines) {
    std::vector<std::string> faults;
    long running = 0;
    size_t from = lines.size();
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, 26, "Totaal belasting en premie") == 0) from = i;
    for (size_t i = from; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t euro = line.rfind(kEuro);
        if (euro == std::string::npos) continue;
        const long amount = PrintedEuros(line.substr(line.find_first_not_of(' ', euro + 1)));
        if (line.compare(0, 6, "Totaal") == 0) {
            running = amount;
        } else if (line.compare(0, 4, "Min:") == 0) {
            running -= amount;
        } else if (line.compare(0, 5, "Plus:") == 0) {
            running += amount;
        } else if (line.compare(0, 16, "Terug te krijgen") == 0 ||
                   line.compare(0, 10, "Te betalen") == 0) {
            const long result = line[1] == 'e' && line[3] == 'b' ? amount : -amount;
            if (result != running)
                faults.push_back(line + " (the rows above leave " + std::to_string(running) + ")");
            return faults;
        } else if (amount != running) {
            faults.push_back(line + " (the rows above leave " + std::to_string(running) + ")");
            running = amount;
        }
    }
    faults.push_back("no result");
    return faults;
}

// The personal deductions are set off against box 1, then box 3, then box 2; each box's income,
// the part set off and its taxable income are rows that add up, and the deductions' own block
// lists each deduction, the total, the three set-offs and what is left. A single employee
// (box 1 income 40,000) with a substantial interest (10,000) and savings (yield 3,154) deducts
// more than all three: 65,000.
TEST_F(ComputationPrintout, EachSetOffOfThePersonalDeductionsAndTheRemainder) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    SubstantialInterestAndSavingsAbroad();
    for (const char* tick : {"alimentatieCheck", "restantPGACheck"})
        EXPECT_TRUE(Set(std::string("aangever.aftrek.") + tick + ".bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set("aangever.aftrek.alimentatie.wAlimentatie", EVariant(5000)));
    EXPECT_TRUE(Set("aangever.aftrek.restantPGA.wBedrag", EVariant(60000)));

    const std::vector<std::string> lines = PrintThroughOptions('Y');
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const std::string pga = "aangever.overzicht.overzichtPGA.";
    const struct {
        const char* label;
        const char* rule;
        long euros;
        size_t column;
    } figures[] = {
        {"Inkomen uit aanmerkelijk belang", "aangever.box2.Totaal()", 10000, kMiddle},
        {"Voordeel uit sparen en beleggen", "aangever.overzicht.overzichtBox3.PercVanGrondslag()",
         3154, kMiddle},
        {"Betaalde partneralimentatie", "aangever.aftrek.alimentatie.Totaal()", 5000, kMiddle},
        {"Restant aftrek van vorige jaren", "aangever.aftrek.restantPGA.Totaal()", 60000, kMiddle},
        {"Totaal persoonsgebonden aftrek",
         "aangever.overzicht.overzichtPGA.PersoonsgebondenAftrek()", 65000, kRight},
        {"Min: verrekend met box 1", "aangever.overzicht.overzichtPGA.PGABox1()", 40000, kRight},
        {"Min: verrekend met box 3", "aangever.overzicht.overzichtPGA.PGABox3()", 3154, kRight},
        {"Min: verrekend met box 2", "aangever.overzicht.overzichtPGA.PGABox2()", 10000, kRight},
        {"Niet verrekende persoonsgebonden aftrek",
         "aangever.overzicht.overzichtPGA.RestantVerrekening()", 11846, kRight},
    };
    for (const auto& f : figures) {
        EXPECT_EQ(Double(Value(f.rule)), static_cast<double>(f.euros)) << f.rule;
        EXPECT_EQ(PrintedEuros(AmountAt(Line(lines, f.label), f.column)), f.euros)
            << f.label << "\n"
            << text;
    }
    // Each box's taxable income is its income less what is set off; the deductions' total is the
    // sum of the deductions, and what is left is the total less the three set-offs.
    EXPECT_EQ(UnsummedTotals(lines), std::vector<std::string>{}) << text;
    const auto total = [&](const char* label) {
        return PrintedEuros(AmountAt(Line(lines, label), kRight));
    };
    EXPECT_EQ(total("Totaal persoonsgebonden aftrek") - total("Min: verrekend met box 1") -
                  total("Min: verrekend met box 3") - total("Min: verrekend met box 2"),
              total("Niet verrekende persoonsgebonden aftrek"));
    for (const char* box : {"(box 1)", "(box 2)", "(box 3)"})
        for (const std::string& line : lines) {
            if (line.find(box) != std::string::npos && line.compare(0, 10, "Belastbaar") == 0) {
                EXPECT_EQ(AmountAt(line, kRight), "0") << line;
            }
        }
    // Undivided: no row of a divided part.
    EXPECT_EQ(text.find("(verdeeld)"), std::string::npos) << text;
}

// A couple of pensioners divides the remainder of earlier years' deductions (10,000): the wife,
// with an income of 6,000, takes 6,598. Her computation shows her part, the 6,000 set off against
// her income and the 598 left, which no box takes.
TEST_F(ComputationPrintout, ADividedDeductionShowsThePersonsPartAndWhatIsLeft) {
    Value("aangever.sNaam");
    for (const auto& [path, value] : JointCoupleAnswers(EVariant(1, 6, 1940)))
        EXPECT_TRUE(Set(path, value)) << path;
    EXPECT_TRUE(Set("partner.geboorte.dGeboorte", EVariant(3, 3, 1942)));
    Wage("aangever", 30000, 5000, 0);
    Wage("partner", 6000, 0, 0);
    EXPECT_TRUE(Set("aangever.aftrek.restantPGACheck.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set("aangever.aftrek.restantPGA.wBedrag", EVariant(10000)));
    EXPECT_TRUE(Set("aangever.verdeling.restantPGA.wBedrag", EVariant(3402)));
    EXPECT_TRUE(Set("partner.verdeling.restantPGA.wBedrag", EVariant(6598)));
    const struct {
        const char* label;
        const char* rule;  // below the partner's overview of the deductions
        long euros;
    } figures[] = {
        {"Restant aftrek van vorige jaren (verdeeld)", "PersoonsgebondenAftrek()", 6598},
        {"Totaal persoonsgebonden aftrek", "PersoonsgebondenAftrek()", 6598},
        {"Min: verrekend met box 1", "PGABox1()", 6000},
        {"Niet verrekende persoonsgebonden aftrek", "RestantVerrekening()", 598},
    };
    {
        const std::vector<std::string> lines = PrintThroughOptions('Z');
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        for (const auto& f : figures) {
            EXPECT_EQ(Double(Value(std::string("partner.overzicht.overzichtPGA.") + f.rule)),
                      static_cast<double>(f.euros))
                << f.rule;
            const std::string line = Line(lines, f.label);
            EXPECT_EQ(PrintedEuros(AmountAt(line, f.label[0] == 'R' ? kMiddle : kRight)), f.euros)
                << f.label << "\n"
                << text;
        }
        EXPECT_EQ(Line(lines, "Min: verrekend met box 3"), "") << text;
        EXPECT_EQ(UnsummedTotals(lines), std::vector<std::string>{}) << text;
        // The undivided row of the same deduction is not printed beside her part.
        EXPECT_EQ(Line(lines, "Restant aftrek van vorige jaren  "), "") << text;
    }
    // The declarant's printout shows his own part.
    EXPECT_EQ(AmountAt(Line(PrintThroughOptions('Y'), "Restant aftrek van vorige jaren (verdeeld)"),
                       kMiddle),
              "3.402");
}

// Insured for AOW and Anw for eight months of 2012 (1 January to 31 August): their premium
// income is the maximum for 240 days, 33,863 x 240 / 360 = 22,575, and the line under each of
// those premiums says so; the AWBZ premium, insured all year, has no such line.
TEST_F(ComputationPrintout, ADerivedPremiumIncomeIsNamedUnderItsPremium) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    EXPECT_TRUE(
        Set("aangever.vrijstVerm.vrijstellingOfVerminderingPVVraag.bGeselecteerd", EVariant(true)));
    const std::string pv = "aangever.vrijstVerm.vrijstVermPV.";
    EXPECT_TRUE(Set(pv + "verzekerdAowAnwVraag.cAntwoord", EVariant('J')));
    EXPECT_TRUE(Set(pv + "verplichtVerzekerdAOWANW.dmTotPeriode", EVariant("3108", AD_DAGMND)));
    EXPECT_TRUE(Set(pv + "verzekerdAWBZVraag.cAntwoord", EVariant('J')));
    const std::vector<std::string> lines = PrintThroughOptions('Y');
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    const struct {
        const char* premium;
        const char* income;
        const char* note;  // the line after the premium's row
    } premiums[] = {
        {"Premie AOW", "22.575", "  Maximum premie-inkomen (afgeleid)"},
        {"Premie Anw", "22.575", "  Maximum premie-inkomen (afgeleid)"},
        {"Premie AWBZ", "33.863", ""},
    };
    for (const auto& p : premiums) {
        const auto row = std::find(lines.begin(), lines.end(), Line(lines, p.premium));
        ASSERT_TRUE(row != lines.end() && row + 1 != lines.end()) << text;
        EXPECT_EQ(AmountAt(*row, kMiddle), p.income) << text;
        const std::string next = *(row + 1);
        EXPECT_EQ(next.compare(0, 2, "  ") == 0 ? next : "", p.note) << text;
    }
}

// A provisional assessment paid and the source tax withheld are rows of their own between the
// tax withheld and the result, in the computation and in the printed return.
TEST_F(ComputationPrintout, TheResultFollowsRowByRowFromTheTotal) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(
        Set(verrekenen + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(verrekenen + "teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVA", EVariant(1000)));
    for (const char option : {'Y', 'A'}) {
        const std::vector<std::string> lines = PrintThroughOptions(option);
        EXPECT_EQ(Unreconciled(lines), std::vector<std::string>{}) << option;
        if (option == 'Y') {
            EXPECT_EQ(UnsummedTotals(lines), std::vector<std::string>{});
        }
        EXPECT_NE(Line(lines, "Min: voorlopige aanslag 2012"), "") << option;
    }
}

// A difference too small for an assessment counts as 0: the printout says so and takes the
// difference off on a row of its own, so that the result still follows from the rows; a
// difference of exactly 0 needs neither the sentence nor the row.
TEST_F(ComputationPrintout, ASmallDifferenceIsTakenOffOnARowOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    const std::string loonheffing = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    const struct {
        long left;
        const char* row;
    } cases[] = {{12, "12"}, {-7, "-7"}, {0, ""}};
    for (const auto& c : cases) {
        const double after = Double(Value(aanslag + "AanslagVerschZQNaInhoudingen()"));
        EXPECT_TRUE(Set(loonheffing + "wLoonheffing",
                        EVariant(Double(Value(loonheffing + "wLoonheffing")) + after - c.left)));
        const std::vector<std::string> lines = PrintThroughOptions('Y');
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        const std::string row = Line(lines, "Min: verschil zonder aanslag");
        EXPECT_EQ(row.empty() ? "" : AmountAt(row, kRight), c.row) << c.left << "\n" << text;
        EXPECT_EQ(text.find("het telt als 0") != std::string::npos, c.left != 0) << c.left << "\n"
                                                                                 << text;
        EXPECT_EQ(Unreconciled(lines), std::vector<std::string>{}) << c.left << "\n" << text;
    }
}

// A tax credit for losses on a substantial interest of 2001 is taken off the tax and premiums of
// box 1 on a row of its own, as on the printed return and named as there: the tax and premiums
// over box 1 (the tax over box 1 and the premiums), the credit, and what is left after it, each
// "Min:" row taken off the row it is taken from.
TEST_F(ComputationPrintout, TheLossCreditIsARowBetweenTheBox1TaxAndItsTotal) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(Set(verrekenen + "verliezenVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(
        Set(verrekenen + "teVerrekenenVerliezen.wBelastingkortingBox2In2001", EVariant(500)));
    const std::vector<std::string> lines = PrintThroughOptions('Y');
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    EXPECT_EQ(UnsummedTotals(lines), std::vector<std::string>{}) << text;
    const auto total = [&](const char* label) {
        return PrintedEuros(AmountAt(Line(lines, label), kRight));
    };
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    const char* credit = "Min: belastingkorting verliezen 2001";
    EXPECT_EQ(AmountAt(Line(lines, credit), kRight), "500") << text;
    EXPECT_EQ(AmountAt(Line(lines, "Belasting en premie over box 1 "), kRight),
              printedhouseholds::AsPrinted(Value(aanslag + "AanslagInkBox1VoorAanmBelang()")))
        << text;
    EXPECT_EQ(total("Belasting over box 1") + total("Premie volksverzekeringen"),
              total("Belasting en premie over box 1 "))
        << text;
    EXPECT_EQ(AmountAt(Line(lines, "Belasting en premie over box 1 na de korting"), kRight),
              printedhouseholds::AsPrinted(Value(aanslag + "AanslagInkBox1()")))
        << text;
    // The printed return names the credit alike.
    EXPECT_NE(Line(PrintThroughOptions('A'), credit), "");
}

// A loss of earlier years set off against box 2 income of 8,000 stands in the computation with
// the income it comes off, also without personal deductions: 8,000 less 1,000 is the taxable
// income of 7,000.
TEST_F(ComputationPrintout, ABox2LossSetOffStandsWithTheIncomeItComesOff) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    EXPECT_TRUE(Set("aangever.box2.cAanmBelang", EVariant('J')));
    EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(8000)));
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(Set(verrekenen + "verliezenVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(verrekenen + "teVerrekenenVerliezen.wVerliezenBox2", EVariant(1000)));
    ASSERT_EQ(Double(Value("aangever.overzicht.overzichtBox2.MaxVerlies()")), 1000.0);
    for (const char option : {'Y', 'A'}) {
        const std::vector<std::string> lines = PrintThroughOptions(option);
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        // The computation's column of the amounts that lead to a total and of the totals; the
        // return's one column.
        const auto amount = [&](const std::string& label, size_t column) {
            const std::string line = Line(lines, label);
            return AmountAt(line, option == 'Y' ? column : line.rfind(kEuro));
        };
        EXPECT_EQ(amount("Inkomen uit aanmerkelijk belang", kMiddle), "8.000") << text;
        EXPECT_EQ(amount("Min: verrekende verliezen", kMiddle), "1.000") << text;
        EXPECT_EQ(amount("Belastbaar inkomen uit aanmerkelijk belang", kRight), "7.000") << text;
        EXPECT_EQ(UnreconciledRows(text), std::vector<std::string>{}) << text;
    }
}

// A single employee with a substantial interest and savings abroad who asks relief for double
// taxation in boxes 2 and 3 (foreign dividend with tax withheld, the foreign assets exempt): each
// box's rate row shows the tax before relief, the reliefs follow as "Min:" rows, and what they
// leave is the tax after relief, which the total adds up with the tax and premiums of box 1.
TEST_F(ComputationPrintout, TheReliefInBoxesTwoAndThreeIsRowsBetweenTheTaxAndWhatIsLeft) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    SubstantialInterestAndSavingsAbroad();
    printedhouseholds::AddReliefInBoxesTwoAndThree();

    const std::vector<std::string> lines = PrintThroughOptions('Y');
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    // The amount in the totals column of the row with the label; 0 where no such row is printed.
    const auto total = [&](const std::string& label) {
        const std::string line = Line(lines, label);
        return line.empty() ? 0 : PrintedEuros(AmountAt(line, kRight));
    };
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    const struct {
        const char* tax;
        const char* before;  // the model's tax before relief
        std::vector<const char*> reliefs;
        const char* after;
        const char* rule;  // the model's tax after relief
    } boxes[] = {
        {"Belasting over box 2",
         "BelNormaalTariefBox2()",
         {"Min: buitenlandse belasting in box 2"},
         "Belasting over box 2 na voorkoming",
         "AanslagInkBox2()"},
        {"Belasting over box 3",
         "AanslagBox3VoorEldersBelast()",
         {"Min: vrijstelling buitenlands vermogen", "Min: buitenlandse belasting in box 3"},
         "Belasting over box 3 na voorkoming",
         "AanslagInkBox3()"},
    };
    long sum = total("Belasting en premie over box 1");
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.tax);
        EXPECT_EQ(AmountAt(Line(lines, box.tax), kRight),
                  printedhouseholds::AsPrinted(Value(aanslag + box.before)));
        long left = total(box.tax);
        for (const char* row : box.reliefs)
            left -= total(row);
        EXPECT_LT(left, total(box.tax)) << "no relief printed";
        EXPECT_EQ(AmountAt(Line(lines, box.after), kRight),
                  printedhouseholds::AsPrinted(Value(aanslag + box.rule)));
        EXPECT_EQ(total(box.after), left) << text;
        sum += total(box.after);
    }
    EXPECT_EQ(total("Totaal belasting en premie"), sum) << text;
}

// The model paths a script names outside its comments: angle texts (fields, "@@<...>"
// references, whose format "~x~" is dropped) and square texts (conditions, "!" dropped).
std::vector<std::string> PathsOf(const std::string& script) {
    std::vector<std::string> paths;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script.compare(i, 2, "/*") == 0) {
            i = script.find("*/", i);
            if (i == std::string::npos) break;
            continue;
        }
        if (script[i] != '<' && script[i] != '[') continue;
        const size_t end = script.find(script[i] == '<' ? '>' : ']', i);
        if (end == std::string::npos) break;
        std::string path = script.substr(i + 1, end - i - 1);
        if (path.size() > 1 && path[0] == '~') path.erase(0, path.find('~', 1) + 1);
        if (!path.empty() && path[0] == '!') path.erase(0, 1);
        paths.push_back(path);
        i = end;
    }
    return paths;
}

// Between them two single employees have every tax credit the printout can print, each a row of
// the credits' total: one born on 15 May 1947 (general, labour, work bonus, elderly and single
// elderly credits, green and venture-capital investments in box 3), one born in 1980, a young
// disabled single parent with a child of 2008, parental leave and life-course leave (general,
// labour, combination, single-parent, parental-leave, life-course and young-disabled credits).
// The screen's credits are those the printout prints.
TEST_F(ComputationPrintout, EveryCreditIsARowOfTheCreditsTotal) {
    using Answers = std::vector<std::pair<std::string, EVariant>>;
    const std::string vrij = "aangever.box3.beleg.blkBelegMetVrijstelling.";
    const std::string korting = "aangever.korting.";
    const struct {
        const char* born;
        Answers answers;
    } households[] = {
        {"15-05-1947",
         {{korting + "hogerLagerVraag.cAntwoord", EVariant('N')},
          {korting + "kindGeborenNaVraag.cAntwoord", EVariant('N')},
          {korting + "alleenstaand.zelfdeAdresKinderenGeborenNa.cAntwoord", EVariant('N')},
          {korting + "opnameVraag.cAntwoord", EVariant('N')},
          {korting + "wajongVraag.cAntwoord", EVariant('N')},
          {korting + "alleenstaandeOuderenKortingVraag.cAntwoord", EVariant('J')},
          {"aangever.box3.bezittingenVraag.cAntwoord", EVariant('J')},
          {"aangever.box3.vrijstellingBox3Vraag.cAntwoord", EVariant('J')},
          {"aangever.box3.belegMetVrijstellingVraag.cAntwoord", EVariant('J')},
          {vrij + "rekMaatschBelegging.regels(0).sOmschrijving", EVariant("Groenfonds")},
          {vrij + "rekMaatschBelegging.regels(0).invoerWaarde.wBedrag", EVariant(70000)},
          {vrij + "rekDurfkapBelegging.regels(0).sOmschrijving", EVariant("Startersfonds")},
          {vrij + "rekDurfkapBelegging.regels(0).specificatie.soortBeleggingVraag.cAntwoord",
           EVariant('D')},
          {vrij + "rekDurfkapBelegging.regels(0).specificatie.saldo.wBedrag", EVariant(60000)}}},
        {"01-03-1980",
         {{"aangever.box1.loon.binnenland.levensloopVerlofKorting.wBedrag", EVariant(180)},
          {korting + "kindGeborenNaVraag.cAntwoord", EVariant('J')},
          {korting + "minstens6maandenVraag.cAntwoord", EVariant('J')},
          {korting + "alleenstaand.zelfdeAdresKinderenGeborenNa.cAntwoord", EVariant('J')},
          {korting + "alleenstaand.kind.dGeboortedatum", EVariant(1, 9, 2008)},
          {korting + "opnameVraag.cAntwoord", EVariant('J')},
          {korting + "ouderschapsverlof.uren.iAantal", EVariant(100)},
          {korting + "ouderschapsverlof.terugvalLoon.wBedrag", EVariant(300)},
          {korting + "wajongVraag.cAntwoord", EVariant('J')}}},
    };
    // The credits of the printout's rows ("aangifte.korting.X()"), without their total.
    std::vector<std::string> credits;
    for (const std::string& path : PathsOf(Entry("bereken.PRT", "PRT")))
        if (path.compare(0, 17, "aangifte.korting.") == 0 &&
            path != "aangifte.korting.StandaardHeffingsKortingen()" &&
            std::find(credits.begin(), credits.end(), path) == credits.end())
            credits.push_back(path);
    for (const std::string& path : PathsOf(Entry("bereken.SCR", "SCR"))) {
        if (path.compare(0, 17, "aangifte.korting.") == 0) {
            EXPECT_TRUE(std::find(credits.begin(), credits.end(), path) != credits.end() ||
                        path == "aangifte.korting.StandaardHeffingsKortingen()")
                << path << " is shown and not printed";
        }
    }
    std::vector<std::string> granted;
    for (const auto& household : households) {
        SCOPED_TRACE(household.born);
        ASSERT_NO_FATAL_FAILURE(SingleToBox1(household.born));
        EXPECT_TRUE(Tick("aangever.box1.binnenlandVraag"));
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        ASSERT_EQ(ActiveScript(), "INKWERK");
        FillWage("aangever", "Bakkerij Jansen", "30000", "6000", "1611");
        ASSERT_TRUE(main->doOk()) << ::testing::PrintToString(Shown());
        const std::string saved = SavedFile();
        for (const auto& [path, value] : household.answers)
            EXPECT_TRUE(Set(path, value)) << path;
        for (const std::string& credit : credits) {
            const EVariant amount = Value("aangever" + credit.substr(8));
            if (!amount.IsNil() && Double(amount) > 0) granted.push_back(credit);
        }
        const std::vector<std::string> lines = PrintThroughOptions('Y');
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        EXPECT_NE(Line(lines, "Totaal heffingskortingen"), "") << text;
        EXPECT_EQ(UnsummedTotals(lines), std::vector<std::string>{}) << text;
        // The next household starts as the program does, with a new return; it has the same
        // citizen number, so the first household's saved return goes first (a new return never
        // saves over another person's).
        CloseMain();
        StopAppl();
        std::filesystem::remove(saved);
        ASSERT_NO_FATAL_FAILURE(StartAppl());
    }
    for (const std::string& credit : credits)
        EXPECT_TRUE(std::find(granted.begin(), granted.end(), credit) != granted.end())
            << credit << " is in no household";
}

// The withholdings' line holds the dividend and gaming tax set off with the wage tax; when any is
// set off, its label names them, and the line of the wage tax alone is not printed.
TEST_F(ComputationPrintout, TheWithholdingsLineNamesTheDividendTaxSetOff) {
    // The single employee: 12,000 wage tax withheld; 180 dividend tax set off.
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(Set(verrekenen + "dividendbelastingVraag.bGeselecteerd", EVariant(true)));
    const std::string rij =
        verrekenen + "teVerrekenenDividendOfKansspelbelasting.dividendbelasting.regels(0).";
    EXPECT_TRUE(Set(rij + "sOmschrijving", EVariant("Aandelen Velmora NV")));
    EXPECT_TRUE(Set(rij + "rekening.sNr", EVariant("NL20INGB0001234567")));
    EXPECT_TRUE(Set(rij + "wBedrag", EVariant(180)));
    const std::vector<std::string> lines = PrintThroughOptions('Y');
    EXPECT_EQ(Line(lines, "Min: ingehouden loonheffing"), "");
    const std::string line = Line(lines, "Min: loonheffing, dividend- en kansspelbelasting");
    EXPECT_EQ(AmountAt(line, kRight), "12.180") << line;
}

// Every model path of the installed printout names a member or rule: one that names nothing
// would print nothing.
TEST_F(ComputationPrintout, EveryPathOfThePrintoutNamesAMemberOrRule) {
    const std::vector<std::string> paths = PathsOf(Entry("bereken.PRT", "PRT"));
    EXPECT_GT(paths.size(), 80u);
    for (const std::string& path : paths)
        EXPECT_TRUE(modelpath::Reaches(path)) << path << " names nothing";
}

TEST_F(ComputationPrintout, HeadingAndRatesInTheFile) {
    FillJointReturn();
    struct Rate {
        const char* label;
        std::string rate;
        size_t end;      // the column after the rate
        bool declarant;  // printed for the declarant too
    };
    // Only the partner's income (71,200) reaches the fourth bracket.
    const Rate rates[] = {
        {"Eerste schijf", "1,95%", 26, true}, {"Tweede schijf", "10,8%", 26, true},
        {"Derde schijf", "42%", 26, true},    {"Vierde schijf", "52%", 26, false},
        {"Premie AOW", "17,9%", 26, true},    {"Premie Anw", "1,1%", 26, true},
        {"Premie AWBZ", "12,15%", 26, true},
    };
    const std::string rule(78, '-');
    for (const auto& [option, person] : {std::pair{'Y', "aangever"}, std::pair{'Z', "partner"}}) {
        SCOPED_TRACE(person);
        const std::vector<std::string> lines = PrintThroughOptions(option);
        // The title, between its rules, heads the file (the page header is for paper only).
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[0], rule);
        EXPECT_EQ(lines[1],
                  "Berekening inkomstenbelasting 2012 van " + Text(std::string(person) + ".sNaam"));
        EXPECT_EQ(lines[2], rule);
        EXPECT_EQ(lines[3], "");
        for (const Rate& r : rates) {
            const std::string line = Line(lines, r.label);
            if (!r.declarant && std::string(person) == "aangever") {
                EXPECT_EQ(line, "");
                continue;
            }
            ASSERT_GE(line.size(), r.end) << r.label;
            EXPECT_EQ(line.substr(r.end - r.rate.size(), r.rate.size() + 1), r.rate + " ") << line;
        }
    }
}

}  // namespace
