// The screens and windows where content was cut off, opened in the program itself (its toolkit
// application with the whole start-up, over the installed resources) with content that fills
// them, pictured in <build>/artefacts/layout/ and measured: every shown control lies inside the
// client area of each window it sits in (a scrolling pane only scrolls down, never sideways),
// every label is as large as its text, an input field shows the whole value it holds, and no
// control shows through the buttons of its window. The task menu keeps its width on every
// screen.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/appl/Appl.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/main/MainController.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "form/return/ZQCGOM.h"
#include "form/wizards/OnrZakenWizard.h"
#include "form/wizards/SchuldWizard.h"
#include "platform/WxBitmaps.h"
#include "platform/WxFonts.h"
#include "platform/controls/WxControlContent.h"
#include "platform/controls/WxControlMenu.h"
#include "platform/controls/WxControlPopup.h"
#include "platform/controls/WxControlTask.h"
#include "platform/controls/WxControlToolbar.h"
#include "platform/controls/WxFileManager.h"
#include "tests/app/screenshots/XCapture.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/TestFiles.h"
#include "tests/support_wx/ProgramRun.h"

namespace {

// One window as measured: its name and what does not fit in it.
struct Measured {
    std::string name;
    bool opened = false;
    std::vector<std::string> faults;
    int menuWidth = 0;  // the task menu's width while the screen shows (main window only)
    std::vector<std::string> texts;  // every text the window shows (labels and fields)
};

void CollectTexts(wxWindow* window, std::vector<std::string>& texts) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            texts.push_back(label->GetLabelText().utf8_string());
        else if (auto* field = dynamic_cast<wxTextCtrl*>(child))
            texts.push_back(field->GetValue().utf8_string());
        CollectTexts(child, texts);
    }
}
std::vector<Measured> gMeasured;

// Writes a value raw, as an import of pre-filled data does.
void ImportRaw(const std::string& path, const EVariant& value) {
    const modelpath::detail::Ids ids = modelpath::detail::Resolve(path);
    ASSERT_GE(ids.member, 0) << path;
    CGOM::Query(ids.object, ids.member, value, true, nullptr);
}
void SetValue(const std::string& path, const EVariant& value) {
    EXPECT_TRUE(modelpath::Set(path.c_str(), value)) << path;
}

std::string Describe(wxWindow* window) {
    std::string text = window->GetClassInfo()
                           ? wxString(window->GetClassInfo()->GetClassName()).utf8_string()
                           : std::string("?");
    wxString label = window->GetLabel();
    if (auto* field = dynamic_cast<wxTextCtrl*>(window)) label = field->GetValue();
    if (!label.empty()) text += " \"" + std::string(label.utf8_str()).substr(0, 60) + "\"";
    return text;
}
std::string Rect(const wxRect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) +
           "x" + std::to_string(r.height) + ")";
}

// The client area of a window on the screen.
wxRect ClientOnScreen(wxWindow* window) {
    return wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize());
}

// What a choice list takes beside its text: the button that opens it and the margins.
constexpr int kChoiceButton = 35;

bool IsAccountNumber(const wxString& value) {
    return value.length() >= 15 && wxIsupper(value[0]) && wxIsupper(value[1]) &&
           wxIsdigit(value[2]) && wxIsdigit(value[3]);
}

// The toolbars' buttons of the window (the buttons under a screen's content).
void CollectButtons(wxWindow* window, std::vector<wxRect>& buttons) {
    if (!window->IsShown()) return;
    if (dynamic_cast<WxControlToolbar*>(window)) {
        for (wxWindow* child : window->GetChildren())
            if (child->IsShown()) buttons.push_back(child->GetScreenRect());
        return;
    }
    for (wxWindow* child : window->GetChildren())
        CollectButtons(child, buttons);
}

