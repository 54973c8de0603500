// The return printout ("aangifte.PRT" of the installed print archive) over the real return model:
// a married couple filing jointly with a home that costs more than it yields and a loss from a
// substantial interest, both divided between them. Each person's part of the joint amounts
// carries the sign of the whole, and no section of either printout is a heading without a value;
// a single employee's box 3 with tables that have no row prints no column heading of theirs.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/print/PrintPage.h"
#include "form/return/ZQCAangifte.h"
#include "form/return/ZQCGOM.h"
#include "form/wizards/SchuldWizard.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/PrintedHouseholds.h"
#include "tests/support/PrintedSections.h"
#include "tests/support/WalkFixture.h"

namespace {

using modelpath::Set;

// The pages of a printout on paper (the printer of the test factory), each as its lines of text
// and the rows of its rules.
struct PaperPage {
    std::vector<std::string> lines;
    std::vector<int> rules;
};

using printedhouseholds::AnswerBox3;
using printedhouseholds::FillAccounts;

class ReturnPrintout : public WalkFixture {
protected:
    // The couple: wages, the own home (WOZ 300,000, interest 12,000: -10,200) and a box-2 loss
    // (sold for 20,000, bought for 25,000: -5,000), divided 6,000 and 4,200, 2,000 and 3,000.
    void FillCouple() {
        Value("aangever.sNaam");
        for (const auto& [path, value] : JointCoupleAnswers(EVariant(12, 3, 1975)))
            EXPECT_TRUE(Set(path, value)) << path;
        for (const char* person : {"aangever", "partner"}) {
            const std::string p = person;
            EXPECT_TRUE(Set(p + ".box1.binnenlandVraag.bGeselecteerd", EVariant(true)));
            EXPECT_TRUE(Set(p + ".box1.loonCheck.bGeselecteerd", EVariant(true)));
            const std::string row = p + ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
            EXPECT_TRUE(Set(row + "sWerkgever", EVariant("Bakkerij Jansen")));
            EXPECT_TRUE(Set(row + "wLoon", EVariant(30000)));
            EXPECT_TRUE(Set(row + "wLoonheffing", EVariant(7000)));
        }
        EXPECT_TRUE(Set("aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true)));
        const std::string b = "aangever.box1.eigenwoningen.bijleen.";
        EXPECT_TRUE(Set(b + "cEigenWoningVerkocht", EVariant('N')));
        EXPECT_TRUE(Set(b + "eigenWoningGekochtVraag.cAntwoord", EVariant('N')));
        EXPECT_TRUE(Set(b + "eigenWoningSchuldVerhoogdVraag.cAntwoord", EVariant('N')));
        const std::string w = "aangever.box1.eigenwoningen.eigenwoning.";
        EXPECT_TRUE(Set(w + "cVolEigendom", EVariant('J')));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).sAdres", EVariant("1234AB 1")));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).dmVan", EVariant("0101", AD_DAGMND)));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).dmTot", EVariant("3112", AD_DAGMND)));
        EXPECT_TRUE(Set(w + "woningHoofd.regels(0).wWoz", EVariant(300000)));
        const std::string debt = w + "renteEnFinanKstn.eigenWoningSchuld.regels(0).";
        EXPECT_TRUE(Set(debt + "sOmschrijving", EVariant("Hypotheek")));
        EXPECT_TRUE(Set(debt + "wBedrag", EVariant(250000)));
        EXPECT_TRUE(Set(debt + "wAftrekbareRente", EVariant(12000)));
        EXPECT_TRUE(Set("aangever.box2.cAanmBelang", EVariant('J')));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.aandeel.regels(0).aStuks", EVariant(100)));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.aandeel.regels(0).sOmschrijving",
                        EVariant("Aandelen De Vries Holding BV")));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wVerkoopPrijs", EVariant(20000)));
        EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wAankoopPrijs", EVariant(25000)));
        // Dividend tax withheld, 1,500, divided 900 and 600.
        const std::string set = "aangever.teVerrekenenBedragen.";
        EXPECT_TRUE(Set(set + "dividendbelastingVraag.bGeselecteerd", EVariant(true)));
        const std::string row =
            set + "teVerrekenenDividendOfKansspelbelasting.dividendbelasting.regels(0).";
        EXPECT_TRUE(Set(row + "sOmschrijving", EVariant("Dividend De Vries Holding BV")));
        EXPECT_TRUE(Set(row + "rekening.sNr", EVariant("GB29NWBK60161331926819")));
        EXPECT_TRUE(Set(row + "wBedrag", EVariant(1500)));
        EXPECT_TRUE(Set("aangever.verdeling.dividendBelasting.wBedrag", EVariant(900)));
        EXPECT_TRUE(Set("partner.verdeling.dividendBelasting.wBedrag", EVariant(600)));
        ASSERT_EQ(Double(Value("aangever.box1.eigenwoningen.Totaal()")), -10200.0);
        ASSERT_EQ(Double(Value("aangever.box2.Totaal()")), -5000.0);
        for (const auto& [path, part] : {std::pair{"aangever.verdeling.eigenwoning.wBedrag", 6000},
                                         std::pair{"partner.verdeling.eigenwoning.wBedrag", 4200},
                                         std::pair{"aangever.verdeling.box2.wBedrag", 2000},
                                         std::pair{"partner.verdeling.box2.wBedrag", 3000}})
            EXPECT_TRUE(Set(path, EVariant(part))) << path;
    }
    // The whole return of the person on paper, page by page.
    std::vector<PaperPage> OnPaper(char option) {
        const size_t texts = factory.paperTexts().size();
        const size_t rules = factory.paperRules().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant(option)));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('P')));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        EXPECT_EQ(MessageStack::getMessageCount(), 0);
        std::vector<PaperPage> pages;
        const int first =
            texts < factory.paperTexts().size() ? factory.paperTexts()[texts].page : 0;
        const auto page = [&](int number) -> PaperPage& {
            const size_t at = static_cast<size_t>(number - first);
            if (pages.size() <= at) pages.resize(at + 1);
            return pages[at];
        };
        for (size_t i = texts; i < factory.paperTexts().size(); ++i) {
            const TestPrintDevice::PaperText& text = factory.paperTexts()[i];
            std::vector<std::string>& lines = page(text.page).lines;
            if (lines.size() <= static_cast<size_t>(text.row)) lines.resize(text.row + 1);
            RenderText(lines[static_cast<size_t>(text.row)], text.column, text.text);
        }
        for (size_t i = rules; i < factory.paperRules().size(); ++i)
            page(factory.paperRules()[i].page).rules.push_back(factory.paperRules()[i].row);
        return pages;
    }
    // The lines of the whole return of the person ('A' the declarant's, 'P' the partner's) as
    // the print file receives them, each ended by the line end written after it.
    std::vector<std::string> Printed(char option) {
        const size_t before = factory.printedLines().size();
        EXPECT_TRUE(Set("/printerInst.aangifte", EVariant(option)));
        EXPECT_TRUE(Set("/printerInst.destination", EVariant('B')));
        EXPECT_TRUE(Set("/printerInst.filename", EVariant("aangifte")));
        EXPECT_TRUE(Bool(Value("/ACTDoAfdrukken()")));
        std::vector<std::string> lines;
        std::string line;
        const std::vector<std::string>& printed = factory.printedLines();
        for (size_t i = before; i < printed.size(); ++i) {
            if (printed[i] != "\n") {
                line += printed[i];
                continue;
            }
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(line);
            line.clear();
        }
        return lines;
    }
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The amount at the end of the first line that starts with the label, after the section heading.
std::string AmountUnder(const std::vector<std::string>& lines, const std::string& heading,
                        const std::string& label) {
    bool in = false;
    for (const std::string& line : lines) {
        if (line == heading) in = true;
        if (in && line.compare(0, label.size(), label) == 0)
            return line.substr(line.find_last_of(' ') + 1);
    }
    return "(no line)";
}

