#include "platform/WxToolkitDialogs.h"

#include <gtk/gtk.h>

#include <vector>

bool CancelToolkitDialogs() {
    // The program's own boxes and popups are plain toplevel windows of the toolkit; a dialog of
    // the toolkit's own kind is one of its own dialogs. Each is held while the others are
    // answered: an answer may end another (a choice of file inside the print dialog).
    std::vector<GtkDialog*> open;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
        GtkWidget* widget = GTK_WIDGET(item->data);
        if (GTK_IS_DIALOG(widget) && gtk_widget_get_visible(widget))
            open.push_back(GTK_DIALOG(g_object_ref(widget)));
    }
    g_list_free(windows);
    for (GtkDialog* dialog : open) {
        if (gtk_widget_get_visible(GTK_WIDGET(dialog)))
            gtk_dialog_response(dialog, GTK_RESPONSE_CANCEL);
        g_object_unref(dialog);
    }
    return !open.empty();
}