// Measures every shown control below window. visible is the part of the screen in which the
// window's children can show (the client areas of the windows around them, a scrolling pane's
// without its lower edge), buttons the rectangles of the window's buttons.
void MeasureChildren(wxWindow* window, wxRect visible, const std::vector<wxRect>& buttons,
                     bool scrolling, std::vector<std::string>& faults) {
    const bool toolbar = dynamic_cast<WxControlToolbar*>(window) != nullptr;
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel()) continue;
        const wxRect rect = child->GetScreenRect();
        if (rect.width <= 0 || rect.height <= 0) continue;
        // A scrolling pane's content may go on below it; never sideways, and the pane's parts
        // that show are those inside visible.
        // (A frame of a pixel or two around a control is left to the toolkit's themes.)
        const bool across =
            rect.GetLeft() + 2 < visible.GetLeft() || rect.GetRight() > visible.GetRight() + 2;
        const bool below =
            rect.GetBottom() > visible.GetBottom() + 2 || rect.GetTop() + 2 < visible.GetTop();
        const bool scrolls = scrolling || dynamic_cast<wxScrolledWindow*>(window) != nullptr;
        const wxRect shown = rect.Intersect(visible);
        if (across && !shown.IsEmpty())
            faults.push_back(Describe(child) + " " + Rect(rect) + " sticks out sideways of " +
                             Rect(visible));
        else if (below && !scrolls && !shown.IsEmpty())
            faults.push_back(Describe(child) + " " + Rect(rect) + " is cut off at the bottom of " +
                             Rect(visible));
        if (!toolbar && !shown.IsEmpty() && !dynamic_cast<WxControlToolbar*>(child))
            for (const wxRect& button : buttons)
                if (shown.Intersects(button)) {
                    faults.push_back(Describe(child) + " " + Rect(shown) +
                                     " shows under a button " + Rect(button));
                    break;
                }
        if (!shown.IsEmpty()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child)) {
                const wxSize best = label->GetBestSize();
                if (!label->GetLabel().empty() &&
                    (rect.width + 1 < best.x || rect.height + 1 < best.y))
                    faults.push_back(Describe(child) + " " + Rect(rect) + " holds a text of " +
                                     std::to_string(best.x) + "x" + std::to_string(best.y));
            }
            // An account number (IBAN, up to 34 characters: the values typed below that
            // start with a country code) is read whole; a longer description may scroll.
            if (auto* field = dynamic_cast<wxTextCtrl*>(child)) {
                const wxString value = field->GetValue();
                if (IsAccountNumber(value) && !field->IsMultiLine() &&
                    field->GetTextExtent(value).x > field->GetClientSize().x - 4)
                    faults.push_back(Describe(child) + " " + Rect(rect) + " shows part of " +
                                     std::to_string(field->GetTextExtent(value).x) + " pixels");
            }
        }
        // A choice list shows its chosen item whole (beside the list's button).
        if (auto* choice = dynamic_cast<wxChoice*>(child); choice && !shown.IsEmpty()) {
            const wxString chosen = choice->GetStringSelection();
            if (!chosen.empty() && choice->GetTextExtent(chosen).x + kChoiceButton > rect.width)
                faults.push_back(Describe(child) + " \"" + chosen.utf8_string() + "\" " +
                                 Rect(rect) + " shows part of its choice");
        }
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(child)) {
            if (scrolled->GetVirtualSize().x > scrolled->GetClientSize().x + 1)
                faults.push_back(
                    Describe(child) + " holds " + std::to_string(scrolled->GetVirtualSize().x) +
                    " pixels across in " + std::to_string(scrolled->GetClientSize().x));
        }
        if (auto* list = dynamic_cast<wxListCtrl*>(child)) {
            int columns = 0;
            for (int c = 0; c < list->GetColumnCount(); ++c)
                columns += list->GetColumnWidth(c);
            if (columns > list->GetClientSize().x)
                faults.push_back(Describe(child) + " has columns of " + std::to_string(columns) +
                                 " pixels in " + std::to_string(list->GetClientSize().x));
        }
        MeasureChildren(child, ClientOnScreen(child).Intersect(visible), buttons, scrolls, faults);
    }
}

void ForEachScrolled(wxWindow* window, const std::function<void(wxScrolledWindow*)>& action) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(child)) action(scrolled);
        ForEachScrolled(child, action);
    }
}

