#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/snglinst.h>
#include <wx/splitter.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxFactory.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxPen.h"
#include "platform/controls/WxCompactStyle.h"
#include "platform/events/WxEventHandler.h"
#include "tests/platform/PlatformTestSupport.h"
#include "tests/support/Skip.h"
#include "tests/support_x/CapturedStderr.h"

namespace fs = std::filesystem;

namespace {

// Lets a test hold modifier keys: replaces the toolkit's key-state probe.
struct HeldKeys : AbstractPlatformFactory {
    static void Set(int bits) {
        SetToolkitProbes(
            [bits](eVirtualKeyCode key) {
                return (key == eVirtualKeyShift && (bits & keyStateShift)) ||
                       (key == eVirtualKeyControl && (bits & keyStateControl)) ||
                       (key == eVirtualKeyAlt && (bits & keyStateAlt));
            },
            nullptr);
    }
};

// Each test gets its own home directory (where the single-instance lock lives), a resource
// directory, a recording host and a fresh factory.
class WxFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmora-platform-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ / "home");
        fs::create_directories(dir_ / "res");
        const char* home = std::getenv("HOME");
        if (home) oldHome_ = home;
        setenv("HOME", (dir_ / "home").c_str(), 1);
        host.resourceDir = (dir_ / "res").string() + "/";
        factory = WxFactory::CreatePlatformFactory();
    }

    void TearDown() override {
        if (AbstractPlatformFactory::thePlatFact)
            AbstractPlatformFactory::thePlatFact->DeletePlatformFactory();
        // Made with the first control (a message box); ended with the program.
        WxEventHandler::Delete();
        if (oldHome_)
            setenv("HOME", oldHome_->c_str(), 1);
        else
            unsetenv("HOME");
        fs::remove_all(dir_);
    }

    // A minimal help book of the program in the resource directory.
    void WriteHelpBook(const std::string& program = "zq2012") {
        std::ofstream(dir_ / "res" / (program + ".hhp")) << "[OPTIONS]\n"
                                                            "Contents file=toc.hhc\n"
                                                            "Default topic=index.html\n"
                                                            "Title=Hulp\n\n"
                                                            "[FILES]\nindex.html\n";
        std::ofstream(dir_ / "res" / "toc.hhc")
            << "<html><body><ul><li><object type=\"text/sitemap\">"
               "<param name=\"Name\" value=\"Start\"><param name=\"Local\" value=\"index.html\">"
               "</object></ul></body></html>\n";
        std::ofstream(dir_ / "res" / "index.html") << "<html><body>Hulp</body></html>\n";
    }

    // The program's own help book in the resource directory.
    void CopyTheProgramsHelpBook() {
        for (const auto& entry : fs::directory_iterator(VELMORA_HELP_SOURCES))
            fs::copy(entry.path(), dir_ / "res" / entry.path().filename());
    }
    // The program's own help book opened on its front page; null (a failure) where it did not
    // open.
    wxHtmlHelpController* OpenTheProgramsHelpBook() {
        CopyTheProgramsHelpBook();
        if (!factory->Init() || !factory->StartProgram(ProgramHelp, "0")) {
            ADD_FAILURE() << "the help book did not open";
            return nullptr;
        }
        return factory->GetHelpController();
    }

    fs::path LockFile() const { return dir_ / "home" / WxFactory::InstanceLockName(); }

    PlatformRecordingHost host;
    WxFactory* factory = nullptr;
    fs::path dir_;
    std::optional<std::string> oldHome_;
};

TEST_F(WxFactoryTest, IsTheOneFactoryUntilDeleted) {
    EXPECT_EQ(AbstractPlatformFactory::thePlatFact, factory);
    EXPECT_EQ(WxFactory::Get(), factory);
    ASSERT_NE(factory->GetPen(), nullptr);
    EXPECT_NE(WxFactory::_theFonts, nullptr);
    EXPECT_NE(WxFactory::_theColors, nullptr);
    EXPECT_NE(WxFactory::_theSettings, nullptr);
    EXPECT_NE(WxFactory::_theBitmaps, nullptr);

    factory->DeletePlatformFactory();
    EXPECT_EQ(AbstractPlatformFactory::thePlatFact, nullptr);
    EXPECT_EQ(WxFactory::pen, nullptr);
    EXPECT_EQ(WxFactory::_theFonts, nullptr);
}

