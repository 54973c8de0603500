#include "tests/platform/windows/WindowsFixture.h"

#include <cstdlib>
#include <string>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "platform/WxMetrics.h"
#include "platform/controls/WxControlContext.h"
#include "platform/controls/WxControlTask.h"

namespace {

using ScreenshotTest = WindowsTest;

// Lets the display map and paint the windows.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
}

// The main window with its panes, tasks and buttons, saved as a picture in the build directory
// for a reviewer to look at (it is not compared with anything).
TEST_F(ScreenshotTest, MainWindowWithItsPanes) {
    MainParts parts = BuildMain();
    Pen().SetParentWindow(parts.menuPanel);
    const char* names[] = {"Persoonlijke gegevens", "Inkomsten", "Eigen woning", "Aftrekposten"};
    int row = 0;
    for (const char* name : names) {
        FakeView& view = View();
        view.group = row == 1;
        view.done = row == 0;
        view.active = row == 1;
        view.subTask = row == 3;
        Pen().SetPos(row++, 0);
        factory->CreateTask(view.view())->SetText(name);
    }
    Pen().SetPos(row, 0);
    PlatformControl* separator = factory->CreateSeparator(View().view());
    ASSERT_NE(separator, nullptr);
    Window(separator)->SetMinSize(wxSize(200, Window(separator)->GetSize().y));

    wxWindow* content = Window(parts.contentPanel);
    auto* text = new wxStaticText(content, wxID_ANY, "Vul hier uw inkomsten in.");
    text->SetMinSize(wxSize(300, 40));
    new FakeField(content, View().view());
    new FakeButton(Window(parts.commit), eButtonCancel, "Annuleren", View().view());
    new FakeButton(Window(parts.commit), eButtonOk, "Bevestigen", View().view());
    new FakeButton(Window(parts.toolbar), eButtonQuit, "Stoppen", View().view());
    new FakeButton(Window(parts.toolbar), eButtonPrint, "Afdrukken", View().view());
    new FakeButton(Window(parts.toolbar), eButtonHelp, "Help", View().view());
    parts.context->SetText("Inkomsten 2012");
    parts.main->LayoutMe();
    Settle();

    wxWindow* main = Window(parts.main);
    ASSERT_TRUE(main->IsShown());
    const wxRect rect = main->GetScreenRect();
    wxBitmap shot(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const char* install = std::getenv("VELMORA_INSTALL");
    const std::string path =
        (install ? std::string(install) + "/../" : std::string()) + "windows-main.png";
    EXPECT_TRUE(shot.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG)) << path;
    std::printf("screenshot: %s\n", path.c_str());
}

}  // namespace