// The text that starts at the column of the line, up to two spaces or the end.
std::string TextAt(const std::string& line, size_t column) {
    if (line.size() <= column || line[column] == ' ' || (column > 0 && line[column - 1] != ' '))
        return "";
    const size_t end = line.find("  ", column);
    return line.substr(column, end == std::string::npos ? std::string::npos : end - column);
}

TEST_F(ReturnPrintout, EachPersonsPartOfTheJointAmountsCarriesTheSignOfTheWhole) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    const struct {
        char option;
        const char* home;
        const char* withheld;  // wage tax 7,000 and the person's part of the dividend tax
    } people[] = {{'A', "-6.000", "7.900"}, {'P', "-4.200", "7.600"}};
    for (const auto& person : people) {
        const std::vector<std::string> lines = Printed(person.option);
        const std::string heading = "Uw deel van de gezamenlijke bedragen";
        EXPECT_EQ(AmountUnder(lines, heading, "Deel van het saldo eigen woning"), person.home)
            << person.option;
        EXPECT_EQ(
            AmountUnder(lines, "Berekening", "Min: loonheffing, dividend- en kansspelbelasting"),
            person.withheld)
            << person.option;
        EXPECT_EQ(EmptySections(Joined(lines)), std::vector<std::string>{}) << person.option;
    }
}

// The couple's printouts: every amount of a table under its own column, every total under the
// column it adds up and after what it adds (the declarant's tips before the total wage they are
// part of); the dividend tax rows are the household's, on the declarant's printout only, and the
// amount under them is named as the part the person sets off.
TEST_F(ReturnPrintout, TotalsStandUnderWhatTheyAddUpAndEachPersonSetsOffTheirOwnPart) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    const std::string loon = "aangever.box1.loon.binnenland.loonTegenwoordig.";
    EXPECT_TRUE(Set(loon + "andereInkomsten.wBedrag", EVariant(500)));
    ASSERT_EQ(Double(Value(loon + "Totaal()")), 30500.0);
    const struct {
        char option;
        const char* wage;
        const char* part;
    } people[] = {{'A', "30.500", "900"}, {'P', "30.000", "600"}};
    for (const auto& person : people) {
        const std::vector<std::string> lines = Printed(person.option);
        const std::string text = Joined(lines);
        EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
        EXPECT_EQ(AmountUnder(lines, "Loon van werkgevers in Nederland", "Totaal loon"),
                  person.wage)
            << text;
        const std::string heading = "Te verrekenen bedragen";
        EXPECT_EQ(AmountUnder(lines, heading, "Uw te verrekenen dividend"), person.part) << text;
        // The household's row, on the declarant's printout: its foreign account number whole.
        const auto row = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.compare(0, 12, "Dividend De ") == 0;
        });
        ASSERT_EQ(row != lines.end(), person.option == 'A') << text;
        if (row != lines.end()) {
            EXPECT_EQ(TextAt(*row, 30), "GB29NWBK60161331926819") << *row;
        }
    }
}

// A single employee whose box 3 holds one second home and one green fund: the tables of bank
// accounts, of venture-capital funds and of other real estate have no row, and no column heading
// of theirs is printed.
TEST_F(ReturnPrintout, ATableWithoutRowsHasNoColumnHeading) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string box3 = "aangever.box3.";
    AnswerBox3("JJJNJNNN");
    const std::string regel = box3 + "onrzaken.tweedeWoningen.regels(0).";
    SetValue(regel + "sOmschrijving", EVariant("Vakantiehuis Texel"));
    SetValue(regel + "rekenhulp.bevindZichInBuitenlandVraag.cAntwoord", EVariant('N'));
    const std::string woning = regel + "rekenhulp.blkWoningInNederland.";
    SetValue(woning + "wWozWaarde", EVariant(250000));
    SetValue(woning + "woningVolledigEigendom.cAntwoord", EVariant('J'));
    SetValue(woning + "erfpachtVraag.cAntwoord", EVariant('N'));
    SetValue(regel + "rekenhulp.bDone", EVariant(true));
    ASSERT_EQ(Double(Value(regel + "Waarde()")), 250000.0);
    const std::string fonds = box3 + "beleg.blkBelegMetVrijstelling.rekMaatschBelegging.regels(0).";
    SetValue(fonds + "sOmschrijving", EVariant("Groenfonds"));
    SetValue(fonds + "invoerWaarde.wBedrag", EVariant(10000));

    const std::string text = Joined(Printed('A'));
    for (const char* row : {"Vakantiehuis Texel", "Groenfonds"})
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
    EXPECT_EQ(EmptySections(text), std::vector<std::string>{}) << text;
}

// Whether the text is printed whole at the column, wrapped over the lines that follow: the
// pieces, read on, give the text (a piece ends at a space, or mid-word where a word is longer
// than the column).
bool PrintedWhole(const std::vector<std::string>& lines, size_t column, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string read = TextAt(lines[i], column);
        if (read.empty() || text.compare(0, read.size(), read) != 0) continue;
        for (size_t next = i + 1; read.size() < text.size() && next < lines.size(); ++next) {
            const std::string piece = TextAt(lines[next], column);
            if (piece.empty()) break;
            read += text[read.size()] == ' ' ? " " + piece : piece;
        }
        if (read == text) return true;
    }
    return false;
}