TEST_F(WxFactoryTest, InitSetsUpFontsLockAndHelp) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    EXPECT_EQ(factory->GetLastResult(), 0);
    EXPECT_TRUE(host.queued.empty());
    EXPECT_TRUE(WxFonts::TextFont().IsOk());
    EXPECT_TRUE(fs::exists(LockFile()));
    // The help book is found at the start but read on its first use.
    EXPECT_EQ(factory->GetHelpController(), nullptr);
    ASSERT_TRUE(factory->StartProgram(ProgramHelp, "0"));
    EXPECT_NE(factory->GetHelpController(), nullptr);
    EXPECT_TRUE(host.shown.empty());

    // Deleting the factory releases the lock.
    factory->DeletePlatformFactory();
    EXPECT_FALSE(fs::exists(LockFile()));
}

// A help book that cannot be read at its first use: the user is told so, and help works once
// the book can be read.
TEST_F(WxFactoryTest, AHelpBookGoneByItsFirstUseIsSaidSo) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    fs::remove(dir_ / "res" / "zq2012.hhp");
    EXPECT_FALSE(factory->StartProgram(ProgramHelp, "0"));
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].text, "Het programma kan het helpsysteem niet initialiseren.");
    EXPECT_EQ(host.shown[0].severity, eMsgError);

    WriteHelpBook();
    EXPECT_TRUE(factory->StartProgram(ProgramHelp, "0"));
    EXPECT_EQ(host.shown.size(), 1u);
}

TEST_F(WxFactoryTest, LockNameHoldsProgramAndLoginName) {
    EXPECT_EQ(WxFactory::InstanceLockName(), ".zq2012-" + ToModelText(wxGetUserId()));
    host.program = "ib2012";
    EXPECT_EQ(WxFactory::InstanceLockName(), ".ib2012-" + ToModelText(wxGetUserId()));
}

TEST_F(WxFactoryTest, SecondCopyForTheSameUserIsRefused) {
    WriteHelpBook();
    // Another process holds the lock of this program and user.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        wxSingleInstanceChecker checker(FromModelText(WxFactory::InstanceLockName()));
        const char ok = checker.IsAnotherRunning() ? 'n' : 'y';
        (void)!write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, 'y');

    EXPECT_FALSE(factory->Init());
    EXPECT_EQ(factory->GetLastResult(), 2);
    ASSERT_EQ(host.queued.size(), 1u);
    EXPECT_EQ(host.queued[0].text, "U hebt het programma al gestart.");
    EXPECT_EQ(host.queued[0].severity, eMsgError);

    // A copy of another program for this user is not refused.
    host.program = "ib2012";
    WriteHelpBook("ib2012");
    EXPECT_TRUE(factory->Init()) << factory->GetLastResult();

    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(WxFactoryTest, MissingHelpBookStopsTheStartUnlessShiftIsHeld) {
    EXPECT_FALSE(factory->Init());
    EXPECT_EQ(factory->GetLastResult(), 3);
    ASSERT_EQ(host.queued.size(), 1u);
    EXPECT_EQ(host.queued[0].text, "Het programma kan het helpsysteem niet initialiseren.");

    HeldKeys::Set(keyStateShift);
    EXPECT_TRUE(factory->Init());
    EXPECT_EQ(factory->GetLastResult(), 3);
    HeldKeys::Set(0);
}

TEST_F(WxFactoryTest, StartProgramActsOnlyForHelp) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    EXPECT_FALSE(factory->StartProgram(ProgramCalculator, nullptr));
    EXPECT_TRUE(factory->StartProgram(ProgramHelp, "0"));  // the contents
    EXPECT_TRUE(factory->StartProgram(ProgramHelp, "x"));
}

// Deleting the factory while the help is shown ends the help window too; the window, destroyed
// when the toolkit next deletes its pending windows, touches no freed help controller (checked
// under AddressSanitizer).
TEST_F(WxFactoryTest, DeletingTheFactoryWhileTheHelpIsShownEndsTheHelpWindow) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    ASSERT_TRUE(factory->StartProgram(ProgramHelp, "0"));
    const wxWindow* helpFrame = factory->GetHelpController()->GetFrame();
    ASSERT_NE(helpFrame, nullptr);
    factory->DeletePlatformFactory();
    factory = nullptr;
    wxTheApp->ProcessIdle();
    wxYield();
    EXPECT_FALSE(wxTopLevelWindows.Member(helpFrame));
}

