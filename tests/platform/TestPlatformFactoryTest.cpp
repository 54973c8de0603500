#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/TestPlatformFactory.h"

// The test factory stands in for the toolkit in the screen engine's tests; these check the
// behaviour those tests rely on.

namespace {

BaseView* fakeView(int n) {
    return reinterpret_cast<BaseView*>(static_cast<uintptr_t>(0x1000 + n * 16));
}

TEST(TestPlatformFactory, InstallsItselfAndRecordsControlsWithThePen) {
    auto* factory = new TestPlatformFactory;
    ASSERT_EQ(AbstractPlatformFactory::thePlatFact, factory);

    PlatformControl* main = factory->CreateMain(fakeView(1), "Velmora");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(factory->GetMainScreen(), main);

    Pen* pen = factory->GetPen();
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
    EXPECT_EQ(labels[0]->args, (std::vector<int>{40, 1, 2}));

    EXPECT_EQ(factory->CreateButton(fakeView(3), eButtonCalculator, "x"), nullptr);
    EXPECT_NE(factory->CreateButton(fakeView(3), eButtonOk, "OK"), nullptr);

    label->DestroyControl();
    main->DestroyControl();
    EXPECT_EQ(factory->GetMainScreen(), nullptr);
    EXPECT_EQ(factory->destroyedCount(), 2);
    EXPECT_EQ(factory->controls().size(), 1u);  // the OK button, still held by its "view"

    factory->DeletePlatformFactory();
    EXPECT_EQ(AbstractPlatformFactory::thePlatFact, nullptr);
}

TEST(TestPlatformFactory, MessageBoxesAnswerFromTheScriptThenWithTheirFirstButton) {
    TestPlatformFactory factory;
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
        EXPECT_EQ(factory.GetLastResult(), 0);
        box->Show();
        EXPECT_EQ(factory.GetLastResult(), c.reply);
        EXPECT_EQ(factory.GetKeyState(), keyStateShift | keyStateControl);
        box->DestroyControl();
    }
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
    EXPECT_EQ(factory.GetLastResult(), 1);

    char buffer[8] = "";
    factory.AdjustTextEncoding(eEncodingInternal, eEncodingDisplay, "abcdefghij", buffer,
                               sizeof buffer, false);
    EXPECT_STREQ(buffer, "abcdefg");
}

}  // namespace