// An explanation's "i" stands level with what it explains, to its left: a shown window beside it
// (the band, the line of text) spans the icon's middle (the icon floated above a band, or stood
// on the line below it).
void MeasureExplanationIcons(wxWindow* window, std::vector<std::string>& faults) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown() || child->IsTopLevel()) continue;
        MeasureExplanationIcons(child, faults);
        if (child->GetName() != "Invulinstructie") continue;
        const wxRect icon = child->GetScreenRect();
        const int middle = icon.y + icon.height / 2;
        bool beside = false;
        for (wxWindow* other : window->GetChildren()) {
            const wxRect rect = other->GetScreenRect();
            if (other != child && other->IsShown() && rect.x >= icon.GetRight() &&
                rect.y <= middle && rect.GetBottom() >= middle)
                beside = true;
        }
        if (!beside)
            faults.push_back(Describe(child) + " " + Rect(icon) + " stands beside nothing");
    }
}

std::vector<std::string> Measure(wxWindow* top) {
    std::vector<std::string> faults;
    std::vector<wxRect> buttons;
    CollectButtons(top, buttons);
    MeasureChildren(top, ClientOnScreen(top), buttons, false, faults);
    MeasureExplanationIcons(top, faults);
    // A window of its own shows all it holds while the desktop has room for it: only what does
    // not fit on the desktop scrolls.
    if (dynamic_cast<WxControlPopup*>(top)) {
        const wxRect work = wxDisplay(0u).GetClientArea();
        ForEachScrolled(top, [&](wxScrolledWindow* area) {
            const int hidden = area->GetVirtualSize().y - area->GetClientSize().y;
            if (hidden > 0 && top->GetSize().y + hidden <= work.height)
                faults.push_back(Describe(area) + " hides " + std::to_string(hidden) +
                                 " pixels of its content in a window that could show them");
        });
    }
    return faults;
}

// The window that shows: an open popup or file manager, else the main window.
wxWindow* Showing() {
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() &&
            (dynamic_cast<WxControlPopup*>(window) || dynamic_cast<WxFileManagerDialog*>(window)))
            return window;
    return wxTheApp->GetTopWindow();
}

// The task menu's dotted separators keep clear of the tasks around them: on the screen, the
// pixel rows just above and just below the dotted line show nothing but the menu's background
// (the line touched the text of the task above it).
void MeasureSeparators(wxWindow* window, std::vector<std::string>& faults) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        if (!dynamic_cast<WxControlSeparator*>(child)) {
            MeasureSeparators(child, faults);
            continue;
        }
        constexpr int kAround = 3;
        const wxRect rect = child->GetScreenRect();
        const std::string file = std::string(VELMORA_ARTEFACTS "/../layout/separator.png");
        if (!SaveDisplayArea(rect.x, rect.y - kAround, rect.width, rect.height + 2 * kAround, file))
            continue;
        wxImage picture(file, wxBITMAP_TYPE_PNG);
        if (!picture.IsOk()) continue;
        // Per pixel row: how many pixels differ from the row's most frequent colour (the
        // menu's background varies from row to row, not along a row). A row of the dotted line
        // differs in a third of its pixels or more; a row clear of everything in none or
        // nearly none.
        const auto differs = [&](int row) {
            std::map<unsigned long, int> colours;
            for (int x = 0; x < picture.GetWidth(); ++x)
                ++colours[(static_cast<unsigned long>(picture.GetRed(x, row)) << 16) |
                          (static_cast<unsigned long>(picture.GetGreen(x, row)) << 8) |
                          picture.GetBlue(x, row)];
            int most = 0;
            for (const auto& [colour, count] : colours)
                most = std::max(most, count);
            return picture.GetWidth() - most;
        };
        int first = -1;
        int last = -1;
        for (int row = kAround; row < kAround + rect.height; ++row)
            if (differs(row) * 3 >= picture.GetWidth()) {
                if (first < 0) first = row;
                last = row;
            }
        if (first < 0) continue;
        for (const int row : {first - 1, last + 1})
            if (row < 0 || row >= picture.GetHeight() || differs(row) > 2) {
                faults.push_back("the separator at " + Rect(rect) +
                                 " touches a task: its line at rows " + std::to_string(first) +
                                 "-" + std::to_string(last) + " of the picture around it");
                break;
            }
    }
}