// Every item of the help window's contents below item, with its parent.
void ContentsItems(wxTreeCtrl& tree, const wxTreeItemId& item,
                   std::vector<std::pair<wxTreeItemId, wxTreeItemId>>& items) {
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(item, cookie); child.IsOk();
         child = tree.GetNextChild(item, cookie)) {
        items.emplace_back(child, item);
        ContentsItems(tree, child, items);
    }
}

// The program's own help book opens with the focus in its contents, its chapters right below the
// book (not below a second level of the book's own name) and every entry whole beside the page;
// Escape closes the window.
TEST_F(WxFactoryTest, TheHelpBookOpensWithTheFocusInItsWholeContentsEscapeClosesIt) {
    wxHtmlHelpController* help = OpenTheProgramsHelpBook();
    ASSERT_NE(help, nullptr);
    wxHtmlHelpWindow* window = help->GetHelpWindow();
    ASSERT_NE(window, nullptr);
    wxTreeCtrl* tree = window->GetTreeCtrl();
    for (int i = 0; i < 100 && wxWindow::FindFocus() != tree; ++i) {
        wxMilliSleep(20);
        wxYield();
    }
    EXPECT_EQ(wxWindow::FindFocus(), tree);

    std::vector<std::pair<wxTreeItemId, wxTreeItemId>> items;
    ContentsItems(*tree, tree->GetRootItem(), items);
    ASSERT_GT(items.size(), 2u);
    const int sash = window->GetSplitterWindow()->GetSashPosition();
    for (const auto& [item, parent] : items) {
        const wxString text = tree->GetItemText(item);
        if (parent != tree->GetRootItem()) {
            EXPECT_NE(text, tree->GetItemText(parent));
        }
        wxRect rect;
        ASSERT_TRUE(tree->GetBoundingRect(item, rect, true)) << text << " is not shown";
        EXPECT_LE(rect.GetRight(), sash) << text << " is cut off";
    }

    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(tree);
    help->GetFrame()->GetEventHandler()->ProcessEvent(escape);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(help->GetFrame(), nullptr);
}

// The help window's parts have their places before the window first shows: the toolkit, which
// sizes them as it shows the window, never meets a scroll bar or a tool bar smaller than its least
// size (it says so on stderr, as "Gtk-CRITICAL" or "Gtk-WARNING").
TEST_F(WxFactoryTest, TheHelpWindowOpensWithoutAPartTooSmallForTheToolkit) {
    CopyTheProgramsHelpBook();
    ASSERT_TRUE(factory->Init());
    CapturedStderr errors;
    errors.Start();
    ASSERT_TRUE(factory->StartProgram(ProgramHelp, "815"));
    for (int i = 0; i < 25; ++i) {
        wxMilliSleep(20);
        wxYield();
    }
    EXPECT_EQ(errors.Stop("Gtk-"), 0);
}

// With the program's style sheet (which makes its fields compact) the word fields of "Index" and
// "Zoeken" stand as tall as the toolkit measures them: the words typed are whole.
TEST_F(WxFactoryTest, TheHelpBooksWordFieldsAreTallEnoughForTheirWords) {
    ASSERT_TRUE(InstallCompactStyle());
    wxHtmlHelpController* help = OpenTheProgramsHelpBook();
    ASSERT_NE(help, nullptr);
    for (const int id : {wxID_HTML_INDEXTEXT, wxID_HTML_SEARCHTEXT}) {
        wxWindow* field = help->GetHelpWindow()->FindWindow(id);
        ASSERT_NE(field, nullptr);
        field->InvalidateBestSize();
        EXPECT_GE(field->GetSize().y, field->GetBestSize().y) << "field " << id;
    }
}

