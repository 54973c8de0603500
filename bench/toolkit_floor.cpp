// The smallest program of the toolkit that a user can type into: one top-level window with a
// label and a text field that has the keyboard focus, started as the program starts the toolkit
// (its OpenGL probe off). It measures what the toolkit alone costs before anyone can type, so
// that the program's start-up can be read beside it: bench/startup_profile.sh counts its
// instructions to the idle loop and its resident memory there, beside the program's and those
// of `velmora --help`.
//
//   toolkit_floor            stays open until it is closed
//   toolkit_floor --smoke    closes itself when the loop is first idle (the smoke test)

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <cstring>

namespace {

class FloorApp : public wxApp {
public:
    bool Initialize(int& argc, wxChar** argv) override {
        ::setenv("GDK_GL", "disable", 0);  // unless the caller chose
        return wxApp::Initialize(argc, argv);
    }

    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Velmora 2012 (toolkit)", wxDefaultPosition,
                                  wxSize(800, 600));
        auto* panel = new wxPanel(frame);
        new wxStaticText(panel, wxID_ANY, "Loon", wxPoint(12, 14));
        auto* field = new wxTextCtrl(panel, wxID_ANY, "", wxPoint(120, 10), wxSize(160, -1));
        frame->Show();
        field->SetFocus();
        if (argc > 1 && std::strcmp(argv[1].utf8_str(), "--smoke") == 0)
            CallAfter([frame] { frame->Close(true); });
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP(FloorApp);
