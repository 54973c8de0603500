// The program itself (its toolkit application with the whole start-up, over the installed
// resources) opens every screen of its task menu, one after another, and a picture of the main
// window is saved for each in <build>/artefacts/screens/ for a reviewer (nothing is compared);
// last the print preview of the computation is opened and pictured the same way.
// A screen taller than the window is also pictured scrolled to its end (name + "-vervolg").
// A return with a married couple filing jointly and every kind of box 1 income ticked makes every
// task of the menu available, except the division between the partners: they have no joint
// amount to divide, and a task the menu does not offer is not opened.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/prntbase.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/AppController.h"
#include "engine/appl/Appl.h"
#include "engine/controllers/TaskControllers.h"
#include "engine/main/MainController.h"
#include "engine/screens/ScreenController.h"
#include "engine/views/BaseView.h"
#include "platform/controls/WxControlMessage.h"
#include "tests/app/screenshots/XCapture.h"
#include "tests/support/JointCouple.h"
#include "tests/support/ModelPath.h"
#include "tests/support/TestFiles.h"
#include "tests/support_wx/ProgramRun.h"

namespace {

struct Shot {
    std::string name;
    bool opened = false;
    bool saved = false;
    bool rest = false;  // the rest of a screen taller than the window, scrolled to its end
};

std::vector<Shot> gShots;
std::vector<std::string> gBoxes;

using modelpath::Set;

// The answers that make every task of the menu available.
void FillReturn() {
    for (const auto& [path, value] : JointCoupleAnswers(EVariant(12, 3, 1975)))
        EXPECT_TRUE(Set(path.c_str(), value)) << path;
    for (const char* tick :
         {"binnenlandVraag", "pensioenVraag", "afkoopsomLijfrenteVraag", "buitenlandVraag",
          "reisaftrekVraag", "resultaatArbeidVraag", "perAlimentVraag", "perUitkeringVraag",
          "resultaatVermogenVraag", "inkVoorzieningVraag", "terugPGAVraag", "terugInkVraag",
          "overigVraag"})
        EXPECT_TRUE(
            Set((std::string("aangever.box1.") + tick + ".bGeselecteerd").c_str(), EVariant(true)))
            << tick;
    for (const char* person : {"aangever", "partner"})
        for (const char* check :
             {"loonCheck", "pensioenCheck", "loonBuitenlandCheck", "reisAftrekCheck",
              "resultaatArbeidCheck", "resultaatVermogenCheck", "perAlimentCheck",
              "perUitkeringCheck", "inkVoorzieningCheck", "terugPGACheck", "terugInkCheck",
              "overigCheck"})
            EXPECT_TRUE(Set((std::string(person) + ".box1." + check + ".bGeselecteerd").c_str(),
                            EVariant(true)))
                << person << " " << check;
    // The travel screens show their rows once the question about more places is answered.
    for (const char* person : {"aangever", "partner"})
        EXPECT_TRUE(
            Set((std::string(person) + ".box1.reisAftrek.meerderePlaatsenVraag.cAntwoord").c_str(),
                EVariant('N')))
            << person;
    // An annuity premium with the year 2012 chosen: the year-room rows show.
    for (const auto& [path, value] : std::initializer_list<std::pair<const char*, EVariant>>{
             {"aangever.box1.inkVoorziening.betaaldeLijfrente.betaaldInBeljaar.regels(0).wBedrag",
              EVariant(1000)},
             {"aangever.box1.inkVoorziening.blokJaarruimte.regels(0).jaar.sAntwoord",
              EVariant("2012")}})
        EXPECT_TRUE(Set(path, value)) << path;
    // The deductions: the ticks that open their screens, gifts of both kinds with one aid ticked.
    for (const char* tick : {"specZorgKostenCheck", "giftenCheck", "alimentatieCheck",
                             "durfKapitaalCheck", "restantPGACheck"})
        EXPECT_TRUE(Set((std::string("aangever.aftrek.") + tick + ".bGeselecteerd").c_str(),
                        EVariant(true)))
            << tick;
    for (const char* vraag : {"vastgelegdBijNotarisVraag", "gewoneGiftenVraag"})
        EXPECT_TRUE(Set((std::string("aangever.aftrek.giften.") + vraag + ".cAntwoord").c_str(),
                        EVariant('J')))
            << vraag;
    EXPECT_TRUE(
        Set("aangever.aftrek.giften.gewoneGiften.rekenhulpOverig.onderdelenCheck."
            "bGeselecteerd",
            EVariant(true)));
    // The own home (section ownhome), with its borrowing questions answered so that the whole
    // screen shows; not wholly owned, so the share column shows too.
    for (const auto& [path, value] : std::initializer_list<std::pair<const char*, EVariant>>{
             {"aangever.box1.eigenWoningVraag.bGeselecteerd", EVariant(true)},
             {"aangever.box1.eigenwoningen.bijleen.cEigenWoningVerkocht", EVariant('N')},
             {"aangever.box1.eigenwoningen.bijleen.eigenWoningGekochtVraag.cAntwoord",
              EVariant('N')},
             {"aangever.box1.eigenwoningen.bijleen.eigenWoningSchuldVerhoogdVraag.cAntwoord",
              EVariant('N')},
             {"aangever.box1.eigenwoningen.eigenwoning.cVolEigendom", EVariant('N')}})
        EXPECT_TRUE(Set(path, value)) << path;
    // Alimony received makes the Zvw section apply to both persons.
    for (const char* person : {"aangever", "partner"})
        EXPECT_TRUE(
            Set((std::string(person) + ".box1.perAliment.wOntvangen").c_str(), EVariant(1200)))
            << person;
    // The exemption task with both persons' subtasks: foreign wages make the compensation
    // scheme apply; the insured periods show after a Yes.
    for (const char* person : {"aangever", "partner"}) {
        const std::string p(person);
        EXPECT_TRUE(Set((p + ".box1.loon.buitenland.loonTegenwoordig.regels(0).wLoon").c_str(),
                        EVariant(5000)));
        for (const char* tick : {"vrijstellingOfVerminderingPVVraag", "compRegelingVraag",
                                 "vrijstellingOfVerminderingPVCheck", "compRegelingCheck"})
            EXPECT_TRUE(Set((p + ".vrijstVerm." + tick + ".bGeselecteerd").c_str(), EVariant(true)))
                << person << " " << tick;
        EXPECT_TRUE(Set((p + ".vrijstVerm.vrijstVermPV.verzekerdAowAnwVraag.cAntwoord").c_str(),
                        EVariant('J')));
    }
}

// A window as the X display shows it.
bool SaveWindow(wxWindow* window, const std::string& path) {
    if (!window || !window->IsShown()) return false;
    const wxRect rect = window->GetScreenRect();
    return SaveDisplayArea(rect.x, rect.y, rect.width, rect.height, path);
}
bool SaveMainWindow(const std::string& path) {
    return SaveWindow(wxTheApp->GetTopWindow(), path);
}

// The computation's print preview, opened as the print screen asks for it: the declarant's
// overview (option "Y") to the printer with a preview first, through the model's print action.
bool OpenComputationPreview() {
    int object = -1;
    int member = -1;
    CAppl::QueryIds("/ACTDoAfdrukken()", &object, &member, -1, nullptr);
    return Set("/printerInst.aangifte", EVariant('Y')) &&
           Set("/printerInst.destination", EVariant('P')) &&
           Set("/printerInst.preview", EVariant(true)) && object >= 0 &&
           Bool(CAppl::QueryGet(object, member));
}

// Scrolls the first scrolled window below the window that holds more than it shows to its end;
// false when every one shows all it holds.
bool ScrollToEnd(wxWindow* window) {
    if (!window || !window->IsShown()) return false;
    if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(window)) {
        int perUnit = 0;
        scrolled->GetScrollPixelsPerUnit(nullptr, &perUnit);
        const int hidden = scrolled->GetVirtualSize().y - scrolled->GetClientSize().y;
        if (perUnit > 0 && hidden > 0) {
            scrolled->Scroll(-1, hidden / perUnit + 1);
            return true;
        }
    }
    for (wxWindow* child : window->GetChildren())
        if (ScrollToEnd(child)) return true;
    return false;
}