// A window without explanations opens its own page of the book; the book's tabs ("Inhoud",
// "Index", "Zoeken") are reached with the keys alone.
TEST_F(WxFactoryTest, TheHelpBookOpensAWindowsPageAndItsTabsByKeys) {
    CopyTheProgramsHelpBook();
    ASSERT_TRUE(factory->Init());
    const std::pair<const char*, const char*> pages[] = {{"810", "Instellingen"},
                                                         {"820", "Afdrukken voor eigen gebruik"},
                                                         {"815", "Bestanden"},
                                                         {"0", "Velmora 2012"}};
    for (const auto& [topic, title] : pages) {
        ASSERT_TRUE(factory->StartProgram(ProgramHelp, topic));
        wxHtmlWindow* page = factory->GetHelpController()->GetHelpWindow()->GetHtmlWindow();
        EXPECT_EQ(ToModelText(page->GetOpenedPageTitle()), title) << "topic " << topic;
    }
    wxHtmlHelpController* help = factory->GetHelpController();
    wxHtmlHelpWindow* window = help->GetHelpWindow();
    wxNotebook* tabs = nullptr;
    for (wxWindow* w = window->GetTreeCtrl(); w && !tabs; w = w->GetParent())
        tabs = dynamic_cast<wxNotebook*>(w);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetPageCount(), 3u);
    window->GetTreeCtrl()->SetFocus();
    auto press = [&](int key, int modifiers) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
        event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
        event.SetEventObject(wxWindow::FindFocus());
        help->GetFrame()->GetEventHandler()->ProcessEvent(event);
        wxTheApp->ProcessIdle();
    };
    // Each key to its tab, round at the ends; the focus in the page's first field.
    const std::pair<std::pair<int, int>, int> steps[] = {
        {{WXK_PAGEDOWN, wxMOD_CONTROL}, 1},          {{WXK_TAB, wxMOD_CONTROL}, 2},
        {{WXK_PAGEDOWN, wxMOD_CONTROL}, 0},          {{WXK_PAGEUP, wxMOD_CONTROL}, 2},
        {{WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT}, 1}, {{WXK_PAGEUP, wxMOD_CONTROL}, 0}};
    for (const auto& [key, tab] : steps) {
        press(key.first, key.second);
        EXPECT_EQ(tabs->GetSelection(), tab) << key.first << " " << key.second;
        wxWindow* focus = wxWindow::FindFocus();
        EXPECT_TRUE(focus && (focus == tabs->GetCurrentPage() ||
                              tabs->GetCurrentPage()->IsDescendant(focus)))
            << "the focus is not in tab " << tab;
    }
    // Back on "Inhoud" the focus is in the contents; Shift+Tab from there goes to the tabs, Tab
    // back into the contents.
    EXPECT_EQ(wxWindow::FindFocus(), window->GetTreeCtrl());
    press(WXK_TAB, wxMOD_SHIFT);
    EXPECT_EQ(wxWindow::FindFocus(), tabs);
    press(WXK_TAB, wxMOD_NONE);
    EXPECT_EQ(wxWindow::FindFocus(), window->GetTreeCtrl());
    // On "Index" and "Zoeken" the focus stands in the page's word field: Shift+Tab from there
    // goes to the tabs as well, and Tab back into that field.
    for (int tab = 1; tab <= 2; ++tab) {
        press(WXK_PAGEDOWN, wxMOD_CONTROL);
        ASSERT_EQ(tabs->GetSelection(), tab);
        wxWindow* field = wxWindow::FindFocus();
        ASSERT_NE(dynamic_cast<wxTextCtrl*>(field), nullptr) << "tab " << tab;
        press(WXK_TAB, wxMOD_SHIFT);
        EXPECT_EQ(wxWindow::FindFocus(), tabs) << "tab " << tab;
        press(WXK_TAB, wxMOD_NONE);
        EXPECT_EQ(wxWindow::FindFocus(), field) << "tab " << tab;
    }
    // Enter in the word field of "Zoeken" searches and puts the focus in the list of pages found,
    // on the first one, which the window shows: the arrows go on from there.
    auto* words = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    ASSERT_NE(words, nullptr);
    words->SetValue("aangifte");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, words->GetId());
    enter.SetEventObject(words);
    words->ProcessWindowEvent(enter);
    wxTheApp->ProcessIdle();
    auto* found = dynamic_cast<wxListBox*>(window->FindWindow(wxID_HTML_SEARCHLIST));
    ASSERT_NE(found, nullptr);
    ASSERT_GT(found->GetCount(), 1u);
    EXPECT_EQ(wxWindow::FindFocus(), found);
    EXPECT_EQ(found->GetSelection(), 0);
}

