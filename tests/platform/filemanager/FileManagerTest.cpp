// The file manager dialog over a temporary data directory with returns written by the
// return-file code: its rows, the sort order of the run, deleting and opening.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <wx/listctrl.h>

#include "platform/api/PlatformHost.h"
#include "platform/controls/FileManagerHost.h"
#include "platform/controls/WxFileManager.h"
#include "runtime/files/Repository.h"
#include "runtime/model/FileMessages.h"
#include "runtime/model/Verzend.h"
#include "runtime/text/Messages.h"
#include "tests/runtime/files/ReturnModel.h"
#include "tests/support/ModelRoot.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestHost.h"

namespace {

// The application as the file manager sees it: the return files of 2012 and the model's reader.
class ReturnFiles : public FileManagerHost {
public:
    std::vector<Kind> FileKinds() override {
        return {{".ZQD", kZQ, 2012, true, 1},
                {".ZQV2012", kZQ, 2012, false, 4},
                {".ZQD", kZQ, 2011, false, 2}};
    }
    bool ReadHeader(const std::string& path, Header& header) override {
        char name[73] = "", number[10] = "", partnerName[73] = "", partnerNumber[10] = "",
             time[36] = "", partnerTime[36] = "", type[2] = "";
        CGOM* root = CGOM::getGOM();
        if (!root || !root->IsAangifte(path.c_str(), name, number, partnerName, partnerNumber,
                                       header.year, header.productType, time, partnerTime, type))
            return false;
        header.name = name;
        header.number = number;
        header.partnerName = partnerName;
        header.partnerNumber = partnerNumber;
        header.sendTime = time;
        header.partnerSendTime = partnerTime;
        header.sendType = type;
        int error = 0;
        header.damaged = !root->CheckAangifte(path.c_str(), &error) && IsBeschadigd(error);
        return true;
    }
    bool Load(const std::string& path, int& updateKind) override {
        loaded.push_back(path);
        updateKind = loadResult ? 1 : 0;
        return loadResult;
    }
    std::string CurrentReturn() override { return CGOM::getGOM()->CurrentFileName(); }

    std::vector<std::string> loaded;
    bool loadResult = true;
};

// Message texts "M<n>" (1405 with a string argument) and message boxes answered from a script.
class Messages : public PlatformHost {
public:
    const char* GetMelding(int number, bool* found) override {
        if (found) *found = true;
        const auto given = texts.find(number);
        if (given != texts.end())
            text = given->second;
        else
            text = number == 1405 ? "Geen aangiften in %s (%d)" : "M" + std::to_string(number);
        return text.c_str();
    }
    int ShowMessage(eMsgSeverity severity, const char* message, eMsgStyle style, const char*,
                    int) override {
        shown.push_back(std::to_string(severity) + ":" + message);
        if (replies.empty()) return style == eMsgStyleYesNo ? eMsgReplyYes : eMsgReplyOk;
        const int reply = replies.front();
        replies.pop_front();
        return reply;
    }
    // Texts that take the place of "M<n>" (the installed ones, for instance).
    std::map<int, std::string> texts;
    std::string text;
    std::vector<std::string> shown;
    std::deque<int> replies;
};

// The installed message archive, served to the message table while it is read.
class InstalledMessages : public ScopedTestHost {
public:
    InstalledMessages()
        : archive_((InstalledResourceDir() + "zq2012.mld").c_str(), "Meldingen ZQ2012\r\n\x1a",
                   'R') {}
    char* GetReposStream(const char* name, const char* type, long* size) override {
        if (std::string(type ? type : "") == "MLD") return archive_.GetEntry(name, size);
        if (size) *size = 0;
        return nullptr;
    }
    void FreeReposBuffer(const char*) override { archive_.ReleaseEntry(); }

private:
    CArchiveRepos archive_;
};

class FileManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        files.datDir = dir.path() + "/";
        files.appDatDir = dir.path() + "/app/";
        std::filesystem::create_directories(files.appDatDir);
        CGOMrw::SetFixedKey(0x5A);
        model.emplace();
        root = model->get();
        FileManagerHost::install(&returns);
        PlatformHost::install(&messages);
        WxFileManagerDialog::ResetSortOrder();