// A single employee with a long employer's name, an account abroad with a long description and an
// account number of the greatest length, a debt with a foreign number, foreign assets and shares
// in the United States, a provisional assessment and income to conserve: a
// description wraps within its column, while each account number and each country's name stands
// whole on its row; the amounts stand under their headings, and the amounts to set off and the
// special situations under their headings, also without dividend tax or revision interest.
TEST_F(ReturnPrintout, EveryGroupHasItsHeadingAndNothingIsCutWhereAColumnStarts) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    const std::string werkgever = "Stichting Thuiszorg Midden-Brabant";
    EXPECT_TRUE(Set("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever",
                    EVariant(werkgever.c_str())));
    const std::string box3 = "aangever.box3.";
    AnswerBox3("JJNNNNJJ");
    const std::string rekening = box3 + "bank.rekInBuitenland.regels(0).";
    const std::string omschrijving = "Spaarrekening Banque Populaire du Nord";
    const std::string nummer = "MT84MALT011000012345MTLCAST001S123";  // 34 characters
    const std::string land = "Verenigde Staten van Amerika";
    SetValue(rekening + "sOmschrijving", EVariant(omschrijving.c_str()));
    SetValue(rekening + "sRekeningNr", EVariant(nummer.c_str()));
    SetValue(rekening + "land.sAntwoord", EVariant("USA"));
    SetValue(rekening + "invoerWaarde.wBedrag", EVariant(50000));
    const std::string schuld = box3 + "schuld.specificatie.regels(0).";
    const std::string schuldNummer = "FR7630006000011234567890189";
    SetValue(schuld + "sOmschrijving", EVariant("Lening"));
    SetValue(schuld + "sRekeningNr", EVariant(schuldNummer.c_str()));
    SetValue(schuld + "invoerWaarde.wBedrag", EVariant(20000));
    const std::string verrekenen = "aangever.teVerrekenenBedragen.";
    EXPECT_TRUE(Set("aangever.vrijstVerm.dubbelBelVraag.bGeselecteerd", EVariant(true)));
    const std::string relief = "aangever.vrijstVerm.dubbelBel.";
    EXPECT_TRUE(Set(relief + "bDubbelBelBox3", EVariant(true)));
    EXPECT_TRUE(Set(relief + "dubbelBelBox3.bOnroerendGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(relief + "dubbelBelBox3.bAandelenGeselecteerd", EVariant(true)));
    const std::string bezit = relief + "dubbelBelBox3.vrijstelling.regels(0).";
    EXPECT_TRUE(Set(bezit + "sOmschrijving", EVariant("Appartement Miami")));
    EXPECT_TRUE(Set(bezit + "land.sAntwoord", EVariant("USA")));
    EXPECT_TRUE(Set(bezit + "wBezittingen", EVariant(40000)));
    const std::string aandelen = relief + "dubbelBelBox3.verrekenen.regels(0).";
    EXPECT_TRUE(Set(aandelen + "sOmschrijving", EVariant("Aandelen Acme Inc")));
    EXPECT_TRUE(Set(aandelen + "land.sAntwoord", EVariant("USA")));
    EXPECT_TRUE(Set(aandelen + "wBedrag", EVariant(1000)));
    EXPECT_TRUE(Set(aandelen + "bronbelasting.wBedrag", EVariant(150)));
    EXPECT_TRUE(
        Set(verrekenen + "voorlopigeAanslagTeruggaafZQPVVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(verrekenen + "teVerrekenenVAT.teVerrekenenVATZQPV.wBedragVA", EVariant(1000)));
    const std::string bijzonder = "aangever.bijzondereSituaties.";
    EXPECT_TRUE(Set(bijzonder + "teConserverenInkomenVraag.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set(bijzonder + "teConserverenInkomen.wBedrag", EVariant(2000)));

    const std::vector<std::string> lines = Printed('A');
    const std::string text = Joined(lines);
    EXPECT_TRUE(PrintedWhole(lines, 0, werkgever)) << text;
    EXPECT_TRUE(PrintedWhole(lines, 0, omschrijving)) << text;
    EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
    // Each number and each country whole on the row that starts with the text before it, at
    // its column, and what follows it on that row.
    const struct {
        std::string row;  // the start of the row
        size_t column;
        std::string whole;
        std::string after;  // the text after it on the row ("" for none)
    } whole[] = {
        {"Spaarrekening Banque", 30, nummer, "\x80      50.000"},
        {"  Land:", 8, land, ""},
        {"Lening", 30, schuldNummer, "\x80      20.000"},
        {"Appartement Miami", 52, land, ""},
        {"Aandelen Acme Inc", 37, land, "\x80         150"},
    };
    for (const auto& w : whole) {
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.compare(0, w.row.size(), w.row) == 0;
        });
        ASSERT_TRUE(row != lines.end()) << w.row << "\n" << text;
        EXPECT_EQ(TextAt(*row, w.column), w.whole) << *row;
        const std::string columns = PrintedColumns(*row);
        const size_t rest = columns.find_first_not_of(' ', w.column + w.whole.size());
        EXPECT_EQ(rest == std::string::npos ? "" : columns.substr(rest), w.after) << *row;
        if (rest != std::string::npos) {
            EXPECT_GE(rest, w.column + w.whole.size() + 2) << *row;
        }
    }
    // The headings of the groups whose usual first row is missing.
    for (const auto& [first, group] :
         {std::pair{"Voorlopige aanslag 2012", "Te verrekenen bedragen"},
          std::pair{"Te conserveren inkomen", "Bijzondere situaties"}}) {
        const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.compare(0, std::string(first).size(), first) == 0;
        });
        ASSERT_TRUE(row != lines.end() && row != lines.begin()) << first << "\n" << text;
        EXPECT_EQ(*(row - 1), group) << text;
    }
}

// The couple with savings abroad of 100,000 (box-3 base 57,722) divided 20,000 and 37,722 and the
// box-2 loss divided 2,000 and 3,000: each printout ends box 2 and box 3 with the person's own
// part; the household's shares, accounts and totals, entered once, stand only on the declarant's
// printout, so the partner's shows none of the household's figures as theirs.
TEST_F(ReturnPrintout, BoxesTwoAndThreeShowThePersonsOwnPart) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    const std::string box3 = "aangever.box3.";
    AnswerBox3("JJNNNNNJ");
    const std::string rekening = box3 + "bank.rekInBuitenland.regels(0).";
    SetValue(rekening + "sOmschrijving", EVariant("Spaarrekening"));
    SetValue(rekening + "sRekeningNr", EVariant("DE89370400440532013000"));
    SetValue(rekening + "land.sAntwoord", EVariant("DEU"));
    SetValue(rekening + "invoerWaarde.wBedrag", EVariant(100000));
    ASSERT_EQ(Double(Value(box3 + "GrondslagVoordeelSparenBeleggen()")), 57722.0);
    EXPECT_TRUE(Set("aangever.verdeling.box3.grondslagBox3.wBedrag", EVariant(20000)));
    EXPECT_TRUE(Set("partner.verdeling.box3.grondslagBox3.wBedrag", EVariant(37722)));
    const struct {
        char option;
        const char* box2;
        const char* base;
        bool household;
    } people[] = {{'A', "-2.000", "20.000", true}, {'P', "-3.000", "37.722", false}};
    for (const auto& person : people) {
        const std::vector<std::string> lines = Printed(person.option);
        const std::string text = Joined(lines);
        const std::string box2 = "Aanmerkelijk belang (box 2)";
        EXPECT_EQ(AmountUnder(lines, box2, "Uw deel van het inkomen uit aanmerkelijk belang"),
                  person.box2)
            << text;
        const std::string heading = "Sparen en beleggen (box 3)";
        EXPECT_EQ(AmountUnder(lines, heading, "Uw deel van de grondslag sparen en beleggen"),
                  person.base)
            << text;
        for (const char* row : {"Verlies uit aanmerkelijk belang", "Spaarrekening",
                                "Heffingvrij vermogen", "Voordeel uit sparen en beleggen"})
            EXPECT_EQ(text.find(row) != std::string::npos, person.household) << row << "\n" << text;
        EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
        EXPECT_EQ(EmptySections(text), std::vector<std::string>{}) << text;
    }
}