// The help book's tabs and its index with real keys through the X server, as the toolkit takes
// them: Shift+Tab from the contents to the tabs, Left and Right from tab to tab with the focus
// staying on the tabs, Tab into the page; in "Index" Tab goes from the word field through the
// page's buttons to the list, never to a place without a visible focus, and Down and Up walk the
// list, each entry's page opened at its section.
TEST_F(WxFactoryTest, TheHelpBooksTabsAndIndexAreWalkedWithRealKeys) {
    wxHtmlHelpController* help = OpenTheProgramsHelpBook();
    ASSERT_NE(help, nullptr);
    wxHtmlHelpWindow* window = help->GetHelpWindow();
    wxTreeCtrl* tree = window->GetTreeCtrl();
    wxNotebook* tabs = nullptr;
    for (wxWindow* w = tree; w && !tabs; w = w->GetParent())
        tabs = dynamic_cast<wxNotebook*>(w);
    ASSERT_NE(tabs, nullptr);
    auto* indexWords = dynamic_cast<wxTextCtrl*>(window->FindWindow(wxID_HTML_INDEXTEXT));
    auto* indexList = dynamic_cast<wxListBox*>(window->FindWindow(wxID_HTML_INDEXLIST));
    ASSERT_NE(indexWords, nullptr);
    ASSERT_NE(indexList, nullptr);
    // Waits, handling events, until the condition holds (a generous limit for a loaded machine).
    const auto awaited = [](const std::function<bool()>& done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            wxMilliSleep(10);
            wxYield();
        }
        return done();
    };
    help->GetFrame()->Raise();
    if (!awaited([&] { return wxWindow::FindFocus() == tree; }))
        SKIP_OUTSIDE_CI("the X server gives the help window no focus");
    wxUIActionSimulator keys;
    const auto press = [&](int key, int modifiers = wxMOD_NONE) {
        keys.Char(key, modifiers);
        // Handled once the X server has sent the key back: a short while of events.
        for (int i = 0; i < 10; ++i) {
            wxMilliSleep(10);
            wxYield();
        }
    };
    press(WXK_TAB, wxMOD_SHIFT);
    if (!awaited([&] { return wxWindow::FindFocus() == tabs; }))
        SKIP_OUTSIDE_CI("the X server delivers no synthetic keys");
    // Right and Left choose the tab; the focus stays on the tabs (where the chosen tab shows it).
    const std::pair<int, int> arrows[] = {{WXK_RIGHT, 1}, {WXK_RIGHT, 2}, {WXK_LEFT, 1}};
    for (const auto& [key, tab] : arrows) {
        press(key);
        EXPECT_TRUE(awaited([&] { return tabs->GetSelection() == tab; }))
            << "tab " << tabs->GetSelection() << " instead of " << tab;
        EXPECT_EQ(wxWindow::FindFocus(), tabs) << "after the arrow to tab " << tab;
    }
    ASSERT_EQ(tabs->GetSelection(), 1);
    press(WXK_TAB);
    ASSERT_TRUE(awaited([&] { return wxWindow::FindFocus() == indexWords; }));
    // Tab by Tab to the list: each stop a control of the index's page.
    for (int i = 0; i < 5 && wxWindow::FindFocus() != indexList; ++i) {
        wxWindow* before = wxWindow::FindFocus();
        press(WXK_TAB);
        awaited([&] { return wxWindow::FindFocus() != before; });
        wxWindow* focus = wxWindow::FindFocus();
        ASSERT_TRUE(focus && tabs->GetCurrentPage()->IsDescendant(focus))
            << "Tab " << i + 1 << " left the index for "
            << (focus ? focus->GetClassInfo()->GetClassName() : L"nothing");
    }
    ASSERT_EQ(wxWindow::FindFocus(), indexList);
    // The entries' pages by name, as the book gives them.
    std::map<wxString, wxString> targets;
    const wxHtmlHelpDataItems& index = help->GetHelpData()->GetIndexArray();
    for (size_t i = 0; i < index.size(); ++i)
        targets[index[i].name] = index[i].GetFullPath();
    wxHtmlWindow* page = window->GetHtmlWindow();
    const auto opened = [&] {
        const int row = indexList->GetSelection();
        if (row == wxNOT_FOUND) return false;
        const wxString target = targets[indexList->GetString(row)];
        const wxString anchor = target.AfterFirst('#');
        // Opened at its section: scrolled down to it (the sections the index names stand below
        // the window's first screenful).
        return page->GetOpenedPage().BeforeFirst('#').EndsWith(
                   target.BeforeFirst('#').AfterLast('/')) &&
               page->GetOpenedAnchor() == anchor && (anchor.empty() || page->GetViewStart().y > 0);
    };
    int row = indexList->GetSelection();
    for (const int step : {1, 1, -1}) {
        press(step > 0 ? WXK_DOWN : WXK_UP);
        row = std::max(0, row + step);
        EXPECT_TRUE(awaited([&] { return indexList->GetSelection() == row && opened(); }))
            << "row " << indexList->GetSelection() << " instead of " << row << ", page "
            << page->GetOpenedPage() << "#" << page->GetOpenedAnchor();
        EXPECT_EQ(wxWindow::FindFocus(), indexList);
    }
}