        Write("jan.ZQD", "222222222", "Jan", "", "");
        Write("ans.zqd", "111111111", "Ans", "Piet", "");
        Write("kees.ZQD", "333333333", "Kees", "", "D");
        WriteBytes(dir / "kapot.ZQD", "geen aangifte");
        WriteBytes(dir / "notitie.txt", "tekst");
        std::filesystem::create_directories(dir / "sub.ZQD");
        CGOM::CreateNewGOM(true);
    }
    void TearDown() override {
        dialogs.clear();
        PlatformHost::install(nullptr);
        FileManagerHost::install(nullptr);
        model.reset();
        CGOMrw::SetFixedKey(0);
    }
    // A return of the declarant (and a partner) written by the model, sent when sendType is set.
    void Write(const std::string& file, const char* number, const char* name, const char* partner,
               const char* sendType) {
        CGOM::CreateNewGOM(true);
        root->A()->Naam(EVariant(name), true);
        root->A()->soFi(0)->Nr(EVariant(number), true);
        if (*partner) {
            root->P()->Naam(EVariant(partner), true);
            root->P()->soFi(0)->Nr(EVariant("999999999"), true);
        }
        if (*sendType) {
            root->A()->verzend(0)->VerzendTijdstip(EVariant("01-03-2013 10:00"), true);
            root->A()->verzend(0)->VerzendType(EVariant(*sendType), true);
        }
        root->NameFile(dir / file);
        ASSERT_TRUE(root->Write());
    }
    WxFileManagerDialog* Open(const std::string& path) {
        auto* dialog = new WxFileManagerDialog(path.c_str());
        dialog->Create(nullptr);
        dialogs.emplace_back(dialog);
        dialog->SelectDirectory(dialog->StartDirectory());
        return dialog;
    }
    long RowOf(WxFileManagerDialog* dialog, const std::string& shownNumber) {
        const std::vector<std::string> numbers =
            dialog->ColumnTexts(WxFileManagerDialog::ColNumber);
        const auto at = std::find(numbers.begin(), numbers.end(), shownNumber);
        return at == numbers.end() ? -1 : static_cast<long>(at - numbers.begin());
    }

    struct Destroy {
        void operator()(WxFileManagerDialog* d) const { d->DestroyControl(); }
    };

    TempDir dir;
    ReturnHost files;
    std::optional<ScopedModelRoot<RRoot>> model;
    RRoot* root = nullptr;
    ReturnFiles returns;
    Messages messages;
    std::vector<std::unique_ptr<WxFileManagerDialog, Destroy>> dialogs;
};

TEST_F(FileManagerTest, ListsTheReturnsOfTheDirectory) {
    WxFileManagerDialog* dialog = Open(dir.path());
    EXPECT_EQ(dialog->GetText(), dir.path());
    ASSERT_EQ(dialog->RowCount(), 3);
    // The file of the returns' extension that is no return is counted below the list.
    EXPECT_TRUE(dialog->EmptyTextShown());
    EXPECT_EQ(dialog->EmptyText(), "M16327");
    // At the start of the run: on the citizen number, ascending.
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColNumber),
              (std::vector<std::string>{"1111.11.111", "2222.22.222", "3333.33.333"}));
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColKind),
              (std::vector<std::string>{"ZQ", "ZQ", "ZQ"}));
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColName),
              (std::vector<std::string>{"Ans & Piet", "Jan", "Kees"}));
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColStatus),
              (std::vector<std::string>{"In bewerking", "In bewerking", "M254001-03-2013 10:00"}));
    const std::string saved = dialog->ColumnTexts(WxFileManagerDialog::ColSaved)[0];
    EXPECT_EQ(saved.size(), 16u) << saved;  // dd-mm-jjjj uu:mm
}

