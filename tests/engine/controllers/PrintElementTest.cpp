// The elements on a printout to a text file: labels, fields of each print form, chosen radios
// and list items, ticked check boxes, titles, and rows with their minimum height.

#include "engine/print/PrintController.h"
#include "tests/engine/controllers/ScreenFixtures.h"

namespace {

// Each test starts the printer with Init, adds rows to its panel, closes each scope with EndScope
// and compares the text after Finish. The output is read from the lines kept by the platform
// factory.
class PrintElementTest : public ScreenTest {
protected:
    // The printed text file.
    std::string Printed() const {
        std::string text;
        // The lines carry their own line ends, so they are joined without a separator.
        for (const std::string& line : factory.printedLines())
            text += line;
        return text;
    }
    // A row of the panel with its elements at the given columns.
    RowController* Row(std::initializer_list<std::pair<BaseController*, int>> elements,
                       int minHeight = 0) {
        auto* row = new RowController(nullptr);
        printer.GetPanel()->AddSubController(row, true);
        // Every row is placed at 0, 0, yet successive rows print below each other in the order
        // they were added.
        row->SetRow(0);
        row->SetCol(0);
        row->SetMinHeight(minHeight);
        for (const auto& [element, column] : elements) {
            row->AddSubController(element, true);
            element->SetRow(0);
            element->SetCol(column);
        }
        return row;
    }
    // Returns the element in its own type, so that a binding can stand inside the list given to
    // Row.
    template <class C>
    C* Bound(C* element, const char* path) {
        element->SetGomDataRef(path);
        return element;
    }
    LabelController* Label(const char* text, int style = eTextStylePlain) {
        auto* label = new LabelController(style);
        label->SetText(text);
        return label;
    }

    PrintController printer;
};

TEST_F(PrintElementTest, AScopeOfElementsPrintsItsValues) {
    aangever->Tekst(EVariant("Jan"));
    aangever->Links(EVariant(1234));
    aangever->Keuze(EVariant("N"));
    aangever->Vink(EVariant(true));
    ASSERT_TRUE(printer.Init(false, "uit.txt", false));
    // Columns count characters: "Naam" is followed by 16 spaces, so that the value starts at
    // column 20.
    Row({{Label("Naam"), 0}, {Bound(new ITextController, "aangifte.sTekst"), 20}});
    Row({{Label("Bedrag"), 0}, {Bound(new IValueController(false), "aangifte.wLinks"), 20}});
    // Bound to the same text "Jan" as the first row, but only the label may appear on paper.
    Row({{Label("Pincode"), 0}, {Bound(new IPincodeController, "aangifte.sTekst"), 20}});
    // A row without elements still takes its minimum height, here two blank lines.
    Row({}, 2);
    auto* group = new RadioGroupController(40, 2);
    group->SetGomDataRef("aangifte.sKeuze");
    // The model holds 'N', so the group prints "Nee" alone and leaves out "Ja".
    for (const auto& [choice, text] : {std::pair{'J', "Ja"}, std::pair{'N', "Nee"}}) {
        auto* radio = new RadioController;
        radio->SetChoice(choice);
        radio->SetText(text);
        group->AddSubController(radio, true);
    }
    Row({{Label("Gekozen"), 0}, {group, 20}});
    auto* box = Bound(new CheckboxController(eTextStylePlain), "aangifte.bVink");
    box->SetText("Aangevinkt");
    Row({{box, 4}});
    // Ending the scope accounts for the blank line that closes the expected text.
    printer.EndScope();
    EXPECT_TRUE(printer.Finish());
    EXPECT_EQ(Printed(),
              "Naam                Jan\n"
              "Bedrag              \x80       1.234\n"
              "Pincode\n"
              "\n"
              "\n"
              "Gekozen             Nee\n"
              "    Aangevinkt\n"
              "\n");
}

TEST_F(PrintElementTest, AScopeWhoseFieldsAreEmptyIsDropped) {
    ASSERT_TRUE(printer.Init(false, "uit.txt", false));
    // Nothing sets sTekst in this test, so the only field of the scope is empty and its label
    // disappears with it.
    Row({{Label("Naam"), 0}, {Bound(new ITextController, "aangifte.sTekst"), 20}});
    printer.EndScope();
    // This scope has no fields at all, and is kept: only a scope that has fields, all of them
    // empty, is dropped.
    Row({{Label("Alleen tekst"), 0}});
    printer.EndScope();
    EXPECT_TRUE(printer.Finish());
    EXPECT_EQ(Printed(), "Alleen tekst\n\n");
}

}  // namespace
