/*
 * Turns print calls into page text that tests can compare, and builds one fixed printout to feed
 * the print flow. The create calls first write their text into the last recorded page and then
 * pass on to the base factory, so a test gets both the record and the control. Pages come from the
 * printer start and new-page calls, and a new start discards the earlier ones. The fixture builds
 * its scopes through the controller's panel, closing each with EndScope before the next begins,
 * and the expected output is read back from files for comparison.
 */
#include "tests/engine/print/PrintFixtures.h"

#include <fstream>
#include <sstream>

#include "engine/controllers/PrintCommandControllers.h"

namespace printtest {

// Text that arrives before the printer has started a page, or with a negative row, is dropped
// without an error.
void RecordingPrintFactory::Place(int row, int column, const std::string& text) {
    if (pages.empty() || row < 0) return;
    PrintTextLines& page = pages.back();
    // Rows are created on demand: row 4 on an empty page gives five lines, the first four empty.
    if (static_cast<int>(page.size()) <= row) page.resize(static_cast<std::size_t>(row) + 1);
    RenderText(page[static_cast<std::size_t>(row)], column, text);
}

PlatformControl* RecordingPrintFactory::CreatePrintString(ControlListener* view, const char* text,
                                                          int row, int column, int width) {
    // A refusal returns before Place, so the page keeps no trace of a string whose control was not
    // made.
    if (refuseStrings) {
        SetStatus(0);
        return nullptr;
    }
    // A null text is recorded as empty, since a std::string cannot be built from a null pointer;
    // the base factory still gets the original pointer.
    Place(row, column, text ? text : "");
    return TestPlatformFactory::CreatePrintString(view, text, row, column, width);
}

PlatformControl* RecordingPrintFactory::CreatePrintLine(ControlListener* view, int row, int column,
                                                        int width, eSigns sign, int pointSize,
                                                        int length, eLineStyles style,
                                                        bool horizontal) {
    // A temporary CPrintLine supplies the text form, so the record shows the same characters as a
    // rendered line, such as "---- +" for length 6 with a plus sign.
    Place(row, column,
          CPrintLine(row, column, width, sign, pointSize, length, style, horizontal).Drawn());
    return TestPlatformFactory::CreatePrintLine(view, row, column, width, sign, pointSize, length,
                                                style, horizontal);
}

std::string RecordingPrintFactory::Transcript() const {
    std::string out;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        out += "=== pagina " + std::to_string(p + 1) + " ===\n";
        // Running to pageLength rather than the page's own size pads short pages with empty rows;
        // recorded rows at or past pageLength are left out.
        for (int row = 0; row < pageLength; ++row) {
            const std::string line = row < static_cast<int>(pages[p].size())
                                         ? pages[p][static_cast<std::size_t>(row)]
                                         : std::string();
            // Row numbers below 10 get a leading zero, so row 7 starts with "07|" and the text
            // stays aligned.
            out += (row < 10 ? "0" : "") + std::to_string(row) + "|" + line + "\n";
        }
    }
    return out;
}

namespace {

// The start and end commands must enclose the elements in the panel's order. Each call ends its
// own scope, so an empty block drops out without affecting its neighbours.
void Block(PrintController& printer, const std::vector<BaseController*>& elements) {
    BaseController* panel = printer.GetPanel();
    panel->AddSubController(new PrintCmdStartBlockController, true);
    for (BaseController* element : elements) {
        // Adding places an element at the panel cursor: keep the position the script gave.
        const int row = element->GetRow();
        const int column = element->GetColumn();
        panel->AddSubController(element, true);
        element->SetRow(row);
        element->SetCol(column);
    }
    panel->AddSubController(new PrintCmdEndBlockController, true);
    printer.EndScope();
}

// Only sets the position; Block adds the element later and reads this position back.
template <typename T>
T* At(T* element, int row, int column) {
    element->SetRow(row);
    element->SetCol(column);
    return element;
}

}  // namespace

void RunFixture(PrintController& printer) {
    BaseController* panel = printer.GetPanel();

    // printheader { "Velmora 2012 - proefafdruk" @(##) ; "=====" }
    auto* header = new PrintHeaderController;
    panel->AddSubController(header, true);
    Place(header, new FixtureLabel("Velmora 2012 - proefafdruk"), 0, 0);
    Place(header, new PrintCmdPageNumberController, 0, 60);
    Place(header, new FixtureLabel(std::string(40, '=')), 1, 0);
    printer.EndScope();

    // printfooter { "Einde pagina" }
    auto* footer = new PrintFooterController;
    panel->AddSubController(footer, true);
    Place(footer, new FixtureLabel("Einde pagina"), 0, 30);
    printer.EndScope();

    // Labels only: kept.
    Block(printer, {At(new FixtureLabel("Persoonlijke gegevens"), 0, 0),
                    At(new FixtureLabel("Bedrag", eTextAlignRight), 0, 79),
                    At(new FixtureLabel("Deze toelichting is langer dan de ruimte die rechts op "
                                        "de regel over is en loopt door."),
                       1, 40),
                    At(new FixtureLabel("Rente && aflossing &Hypotheek"), 2, 4)});
    // Every value field empty: dropped with its labels.
    Block(printer, {At(new FixtureLabel("Leeg onderdeel"), 0, 0), At(new FixtureValue(""), 0, 79)});
    // A value: kept.
    Block(printer,
          {At(new FixtureLabel("Inkomen uit werk"), 0, 0), At(new FixtureValue("12.345"), 0, 79)});
    // Blocks of five rows: the one that does not fit moves whole to the next page.
    for (int n = 1; n <= 4; ++n) {
        // Rows restart at 0 for every block because they count from the block's start, not from
        // the top of the page.
        std::vector<BaseController*> rows;
        for (int k = 0; k < 5; ++k)
            rows.push_back(At(
                new FixtureLabel("Blok " + std::to_string(n) + " regel " + std::to_string(k + 1)),
                k, 2));
        Block(printer, rows);
    }
    // @(FF) before the last section.
    panel->AddSubController(new PrintCmdPageBreakController, true);
    Block(printer, {At(new FixtureLabel("Na de paginawissel"), 0, 0)});
}

std::string ReadTestFile(const std::string& path) {
    // Binary mode keeps line ends exactly as stored. A file that cannot be opened yields an empty
    // string, not an error.
    std::ifstream in(std::string(PRINT_TEST_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace printtest