// A copy cut short and one with a changed byte have the whole return's header: their rows say
// they are damaged, so that the whole one can be told from them; a sent return too.
TEST_F(FileManagerTest, AReturnThatDoesNotReadWholeIsMarkedDamaged) {
    const std::string jan = ReadBytes(dir / "jan.ZQD");
    const std::string kees = ReadBytes(dir / "kees.ZQD");
    std::string changed = jan;
    changed[jan.size() / 2] ^= 0x01;
    WriteBytes(dir / "jan-half.ZQD", jan.substr(0, jan.size() / 2));
    WriteBytes(dir / "jan-anders.ZQD", changed);
    WriteBytes(dir / "kees-half.ZQD", kees.substr(0, kees.size() / 2));
    WxFileManagerDialog* dialog = Open(dir.path());
    ASSERT_EQ(dialog->RowCount(), 6);
    std::multiset<std::string> rows;
    const auto numbers = dialog->ColumnTexts(WxFileManagerDialog::ColNumber);
    const auto states = dialog->ColumnTexts(WxFileManagerDialog::ColStatus);
    for (size_t i = 0; i < numbers.size(); ++i)
        rows.insert(numbers[i] + " " + states[i]);
    EXPECT_EQ(rows, (std::multiset<std::string>{
                        "1111.11.111 In bewerking", "2222.22.222 In bewerking",
                        "2222.22.222 Beschadigd", "2222.22.222 Beschadigd",
                        "3333.33.333 M254001-03-2013 10:00", "3333.33.333 Beschadigd"}));
}

// A return of this program of another year is listed with its year as status, and opened only
// after the question whether to take it over into a new return; the files of the returns'
// extension that are no return are counted, below the list or after the word that the directory
// holds no returns.
TEST_F(FileManagerTest, AReturnOfAnotherYearShowsItsYearAndFilesThatAreNoReturnAreCounted) {
    const std::string header2011 = "Aangifte ZQ2011\r\n\x1a";
    files.AddKind(header2011, ".ZQD", kZQ, 2011, false, 2);
    WriteBytes(
        dir / "oud.ZQD",
        ReferenceFile::ReturnFile(header2011, 0x31, {"\n", "Oud", "444444444", "", "", "", "", ""},
                                  "Feb  1 2012 08:00:00", {"aangever.sNaam=Oud"}));
    WriteBytes(dir / "rommel.ZQD", "ook geen aangifte");
    messages.texts[16326] = "Aangifte %s";
    messages.texts[16327] = "%s: %s";
    WxFileManagerDialog* dialog = Open(dir.path());
    ASSERT_EQ(dialog->RowCount(), 4);
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColStatus),
              (std::vector<std::string>{"In bewerking", "In bewerking", "M254001-03-2013 10:00",
                                        "Aangifte 2011"}));
    EXPECT_TRUE(dialog->EmptyTextShown());
    EXPECT_EQ(dialog->EmptyText(), ".ZQD: 2");

    dialog->SelectRow(RowOf(dialog, "4444.44.444"));
    messages.replies = {eMsgReplyNo};
    EXPECT_EQ(dialog->OpenSelected(), WxFileManagerDialog::OpenAgain);
    EXPECT_TRUE(returns.loaded.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"2:M1900M1903M1904"});
    messages.replies = {eMsgReplyYes};
    EXPECT_EQ(dialog->OpenSelected(), WxFileManagerDialog::OpenLoaded);
    EXPECT_EQ(returns.loaded, std::vector<std::string>{dir / "oud.ZQD"});

    // A directory of files that are no return says both.
    std::filesystem::create_directories(dir / "rommel");
    WriteBytes(dir / "rommel/x.ZQD", "x");
    WxFileManagerDialog* other = Open(dir / "rommel");
    EXPECT_EQ(other->RowCount(), 0);
    EXPECT_EQ(other->EmptyText(), "Geen aangiften in " + (dir / "rommel") + " (%d)\n.ZQD: 1");
}