// The texts of a screen keep a left margin in its scrolled area (a screen's introduction
// stood against the pane's left edge).
void MeasureMargins(wxWindow* window, std::vector<std::string>& faults, int left = -1) {
    for (wxWindow* child : window->GetChildren()) {
        if (!child->IsShown()) continue;
        int inner = left;
        if (dynamic_cast<WxContentArea*>(child)) inner = ClientOnScreen(child).GetLeft();
        // (The screen's title, in its larger font, stands there on every screen.)
        if (auto* label = dynamic_cast<wxStaticText*>(child);
            label && left >= 0 && !label->GetLabel().empty() &&
            label->GetFont().GetPointSize() <= WxFonts::TextFont().GetPointSize() &&
            label->GetScreenRect().GetLeft() < left + 4)
            faults.push_back(Describe(child) + " " + Rect(label->GetScreenRect()) +
                             " stands against the pane's left edge");
        MeasureMargins(child, faults, inner);
    }
}

int MenuWidth(wxWindow* window) {
    if (dynamic_cast<WxControlMenu*>(window) && window->IsShown()) return window->GetSize().x;
    for (wxWindow* child : window->GetChildren())
        if (int width = MenuWidth(child)) return width;
    return 0;
}

TaskController* TaskOf(const char* script, bool declarant = true) {
    for (TaskController* task : MenuController::getTaskControllers())
        if (std::string(task->GetScriptName()) == script && task->IsAangeverTask() == declarant)
            return task;
    return nullptr;
}

MainController* Main() {
    return dynamic_cast<MainController*>(ScreenController::getMainController());
}
bool OpenTask(const char* script, bool declarant = true) {
    MainController* main = Main();
    TaskController* task = TaskOf(script, declarant);
    if (!main || !task || !task->IsAvailable()) return false;
    const TaskController* open = TaskController::ActiveTask();
    main->CommitTransaction(false);
    main->StartTransaction(open ? open->GetScriptName() : "", false);
    BaseView::SetCurrentActiveView(nullptr);
    return main->doTask(task) && TaskController::ActiveTask() == task;
}
bool OpenPopup(const char* task, const char* script, const char* scope) {
    if (!OpenTask(task)) return false;
    ScreenController* before = ScreenController::getScreenController();
    ScreenController::StartPopup(script, scope);
    return ScreenController::getScreenController() != before;
}
void ClosePopup() {
    if (ScreenController::getScreenController() != ScreenController::getMainController())
        ScreenController::StopPopup(true);
}