// Every place the help book sends the reader to (an entry of its contents or its index, a link
// in a page) names a page of the book and, where it names a section, an anchor of that page in
// the form the viewer scrolls to (<a name=...>): the viewer finds no other.
TEST_F(WxFactoryTest, EveryTargetOfTheHelpBookIsAnAnchorTheViewerScrollsTo) {
    wxHtmlHelpController* help = OpenTheProgramsHelpBook();
    ASSERT_NE(help, nullptr);
    // Each target as the book names it (its file, "#" and its anchor) with where it is named.
    std::map<std::string, std::string> targets;
    const std::pair<const char*, const wxHtmlHelpDataItems*> lists[] = {
        {"contents", &help->GetHelpData()->GetContentsArray()},
        {"index", &help->GetHelpData()->GetIndexArray()}};
    for (const auto& [list, items] : lists)
        for (size_t i = 0; i < items->size(); ++i)
            targets[ToModelText((*items)[i].page)] =
                std::string(list) + ": " + ToModelText((*items)[i].name);
    const std::regex link("href=\"([^\"]*)\"");
    for (const auto& entry : fs::directory_iterator(VELMORA_HELP_SOURCES)) {
        if (entry.path().extension() != ".html") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string html = text.str();
        for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
            std::string target = (*it)[1];
            if (target.rfind('#', 0) == 0) target = entry.path().filename().string() + target;
            targets[target] = "link in " + entry.path().filename().string();
        }
    }
    ASSERT_GT(targets.size(), 10u);
    std::set<std::string> sections;
    wxHtmlWindow* viewer = help->GetHelpWindow()->GetHtmlWindow();
    for (const auto& [target, where] : targets) {
        const std::string file = target.substr(0, target.find('#'));
        ASSERT_TRUE(fs::exists(dir_ / "res" / file)) << target << " (" << where << ")";
        ASSERT_TRUE(viewer->LoadPage(FromModelText((dir_ / "res" / file).string())));
        if (file.size() == target.size()) continue;
        const wxString anchor = FromModelText(target.substr(file.size() + 1));
        sections.insert(target);
        EXPECT_NE(viewer->GetInternalRepresentation()->Find(wxHTML_COND_ISANCHOR, &anchor), nullptr)
            << target << " (" << where << ") has no anchor the viewer scrolls to";
    }
    EXPECT_GT(sections.size(), 5u);
}

TEST_F(WxFactoryTest, LastResultCodes) {
    struct Case {
        const char* what;
        bool made;
        int code;
        std::function<PlatformControl*()> call;
    };
    const Case cases[] = {
        {"splash", false, 0, [&] { return factory->CreateSplash(); }},
        {"hotspot", false, 0, [&] { return factory->CreateHotspot(nullptr); }},
        {"calculator button", false, 0,
         [&] { return factory->CreateButton(nullptr, eButtonCalculator, "x"); }},
        {"button 256", false, 0,
         [&] { return factory->CreateButton(nullptr, static_cast<eButtons>(256), "x"); }},
        {"button 32773", false, 0,
         [&] { return factory->CreateButton(nullptr, static_cast<eButtons>(32773), "x"); }},
        {"note", false, 0, [&] { return factory->GetNote(); }},
        {"message", true, 0,
         [&] { return factory->CreateMessage(nullptr, "x", eMsgError, eMsgStyleOk, nullptr, 0); }},
    };
    for (const Case& c : cases) {
        factory->SetStatus(99);
        PlatformControl* made = c.call();
        EXPECT_EQ(made != nullptr, c.made) << c.what;
        EXPECT_EQ(factory->GetLastResult(), c.code) << c.what;
        if (made) made->DestroyControl();
    }
    EXPECT_EQ(factory->SetStatus(7), 7);
    EXPECT_EQ(factory->GetLastResult(), 7);
}