TEST_F(FileManagerTest, AFileNameStartsInItsDirectory) {
    WxFileManagerDialog* dialog = Open(dir / "weg/../jan.ZQD");
    EXPECT_EQ(dialog->GetText(), dir / "jan.ZQD");
    EXPECT_EQ(dialog->RowCount(), 3);
    // A file that no longer exists: its directory.
    WxFileManagerDialog* vanished = Open(dir / "weg.ZQD");
    EXPECT_EQ(vanished->StartDirectory(), dir.path());
    EXPECT_EQ(vanished->RowCount(), 3);
}

TEST_F(FileManagerTest, AnEmptyDirectorySaysSoWithItsPath) {
    std::filesystem::create_directories(dir / "leeg");
    WxFileManagerDialog* dialog = Open(dir / "leeg");
    EXPECT_EQ(dialog->RowCount(), 0);
    EXPECT_TRUE(dialog->EmptyTextShown());
    EXPECT_EQ(dialog->EmptyText(), "Geen aangiften in " + (dir / "leeg") + " (%d)");
}

// With the installed text, a directory too long for one line: the text wraps within the list's
// pane, the path broken where it is wider than the pane, and says all it says, also when the
// sash is moved and the pane grows narrower.
TEST_F(FileManagerTest, TheTextOfAnEmptyDirectoryWrapsWithinThePane) {
    {
        InstalledMessages installed;
        const Meldingen table;
        messages.texts[1405] = table.GetMelding(1405, nullptr);
    }
    ASSERT_EQ(messages.texts[1405], "In de map %s staan geen aangiften.");
    const std::string leeg = dir /
                             "Aangiften van de familie De Vries-Bakker/belastingjaar 2012 nog niet "
                             "verzonden/kopie van de map/leeg";
    std::filesystem::create_directories(leeg);
    WxFileManagerDialog* dialog = Open(leeg);
    dialog->wxDialog::Show(true);
    const auto words = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    };
    auto* splitter = dynamic_cast<wxSplitterWindow*>(dialog->GetChildren().GetFirst()->GetData());
    ASSERT_NE(splitter, nullptr);
    for (const int sash : {0, 150}) {
        if (sash) splitter->SetSashPosition(splitter->GetSashPosition() + sash);
        dialog->Layout();
        wxYield();
        ASSERT_TRUE(dialog->EmptyTextShown());
        const std::string shown = dialog->EmptyText();
        EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
        EXPECT_TRUE(dialog->EmptyTextFits()) << shown;
        EXPECT_EQ(words(shown), words("In de map " + leeg + " staan geen aangiften.")) << shown;
    }
}

TEST_F(FileManagerTest, TheSortOrderHoldsForTheRun) {
    WxFileManagerDialog* dialog = Open(dir.path());
    dialog->ClickColumn(WxFileManagerDialog::ColNumber);  // the sorted column: descending
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColNumber),
              (std::vector<std::string>{"3333.33.333", "2222.22.222", "1111.11.111"}));
    dialog->ClickColumn(WxFileManagerDialog::ColName);  // another column: still descending
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColName),
              (std::vector<std::string>{"Kees", "Jan", "Ans & Piet"}));
    dialog->ClickColumn(WxFileManagerDialog::ColName);
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColName),
              (std::vector<std::string>{"Ans & Piet", "Jan", "Kees"}));
    dialog->ClickColumn(WxFileManagerDialog::ColName);

    // The next dialog of the run starts with the last choice.
    WxFileManagerDialog* next = Open(dir.path());
    EXPECT_EQ(WxFileManagerDialog::SortColumn(), WxFileManagerDialog::ColName);
    EXPECT_EQ(WxFileManagerDialog::SortDirection(), 1);
    EXPECT_EQ(next->ColumnTexts(WxFileManagerDialog::ColName),
              (std::vector<std::string>{"Kees", "Jan", "Ans & Piet"}));
}

