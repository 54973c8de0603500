#pragma once

#include <wx/print.h>

// The print preview window: modal to the rest of the program while it is open; closing it ends
// the print job.
class WxPreviewFrame : public wxPreviewFrame {
public:
    WxPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                   const wxPoint& position, const wxSize& size);
    ~WxPreviewFrame() override;

    // Initialises the frame modal to the application with the focus in the page, centres and
    // shows it; once the events of the moment are handled, it comes to the front.
    void Start();

private:
    void WxOnMakeModal(wxCommandEvent& event);
};
