/*
 * Checks a factory that records controls and message boxes instead of showing them. A test makes a
 * factory, which installs itself as the current platform, then drives it through the calls the
 * screen engine would make and reads back what was recorded. Much of the outcome travels through
 * one shared last-result code, so the order of calls matters: a later call may overwrite what an
 * earlier one left. The installed factory is global state, so each test ends its own before the
 * next begins.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/TestPlatformFactory.h"

// The test factory stands in for the toolkit in the screen engine's tests; these check the
// behaviour those tests rely on.

namespace {

// Makes a distinct non-null address for each number, such as 0x1010 for 1 and 0x1020 for 2. No
// object lives there: the pointer serves as an identity and must not be dereferenced.
ControlListener* fakeView(int n) {
    return reinterpret_cast<ControlListener*>(static_cast<uintptr_t>(0x1000 + n * 16));
}

// Each part of the platform is the installed factory, and all share one last-result code;
// without a factory there is none.
TEST(TestPlatformFactory, EveryPartOfThePlatformIsTheInstalledFactory) {
    {
        TestPlatformFactory factory;
        EXPECT_EQ(ControlFactory::Get(), &factory);
        EXPECT_EQ(PrintDevice::Get(), &factory);
        EXPECT_EQ(DisplaySettings::Get(), &factory);
        EXPECT_EQ(DesktopServices::Get(), &factory);
        EXPECT_EQ(PlatformSession::Get(), &factory);
        PrintDevice::Get()->SetStatus(5);
        EXPECT_EQ(ControlFactory::Get()->GetLastResult(), 5);
        EXPECT_EQ(PlatformSession::Get()->GetLastResult(), 5);
    }
    // The block above has ended, and the factory's destruction has uninstalled it.
    EXPECT_EQ(ControlFactory::Get(), nullptr);
    EXPECT_EQ(PrintDevice::Get(), nullptr);
    EXPECT_EQ(DisplaySettings::Get(), nullptr);
    EXPECT_EQ(DesktopServices::Get(), nullptr);
    EXPECT_EQ(PlatformSession::Get(), nullptr);
}

TEST(TestPlatformFactory, InstallsItselfAndRecordsControlsWithThePen) {
    // On the heap, because this test ends it with DeletePlatformFactory and not by leaving a
    // scope.
    auto* factory = new TestPlatformFactory;
    ASSERT_EQ(AbstractPlatformFactory::thePlatFact, factory);

    PlatformControl* main = factory->CreateMain(fakeView(1), "Velmora");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(factory->GetMainScreen(), main);

    Pen* pen = factory->GetPen();
    // The pen must be set before the control is made: the label takes its parent, row and column
    // from it.
    pen->SetParentWindow(main);
    pen->SetPos(2, 3);
    PlatformControl* label =
        factory->CreateLabel(fakeView(2), 40, eTextAlignRight, eTextStylePlain);
    auto labels = factory->controls("Label");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0], label);
    EXPECT_EQ(labels[0]->parent, main);
    EXPECT_EQ(labels[0]->row, 2);
    EXPECT_EQ(labels[0]->col, 3);
    // Compared as plain numbers, so renumbering the alignment or style enum breaks this check.
    EXPECT_EQ(labels[0]->args, (std::vector<int>{40, 1, 2}));

    EXPECT_EQ(factory->CreateButton(fakeView(3), eButtonCalculator, "x"), nullptr);
    EXPECT_NE(factory->CreateButton(fakeView(3), eButtonOk, "OK"), nullptr);

    label->DestroyControl();
    main->DestroyControl();
    EXPECT_EQ(factory->GetMainScreen(), nullptr);
    EXPECT_EQ(factory->destroyedCount(), 2);
    // Main, label and OK button were made and two were destroyed, which leaves one. The refused
    // calculator button left no record.
    EXPECT_EQ(factory->controls().size(), 1u);  // the OK button, still held by its "view"

    factory->DeletePlatformFactory();
    EXPECT_EQ(AbstractPlatformFactory::thePlatFact, nullptr);
}

TEST(TestPlatformFactory, MessageBoxesAnswerFromTheScriptThenWithTheirFirstButton) {
    TestPlatformFactory factory;
    // One reply for four boxes: the first box uses it up and the other three fall back to their
    // own first button.
    factory.ScriptReplies({eMsgReplyNo});
    factory.SetHeldKeys(keyStateShift | keyStateControl);

    struct Case {
        eMsgSeverity severity;
        eMsgStyle style;
        int reply;
    } cases[] = {
        {eMsgWarning, eMsgStyleYesNo, eMsgReplyNo},     // scripted
        {eMsgWarning, eMsgStyleDefault, eMsgReplyYes},  // warning by severity: Yes/No
        {eMsgError, eMsgStyleDefault, eMsgReplyOk},     // error by severity: OK
        {eMsgInfo, eMsgStyleOkCancel, eMsgReplyOk},
    };
    for (const Case& c : cases) {
        PlatformControl* box =
            factory.CreateMessage(nullptr, "Tekst", c.severity, c.style, nullptr, 0);
        // Making a box leaves the result at 0 and Show puts the reply there, so the previous box's
        // reply cannot pass for this one's.
        EXPECT_EQ(factory.GetLastResult(), 0);
        box->Show();
        EXPECT_EQ(factory.GetLastResult(), c.reply);
        EXPECT_EQ(factory.GetKeyState(), keyStateShift | keyStateControl);
        box->DestroyControl();
    }
    // The messages stay listed after their boxes are destroyed.
    ASSERT_EQ(factory.messages().size(), 4u);
    EXPECT_EQ(factory.messages()[0].text, "Tekst");
    EXPECT_TRUE(AbstractPlatformFactory::getKeyState(eVirtualKeyControl));
    EXPECT_FALSE(AbstractPlatformFactory::getKeyState(eVirtualKeyAlt));
}

TEST(TestPlatformFactory, PageLengthAndPrintRefusalReportThroughTheLastResult) {
    TestPlatformFactory factory;
    EXPECT_EQ(factory.PrinterPageLength(), 72);
    EXPECT_EQ(factory.GetLastResult(), 72);

    factory.SetPrintRefusal(1);
    EXPECT_EQ(factory.CreatePrint(nullptr, "", true), nullptr);
    // The code stood at 72 after the page length, so the 1 comes from the refusal.
    EXPECT_EQ(factory.GetLastResult(), 1);
}

}  // namespace
