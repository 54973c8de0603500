#include "platform/controls/WxCompactStyle.h"

#include <dlfcn.h>

#include <cstring>

namespace {

// Heights of entries, buttons, check boxes and choices at most 19 pixels, with the border.
constexpr const char kSheet[] =
    "entry { min-height: 15px; padding: 0px 3px; }\n"
    "button { min-height: 15px; min-width: 0px; padding: 1px 4px; }\n"
    "combobox button, combobox entry { min-height: 15px; padding-top: 0px; "
    "padding-bottom: 0px; }\n"
    "checkbutton, radiobutton { min-height: 0px; padding: 0px; }\n"
    "check, radio { min-width: 13px; min-height: 13px; margin: 0px 3px 0px 0px; }\n"
    "scrollbar slider { min-width: 8px; min-height: 8px; }\n"
    "tooltip { padding: 2px; }\n"
    // The toolkit draws its focus ring only once the keyboard was used in a window: a button of
    // a box or dialog shows the focus at once (the program's own flat buttons draw theirs).
    "button:not(.flat):focus { box-shadow: inset 0 0 0 2px #1c5fb5; }\n";

// The few calls of the desktop toolkit, found in the running process (the toolkit library is
// loaded with the windowing library; its headers are not needed for these).
using NewProvider = void* (*)();
using LoadFromData = int (*)(void*, const char*, long, void**);
using DefaultScreen = void* (*)();
using AddProvider = void (*)(void*, void*, unsigned);

template <class F>
F lookup(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

const char* CompactStyleSheet() {
    return kSheet;
}

bool InstallCompactStyle() {
    static bool installed = false;
    if (installed) return true;
    const auto newProvider = lookup<NewProvider>("gtk_css_provider_new");
    const auto load = lookup<LoadFromData>("gtk_css_provider_load_from_data");
    const auto screen = lookup<DefaultScreen>("gdk_screen_get_default");
    const auto add = lookup<AddProvider>("gtk_style_context_add_provider_for_screen");
    if (!newProvider || !load || !screen || !add) return false;
    void* display = screen();
    if (!display) return false;
    void* provider = newProvider();
    if (!provider) return false;
    // Priority of an application's own style (above the theme, below the user's settings).
    constexpr unsigned kApplicationPriority = 600;
    if (!load(provider, kSheet, static_cast<long>(std::strlen(kSheet)), nullptr)) return false;
    add(display, provider, kApplicationPriority);
    installed = true;
    return true;
}
