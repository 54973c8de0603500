// Labels and hotspots, instruction texts, check boxes and lists.

#include "tests/engine/controllers/ScreenFixtures.h"

namespace {

using ElementControllerTest = ScreenTest;

// The tests pick controllers by their position in this script, so an element added in front of
// another shifts at(0), fields[0] and instructions[1]. Three fields carry help: 3 and 4 name no
// script and resolve to SCHERM.i03 and SCHERM.i04, while UITLEG 7 resolves to UITLEG.i07.
const char* const kElements = R"(ok {
    "Klik ~hier~ voor uitleg" hotspot 4 "x"
    (+) "Naam" itekst <aangifte.sTekst> help 3
    (+) "Bedrag" ibedrag <aangifte.wLinks> help UITLEG 7
    (+) iaantal <aangifte.wAantal> help 4
    (+) icheck "Vink" <aangifte.bVink>
    (+) keuzelijst 20 <aangifte.sKeuze> { 'a' "A" 'b' "B" }
})";

TEST_F(ElementControllerTest, AHotspotTakesItsTextFromTheLabel) {
    ASSERT_TRUE(Parse(kElements));
    LabelController* label = Find<LabelController>().at(0);
    HotspotController* hotspot = Find<HotspotController>().at(0);
    // The tildes are markup: the label drops them from its text, and the hotspot gets the piece
    // that stood between them.
    EXPECT_STREQ(label->GetText(), "Klik hier voor uitleg");
    EXPECT_STREQ(hotspot->GetHotspotText(), "hier");
}

TEST_F(ElementControllerTest, TheFirstLabelOfARowSpeaksForItsFields) {
    ASSERT_TRUE(Parse(kElements));
    ITextController* name = Find<ITextController>().at(0);
    auto* row = dynamic_cast<RowController*>(name->GetParent());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetLabelProvider(), nullptr);
    EXPECT_STREQ(row->GetLabelProvider()->GetText(), "Naam");
    // The script gives the field no label of its own, so the answer comes through the row from the
    // label before it.
    EXPECT_STREQ(name->GetAccLabel(), "Naam");
}

TEST_F(ElementControllerTest, InstructionTextsComeFromTheExplanationsArchive) {
    // SCHERM.i04 gets no entry, which the third instruction depends on further down.
    appl.archive["TOP/SCHERM.i03"] = "Uitleg bij de naam.[t0815]";
    appl.archive["TOP/UITLEG.i07"] = "Zie [t0042] ook dit.";
    ASSERT_TRUE(Parse(kElements));
    const std::vector<InstructionController*> instructions = Find<InstructionController>();
    ASSERT_EQ(instructions.size(), 3u);
    const std::vector<ITextController*> fields = Find<ITextController>();

    // The text of the content script's entry; its topic marker becomes the help topic.
    InstructionController* name = instructions[0];
    EXPECT_EQ(name->GetHelpControl(), fields[0]);
    EXPECT_STREQ(name->GetFile(), "SCHERM.i03");
    EXPECT_TRUE(name->Act(""));
    EXPECT_EQ(commands.noteText, "Uitleg bij de naam.");
    EXPECT_EQ(commands.shownInstruction, name);
    EXPECT_EQ(name->GetHelpTopic(false), 815);
    EXPECT_EQ(factory.focused(), ControlOf(fields[0]));  // the focus goes to the field

    // An entry named in the script; the marker is cut out wherever it stands.
    EXPECT_STREQ(instructions[1]->GetFile(), "UITLEG.i07");
    instructions[1]->Act("");
    // Just the marker goes, so the spaces on both sides of it stay and now stand next to each
    // other.
    EXPECT_EQ(commands.noteText, "Zie  ook dit.");
    // The digits are read as decimal in spite of their leading zeros: [t0042] gives 42, where an
    // octal reading would give 34.
    EXPECT_EQ(instructions[1]->GetHelpTopic(false), 42);

    // A missing entry says so.
    instructions[2]->Act("");
    EXPECT_EQ(commands.noteText, "Toelichting (SCHERM.i04) bestaat niet!");
    EXPECT_EQ(instructions[2]->GetHelpTopic(false), -1);
    // Three instructions have been acted on by now, the one without an entry included, and the
    // count of frees matches.
    EXPECT_EQ(appl.freed, 3);

    // Without a note nothing is shown.
    commands.note = false;
    EXPECT_FALSE(instructions[0]->Act(""));
}

TEST_F(ElementControllerTest, AFileNameIsNeverReadAsAFormat) {
    auto* instruction = Add(new InstructionController);
    // Used as a format, this name would make %s read and %n write through arguments that were not
    // passed; the message must show it letter for letter.
    instruction->SetFile("A%s%n");
    EXPECT_STREQ(instruction->View()->GetText(), "Toelichting (A%s%n) bestaat niet!");
}

TEST_F(ElementControllerTest, AnInstructionLeavesTheNoteWithItsField) {
    appl.archive["TOP/SCHERM.i03"] = "Uitleg";
    ASSERT_TRUE(Parse(kElements));
    InstructionController* instruction = Find<InstructionController>().at(0);
    instruction->Act("");
    ASSERT_EQ(commands.shownInstruction, instruction);
    // Hiding the explained field hides its instruction in the note.
    Find<ITextController>().at(0)->View()->Hide();
    EXPECT_EQ(commands.shownInstruction, nullptr);
    instruction->Act("");
    // The controllers go with the script, so the note has to drop its pointer to the instruction.
    // From here on the local pointer may not be dereferenced either.
    script.reset();
    EXPECT_EQ(commands.shownInstruction, nullptr);
}

TEST_F(ElementControllerTest, ACheckBoxClickInvertsTheValue) {
    ASSERT_TRUE(Parse(kElements));
    CheckboxController* box = Find<CheckboxController>().at(0);
    EXPECT_TRUE(box->View()->Clicked());
    EXPECT_TRUE(Bool(aangever->Vink()));
    EXPECT_EQ(script->acts, 1);
    // The second click goes to the controller directly and takes the value back from true to
    // false.
    EXPECT_TRUE(box->Act("Clicked"));
    EXPECT_FALSE(Bool(aangever->Vink()));
    script->Update();
    ShowScript();
    EXPECT_FALSE(ControlOf(box)->selected);
}

TEST_F(ElementControllerTest, AListStoresTheChosenItem) {
    ASSERT_TRUE(Parse(kElements));
    const std::vector<ListboxItemController*> items = Find<ListboxItemController>();
    ASSERT_EQ(items.size(), 2u);
    // Items come in script order, so index 1 is 'b' "B"; the choice is what gets stored, not the
    // text.
    EXPECT_TRUE(items[1]->View()->Clicked());
    EXPECT_EQ(aangever->Keuze().Get(), "b");
    script->Update();
    ShowScript();
    EXPECT_TRUE(ControlOf(items[1])->selected);
    EXPECT_FALSE(ControlOf(items[0])->selected);
    EXPECT_TRUE(items[1]->View()->Act());  // clears the choice
    EXPECT_TRUE(aangever->Keuze().IsNil());
}

}  // namespace
