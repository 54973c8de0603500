#include "platform/events/WxEventHandler.h"

#include <unordered_map>
#include <vector>

#include <wx/textctrl.h>
#include <wx/window.h>

#include "platform/FocusHandler.h"
#include "platform/WxFactory.h"
#include "platform/WxPlatformControl.h"
#include "platform/api/AbstractPlatformFactory.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlMessage.h"
#include "platform/controls/WxControlNote.h"
#include "platform/controls/WxControlPanel.h"
#include "platform/controls/WxControlScreen.h"
#include "platform/controls/WxControlTask.h"

WxEventHandler* WxEventHandler::instance_ = nullptr;
MessageHandler* MessageHandler::instance_ = nullptr;

namespace {

AbstractPlatformFactory* factory() {
    return AbstractPlatformFactory::thePlatFact;
}

bool busy() {
    return factory() && factory()->IsBusy();
}

// The busy state around a key handed to a control: an input hold, which keeps further input
// away without putting up the busy cursor for every key (work the key starts that takes time,
// such as opening a screen, shows the cursor through ShowBusy itself).
void busyOn(WxPlatformControl* control) {
    WxFactory::HoldInputFor(control, true);
}

void busyOff(WxPlatformControl* control) {
    WxFactory::HoldInputFor(control, false);
}

// The modifier keys of a key event as key-state bits.
int modifiers(const wxKeyEvent& event) {
    int bits = 0;
    if (event.ShiftDown()) bits |= keyStateShift;
    if (event.ControlDown()) bits |= keyStateControl;
    if (event.AltDown()) bits |= keyStateAlt;
    return bits;
}

// An arrow that the focused control passed on: it moves the focus within the group of the
// window that has the keyboard focus (ArrowKeys); the toolkit gets it only where a text field
// moves its caret, never to move the focus itself.
bool ArrowOn(wxKeyEvent& event, WxPlatformControl* focus) {
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!WxPlatformControl::getHandle(window)) window = focus ? focus->getWxHandle() : nullptr;
    return ArrowKeys::Arrow(window, ArrowKeys::Direction(event.GetKeyCode()));
}

}  // namespace

// --- The global handler ---

void WxEventHandler::Create() {
    if (instance_) return;
    instance_ = new WxEventHandler;
    FocusHandler::Create();
    MouseHandler::Create();
    MessageHandler::Create();
    WxPlatformControl::Hooks hooks;
    hooks.registerEvents = [](wxWindow* window) {
        if (instance_) instance_->RegisterEvents(window);
    };
    hooks.unregisterEvents = [](wxWindow* window) {
        if (instance_) instance_->UnregisterEvents(window);
    };
    hooks.activeScreen = []() -> WxPlatformControl* { return WxControlScreen::GetScreen(false); };
    hooks.refresh = [](WxPlatformControl* control) { RefreshController::DoRefresh(control); };
    WxPlatformControl::SetHooks(std::move(hooks));
}

void WxEventHandler::Delete() {
    if (!instance_) return;
    MessageHandler::Delete();
    MouseHandler::Delete();
    FocusHandler::Delete();
    WxPlatformControl::SetHooks({});
    delete instance_;
    instance_ = nullptr;
}

void WxEventHandler::RegisterEvents(wxWindow* window) {
    if (!window) return;
    window->Bind(wxEVT_NAVIGATION_KEY, &WxEventHandler::WxOnNavigationKey, this);
    window->Bind(wxEVT_SET_FOCUS, &WxEventHandler::WxOnFocus, this);
    window->Bind(wxEVT_KILL_FOCUS, &WxEventHandler::WxOnFocus, this);
    window->Bind(wxEVT_KEY_DOWN, &WxEventHandler::WxOnKeyDown, this);
    window->Bind(wxEVT_KEY_UP, &WxEventHandler::WxOnKeyUp, this);
    window->Bind(wxEVT_CHAR, &WxEventHandler::WxOnChar, this);
    window->Bind(wxEVT_LEFT_DOWN, &WxEventHandler::WxOnLeftDown, this);
    window->Bind(wxEVT_LEFT_UP, &WxEventHandler::WxOnLeftUp, this);
    window->Bind(wxEVT_RIGHT_DOWN, &WxEventHandler::WxOnRightDown, this);
    window->Bind(wxEVT_HELP, &WxEventHandler::WxOnHelp, this);
}