// The couple's return with forty bank accounts here, fifteen abroad and three debts on paper, 72
// lines a page, runs over three pages (box 3 longer than a page): each is numbered "Pagina n van N"
// on its footer line, below a rule and an empty line after the last row; a page never ends with a
// heading; each account and each debt stands on a page that holds the heading of its table and of
// its section (with "(vervolg)" where it goes on), and the sections stand apart by an empty line,
// as in the print file.
TEST_F(ReturnPrintout, OnPaperThePagesAreNumberedAndATableGoingOnRepeatsItsHeading) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    FillAccounts(40, 15, 3);
    const std::vector<PaperPage> pages = OnPaper('A');
    ASSERT_GE(pages.size(), 3u) << [&] {
        std::string all;
        for (const PaperPage& page : pages)
            all += Joined(page.lines) + "=== pagina ===\n";
        return all;
    }();
    const std::string total = std::to_string(pages.size());
    const std::string section = "Sparen en beleggen (box 3)";
    const auto starts = [](const std::string& line, const std::string& text) {
        return line.compare(0, text.size(), text) == 0;
    };
    // Box 3 goes on over a page: the next one starts with its name and "(vervolg)".
    EXPECT_TRUE(std::any_of(pages.begin() + 1, pages.end(), [&](const PaperPage& page) {
        return page.lines.size() > 2 && page.lines[2] == section + " (vervolg)";
    }));
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        std::vector<std::string> lines = pages[p].lines;
        lines.resize(72);
        const std::string text = Joined(lines);
        const std::string number = "Pagina " + std::to_string(p + 1) + " van " + total;
        EXPECT_EQ(lines[71].substr(std::min(lines[71].size(), lines[71].find("Pagina"))), number)
            << text;
        EXPECT_EQ(lines[70], "") << text;
        EXPECT_NE(std::find(pages[p].rules.begin(), pages[p].rules.end(), 70),
                  pages[p].rules.end());
        // The last row of the page's body, and above each row its table's and section's heading.
        int last = 69;
        while (last > 2 && lines[static_cast<size_t>(last)].empty())
            --last;
        for (const char* heading :
             {"Bankrekening", "Buitenlandse rekening", "Schuld ", section.c_str()})
            EXPECT_FALSE(p + 1 < pages.size() && starts(lines[static_cast<size_t>(last)], heading))
                << text;
        std::string table;
        bool inSection = false;
        for (size_t r = 2; r < 70; ++r) {
            const std::string& line = lines[r];
            if (starts(line, "Bankrekening") || starts(line, "Buitenlandse rekening") ||
                starts(line, "Schuld "))
                table = line.substr(0, 6);
            if (line == section || line == section + " (vervolg)") inSection = true;
            if (starts(line, "Spaarrekening")) {
                EXPECT_EQ(table, "Bankre") << text;
            }
            if (starts(line, "Compte")) {
                EXPECT_EQ(table, "Buiten") << text;
            }
            if (starts(line, "Lening auto")) {
                EXPECT_EQ(table, "Schuld") << text;
            }
            if (starts(line, "Spaarrekening") || starts(line, "Compte") ||
                starts(line, "Lening auto") || starts(line, "Rendementsgrondslag")) {
                EXPECT_TRUE(inSection) << line << "\n" << text;
            }
            // A section's heading after the first body row has an empty line above it.
            for (const char* heading : {"Burgerlijke staat", "Loon van werkgevers in Nederland"}) {
                if (line == heading && r > 2) {
                    EXPECT_EQ(lines[r - 1], "") << text;
                }
            }
        }
    }
}

// The couple's return over three pages with fourteen accounts abroad after many here and ten debts
// after them: the page breaks among the accounts abroad, and each stands on the same page as its
// country, on the line under it (one account here more or less moves the break from between two
// accounts to between an account and its country).
TEST_F(ReturnPrintout, OnPaperAnAccountAbroadStaysOnThePageOfItsCountry) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    bool split = false;  // a page break fell among the accounts abroad
    for (int here = 39; here <= 40; ++here) {
        SCOPED_TRACE(std::to_string(here) + " accounts here");
        FillAccounts(here, 14, 10);
        const std::vector<PaperPage> pages = OnPaper('A');
        ASSERT_GE(pages.size(), 3u);
        std::string all;
        for (const PaperPage& page : pages)
            all += Joined(page.lines) + "=== pagina ===\n";
        int accounts = 0;
        std::vector<size_t> onPages;
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::vector<std::string>& lines = pages[p].lines;
            for (size_t r = 0; r < lines.size(); ++r) {
                if (lines[r].compare(0, 7, "Compte ") != 0) continue;
                ++accounts;
                onPages.push_back(p);
                ASSERT_LT(r + 1, lines.size()) << all;
                EXPECT_EQ(lines[r + 1].find("Land: Duitsland"), 2u) << lines[r] << "\n" << all;
            }
        }
        EXPECT_EQ(accounts, 14) << all;
        if (!onPages.empty() && onPages.front() != onPages.back()) split = true;
    }
    EXPECT_TRUE(split) << "no page break fell among the accounts abroad";
}

// The rows of the section with the heading: from the heading to the next empty line.
std::vector<std::string> SectionRows(const std::vector<std::string>& lines,
                                     const std::string& heading) {
    std::vector<std::string> rows;
    bool in = false;
    for (const std::string& line : lines) {
        if (line == heading) in = true;
        if (in && line.empty()) break;
        if (in) rows.push_back(line);
    }
    return rows;
}