// The return whose screens show the long texts: pre-filled properties and debts handed to the
// two helps, a mortgage with an IBAN and its costs, foreign accounts answered Ja.
void FillLayoutReturn() {
    for (const auto& [path, value] : JointCoupleAnswers(EVariant(12, 3, 1975)))
        SetValue(path, value);
    ImportRaw("/aangever.ovix.bHasOVIX", EVariant(true));
    // The declarant's stage of the take-over counts as run: the household is the one set above,
    // not one that opening the personal data screen would take over.
    ImportRaw("/aangever.ovix.bDone", EVariant(true));
    ImportRaw("/aangever.ovix.sSoFiNummer", EVariant("111222333"));
    ImportRaw("/aangever.ovix.sNaam", EVariant("Vries, J. de"));
    const std::string rekening = "/aangever.ovix.bezittingen.bankRekening.regels(0).";
    ImportRaw(rekening + "sNaamBank", EVariant("Spaarbank Noord"));
    ImportRaw(rekening + "sRekeningNummer", EVariant("NL02SPNO0123456789"));
    ImportRaw(rekening + "sBSN", EVariant("111222333"));
    ImportRaw(rekening + "sRecordType", EVariant("01"));
    ImportRaw(rekening + "beginStand.wSaldo", EVariant(5200));
    const std::string pand = "/aangever.ovix.onroerendeZaken.regels(0).";
    ImportRaw(pand + "wWozWaarde", EVariant(312000));
    ImportRaw(pand + "sWozObjectNummer", EVariant("036300012345"));
    ImportRaw(pand + "sWozAdres", EVariant("Lindelaan 112b"));
    ImportRaw(pand + "sGemeenteNaam", EVariant("Noordoostpolder"));
    ImportRaw(pand + "situatie.regels(0).wBewoning", EVariant(3));
    ImportRaw(pand + "situatie.regels(0).dBeginDatum", EVariant(1, 1, 2012));
    ImportRaw(pand + "situatie.regels(0).dEindDatum", EVariant(31, 12, 2012));
    const std::string schuld = "/aangever.ovix.schulden.regels(0).";
    ImportRaw(schuld + "sRekeningNummer", EVariant("NL91ABNA0417164300"));
    ImportRaw(schuld + "sOmschrijving", EVariant("Hypotheek Lindelaan 112b Noordoostpolder"));
    ImportRaw(schuld + "sSoort", EVariant("51"));
    ImportRaw(schuld + "sBSN", EVariant("111222333"));
    ImportRaw(schuld + "sRecordType", EVariant("06"));
    ImportRaw(schuld + "wRenteBedragInEuro", EVariant(9000));
    ImportRaw(schuld + "beginStand.wSaldo", EVariant(250000));
    ImportRaw(schuld + "eindStand.wSaldo", EVariant(240000));
    ZQCGOM::Root()->Aangever()->onrZakenWizard(0)->ACT_VI_VIWOZ();
    ZQCGOM::Root()->Aangever()->schuldWizard(0)->ACT_VI_VIWLENEN();
    ImportRaw("/aangever.onrZakenWizard.cGebruikWizard", EVariant('J'));
    ImportRaw("/aangever.schuldWizard.cGebruikWizard", EVariant('J'));
    // The property let all year: its questions answered no as they come, its value given, so
    // that the outcome shows.
    const std::string regel = "aangever.onrZakenWizard.onroerendeZaken.regels(0).";
    for (int pass = 0; pass < 4; ++pass) {
        for (const char* vraag :
             {"woningVroegerHoofdverblijf", "woningVroegerHoofdverblijfBewoondDoorPartner",
              "pandGebruiktVoorOnderneming", "onroerendeZaakBijHoofdverblijf",
              "woningBedoeldAlsToekomstigHoofdverblijf",
              "terreinBedoeldVoorToekomstigHoofdverblijf", "woningOnbewoondUitgezonden",
              "box3gewijzigdVraag"})
            modelpath::Set((regel + vraag + ".cAntwoord").c_str(), EVariant('N'));
        modelpath::Set((regel + "waardeOnroerendeZaak.wBedrag").c_str(), EVariant(312000));
    }
    // The mortgage not wholly for the own home: the questions about what it paid for show, each
    // answered yes.
    const std::string lening = "aangever.schuldWizard.schuldSpecificatie(0).";
    modelpath::Set((lening + "miniWizard.schuldGebruiktVoorEWVraag.cAntwoord").c_str(),
                   EVariant('N'));
    for (int pass = 0; pass < 4; ++pass)
        for (const char* vraag :
             {"miniWizard.renteVooruitbetaaldVraag", "miniWizard.nieuwBouwDepotVraag",
              "bestedingsDoelen.schuldSamenMetFipaVraag", "bestedingsDoelen.hoofdverblijfVraag",
              "bestedingsDoelen.consumptiefVraag", "bestedingsDoelen.overigeVraag",
              "bestedingsDoelen.overig.overigWerkVraag",
              "bestedingsDoelen.overig.overigeOnroerendeZaakVraag"})
            modelpath::Set((lening + vraag + ".cAntwoord").c_str(), EVariant('J'));
    modelpath::Set((lening + "bestedingsDoelen.hoofdDoelVolledigVraag.cAntwoord").c_str(),
                   EVariant('N'));
    // The own home with a mortgage whose account number is an IBAN, and its costs.
    for (const auto& [path, value] : std::initializer_list<std::pair<const char*, EVariant>>{
             {"aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true)},
             {"aangever.box1.eigenwoningen.bijleen.cEigenWoningVerkocht", EVariant('N')},
             {"aangever.box1.eigenwoningen.bijleen.eigenWoningGekochtVraag.cAntwoord",
              EVariant('N')},
             {"aangever.box1.eigenwoningen.bijleen.eigenWoningSchuldVerhoogdVraag.cAntwoord",
              EVariant('N')}})
        SetValue(path, value);
    const std::string rente = "aangever.box1.eigenwoningen.eigenwoning.renteEnFinanKstn.";
    // Four loans and three costs: the totals come low in the window.
    SetValue(rente + "eigenWoningSchuld.iAantalZichtbareRegels", EVariant(4));
    SetValue(rente + "aftrekbareFinanKstn.iAantalZichtbareRegels", EVariant(3));
    for (int i = 0; i < 4; ++i) {
        const std::string loan = rente + "eigenWoningSchuld.regels(" + std::to_string(i) + ").";
        SetValue(loan + "sOmschrijving", EVariant("Hypotheek"));
        SetValue(loan + "rekening.sNr", EVariant("NL91ABNA0417164300"));
        SetValue(loan + "wBedrag", EVariant(60000));
        SetValue(loan + "wAftrekbareRente", EVariant(2250));
    }
    for (int i = 0; i < 3; ++i) {
        const std::string cost = rente + "aftrekbareFinanKstn.regels(" + std::to_string(i) + ").";
        SetValue(cost + "sOmschrijving", EVariant("Notaris"));
        SetValue(cost + "wBedrag", EVariant(400));
    }
    // Wages for both: the credit screens ask their questions.
    for (const char* person : {"aangever", "partner"}) {
        const std::string p(person);
        modelpath::Set((p + ".box1.binnenlandVraag.bGeselecteerd").c_str(), EVariant(true));
        modelpath::Set((p + ".box1.loonCheck.bGeselecteerd").c_str(), EVariant(true));
        modelpath::Set((p + ".box1.loon.binnenland.loonTegenwoordig.regels(0).sWerkgever").c_str(),
                       EVariant("Bakkerij"));
        modelpath::Set((p + ".box1.loon.binnenland.loonTegenwoordig.regels(0).wLoon").c_str(),
                       EVariant(person[0] == 'a' ? 40000 : 3000));
    }
    // Box 3 with accounts abroad.
    SetValue("aangever.box3.bezittingenVraag.cAntwoord", EVariant('J'));
    SetValue("aangever.box3.vrijstellingBox3Vraag.cAntwoord", EVariant('J'));
    SetValue("aangever.box3.bank.rekInBuitenlandVraag.cAntwoord", EVariant('J'));
    SetValue("aangever.box3.bank.rekInBuitenland.regels(0).sOmschrijving",
             EVariant("Spaarrekening Banque Populaire"));
    SetValue("aangever.box3.bank.rekInBuitenland.regels(0).sRekeningNr",
             EVariant("DE89370400440532013000"));
    SetValue("aangever.box3.bank.rekInBuitenland.regels(0).land.sAntwoord", EVariant("DEU"));
}

struct Scene {
    const char* name;
    std::function<bool()> open;
    std::function<void()> close;
    bool modal = false;  // open() returns only once the window has been measured and closed
};

// The return saved in the data directory under the declarant's number, so that the file
// manager lists it; the file manager opened on that directory.
bool OpenFileManager() {
    CAppl* appl = CAppl::getAppl();
    CGOM::getGOM()->SetBestandNaam((std::string(appl->GetDatDir()) + "11122233.ZQD").c_str());
    EXPECT_TRUE(ScreenController::WriteReturn());
    appl->OpenFileManager(appl->GetDatDir());
    return true;
}
void CloseFileManager() {
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* manager = dynamic_cast<WxFileManagerDialog*>(window);
            manager && manager->IsModal())
            manager->EndModal(wxID_CANCEL);
}

