#include <gtest/gtest.h>

#include "tests/platform/controls/ControlsTestSupport.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "platform/FocusHandler.h"
#include "platform/WxFactory.h"
#include "platform/WxPen.h"
#include "platform/controls/WxChoiceControls.h"

void ControlsTest::SetUp() {
    WxFactory::CreatePlatformFactory();
    frame = new wxFrame(nullptr, wxID_ANY, "controls", wxDefaultPosition, wxSize(900, 600));
    panel = new ParentPanel;
    panel->wxPanel::Create(frame, panel->GetId(), wxDefaultPosition, wxSize(900, 600));
    frame->Show();
    WxFactory::pen->SetParentWindow(panel);
}

void ControlsTest::TearDown() {
    // The controls end with their frame, not one by one: the focus handler forgets them first.
    FocusHandler::NoFocus(FocusHandler::getFocusControl());
    // The test's views are gone: no paint or event of a closing window may reach them.
    for (const auto& entry : WxPlatformControl::_idMap)
        entry.second->SetView(nullptr);
    WxFactory::pen->SetParentWindow(nullptr);
    frame->Destroy();
    Pump(20);
    if (AbstractPlatformFactory::thePlatFact)
        AbstractPlatformFactory::thePlatFact->DeletePlatformFactory();
}

void ControlsTest::SetPen(int x, int y) {
    WxFactory::pen->SetX(x);
    WxFactory::pen->SetY(y);
}

void ControlsTest::MakeYesNo(YesNoGroup& q) {
    q.group = dynamic_cast<WxControlRadioGroup*>(Make(q.groupView, 10, 10, [&] {
        return WxFactory::Get()->CreateRadioGroup(q.groupView.view());
    }));
    if (!q.group) return;
    WxFactory::pen->SetParentWindow(q.group);
    q.yes = dynamic_cast<WxControlRadio*>(
        Make(q.yesView, 0, 0, [&] { return WxFactory::Get()->CreateRadio(q.yesView.view(), 10); }));
    q.no = dynamic_cast<WxControlRadio*>(
        Make(q.noView, 100, 0, [&] { return WxFactory::Get()->CreateRadio(q.noView.view(), 10); }));
    WxFactory::pen->SetParentWindow(panel);
}

void ControlsTest::Pump(int milliseconds) {
    wxStopWatch watch;
    do {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (watch.Time() < milliseconds);
    wxTheApp->ProcessPendingEvents();
}

void ControlsTest::Type(wxWindow* window, int key, bool control) {
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = key;
    down.m_controlDown = control;
    down.SetEventObject(window);
    down.SetId(window->GetId());
    if (window->GetEventHandler()->ProcessEvent(down)) return;
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = key;
    typed.m_uniChar = key < WXK_START ? static_cast<wxChar>(key) : static_cast<wxChar>(WXK_NONE);
    typed.m_controlDown = control;
    typed.SetEventObject(window);
    typed.SetId(window->GetId());
    if (window->GetEventHandler()->ProcessEvent(typed)) return;
    // The toolkit's own editing of the text.
    auto* text = dynamic_cast<wxTextCtrl*>(window);
    if (!text || !text->IsEditable() || control) return;
    const long caret = text->GetInsertionPoint();
    // A change by the user marks the field modified before the text event goes out.
    text->MarkDirty();
    if (key == WXK_BACK) {
        if (caret > 0) text->Remove(caret - 1, caret);
    } else if (key == WXK_DELETE) {
        if (caret < text->GetLastPosition()) text->Remove(caret, caret + 1);
    } else if (key >= 32 && key < WXK_START) {
        text->WriteText(wxString(static_cast<wxChar>(key)));
    }
    wxTheApp->ProcessPendingEvents();
}

void ControlsTest::TypeText(wxWindow* window, const std::string& text) {
    for (char c : text)
        Type(window, static_cast<unsigned char>(c));
}