// A single employee's computation with relief for double taxation in boxes 2 and 3 (foreign
// dividend tax of 750, foreign assets exempt), a loss credit of 2001 of 500, a provisional Zvw
// assessment of 300 and two periods of travel by public transport less a reimbursement of 250; a
// second return whose difference after the provisional refund is 12. Each block adds up from the
// rows it prints: each box's tax before relief, the relief and what is left; the loss credit
// between the tax and premiums of box 1 and what is left; the Zvw contribution under its heading
// with the rate; each period's days a week and amount, their total less the reimbursement; and
// the small difference that counts as 0 as a row of its own, only when it is not 0.
TEST_F(ReturnPrintout, EachBlockAddsUpFromTheRowsItPrints) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    printedhouseholds::AddReliefsCreditsAndTravel();
    const std::string reis = "aangever.box1.reisAftrek.";
    const auto& periods = printedhouseholds::kReisPerioden;

    const std::vector<std::string> lines = Printed('A');
    const std::string text = Joined(lines);
    EXPECT_EQ(UnreconciledRows(text), std::vector<std::string>{}) << text;
    EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
    // No currency in the empty days column of the travel rows.
    EXPECT_EQ(text.find("EUR"), std::string::npos) << text;
    // The Zvw contribution's heading stands apart from the result above it.
    const auto zvwHeading =
        std::find(lines.rbegin(), lines.rend(), "Inkomensafhankelijke bijdrage Zvw");
    ASSERT_TRUE(zvwHeading != lines.rend() && zvwHeading + 1 != lines.rend()) << text;
    EXPECT_EQ(*(zvwHeading + 1), "") << text;
    const std::string aanslag = "aangever.overzicht.overzichtAanslag.";
    for (const auto& [label, rule] :
         {std::pair{"Belasting box 2 voor voorkoming", "BelNormaalTariefBox2()"},
          std::pair{"Belasting box 3 voor voorkoming", "AanslagBox3VoorEldersBelast()"},
          std::pair{"Min: belastingkorting verliezen 2001", "MaxBelKortingVerlAanmBelangIn2001()"}})
        EXPECT_EQ(AmountUnder(lines, "Berekening", label),
                  printedhouseholds::AsPrinted(Value(aanslag + rule)))
            << label << "\n"
            << text;
    const std::vector<std::string> zvw = SectionRows(lines, "Inkomensafhankelijke bijdrage Zvw");
    const auto contribution = std::find_if(zvw.begin(), zvw.end(), [](const std::string& line) {
        return line.compare(0, 17, "Bijdrage Zvw: 5% ") == 0;
    });
    EXPECT_NE(contribution, zvw.end()) << text;
    // Each period's amount under "Bedrag", its days a week under "Per week".
    const std::vector<std::string> travel = SectionRows(lines, "Reisaftrek openbaar vervoer");
    ASSERT_GE(travel.size(), 4u) << text;
    const size_t perWeek = travel[1].find("Per week");
    for (int i = 0; i < 2; ++i) {
        const std::string& row = travel[2 + i];
        EXPECT_EQ(row.compare(0, std::string(periods[i].plaats).size(), periods[i].plaats), 0)
            << text;
        EXPECT_EQ(row.substr(perWeek + 7, 1), std::to_string(periods[i].dagen)) << text;
        EXPECT_EQ(row.substr(row.find_last_of(' ') + 1),
                  printedhouseholds::AsPrinted(
                      Value(reis + "aftrekOV.regels(" + std::to_string(i) + ").Bedrag()")))
            << text;
    }
    EXPECT_EQ(AmountUnder(lines, "Reisaftrek openbaar vervoer", "Uw reisaftrek"),
              printedhouseholds::AsPrinted(Value(reis + "Totaal()")));
    EXPECT_EQ(text.find("het telt als 0"), std::string::npos) << text;

    // More wage tax withheld, so that a difference of 12 is left: it is a row of its own.
    const long after = static_cast<long>(Double(Value(aanslag + "AanslagVerschZQNaInhoudingen()")));
    const std::string loonheffing = "aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).";
    EXPECT_TRUE(Set(loonheffing + "wLoonheffing",
                    EVariant(Double(Value(loonheffing + "wLoonheffing")) + after - 12)));
    const std::vector<std::string> small = Printed('A');
    EXPECT_EQ(AmountUnder(small, "Berekening", "Min: verschil zonder aanslag"), "12")
        << Joined(small);
    EXPECT_EQ(UnreconciledRows(Joined(small)), std::vector<std::string>{}) << Joined(small);
}

// The couple with alimony of 3,000 paid to one recipient, divided 2,700 and 300: the household's
// deductions and dividend tax rows stand on the declarant's printout only, with the recipient's
// name, address and birth date; each printout shows the person's own parts, named as parts of the
// deduction, each once, and the amount the person sets off in the column of the amounts above it.
TEST_F(ReturnPrintout, EachPersonsPrintoutShowsThatPersonsValuesOnce) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    printedhouseholds::AddAlimony();
    // A pre-filled loan in the debts help, which the household specifies once.
    const auto raw = [](const std::string& path, const EVariant& value) {
        const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
        ASSERT_GE(ids.member, 0) << path;
        CGOM::Query(ids.object, ids.member, value, true, nullptr);
    };
    const std::string lening = "/aangever.ovix.schulden.regels(0).";
    for (const auto& [member, value] :
         {std::pair{"bHasOVIX", EVariant(true)}, std::pair{"sSoFiNummer", EVariant("111222333")}})
        raw(std::string("/aangever.ovix.") + member, value);
    for (const auto& [member, value] :
         {std::pair{"sRekeningNummer", EVariant("NL02LOAN")},
          std::pair{"sOmschrijving", EVariant("Autolening")}, std::pair{"sSoort", EVariant("10")},
          std::pair{"sBSN", EVariant("111222333")}, std::pair{"sRecordType", EVariant("06")},
          std::pair{"eindStand.wSaldo", EVariant(4000)}})
        raw(lening + member, value);
    ZQCGOM::Root()->Aangever()->schuldWizard(0)->ACT_VI_VIWLENEN();
    raw("/aangever.schuldWizard.cGebruikWizard", EVariant('J'));
    ASSERT_TRUE(Bool(Value("/aangever.schuldWizard.VISMinimaal1Schuld()")));
    const struct {
        char option;
        const char* alimony;
        const char* dividend;
        std::vector<std::string> household;
    } people[] = {
        {'A',
         "2.700",
         "900",
         {"Eigen woning", "Verlies uit aanmerkelijk belang", "Aftrekposten",
          "Ingehouden dividendbelasting"}},
        {'P', "300", "600", {}},
    };
    for (const auto& person : people) {
        const std::vector<std::string> lines = Printed(person.option);
        const std::string text = Joined(lines);
        EXPECT_EQ(HouseholdHeadings(text), person.household) << text;
        const std::string deel = "Uw deel van de gezamenlijke bedragen";
        EXPECT_EQ(AmountUnder(lines, deel, "Deel van de aftrek alimentatie"), person.alimony)
            << text;
        for (const char* once :
             {"Inkomen uit aanmerkelijk belang (box 2)", "Grondslag sparen en beleggen (box 3)",
              "Ingehouden dividendbelasting  "})
            EXPECT_EQ(AmountUnder(SectionRows(lines, deel), deel, once), "(no line)") << text;
        const std::vector<std::string> setOff = SectionRows(lines, "Te verrekenen bedragen");
        EXPECT_EQ(AmountUnder(setOff, "Te verrekenen bedragen",
                              "Uw deel van de ingehouden dividendbelasting"),
                  person.dividend)
            << text;
        EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
        // Every amount of the set-off section ends in one column.
        for (const std::string& row : setOff) {
            if (row.find('\x80') != std::string::npos) {
                EXPECT_EQ(row.size(), setOff.back().size()) << row << "\n" << text;
            }
        }
        const bool declarant = person.option == 'A';
        // The debts help's table is the household's too.
        for (const char* shown :
             {"Ontvanger van de alimentatie", "M. van Dijk", "Kerkstraat 12 A, 1234 AB Velmora",
              "01-02-1960", "Autolening", "31 december"})
            EXPECT_EQ(text.find(shown) != std::string::npos, declarant) << shown << "\n" << text;
    }
}