std::vector<Scene> Scenes() {
    return {
        {"BURGSTAT", [] { return OpenTask("BURGSTAT"); }, [] {}},
        {"OVIX", [] { return OpenTask("OVIX"); }, [] {}},
        {"VIWOZPND",
         [] {
             return OpenPopup("VIWOZ", "VIWOZPND",
                              "aangever.onrZakenWizard.onroerendeZaken.regels(0)");
         },
         ClosePopup},
        {"VIWLNRH1",
         [] {
             return OpenPopup("VIWLENEN", "VIWLNRH1",
                              "aangever.schuldWizard.schuldSpecificatie(0)");
         },
         ClosePopup},
        {"WONRENTE", [] { return OpenPopup("WONING", "WONRENTE", nullptr); }, ClosePopup},
        {"B3BANK", [] { return OpenTask("B3BANK"); }, [] {}},
        {"AANGEVER", [] { return OpenTask("AANGEVER"); }, [] {}},
        {"KORTING-partner", [] { return OpenTask("KORTING", false); }, [] {}},
        {"VIWLENEN", [] { return OpenTask("VIWLENEN"); }, [] {}},
        {"VERZEPIN-partner", [] { return OpenTask("VERZEPIN", false); }, [] {}},
        {"BESTANDEN", OpenFileManager, CloseFileManager, true},
    };
}

