#include "platform/WxWindowFrames.h"

#include <dlfcn.h>

#include <wx/toplevel.h>

namespace {

// The toolkit's functions, looked up in the process (the toolkit's header is not part of the
// build; the functions are there whenever the windows are GTK ones). Null when they are not.
struct SignalFunctions {
    using Lookup = unsigned (*)(const char*, unsigned long);
    using WidgetType = unsigned long (*)();
    using Matched = unsigned (*)(void*, int, unsigned, unsigned, void*, void*, void*);
    using Find = unsigned long (*)(void*, int, unsigned, unsigned, void*, void*, void*);
    Lookup lookup = reinterpret_cast<Lookup>(::dlsym(RTLD_DEFAULT, "g_signal_lookup"));
    WidgetType widgetType =
        reinterpret_cast<WidgetType>(::dlsym(RTLD_DEFAULT, "gtk_widget_get_type"));
    Matched block =
        reinterpret_cast<Matched>(::dlsym(RTLD_DEFAULT, "g_signal_handlers_block_matched"));
    Matched unblock =
        reinterpret_cast<Matched>(::dlsym(RTLD_DEFAULT, "g_signal_handlers_unblock_matched"));
    Find find = reinterpret_cast<Find>(::dlsym(RTLD_DEFAULT, "g_signal_handler_find"));
    bool ok() const { return lookup && widgetType && block && unblock && find; }
};

// The handlers of a signal that the window connected with itself as their data
// (G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA), and of those the ones not blocked
// (| G_SIGNAL_MATCH_UNBLOCKED).
constexpr int kMatchSignalAndData = 1 | 16;
constexpr int kMatchUnblocked = kMatchSignalAndData | 32;

}  // namespace

WxWindowFrames::WxWindowFrames() {
    wxEvtHandler::AddFilter(this);
}

WxWindowFrames::~WxWindowFrames() {
    wxEvtHandler::RemoveFilter(this);
}

int WxWindowFrames::FilterEvent(wxEvent& event) {
    if (event.GetEventType() != wxEVT_SHOW) return Event_Skip;
    auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
    if (!window || !window->GetHandle()) return Event_Skip;
    static const SignalFunctions gtk;
    if (!gtk.ok()) return Event_Skip;
    static const unsigned notice = gtk.lookup("property-notify-event", gtk.widgetType());
    if (notice == 0) return Event_Skip;
    // The toolkit's own handler of the window's property notices is the one connected with the
    // window as its data. The toolkit counts blocks (and complains of an unblock too many), and a
    // window may say twice that it shows or hides: blocked only when it is not, unblocked only
    // when it is.
    void* widget = window->GetHandle();
    const bool listening =
        gtk.find(widget, kMatchUnblocked, notice, 0, nullptr, nullptr, window) != 0;
    if (static_cast<wxShowEvent&>(event).IsShown()) {
        if (!listening &&
            gtk.find(widget, kMatchSignalAndData, notice, 0, nullptr, nullptr, window) != 0)
            gtk.unblock(widget, kMatchSignalAndData, notice, 0, nullptr, nullptr, window);
    } else if (listening) {
        gtk.block(widget, kMatchSignalAndData, notice, 0, nullptr, nullptr, window);
    }
    return Event_Skip;
}