// The source tax withheld per country and the gambling tax set off are rows of their own, which
// the totals under them add up.
TEST_F(ReturnPrintout, SourceTaxAndGamblingTaxArePrintedRowByRow) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    printedhouseholds::AddSourceDividendAndGamblingTax();
    const std::vector<std::string> lines = Printed('A');
    const std::string text = Joined(lines);
    EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
    const std::vector<std::string> setOff = SectionRows(lines, "Te verrekenen bedragen");
    const std::string heading = "Te verrekenen bedragen";
    for (const auto& row : printedhouseholds::kBronheffing)
        EXPECT_EQ(AmountUnder(setOff, heading, row.naam), std::to_string(row.bedrag)) << text;
    for (const auto& [label, amount] :
         {std::pair{"Totaal ingehouden bronheffing", "200"}, std::pair{"Kansspelbelasting", "350"},
          std::pair{"Uw te verrekenen dividend- en kansspelbelasting", "590"}})
        EXPECT_EQ(AmountUnder(setOff, heading, label), amount) << label << "\n" << text;
}

// A single pensioner's deductions: healthcare costs of 1,625 that are increased, gifts of 5,400
// of which 1,000 cultural, printed apart (an extra deduction, and a deduction capped at its
// maximum) and the weekend visits of a disabled child less a reimbursement of 100, and two listed
// buildings, one under an irrevocable agreement. Each block prints what it is computed from and
// adds up: the costs before the increase and the increase, the gifts given and the extra, the cap
// named on the deduction, each child's days, kilometres and costs, and each building's costs,
// subsidy, threshold and deductible share.
TEST_F(ReturnPrintout, TheDeductionsAddUpFromTheRowsTheyPrint) {
    ASSERT_NO_FATAL_FAILURE(FillSinglePensioner());
    printedhouseholds::AddDeductions();
    const std::string aftrek = "aangever.aftrek.";
    const std::string gewoon = aftrek + "giften.gewoneGiften.";
    const std::string kind = aftrek + "weekendBezoek.gehandicaptKind.regels(0).";
    const std::string pand0 = aftrek + "monumentenPanden.regels(0).monumentenPand.";
    const std::string pand1 = aftrek + "monumentenPanden.regels(1).monumentenPand.";

    const std::vector<std::string> lines = Printed('A');
    const std::string text = Joined(lines);
    EXPECT_EQ(UnreconciledRows(text), std::vector<std::string>{}) << text;
    EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
    const std::vector<std::string> rows = SectionRows(lines, "Aftrekposten");
    const struct {
        const char* label;
        std::string rule;
    } shown[] = {
        {"Specifieke zorgkosten voor de verhoging",
         aftrek + "specZorgKosten.EDIUitgSpecZorgKstnVoorVerhoging()"},
        {"Plus: verhoging", aftrek + "specZorgKosten.verhogingUitgSpecZorgkstn.Totaal()"},
        {"Giften aan culturele instellingen", gewoon + "PRTCultureel()"},
        {"Plus: andere giften", gewoon + "PRTAndere()"},
        {"Plus: extra voor culturele giften", gewoon + "ExtraAftrekCultureleGiften()"},
        {"Aftrek andere giften (maximaal)", gewoon + "TotaalAftrek()"},
        {"Totaal weekenduitgaven", aftrek + "weekendBezoek.gehandicaptKind.Totaal()"},
        {"P.", kind + "Totaal()"},
        {"Kosten na subsidie",
         pand0 + "onderhoudskostenBlok.AftrekOnderhoudskostenZonderOvergangsregeling()"},
        {"Aftrek monument: 80% daarvan", pand0 + "AftrekkostenRijksmonumentpand()"},
        {"Kosten met overeenkomst na subsidie",
         pand1 + "overgangsRegeling.BEROnderhoudskostenVerplichting()"},
        {"Aftrekbaar met overeenkomst", pand1 + "overgangsRegeling.AftrekbareKosten()"},
        {"Aftrek monument met overeenkomst", pand1 + "AftrekkostenRijksmonumentpand()"},
        {"Aftrek onderhoud monumentenpanden", aftrek + "monumentenPanden.Totaal()"},
    };
    for (const auto& row : shown)
        EXPECT_EQ(AmountUnder(rows, "Aftrekposten", row.label),
                  printedhouseholds::AsPrinted(Value(row.rule)))
            << row.label << "\n"
            << text;
    EXPECT_EQ(AmountUnder(rows, "Aftrekposten", "Specifieke zorgkosten voor de verhoging"), "1.625")
        << text;
    EXPECT_EQ(AmountUnder(rows, "Aftrekposten", "Giften aan culturele instellingen"), "1.000")
        << text;
    EXPECT_EQ(AmountUnder(rows, "Aftrekposten", "Plus: andere giften"), "4.400") << text;
    // The listed buildings: 80% of 7,500; 4,200 with the agreement plus 80% of the other 4,000.
    for (const auto& [label, amount] : {std::pair{"Aftrek monument: 80% daarvan", "6.000"},
                                        std::pair{"Aftrekbaar met overeenkomst", "4.200"},
                                        std::pair{"Aftrekbaar deel: 80% daarvan", "3.200"},
                                        std::pair{"Aftrek monument met overeenkomst", "7.400"},
                                        std::pair{"Aftrek onderhoud monumentenpanden", "13.400"}})
        EXPECT_EQ(AmountUnder(rows, "Aftrekposten", label), amount) << label << "\n" << text;
    // The child's days and kilometres under their headings.
    const auto heading = std::find_if(rows.begin(), rows.end(), [](const std::string& line) {
        return line.compare(0, 4, "Kind") == 0;
    });
    ASSERT_TRUE(heading != rows.end() && heading + 1 != rows.end()) << text;
    EXPECT_EQ(TextAt(*(heading + 1), 35), "100") << text;
    EXPECT_EQ(TextAt(*(heading + 1), 42), "50") << text;
}

// The couple's home nearly paid off (interest 599 against a notional rental value of 1,800): the
// deduction for little own-home debt, 1,201, divided 60/40 with the home's result, stands with
// each person's part on that person's printout.
TEST_F(ReturnPrintout, EachPersonsPartOfTheLowDebtDeductionIsOnTheirPrintout) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    const std::string debt =
        "aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld.regels(0).";
    EXPECT_TRUE(Set(debt + "wBedrag", EVariant(20000)));
    EXPECT_TRUE(Set(debt + "wAftrekbareRente", EVariant(599)));
    ASSERT_EQ(Double(Value("aangever.box1.eigenwoningen.aftrekGeringeEWS.Totaal()")), 1201.0);
    EXPECT_TRUE(Set("aangever.verdeling.eigenwoning.wBedrag", EVariant(721)));
    EXPECT_TRUE(Set("partner.verdeling.eigenwoning.wBedrag", EVariant(480)));
    for (const auto& [option, part] : {std::pair{'A', "721"}, std::pair{'P', "480"}}) {
        const std::vector<std::string> lines = Printed(option);
        EXPECT_EQ(AmountUnder(SectionRows(lines, "Uw deel van de gezamenlijke bedragen"),
                              "Uw deel van de gezamenlijke bedragen",
                              "Deel van de aftrek geringe eigenwoningschuld"),
                  part)
            << Joined(lines);
    }
}

