#include "platform/print/WxPreviewFrame.h"

#include "platform/WxPlatformControl.h"
#include "platform/controls/WxControlScreen.h"
#include "platform/print/WxPrint.h"

WxPreviewFrame::WxPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                               const wxPoint& position, const wxSize& size)
    : wxPreviewFrame(preview, parent, title, position, size,
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                         wxRESIZE_BORDER | wxCLIP_CHILDREN | wxFRAME_FLOAT_ON_PARENT,
                     "frame") {
    Bind(wxEVT_MY_MAKE_MODAL, &WxPreviewFrame::WxOnMakeModal, this);
}

WxPreviewFrame::~WxPreviewFrame() {
    if (WxControlPrint* job = WxControlPrint::GetPrintControl()) job->PreviewClosed();
}

void WxPreviewFrame::Start() {
    InitializeWithModality(wxPreviewFrame_AppModal);
    // The page has the focus as the window opens (the toolkit gives it to the first button of
    // the tool bar): the page's own keys, Control+PageDown and PageUp, Control+Home and End, "+"
    // and "-", work at once, before any Tab.
    if (m_previewCanvas) m_previewCanvas->SetFocus();
    WxControlScreen::CentreOnMainWindow(*this);
    Show(true);
    // Handled after the screen that asked for the preview has ended and given the focus back to
    // the main window (which the toolkit then brings to the front).
    auto* event = new wxCommandEvent(wxEVT_MY_MAKE_MODAL, GetId());
    event->SetEventObject(this);
    QueueEvent(event);
}

void WxPreviewFrame::WxOnMakeModal(wxCommandEvent&) {
    // The preview is modal: it stands in front of the program's other windows.
    if (IsShown()) Raise();
}