TEST_F(WxFactoryTest, PrinterPageLengthIs72AlsoAsLastResult) {
    EXPECT_EQ(factory->PrinterPageLength(), 72);
    EXPECT_EQ(factory->GetLastResult(), 72);
    EXPECT_EQ(factory->PrinterStart(), 0);
    EXPECT_EQ(factory->GetLastResult(), 0);
}

TEST_F(WxFactoryTest, PenConvertsGridToPixels) {
    auto* pen = static_cast<WxPen*>(factory->GetPen());
    pen->SetPos(2, 3);
    EXPECT_EQ(pen->GetY(), WxMetrics::wxAPP_CEL_Y(2));
    EXPECT_EQ(pen->GetX(), WxMetrics::wxAPP_CEL_X(3));
    EXPECT_GT(pen->GetX(), 0);
    pen->SetRow(5);
    EXPECT_EQ(pen->GetY(), WxMetrics::wxAPP_CEL_Y(5));
    EXPECT_EQ(pen->GetX(), WxMetrics::wxAPP_CEL_X(3));
    const colorRef colour{colorKindRGB, 0x123456};
    pen->SetColor(colour);
    EXPECT_EQ(pen->GetColor(), colour);
}

// The euro sign of the model's code page, whatever the font's encoding.
TEST_F(WxFactoryTest, CurrencySymbolIsTheModelsEuroSign) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    EXPECT_STREQ(factory->GetCurrencySymbolString(), "\x80");
}

TEST_F(WxFactoryTest, AdjustTextWidthShortensWithDots) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    char tiny[] = "abc";
    factory->AdjustTextWidth(tiny, 0);
    EXPECT_STREQ(tiny, "abc");

    char fits[] = "Naam";
    factory->AdjustTextWidth(fits, 80);
    EXPECT_STREQ(fits, "Naam");

    char longText[] = "Aftrekbare kosten van de eigen woning en de hypotheekrente";
    const size_t before = std::strlen(longText);
    factory->AdjustTextWidth(longText, 10);
    const std::string after = longText;
    ASSERT_GE(after.size(), 3u);
    EXPECT_LT(after.size(), before);
    EXPECT_EQ(after.substr(after.size() - 3), "...");
}

TEST_F(WxFactoryTest, DisplaySettings) {
    EXPECT_FALSE(factory->SetScreenReader(true));
    EXPECT_FALSE(factory->UseScreenReader());
    EXPECT_FALSE(host.valueFieldsAcceptFocus);

    EXPECT_FALSE(factory->SetTooltipInfo(false));
    EXPECT_TRUE(factory->SetTooltipInfo(true));

    // The system-colours scheme switches which colour an item draws with.
    EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(19)), wxColour(0, 0, 102));
    EXPECT_TRUE(factory->SetSystemColors(true));
    EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(19)),
              wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(3)), wxColour(255, 0, 0));
    EXPECT_FALSE(factory->SetSystemColors(false));

    factory->SetColor(static_cast<eColoredItems>(0), 1, 2, 3);
    EXPECT_EQ(WxColors::GetColor(static_cast<eColoredItems>(0)), wxColour(1, 2, 3));
    EXPECT_EQ(WxColors::GetColor(eColoredItemNone), wxColour(0, 0, 102));

    EXPECT_TRUE(factory->SetRescaling(true));
    EXPECT_EQ(host.reloads, 1);
    EXPECT_TRUE(factory->SetRescaling(true));
    EXPECT_EQ(host.reloads, 1);
    EXPECT_FALSE(factory->SetRescaling(false));
}

