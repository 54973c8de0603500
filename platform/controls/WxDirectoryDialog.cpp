#include "platform/controls/WxDirectoryDialog.h"

#include <wx/dirdlg.h>

#include "platform/TextConv.h"
#include "platform/api/PlatformHost.h"
#include "platform/controls/WxControlScreen.h"

void WxDirectoryDialog::Show() {
    WxControlScreen* screen = WxControlScreen::GetScreen(false);
    wxWindow* parent = screen ? screen->getWxHandle() : nullptr;
    const char* title = PlatformHost::get().GetMelding(2101, nullptr);
    const char* text = view_ ? view_->ModelText() : nullptr;
    const std::string start = text ? text : "";
    wxDirDialog dialog(parent, FromModelText(title ? title : ""), FromModelText(start),
                       wxDD_DEFAULT_STYLE, wxDefaultPosition, wxDefaultSize, "wxDirCtrl");
    // Annuleren chooses nothing: the view is left no folder (not the one it opened on).
    const bool chosen = dialog.ShowModal() == wxID_OK;
    if (view_) view_->SetModelText(chosen ? ToModelText(dialog.GetPath()).c_str() : "");
}