// The print preview window, when one is open.
wxWindow* PreviewWindow() {
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<wxPreviewFrame*>(window) && window->IsShown()) return window;
    return nullptr;
}

// Opens the tasks one by one; between opening a screen and taking its picture the event loop
// runs, so that the toolkit lays out and paints the screen. Last the computation's print
// preview is opened, pictured ("BEREKEN-afdrukvoorbeeld") and closed.
class ShotsDriver : public wxTimer {
public:
    void Notify() override {
        auto* main = dynamic_cast<MainController*>(ScreenController::getScreenController());
        if (!main) return Finish();
        if (step_ == 0) {
            FillReturn();
            std::filesystem::create_directories(VELMORA_ARTEFACTS);
            tasks_.assign(MenuController::getTaskControllers().begin(),
                          MenuController::getTaskControllers().end());
        }
        if (step_ % 2 == 1) {
            // The picture of the screen opened in the step before.
            Shot& shot = gShots.back();
            const std::string file = std::string(VELMORA_ARTEFACTS) + "/" + shot.name + ".png";
            wxWindow* preview = PreviewWindow();
            shot.saved =
                shot.opened && (preview ? SaveWindow(preview, file) : SaveMainWindow(file));
            if (shot.saved) std::printf("screenshot: %s\n", file.c_str());
            if (preview) preview->Close(true);
            if (!preview && shot.saved && !shot.rest && ScrollToEnd(wxTheApp->GetTopWindow())) {
                // A screen taller than the window: its end is pictured too ("-vervolg").
                gShots.push_back({shot.name + "-vervolg", true, false, true});
                StartOnce(kPause);
                return;
            }
        } else {
            const size_t index = static_cast<size_t>(step_ / 2);
            if (index > tasks_.size()) return Finish();
            if (index == tasks_.size()) {
                gShots.push_back({"BEREKEN-afdrukvoorbeeld",
                                  OpenComputationPreview() && PreviewWindow() != nullptr});
                ++step_;
                StartOnce(kPause);
                return;
            }
            TaskController* task = tasks_[index];
            if (!task->IsAvailable()) {
                // A task the menu does not offer for this household (the division when there
                // is nothing to divide) has no screen to picture.
                std::printf("not offered: %s\n", task->GetScriptName());
                step_ += 2;
                StartOnce(kPause);
                return;
            }
            Shot shot;
            shot.name =
                std::string(task->GetScriptName()) + (task->IsAangeverTask() ? "" : "-partner");
            // What the open screen changed (the answers above, what a screen records when it
            // opens) is kept without its checks: the screens are opened to be looked at.
            const TaskController* open = TaskController::ActiveTask();
            main->CommitTransaction(false);
            main->StartTransaction(open ? open->GetScriptName() : "", false);
            BaseView::SetCurrentActiveView(nullptr);
            // The first screen is opened again, so that it shows the answers filled in above.
            shot.opened = main->doTask(task);
            shot.opened = shot.opened && TaskController::ActiveTask() == task;
            gShots.push_back(shot);
        }
        ++step_;
        StartOnce(kPause);
    }

private:
    static constexpr int kPause = 400;  // milliseconds for layout and painting

    void Finish() { LeaveWithoutSaving(); }

    int step_ = 0;
    std::vector<TaskController*> tasks_;
};

TEST(Screenshots, EveryTaskOfTheMenuOpensItsScreenInTheProgram) {
    // Every box is answered with Yes where it has one, else OK; its text is kept for the
    // report when a screen does not open.
    ASSERT_TRUE(RunProgram<ShotsDriver>([](WxMessageDialog& box) {
        gBoxes.push_back(std::string(box.Text().utf8_str()));
        return box.ButtonById(wxID_YES) ? wxID_YES : wxID_OK;
    }));
    ASSERT_FALSE(gShots.empty());
    for (const Shot& shot : gShots) {
        EXPECT_TRUE(shot.opened) << shot.name << " did not open; boxes shown: "
                                 << ::testing::PrintToString(gBoxes);
        EXPECT_TRUE(shot.saved) << shot.name << " was not saved";
    }
}

}  // namespace