// The system colours and tooltips the user chose are the next run's: its factory starts with
// them (the user's settings file in the home directory keeps them).
TEST_F(WxFactoryTest, ColoursAndTooltipsAreKeptForTheNextRun) {
    WriteHelpBook();
    ASSERT_TRUE(factory->Init());
    EXPECT_FALSE(factory->UseSystemColors());
    EXPECT_TRUE(factory->UseTooltipInfo());
    factory->SetSystemColors(true);
    factory->SetTooltipInfo(false);
    factory->DeletePlatformFactory();

    for (const bool colours : {true, false}) {
        factory = WxFactory::CreatePlatformFactory();
        ASSERT_TRUE(factory->Init());
        EXPECT_EQ(factory->UseSystemColors(), colours);
        EXPECT_EQ(factory->UseTooltipInfo(), !colours);
        EXPECT_EQ(
            WxColors::GetColor(static_cast<eColoredItems>(19)),
            colours ? wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT) : wxColour(0, 0, 102));
        // Back the other way for the next round.
        factory->SetSystemColors(!colours);
        factory->SetTooltipInfo(colours);
        factory->DeletePlatformFactory();
    }
    factory = nullptr;
}

TEST_F(WxFactoryTest, KeyStateAndBusyState) {
    // Nothing is held in the virtual X server.
    EXPECT_FALSE(AbstractPlatformFactory::getKeyState(eVirtualKeyShift));
    EXPECT_FALSE(AbstractPlatformFactory::getKeyState(eVirtualKeyControl));
    EXPECT_FALSE(AbstractPlatformFactory::getKeyState(static_cast<eVirtualKeyCode>(4)));
    factory->SetKeyState(keyStateShift | keyStateAlt);
    EXPECT_EQ(factory->GetKeyState(), 5);

    EXPECT_FALSE(factory->IsBusy());
    factory->ShowBusy(nullptr, true);
    factory->ShowBusy(nullptr, true);
    EXPECT_TRUE(factory->IsBusy());
    factory->ShowBusy(nullptr, false);
    EXPECT_TRUE(factory->IsBusy());
    factory->ShowBusy(nullptr, false);
    EXPECT_FALSE(factory->IsBusy());
    factory->ShowBusy(nullptr, false);  // one too many is harmless
    EXPECT_FALSE(factory->IsBusy());
}

// ShowBusy's levels put the toolkit's busy cursor up; input holds (the event routing's, around
// each key) count as busy but leave the cursor alone. A message box inside a key lifts every
// level and puts them back as ShowBusy levels; the cursor still goes down with the hold.
TEST_F(WxFactoryTest, InputHoldsNestWithTheBusyStateWithoutTheCursor) {
    const int shows = factory->CursorShows();
    factory->HoldInput(true);
    EXPECT_TRUE(factory->IsBusy());
    EXPECT_FALSE(wxIsBusy());
    factory->ShowBusy(nullptr, true);
    EXPECT_TRUE(wxIsBusy());
    factory->ShowBusy(nullptr, true);
    EXPECT_EQ(factory->CursorShows(), shows + 1);  // put up once for the nested levels

    int lifted = 0;
    while (factory->IsBusy()) {
        factory->ShowBusy(nullptr, false);
        ++lifted;
    }
    EXPECT_EQ(lifted, 3);
    EXPECT_FALSE(wxIsBusy());
    for (int i = 0; i < lifted; ++i)
        factory->ShowBusy(nullptr, true);
    EXPECT_TRUE(wxIsBusy());

    factory->ShowBusy(nullptr, false);
    factory->ShowBusy(nullptr, false);
    EXPECT_TRUE(factory->IsBusy());
    factory->HoldInput(false);
    EXPECT_FALSE(factory->IsBusy());
    EXPECT_FALSE(wxIsBusy());
    factory->HoldInput(false);  // one too many is harmless
    EXPECT_FALSE(factory->IsBusy());
}

TEST_F(WxFactoryTest, ClipboardTakesModelText) {
    ASSERT_TRUE(factory->copyStringToClipboard("caf\xE9"));
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTextDataObject data;
    const bool got = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    ASSERT_TRUE(got);
    EXPECT_EQ(ToModelText(data.GetText()), "caf\xE9");
}

TEST_F(WxFactoryTest, VersionTextNamesSystemAndToolkit) {
    char buffer[256];
    factory->PlatformVersionInfoString(buffer, sizeof buffer);
    const std::string text = buffer;
    EXPECT_NE(text.find(".\nwxWidgets "), std::string::npos) << text;
    EXPECT_EQ(text.back(), '.');
    char small[6];
    factory->PlatformVersionInfoString(small, sizeof small);
    EXPECT_EQ(std::strlen(small), 5u);
}

}  // namespace