void WxEventHandler::UnregisterEvents(wxWindow* window) {
    if (!window) return;
    window->Unbind(wxEVT_NAVIGATION_KEY, &WxEventHandler::WxOnNavigationKey, this);
    window->Unbind(wxEVT_SET_FOCUS, &WxEventHandler::WxOnFocus, this);
    window->Unbind(wxEVT_KILL_FOCUS, &WxEventHandler::WxOnFocus, this);
    window->Unbind(wxEVT_KEY_DOWN, &WxEventHandler::WxOnKeyDown, this);
    window->Unbind(wxEVT_KEY_UP, &WxEventHandler::WxOnKeyUp, this);
    window->Unbind(wxEVT_CHAR, &WxEventHandler::WxOnChar, this);
    window->Unbind(wxEVT_LEFT_DOWN, &WxEventHandler::WxOnLeftDown, this);
    window->Unbind(wxEVT_LEFT_UP, &WxEventHandler::WxOnLeftUp, this);
    window->Unbind(wxEVT_RIGHT_DOWN, &WxEventHandler::WxOnRightDown, this);
    window->Unbind(wxEVT_HELP, &WxEventHandler::WxOnHelp, this);
}

WxPlatformControl* WxEventHandler::GetPlatformControl(wxObject* object) {
    return WxPlatformControl::getHandle(wxDynamicCast(object, wxWindow));
}

WxPlatformControl* WxEventHandler::GetPlatformControl(wxEvent& event) {
    return GetPlatformControl(event.GetEventObject());
}

ControlListener* WxEventHandler::GetView(wxObject* object) {
    WxPlatformControl* control = GetPlatformControl(object);
    return control ? control->GetView() : nullptr;
}

ControlListener* WxEventHandler::GetView(wxEvent& event) {
    return GetView(event.GetEventObject());
}

void WxEventHandler::WxOnKeyDown(wxKeyEvent& event) {
    if (busy()) return;
    WxPlatformControl* focus = FocusHandler::getFocusControl();
    if (!focus) return;
    busyOn(focus);
    event.Skip(false);
    focus->WxOnKeyDown(event);
    const bool passedOn = event.GetSkipped();
    if (passedOn && event.GetKeyCode() == WXK_TAB && !event.AltDown() && !focus->CanNavigate() &&
        focus->GetView()) {
        // Control+Tab moves between the task menu and the screen, Tab through the screen.
        if (event.ControlDown()) {
            focus->GetView()->OnCtlTab(event.ShiftDown());
        } else {
            focus->GetView()->OnTab(event.ShiftDown());
            // A field that refused its text keeps the focus (the box that said why is closed):
            // its text is selected, so that what the user types next replaces it, as in a field
            // entered with Tab.
            auto* text = dynamic_cast<wxTextCtrl*>(focus->getWxHandle());
            if (FocusHandler::getFocusControl() == focus && text && !text->IsMultiLine())
                text->SelectAll();
        }
        busyOff(focus);
        event.Skip(false);
        return;
    }
    busyOff(focus);
    event.Skip(passedOn);
}