// The rows of the computation ("Berekening") of the printed return, from its heading to the next
// empty line.
std::vector<std::string> ComputationRows(const std::vector<std::string>& lines) {
    return SectionRows(lines, "Berekening");
}

// The personal deductions set off against the boxes, as the printed computation shows them, on
// the printed return too: a single employee with box 1 income of 20,000, a box-3 yield of 1,500,
// box 2 income of 8,000 and alimony paid of 40,000 sets off 20,000, 1,500 and 8,000, and 10,500
// is left; each box's income, what is set off and its taxable income add up.
TEST_F(ReturnPrintout, TheComputationPrintsEachSetOffAndWhatIsLeft) {
    ASSERT_NO_FATAL_FAILURE(FillSingleEmployee());
    EXPECT_TRUE(
        Set("aangever.box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon", EVariant(20000)));
    EXPECT_TRUE(Set("aangever.box2.cAanmBelang", EVariant('J')));
    EXPECT_TRUE(Set("aangever.box2.aanmBelang.voordeelUitAB.wRegulierVoordeel", EVariant(8000)));
    AnswerBox3("JJNNNNNN");
    const std::string rekening = "aangever.box3.bank.rekInNederland.regels(0).";
    SetValue(rekening + "sOmschrijving", EVariant("Spaarrekening"));
    SetValue(rekening + "sRekeningNr", EVariant("NL91ABNA0417164300"));
    // The yield is 4% of the assets above the exempt capital.
    const double vrij = Double(Value("aangever.box3.HeffingvrijVermogen()"));
    SetValue(rekening + "invoerWaarde.wBedrag", EVariant(static_cast<long>(vrij) + 37500));
    ASSERT_EQ(Double(Value("aangever.overzicht.overzichtBox3.PercVanGrondslag()")), 1500.0);
    EXPECT_TRUE(Set("aangever.aftrek.alimentatieCheck.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set("aangever.aftrek.alimentatie.wAlimentatie", EVariant(40000)));
    ASSERT_EQ(Double(Value("aangever.overzicht.overzichtBox1.InkomstenUitWerkEnWoning()")),
              20000.0);

    const std::vector<std::string> lines = Printed('A');
    const std::string text = Joined(lines);
    EXPECT_EQ(UnreconciledRows(text), std::vector<std::string>{}) << text;
    const std::vector<std::string> rows = ComputationRows(lines);
    for (const auto& [label, amount] :
         {std::pair{"Inkomsten uit werk en woning", "20.000"},
          std::pair{"Inkomen uit aanmerkelijk belang", "8.000"},
          std::pair{"Voordeel uit sparen en beleggen", "1.500"},
          std::pair{"Totaal persoonsgebonden aftrek", "40.000"},
          std::pair{"Min: verrekend met box 1", "20.000"},
          std::pair{"Min: verrekend met box 3", "1.500"},
          std::pair{"Min: verrekend met box 2", "8.000"},
          std::pair{"Niet verrekende persoonsgebonden aftrek", "10.500"}})
        EXPECT_EQ(AmountUnder(rows, "Berekening", label), amount) << label << "\n" << text;
    for (const char* box : {"Belastbaar inkomen uit werk en woning (box 1)",
                            "Belastbaar inkomen uit aanmerkelijk belang (box 2)",
                            "Belastbaar inkomen uit sparen en beleggen (box 3)"})
        EXPECT_EQ(AmountUnder(rows, "Berekening", box), "0") << box << "\n" << text;
    // Each set-off stands between the box's income and its taxable income.
    const auto at = [&](const std::string& label) {
        return std::find_if(rows.begin(), rows.end(),
                            [&](const std::string& row) {
                                return row.compare(0, label.size(), label) == 0;
                            }) -
               rows.begin();
    };
    EXPECT_LT(at("Inkomsten uit werk en woning"), at("Min: persoonsgebonden aftrek"));
    EXPECT_LT(at("Min: persoonsgebonden aftrek"), at("Belastbaar inkomen uit werk en woning"));
}

// The partner of a couple of pensioners who takes 6,598 of a remainder of earlier years, with an
// income of 6,000: her printout shows her own set-off and the 598 left.
TEST_F(ReturnPrintout, ThePartnersComputationPrintsWhatIsLeftOfHerPart) {
    Value("aangever.sNaam");
    for (const auto& [path, value] : JointCoupleAnswers(EVariant(1, 6, 1940)))
        EXPECT_TRUE(Set(path, value)) << path;
    EXPECT_TRUE(Set("partner.geboorte.dGeboorte", EVariant(3, 3, 1942)));
    for (const auto& [person, wage] : {std::pair{"aangever", 30000}, std::pair{"partner", 6000}}) {
        const std::string p = person;
        EXPECT_TRUE(Set(p + ".box1.binnenlandVraag.bGeselecteerd", EVariant(true)));
        EXPECT_TRUE(Set(p + ".box1.loonCheck.bGeselecteerd", EVariant(true)));
        const std::string row = p + ".box1.loon.binnenland.loonTegenwoordig.regels(0).";
        EXPECT_TRUE(Set(row + "sWerkgever", EVariant("Bakkerij Jansen")));
        EXPECT_TRUE(Set(row + "wLoon", EVariant(wage)));
    }
    EXPECT_TRUE(Set("aangever.aftrek.restantPGACheck.bGeselecteerd", EVariant(true)));
    EXPECT_TRUE(Set("aangever.aftrek.restantPGA.wBedrag", EVariant(10000)));
    EXPECT_TRUE(Set("aangever.verdeling.restantPGA.wBedrag", EVariant(3402)));
    EXPECT_TRUE(Set("partner.verdeling.restantPGA.wBedrag", EVariant(6598)));
    const std::vector<std::string> partner = Printed('P');
    EXPECT_EQ(UnreconciledRows(Joined(partner)), std::vector<std::string>{}) << Joined(partner);
    const std::vector<std::string> hers = ComputationRows(partner);
    for (const auto& [label, amount] :
         {std::pair{"Totaal persoonsgebonden aftrek", "6.598"},
          std::pair{"Min: verrekend met box 1", "6.000"},
          std::pair{"Niet verrekende persoonsgebonden aftrek", "598"}})
        EXPECT_EQ(AmountUnder(hers, "Berekening", label), amount) << label << "\n"
                                                                  << Joined(partner);
}

// A couple whose return has every block that the printout explains row by row
// (printedhouseholds::AddEveryExplainedBlock), its deductions divided 60/40: each block can be
// followed from its rows. The gifts to a cultural institution apart, their
// extra and the maximum of the ordinary gifts with the threshold income it is computed from; the
// healthcare costs' increase with the amount it is a share of, and the deduction named as not
// going below 0; the study costs' threshold taken off; the share owned of the home and its debt's
// description and number; the separated private assets' tax question, amounts and transaction;
// box 3's tables apart by an empty line.
TEST_F(ReturnPrintout, EveryExplainedBlockCanBeFollowedFromItsRows) {
    ASSERT_NO_FATAL_FAILURE(FillCouple());
    for (const auto& [person, wage] : {std::pair{"aangever", 14000}, std::pair{"partner", 9000}})
        EXPECT_TRUE(Set(std::string(person) + ".box1.loon.binnenland.loonTegenwoordig.regels(0)."
                                              "wLoon",
                        EVariant(wage)));
    printedhouseholds::AddEveryExplainedBlock();
    for (const auto& [deduction, declarant, partner] :
         {std::tuple{"giften", 1310, 874}, std::tuple{"weekendBezoek", 546, 364},
          std::tuple{"scholing", 300, 200}}) {
        EXPECT_TRUE(
            Set(std::string("aangever.verdeling.") + deduction + ".wBedrag", EVariant(declarant)));
        EXPECT_TRUE(
            Set(std::string("partner.verdeling.") + deduction + ".wBedrag", EVariant(partner)));
    }
    const std::string schuld =
        "aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.eigenWoningSchuld.regels(0).";
    EXPECT_TRUE(Set(schuld + "sOmschrijving", EVariant("Restant hypotheek")));
    EXPECT_TRUE(Set(schuld + "rekening.sNr", EVariant("NL39RABO0300065264")));
    const std::string aftrek = "aangever.aftrek.";
    const std::string zorg = aftrek + "specZorgKosten.";
    ASSERT_FALSE(Value(zorg + "verhogingUitgSpecZorgkstn.Totaal()").IsNil());
    ASSERT_GT(Double(Value(zorg + "DrempelSpecZorgkstn()")),
              Double(Value(zorg + "TotaalSpecifiekeZorgkstn()")));

    for (const char option : {'A', 'P'}) {
        const std::vector<std::string> lines = Printed(option);
        const std::string text = Joined(lines);
        SCOPED_TRACE(option);
        EXPECT_EQ(UnreconciledRows(text), std::vector<std::string>{}) << text;
        EXPECT_EQ(MisplacedAmounts(text), std::vector<std::string>{}) << text;
        EXPECT_EQ(EmptySections(text), std::vector<std::string>{}) << text;
        EXPECT_EQ(text.find("EUR"), std::string::npos) << text;
        if (option == 'P') continue;
        const std::vector<std::string> rows = SectionRows(lines, "Aftrekposten");
        const std::string gewoon = aftrek + "giften.gewoneGiften.";
        const struct {
            const char* label;
            std::string amount;
        } shown[] = {
            {"Giften aan culturele instellingen", "6.000"},
            {"Plus: extra voor culturele giften (25%) (maximaal)", "1.250"},
            {"Culturele giften met de extra aftrek", "7.250"},
            {"Plus: andere giften", "300"},
            {"Totaal andere giften", "7.550"},
            {"Drempelinkomen",
             printedhouseholds::AsPrinted(Value(aftrek + "giften.PRTDrempelInkomen()"))},
            {"Maximale aftrek andere giften",
             printedhouseholds::AsPrinted(Value(aftrek + "giften.PRTMaximaleGewoneAftrek()"))},
            {"Aftrek andere giften (maximaal)",
             printedhouseholds::AsPrinted(Value(gewoon + "TotaalAftrek()"))},
            {"Plus: verhoging, ",
             printedhouseholds::AsPrinted(Value(zorg + "verhogingUitgSpecZorgkstn.Totaal()"))},
            {"Aftrek specifieke zorgkosten (niet lager dan 0)", "0"},
            {"Min: drempel", printedhouseholds::AsPrinted(Value(zorg + "DrempelSpecZorgkstn()"))},
        };
        for (const auto& row : shown)
            EXPECT_EQ(AmountUnder(rows, "Aftrekposten", row.label), row.amount) << row.label << "\n"
                                                                                << text;
        // The maximum is the rate of the threshold income plus the cultural extra.
        EXPECT_EQ(PrintedEuros(AmountUnder(rows, "Aftrekposten", "Maximum: 10% daarvan")) + 1250,
                  PrintedEuros(AmountUnder(rows, "Aftrekposten", "Maximale aftrek andere giften")))
            << text;
        // The increase names its rate and the amount it is a share of.
        const std::string base =
            printedhouseholds::AsPrinted(Value(zorg + "grondslVerhogingSpecZorgksten.Totaal()"));
        EXPECT_NE(text.find("Plus: verhoging, 40% van " + base + " "), std::string::npos) << text;
        // The study costs: the threshold is taken off the costs.
        const auto study = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
            return row.compare(0, 18, "Scholingsuitgaven ") == 0;
        });
        ASSERT_TRUE(study != rows.end() && study + 1 != rows.end()) << text;
        EXPECT_EQ((study + 1)->substr(0, 13), "Min: drempel ") << text;
        // The home: the share owned under "Deel", the debt's description and number.
        const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.compare(0, 5, "Adres") == 0;
        });
        ASSERT_TRUE(heading != lines.end() && heading + 1 != lines.end()) << text;
        const size_t deel = heading->find("Deel");
        EXPECT_EQ(PrintedCells((heading + 1)->substr(deel - 2, 8)),
                  std::vector<std::string>{"100%"})
            << text;
        const auto debt = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.compare(0, 17, "Restant hypotheek") == 0;
        });
        ASSERT_TRUE(debt != lines.end()) << text;
        EXPECT_EQ(TextAt(*debt, 32), "NL39RABO0300065264") << text;
        // The separated private assets.
        const std::vector<std::string> special = SectionRows(lines, "Bijzondere situaties");
        const auto paid = std::find_if(special.begin(), special.end(), [](const std::string& l) {
            return l.find("Betaalde dit APV belasting?") != std::string::npos;
        });
        ASSERT_TRUE(paid != special.end()) << text;
        EXPECT_EQ(PrintedCells(*paid).back(), "Nee") << text;
        for (const auto& [label, amount] :
             {std::pair{"APV: inkomsten uit werk en woning", "3.000"},
              std::pair{"APV: sparen en beleggen op 1 januari 2012", "50.000"},
              std::pair{"Schenking aan het APV", "10.000"}})
            EXPECT_EQ(AmountUnder(special, "Bijzondere situaties", label), amount) << label << "\n"
                                                                                   << text;
        // Box 3's tables apart.
        for (const char* first : {"Overige bezittingen", "Schuld  "}) {
            const auto row = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.compare(0, std::string(first).size(), first) == 0;
            });
            ASSERT_TRUE(row != lines.end() && row != lines.begin()) << first << "\n" << text;
            EXPECT_EQ(*(row - 1), "") << first << "\n" << text;
        }
    }
}

}  // namespace