TEST_F(FileManagerTest, TheOpenReturnIsNeverDeleted) {
    root->NameFile(dir / "jan.ZQD");
    WxFileManagerDialog* dialog = Open(dir.path());
    dialog->SelectRow(RowOf(dialog, "2222.22.222"));
    dialog->DeleteSelected();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"1:M2104"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "jan.ZQD"));
    EXPECT_EQ(dialog->RowCount(), 3);

    // Another return: asked first; No keeps it, Yes deletes it and its row.
    messages.shown.clear();
    messages.replies = {eMsgReplyNo};
    dialog->SelectRow(RowOf(dialog, "3333.33.333"));
    dialog->DeleteSelected();
    EXPECT_TRUE(std::filesystem::exists(dir / "kees.ZQD"));
    dialog->DeleteSelected();
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"2:M2103", "2:M2103"}));
    EXPECT_FALSE(std::filesystem::exists(dir / "kees.ZQD"));
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColNumber),
              (std::vector<std::string>{"1111.11.111", "2222.22.222"}));
}

// The list by keyboard before any row was clicked: the first arrow key or Space selects the first
// row and enables OK; from there the arrows move the selection row by row.
TEST_F(FileManagerTest, TheKeysSelectARowBeforeAnyWasClicked) {
    for (const int first : {WXK_DOWN, WXK_UP, WXK_SPACE}) {
        WxFileManagerDialog* dialog = Open(dir.path());
        auto* list = dynamic_cast<wxListCtrl*>(dialog->FindWindow("Kies een bestand"));
        ASSERT_NE(list, nullptr);
        // The window of the rows inside the list, which the keys reach (its column headings
        // take no focus).
        wxWindow* rows = nullptr;
        for (wxWindow* child : list->GetChildren())
            if (child->AcceptsFocus()) rows = child;
        ASSERT_NE(rows, nullptr);
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        // A key as the toolkit delivers it to the rows: down, then, when not taken, typed.
        const auto press = [&](int code) {
            wxKeyEvent down(wxEVT_KEY_DOWN);
            down.m_keyCode = code;
            down.SetEventObject(rows);
            if (rows->GetEventHandler()->ProcessEvent(down)) return;
            wxKeyEvent typed(wxEVT_CHAR);
            typed.m_keyCode = code;
            typed.SetEventObject(rows);
            rows->GetEventHandler()->ProcessEvent(typed);
        };
        const auto selected = [&] {
            return list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        };
        ASSERT_EQ(selected(), -1);
        ASSERT_FALSE(ok->IsEnabled());
        press(first);
        EXPECT_EQ(selected(), 0) << first;
        EXPECT_TRUE(ok->IsEnabled()) << first;
        press(WXK_DOWN);
        EXPECT_EQ(selected(), 1) << first;
        EXPECT_TRUE(ok->IsEnabled()) << first;
    }
    // A focus frame on a row that is not selected (the list gives its first row one when it
    // gets the focus): the first key selects that row.
    WxFileManagerDialog* dialog = Open(dir.path());
    auto* list = dynamic_cast<wxListCtrl*>(dialog->FindWindow("Kies een bestand"));
    list->SetItemState(2, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    list->GetEventHandler()->ProcessEvent(down);
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 2);
}

// Tab goes round the folder tree, the list, OK and Annuleren, leaving out the list while it
// shows no returns and OK while no row is selected; Shift+Tab goes the other way.
TEST_F(FileManagerTest, TabGoesRoundTheTreeTheListAndTheButtons) {
    WxFileManagerDialog* dialog = Open(dir.path());
    wxWindow* tree = dialog->FindWindow("Kies een map");
    ASSERT_NE(tree, nullptr);
    tree = static_cast<wxGenericDirCtrl*>(tree)->GetTreeCtrl();
    wxWindow* list = dialog->FindWindow("Kies een bestand");
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
    const auto round = [&](bool backward) {
        std::vector<wxWindow*> visited;
        wxWindow* at = tree;
        do {
            at = dialog->NextByTab(at, backward);
            visited.push_back(at);
        } while (at != tree && visited.size() < 8);
        return visited;
    };
    EXPECT_EQ(round(false), (std::vector<wxWindow*>{list, cancel, tree}));
    dialog->SelectRow(0);
    EXPECT_EQ(round(false), (std::vector<wxWindow*>{list, ok, cancel, tree}));
    EXPECT_EQ(round(true), (std::vector<wxWindow*>{cancel, ok, list, tree}));
    // From a window inside the list (its rows): on to OK.
    EXPECT_EQ(dialog->NextByTab(list->GetChildren().GetLast()->GetData(), false), ok);

    std::filesystem::create_directories(dir / "leeg");
    dialog->SelectDirectory(dir / "leeg");
    EXPECT_EQ(round(false), (std::vector<wxWindow*>{cancel, tree}));
}