void WxEventHandler::WxOnChar(wxKeyEvent& event) {
    if (busy()) return;
    WxPlatformControl* focus = FocusHandler::getFocusControl();
    if (!focus) return;
    busyOn(focus);
    event.Skip(false);
    focus->WxOnChar(event);
    if (!event.GetSkipped()) {
        busyOff(focus);
        return;
    }
    ControlListener* view = focus->GetView();
    const bool shift = event.ShiftDown();
    bool passOn = false;
    switch (event.GetKeyCode()) {
        case WXK_ESCAPE:
            // A shown explanation closes first; the screen's cancel comes with the next Escape.
            if (WxControlNote::CloseByEscape()) break;
            if (WxControlScreen* screen = WxControlScreen::GetScreen(false)) screen->DoCancel();
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER: {
            // Enter in a field or on a choice clicks the screen's default button; a field of
            // several lines takes it as a new line, a button has clicked itself already.
            auto* text = dynamic_cast<wxTextCtrl*>(focus->getWxHandle());
            WxControlScreen* screen = WxControlScreen::GetScreen(false);
            passOn = (text && text->IsMultiLine()) || !screen || !screen->DoDefault();
            break;
        }
        case WXK_F1:
            if (!view)
                passOn = true;
            else if (shift && !event.ControlDown())
                FocusHandler::SetFocus(focus, false);
            else
                view->OnHelp();
            break;
        case WXK_F2:
        case WXK_F3:
        case WXK_F5:
        case WXK_F6:
        case WXK_F7: {
            const int number = event.GetKeyCode() - WXK_F1 + 1;
            if (!view || !view->FunctionKeyAllowed(number, shift)) {
                passOn = true;
                break;
            }
            if (factory()) factory()->SetKeyState(modifiers(event));
            view->OnFunctionKey(number, shift);
            if (factory()) factory()->SetKeyState(0);
            break;
        }
        case WXK_UP:
        case WXK_DOWN:
        case WXK_NUMPAD_LEFT:
        case WXK_NUMPAD_RIGHT:
        case WXK_NUMPAD_UP:
        case WXK_NUMPAD_DOWN:
            passOn = event.AltDown() || ArrowOn(event, focus);
            break;
        case WXK_LEFT:
        case WXK_RIGHT: {
            const int shortcut = event.GetKeyCode() == WXK_LEFT ? 2 : 1;
            if (!event.AltDown()) {
                passOn = ArrowOn(event, focus);
                break;
            }
            if (!view || !view->ShortCutAllowed(shortcut)) {
                passOn = true;
                break;
            }
            WxControlScreen* screen = WxControlScreen::GetScreen(false);
            WxControlContent* content = screen ? screen->Content(nullptr) : nullptr;
            if (content) {
                auto* navigate = new wxCommandEvent(wxEVT_MY_CUSTOM_NAVIGATE, content->GetId());
                navigate->SetInt(shortcut);
                navigate->SetEventObject(content);
                content->GetEventHandler()->QueueEvent(navigate);
            }
            break;
        }
        case WXK_PAGEUP:
        case WXK_PAGEDOWN: {
            WxControlScreen* screen = WxControlScreen::GetScreen(false);
            WxControlContent* content = screen ? screen->Content(nullptr) : nullptr;
            if (content && content->getWxHandle()) {
                auto* scroll = new wxScrollWinEvent(event.GetKeyCode() == WXK_PAGEUP
                                                        ? wxEVT_SCROLLWIN_PAGEUP
                                                        : wxEVT_SCROLLWIN_PAGEDOWN,
                                                    0, wxVERTICAL);
                scroll->SetEventObject(content);
                content->GetEventHandler()->QueueEvent(scroll);
            }
            break;
        }
        default:
            passOn = true;
            break;
    }
    busyOff(focus);
    event.Skip(passOn);
}

void WxEventHandler::WxOnNavigationKey(wxNavigationKeyEvent& event) {
    if (busy()) return;
    WxPlatformControl* focus = FocusHandler::getFocusControl();
    if (!focus) {
        event.Skip();
        return;
    }
    busyOn(focus);
    event.Skip(false);
    focus->WxOnNavigationKey(event);
    busyOff(focus);
}

void WxEventHandler::WxOnFocus(wxFocusEvent& event) {
    WxPlatformControl* source = GetPlatformControl(event);
    const bool gained = event.GetEventType() == wxEVT_SET_FOCUS;
    FocusHandler::ReceivesFocus(source, gained);
    if (source) source->WxOnWindowFocus(gained, event.GetWindow());
    if (gained)
        if (WxControlScreen* screen = WxControlScreen::GetScreen(false))
            screen->UpdateContextHelp(source);
    event.Skip(FocusHandler::HasFocus());
}

void WxEventHandler::WxOnLeftDown(wxMouseEvent& event) {
    if (busy()) return;
    MessageHandler::SetSaveMessages(true);
    MouseHandler::MouseDown(event.GetEventObject());
    event.Skip();
}

void WxEventHandler::WxOnLeftUp(wxMouseEvent& event) {
    MessageHandler::SetSaveMessages(false);
    MessageHandler::ShowAll();
    event.Skip();
}

void WxEventHandler::WxOnKeyUp(wxKeyEvent& event) {
    MessageHandler::SetSaveMessages(false);
    MessageHandler::ShowAll();
    event.Skip();
}

void WxEventHandler::WxOnRightDown(wxMouseEvent& event) {
    WxPlatformControl* source = GetPlatformControl(event);
    event.Skip(source && source == FocusHandler::getFocusControl());
}

void WxEventHandler::WxOnHelp(wxHelpEvent&) {}

// --- Held messages ---

void MessageHandler::Create() {
    if (!instance_) instance_ = new MessageHandler;
}

void MessageHandler::Delete() {
    if (!instance_) return;
    instance_->save_ = false;
    ShowAll();
    delete instance_;
    instance_ = nullptr;
}

void MessageHandler::SetSaveMessages(bool save) {
    if (instance_) instance_->save_ = save;
}

bool MessageHandler::SaveMessages() {
    return instance_ && instance_->save_;
}

size_t MessageHandler::HeldCount() {
    return instance_ ? instance_->held_.size() : 0;
}

