// The content pane lays out the panel of each content script and the commit bar under it with
// the screen's buttons, also
// when the pane was laid out before the panel existed (the program's start-up) and when the next
// script replaces the panel.

#include "WindowsFixture.h"

#include <wx/sizer.h>

namespace {

using ContentPaneTest = WindowsTest;

TEST_F(ContentPaneTest, EachNewPanelIsLaidOutWithTheCommitBar) {
    PlatformControl* main = factory->CreateMain(View().view(), "Velmora 2012");
    Pen().SetParentWindow(main);
    factory->CreateMenu(View().view());
    factory->CreateContext(View().view());
    PlatformControl* content = factory->CreateContent(View().view());
    factory->CreateToolbar(View().view());
    Pen().SetParentWindow(content);
    PlatformControl* commit = factory->CreateCommit(View().view());
    // The main window is laid out before the first script has made its panel and buttons.
    main->LayoutMe();
    Flush();

    wxWindow* pane = Window(content);
    for (int script = 0; script < 2; ++script) {
        SCOPED_TRACE(script);
        Pen().SetParentWindow(content);
        PlatformControl* panel = factory->CreatePanel(View().view());
        Pen().SetParentWindow(panel);
        Pen().SetPos(0, 0);
        PlatformControl* row = factory->CreateRow(View().view(), 1);
        new FakeField(Window(row), View().view());
        // Each screen's header makes its own buttons in the commit bar.
        auto* ok = new FakeButton(Window(commit), eButtonOk, "Bevestigen", View().view());
        main->LayoutMe();
        Flush();

        wxSizer* sizer = pane->GetSizer();
        ASSERT_NE(sizer, nullptr);
        EXPECT_NE(sizer->GetItem(Window(panel)), nullptr) << "the panel is not in the pane";
        EXPECT_NE(sizer->GetItem(Window(commit)), nullptr) << "the commit bar is not in the pane";
        ASSERT_NE(Window(commit)->GetSizer(), nullptr);
        EXPECT_NE(Window(commit)->GetSizer()->GetItem(ok, true), nullptr)
            << "the button is not in the commit bar";
        EXPECT_GT(ok->GetSize().x, 10);
        // The panel takes the pane's width, and the commit bar lies under it.
        EXPECT_GE(Window(panel)->GetSize().x, pane->GetClientSize().x - 1);
        EXPECT_GE(Window(commit)->GetPosition().y,
                  Window(panel)->GetPosition().y + Window(panel)->GetSize().y);
        // The next script ends this panel and makes its own.
        panel->DestroyControl();
        ok->Destroy();
        Flush();
    }
}

}  // namespace