class LayoutDriver : public wxTimer {
public:
    void Notify() override {
        if (!Main()) return LeaveWithoutSaving();
        if (step_ == 0) {
            FillLayoutReturn();
            std::filesystem::create_directories(kDir);
            scenes_ = Scenes();
        }
        const size_t index = static_cast<size_t>(step_ / 2);
        if (step_ % 2 == 0) {
            if (index >= scenes_.size()) return LeaveWithoutSaving();
            Measured measured;
            measured.name = scenes_[index].name;
            if (scenes_[index].modal) {
                // The window's own loop runs this timer: it is measured and closed there.
                measured.opened = true;
                gMeasured.push_back(measured);
                ++step_;
                StartOnce(kPause);
                scenes_[index].open();
                return;
            }
            measured.opened = scenes_[index].open();
            gMeasured.push_back(measured);
        } else {
            Measured& measured = gMeasured.back();
            wxWindow* window = Showing();
            // Measured once the window has come to rest: the same window at the same size at
            // two ticks in a row (a popup grows after its layout; a busy machine paints late).
            const wxRect now = window ? window->GetScreenRect() : wxRect();
            if (window && (window != lastWindow_ || now != lastRect_) && ++waits_ < kMaxWaits) {
                lastWindow_ = window;
                lastRect_ = now;
                StartOnce(kPause);
                return;
            }
            waits_ = 0;
            lastWindow_ = nullptr;
            if (measured.opened && window) {
                measured.faults = Measure(window);
                CollectTexts(window, measured.texts);
                if (window == wxTheApp->GetTopWindow()) {
                    MeasureSeparators(window, measured.faults);
                    MeasureMargins(window, measured.faults);
                }
                measured.menuWidth = MenuWidth(wxTheApp->GetTopWindow());
                const wxRect rect = window->GetScreenRect();
                const std::string file = std::string(kDir) + "/" + measured.name + ".png";
                if (SaveDisplayArea(rect.x, rect.y, rect.width, rect.height, file))
                    std::printf("screenshot: %s\n", file.c_str());
            }
            scenes_[index].close();
        }
        ++step_;
        StartOnce(kPause);
    }

private:
    static constexpr int kPause = 500;  // milliseconds for layout and painting
    static constexpr const char* kDir = VELMORA_ARTEFACTS "/../layout";
    static constexpr int kMaxWaits = 20;
    int step_ = 0;
    std::vector<Scene> scenes_;
    wxWindow* lastWindow_ = nullptr;
    wxRect lastRect_;
    int waits_ = 0;
};

TEST(Layout, TheScreensThatCutContentOffHoldAllTheyShow) {
    ASSERT_TRUE(RunProgram<LayoutDriver>(
        [](WxMessageDialog& box) { return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK; }));
    ASSERT_FALSE(gMeasured.empty());
    // The overview of the pre-filled data shows what will be taken over with its amounts: the
    // WOZ value of the property, the balance of the account and the debt, each on 1 January.
    for (const Measured& m : gMeasured) {
        if (m.name != "OVIX") continue;
        const auto shows = [&m](const std::string& text) {
            for (std::string shown : m.texts) {
                // (A label wraps its text over lines of its width.)
                std::replace(shown.begin(), shown.end(), '\n', ' ');
                if (shown.find(text) != std::string::npos) return true;
            }
            return false;
        };
        for (const char* text :
             {"Uw woningen en andere onroerende zaken", "Lindelaan 112b, Noordoostpolder",
              "312.000", "Uw bankrekeningen op 1 januari 2012",
              "Spaarbank Noord NL02SPNO0123456789", "5.200", "Uw schulden op 1 januari 2012",
              "Hypotheek Lindelaan 112b Noordoostpolder", "250.000"})
            EXPECT_TRUE(shows(text)) << text << " not in " << ::testing::PrintToString(m.texts);
    }
    int menuWidth = 0;
    for (const Measured& m : gMeasured) {
        EXPECT_TRUE(m.opened) << m.name;
        EXPECT_TRUE(m.faults.empty()) << m.name << ":\n" << ::testing::PrintToString(m.faults);
        if (m.menuWidth) {
            if (!menuWidth) menuWidth = m.menuWidth;
            EXPECT_EQ(m.menuWidth, menuWidth) << m.name << ": the task menu changed its width";
        }
    }
}

}  // namespace