void MessageHandler::AddMessage(std::unique_ptr<WxControlMessage> message) {
    if (!instance_ || !instance_->save_ || !message) return;
    if (message->GetSeverity() == eMsgError)
        instance_->focusToRestore_ = FocusHandler::getFocusControl();
    instance_->held_.push_back(std::move(message));
}

void MessageHandler::ShowAll() {
    if (!instance_) return;
    MessageHandler& self = *instance_;
    while (!self.held_.empty()) {
        std::unique_ptr<WxControlMessage> message = std::move(self.held_.back());
        self.held_.pop_back();
        message->Show();
        if (factory()) factory()->GetLastResult();
        message.release()->DestroyControl();
    }
    if (WxPlatformControl* focus = self.focusToRestore_) {
        self.focusToRestore_ = nullptr;
        // Only a control that is still registered (one being ended has left the registry).
        for (const auto& entry : WxPlatformControl::_idMap) {
            if (entry.second == focus) {
                FocusHandler::SetFocus(focus, true);
                break;
            }
        }
    }
}

void MessageHandler::NoControl(WxPlatformControl* control) {
    if (instance_ && control && instance_->focusToRestore_ == control)
        instance_->focusToRestore_ = nullptr;
}

WxPlatformControl* MessageHandler::FocusToRestore() {
    return instance_ ? instance_->focusToRestore_ : nullptr;
}

// --- Repaint ---

void RefreshController::SetRefresh(WxPlatformControl*, const wxRect*) {}

namespace {

// What a task of the menu paints over its background (WxControlTask::PaintStates): its size, its
// label's height and colour, the selection, group and done marks, and whether it has the focus.
std::vector<long long> TaskLooks(WxControlTask* task) {
    const wxSize size = task->GetSize();
    WxControlTaskLabel* label = task->Label();
    ControlListener* view = task->GetView();
    WxPlatformControl* focus = FocusHandler::getFocusControl();
    const bool focused =
        focus && (focus == task || (label && focus == static_cast<WxPlatformControl*>(label)));
    return {size.x,
            size.y,
            label ? label->GetSize().y : -1,
            label ? static_cast<long long>(label->GetForegroundColour().GetRGBA()) : -1,
            view && view->TaskIsActive(),
            view && view->TaskHasVisibleMembers(),
            view && view->TaskIsDone(),
            focused};
}

void CollectTasks(wxWindow* window, std::vector<WxControlTask*>& tasks) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsBeingDeleted()) continue;
        if (auto* task = dynamic_cast<WxControlTask*>(child)) tasks.push_back(task);
        CollectTasks(child, tasks);
    }
}

// The menu panel as it was last repainted: which panel, after which layout pass, and the looks
// of each of its tasks by serial.
struct MenuPainted {
    unsigned long panel = 0;
    unsigned long layoutPasses = 0;
    std::unordered_map<unsigned long, std::vector<long long>> tasks;
};

MenuPainted& menuPainted() {
    static MenuPainted painted;
    return painted;
}

}  // namespace

// After a layout pass (or with another panel) the whole menu panel is repainted in one go: moved
// windows keep their old background otherwise. Without one, only the tasks whose looks changed
// since the last repaint (a done mark after a typed value, the selection) are repainted; the rest
// of the menu is as it was.
void RefreshController::DoRefresh(WxPlatformControl*) {
    WxControlScreen* screen = WxControlScreen::GetScreen(false);
    WxControlMenu* menu = screen ? screen->Menu(nullptr) : nullptr;
    if (!menu || !menu->IsShown()) return;
    WxControlPanel* panel = menu->Panel(nullptr);
    if (!panel || !panel->IsShown()) return;
    MenuPainted& last = menuPainted();
    const bool whole =
        last.panel != panel->Serial() || last.layoutPasses != WxPlatformControl::LayoutPasses();
    std::vector<WxControlTask*> tasks;
    CollectTasks(panel, tasks);
    std::unordered_map<unsigned long, std::vector<long long>> now;
    std::vector<WxControlTask*> changed;
    for (WxControlTask* task : tasks) {
        std::vector<long long> looks = TaskLooks(task);
        const auto it = last.tasks.find(task->Serial());
        if (it == last.tasks.end() || it->second != looks) changed.push_back(task);
        now.emplace(task->Serial(), std::move(looks));
    }
    last.panel = panel->Serial();
    last.layoutPasses = WxPlatformControl::LayoutPasses();
    last.tasks = std::move(now);
    if (whole) {
        panel->Freeze();
        panel->wxPanel::Hide();
        panel->wxPanel::Show(true);
        panel->Thaw();
        return;
    }
    for (WxControlTask* task : changed)
        task->Refresh(true);
}