TEST_F(FileManagerTest, AVanishedFileGivesAnError) {
    WxFileManagerDialog* dialog = Open(dir.path());
    dialog->SelectRow(RowOf(dialog, "1111.11.111"));
    std::filesystem::remove(dir / "ans.zqd");
    EXPECT_EQ(dialog->OpenSelected(), WxFileManagerDialog::OpenFailed);
    dialog->DeleteSelected();
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"3:Het bestand kan niet worden geopend.",
                                        "3:Het bestand kan niet worden verwijderd."}));
    EXPECT_FALSE(dialog->IsModified());
    EXPECT_TRUE(returns.loaded.empty());
}

TEST_F(FileManagerTest, OpeningLoadsTheReturn) {
    WxFileManagerDialog* dialog = Open(dir.path());
    dialog->SelectRow(RowOf(dialog, "2222.22.222"));
    returns.loadResult = false;
    EXPECT_EQ(dialog->OpenSelected(), WxFileManagerDialog::OpenAgain);  // the dialog shows again
    EXPECT_FALSE(dialog->IsModified());
    returns.loadResult = true;
    EXPECT_EQ(dialog->OpenSelected(), WxFileManagerDialog::OpenLoaded);
    EXPECT_TRUE(dialog->IsModified());
    EXPECT_EQ(returns.loaded, (std::vector<std::string>{dir / "jan.ZQD", dir / "jan.ZQD"}));
}

// With the installed texts, the citizen numbers stand under "Burgerservicenummer" and the names
// under "Naam", and each heading is shown whole.
TEST_F(FileManagerTest, TheInstalledHeadingsNameTheirColumnsAndFit) {
    {
        InstalledMessages installed;
        const Meldingen table;
        for (const int number : {1401, 1402})
            messages.texts[number] = table.GetMelding(number, nullptr);
    }
    ModelHost::install(&files);
    WxFileManagerDialog* dialog = Open(dir.path());
    EXPECT_EQ(dialog->ColumnTitle(WxFileManagerDialog::ColNumber), "Burgerservicenummer");
    EXPECT_EQ(dialog->ColumnTitle(WxFileManagerDialog::ColName), "Naam");
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColNumber)[0], "1111.11.111");
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColName)[0], "Ans & Piet");
    for (const int column : {WxFileManagerDialog::ColKind, WxFileManagerDialog::ColNumber,
                             WxFileManagerDialog::ColName, WxFileManagerDialog::ColSaved,
                             WxFileManagerDialog::ColStatus})
        EXPECT_TRUE(dialog->ColumnTitleFits(column)) << dialog->ColumnTitle(column);
}

// A couple's return shows both names whole: the name column is as wide as its longest name.
TEST_F(FileManagerTest, ACouplesNamesStandWhole) {
    Write("paar.ZQD", "444444444", "Anna de Vries-van Leeuwenhoek", "Kees de Vries", "");
    WxFileManagerDialog* dialog = Open(dir.path());
    ASSERT_NE(RowOf(dialog, "4444.44.444"), -1);
    EXPECT_EQ(dialog->ColumnTexts(WxFileManagerDialog::ColName)[RowOf(dialog, "4444.44.444")],
              "Anna de Vries-van Leeuwenhoek & Kees de Vries");
    for (const int column : {WxFileManagerDialog::ColNumber, WxFileManagerDialog::ColName,
                             WxFileManagerDialog::ColSaved, WxFileManagerDialog::ColStatus})
        EXPECT_TRUE(dialog->ColumnTextsFit(column)) << dialog->ColumnTitle(column);
}

}  // namespace
