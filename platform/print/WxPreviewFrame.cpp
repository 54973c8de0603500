#include "WxPreviewFrame.h"

#include "WxPrint.h"

WxPreviewFrame::WxPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                               const wxPoint& position, const wxSize& size)
    : wxPreviewFrame(preview, parent, title, position, size,
                     wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                         wxRESIZE_BORDER | wxCLIP_CHILDREN | wxFRAME_FLOAT_ON_PARENT,
                     "frame") {}

WxPreviewFrame::~WxPreviewFrame() {
    if (WxControlPrint* job = WxControlPrint::GetPrintControl()) job->PreviewClosed();
}

void WxPreviewFrame::Start() {
    InitializeWithModality(wxPreviewFrame_AppModal);
    Centre(wxBOTH);
    Show(true);
}
