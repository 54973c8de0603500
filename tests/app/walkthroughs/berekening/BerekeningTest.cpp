// The computation as a taxpayer sees it: a single employee fills in personal data, civil status
// and a wage with wage tax on the installed screens, opens the computation and finds the amount
// refunded that the assessment computes; the computation printed to a text file carries the same
// figures. The printout is kept in <build>/artefacts/print/.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/controllers/ElementControllers.h"
#include "engine/print/PrintController.h"
#include "tests/support/WalkFixture.h"

namespace {

// An amount as the screens and printouts show it: whole euros with a dot between thousands.
std::string Euros(double amount) {
    long value = static_cast<long>(amount < 0 ? -amount : amount);
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ".");
    return digits;
}

// The return of WalkFixture::FillSingleEmployee: personal data, civil status and one wage, each
// screen confirmed with OK.
using Berekening = WalkFixture;

const std::string kAanslag = "aangever.overzicht.overzichtAanslag.";

TEST_F(Berekening, TheOverviewShowsTheRefundOfASingleEmployee) {
    FillSingleEmployee();
    TaskController* task = Task("BEREKEN");
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(main->doTask(task));
    ASSERT_EQ(ActiveScript(), "BEREKEN");

    // The assessment of a single person born in 1960 with a wage of 40,000: 4,557 tax over the
    // brackets and 10,548 premiums; the credits applied, then the 12,000 wage tax withheld.
    const double kortingen = Double(Value("aangever.overzicht.overzichtKorting.Maximum()"));
    const double verschil = Double(Value(kAanslag + "AanslagVerschZQNaVoorlAanslag()"));
    EXPECT_GT(kortingen, 0.0);
    EXPECT_EQ(verschil, 15105.0 - kortingen - 12000.0);
    ASSERT_LT(verschil, 0.0);

    EXPECT_EQ(Shows(kAanslag + "InkBelBox1()"), "4.557");
    EXPECT_EQ(Shows(kAanslag + "PVBelasting()"), "10.548");
    EXPECT_EQ(Shows(kAanslag + "AanslagInkTotaal()"), "15.105");
    EXPECT_EQ(Shows(kAanslag + "AanslagLoonheffing()"), "12.000");
    EXPECT_EQ(Shows("aangever.korting.StandaardHeffingsKortingen()"), Euros(kortingen));
    EXPECT_EQ(Shows(kAanslag + "BedragAbsoluutVerschuldigdeZQnaVA()"), Euros(verschil));
    EXPECT_EQ(Value(kAanslag + "TXTTeBetalenTerugTeOntvangen()").Get(), "Terug te krijgen");
}

// The line of the printout that starts with the label (after the indent).
std::string Line(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, label.size(), label) == 0)
            return line;
    }
    return "";
}
// The last word of a line: the amount in its right-hand column.
std::string LastWord(const std::string& line) {
    const size_t end = line.find_last_not_of(" \r\n");
    if (end == std::string::npos) return "";
    const size_t start = line.find_last_of(' ', end);
    return line.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST_F(Berekening, TheComputationPrintedToATextFileCarriesTheSameFigures) {
    FillSingleEmployee();
    const double kortingen = Double(Value("aangever.overzicht.overzichtKorting.Maximum()"));
    const double verschil = Double(Value(kAanslag + "AanslagVerschZQNaVoorlAanslag()"));

    const std::filesystem::path dir = VELMORA_PRINT_ARTEFACTS;
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "bereken-aangever.txt").string();
    {
        PrintController printer;
        ASSERT_TRUE(printer.Print("bereken.PRT", false, file.c_str(), false))
            << ::testing::PrintToString(Shown());
    }
    // The test platform hands the printed lines to the factory; keep them as the text file.
    const std::vector<std::string>& lines = factory.printedLines();
    ASSERT_FALSE(lines.empty());
    {
        std::ofstream out(file, std::ios::binary);
        for (const std::string& line : lines)
            out << line << (line.empty() || line.back() != '\n' ? "\n" : "");
    }

    struct Figure {
        const char* label;
        std::string amount;
    };
    const Figure figures[] = {
        {"Belastbaar inkomen uit werk en woning", "40.000"},
        {"Eerste schijf", "369"},
        {"Derde schijf", "2.577"},
        {"Belasting over box 1", "4.557"},
        {"Premie volksverzekeringen", "10.548"},
        {"Totaal belasting en premie", "15.105"},
        {"Totaal heffingskortingen", Euros(kortingen)},
        {"Min: ingehouden loonheffing", "12.000"},
        {"Terug te krijgen", Euros(verschil)},
    };
    for (const Figure& f : figures) {
        const std::string line = Line(lines, f.label);
        EXPECT_FALSE(line.empty()) << f.label << " is not printed";
        EXPECT_EQ(LastWord(line), f.amount) << line;
    }
}

}  // namespace
