// Where a return is saved before it was ever saved: in the returns folder as the settings show
// it at that moment; the unasked save of a screen whose checks do not pass (the program ended by
// the system) writes only into the return's own file; and a returns folder that is gone is said
// once however often the history is read.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/runtime/files/ReturnFileFixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kHistoryHeader = "Programmadata ZQ2012\r\n\x1a";

class UnsavedReturn : public ReturnFileTest {
protected:
    std::string HistoryItem(int item) {
        char value[4096] = {};
        root->GetDataItem((host.appDatDir + "zq2012.dat").c_str(), kHistoryHeader, item, value,
                          sizeof value);
        return value;
    }
    // A folder of returns beside the data directory, made, with a separator at its end.
    std::string Folder(const std::string& name) {
        fs::create_directories(dir / name);
        return dir / name + "/";
    }
    static std::vector<std::string> Files(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// A name made in the folder of before (a save there failed, or the folder was changed after
// the name was made): the first save goes to the folder the settings show now, and the history
// names it there; once saved, the return stays in its file whatever folder is chosen later.
TEST_F(UnsavedReturn, AReturnNotSavedYetIsSavedInTheFolderShownNow) {
    const std::string oud = Folder("oud");
    const std::string nieuw = Folder("nieuw");
    Fill();
    host.datDir = oud;
    root->SetBestandNaam();
    ASSERT_EQ(root->CurrentFileName(), oud + "12345678.ZQD");

    host.datDir = nieuw;
    ASSERT_TRUE(root->Write());
    EXPECT_EQ(root->CurrentFileName(), nieuw + "12345678.ZQD");
    EXPECT_EQ(Files(nieuw), std::vector<std::string>{"12345678.ZQD"});
    EXPECT_TRUE(Files(oud).empty());
    EXPECT_EQ(HistoryItem(2), nieuw + "12345678.ZQD");

    host.datDir = oud;
    ASSERT_TRUE(root->Write());
    EXPECT_EQ(root->CurrentFileName(), nieuw + "12345678.ZQD");
    EXPECT_TRUE(Files(oud).empty());
}

// The unasked save: a new return is saved under the name its number gives when nothing is
// there yet; without a number that names a file nothing at all is written; a return of that
// number already there, or a link in the way, is left as it is; a saved return is saved in its
// own file again.
TEST_F(UnsavedReturn, TheUnaskedSaveWritesOnlyTheReturnsOwnFile) {
    const std::string naam = host.datDir + "12345678.ZQD";
    struct Geval {
        const char* wat;
        const char* nummer;
        const char* ervoor;  // "": nothing at the name; "link": a dangling link; else a return
        bool geschreven;
    };
    for (const Geval g :
         {Geval{"new return", "123456782", "", true}, Geval{"no number", "", "", false},
          Geval{"a number too short to name a file", "1234", "", false},
          Geval{"another return of that number", "123456782", "ander", false},
          Geval{"a link at the name", "123456782", "link", false}}) {
        SCOPED_TRACE(g.wat);
        CGOM::CreateNewGOM(true);
        ASSERT_TRUE(root->OpenNieuweAangifte());
        fs::remove(naam);
        fs::remove(host.appDatDir + "zq2012.dat");
        const std::string ervoor = g.ervoor;
        if (ervoor == "link") {
            fs::create_symlink(dir / "nergens", naam);
        } else if (!ervoor.empty()) {
            root->A()->soFi(0)->Nr(EVariant("123456782"), true);
            root->A()->Naam(EVariant("Eerder"), true);
            root->NameFile(naam);
            ASSERT_TRUE(root->Write());
            ASSERT_TRUE(root->OpenNieuweAangifte());
        }
        const std::string bytes = ervoor.empty() || ervoor == "link" ? "" : ReadBytes(naam);
        const std::vector<std::string> voor = dir.Entries();
        const std::string history = HistoryItem(2);
        root->A()->Naam(EVariant("Piet Onaf"), true);
        if (*g.nummer) root->A()->soFi(0)->Nr(EVariant(g.nummer), true);

        EXPECT_EQ(root->WriteOwnFile(), g.geschreven);
        if (g.geschreven) {
            EXPECT_EQ(root->CurrentFileName(), naam);
            EXPECT_EQ(HistoryItem(2), naam);
            CGOM::CreateNewGOM(true);
            ASSERT_TRUE(root->CheckAangifte(naam.c_str(), nullptr));
        } else {
            EXPECT_EQ(dir.Entries(), voor);
            EXPECT_EQ(HistoryItem(2), history);
            if (!bytes.empty()) {
                EXPECT_TRUE(ReadBytes(naam) == bytes);
            }
        }
    }

    // A saved return: its own file again, with what the screen holds now.
    CGOM::CreateNewGOM(true);
    fs::remove(naam);
    Fill();
    root->NameFile(naam);
    ASSERT_TRUE(root->Write());
    root->A()->Naam(EVariant("Nog eens"), true);
    EXPECT_TRUE(root->WriteOwnFile());
    CGOM::CreateNewGOM(true);
    root->NameFile(naam);
    int fout = 0;
    ASSERT_TRUE(root->Read(&fout)) << fout;
    EXPECT_EQ(root->A()->Naam().Format(nullptr), "Nog eens");
}

// Values the user has not kept, written into the return's own file (a checkpoint of the
// desktop's session), then given up: a saved return's file gets what the model holds again,
// however many such writes came; a new return that only those writes gave a file leaves no file
// and no name, also in the history; once the return was written in between, its file is the
// user's and is written again as a saved return's. Without such writes nothing happens.
TEST_F(UnsavedReturn, AFileHoldingValuesNotKeptIsBroughtBackToWhatWasKept) {
    const std::string naam = host.datDir + "12345678.ZQD";
    const auto naamInBestand = [&] {
        CGOM::CreateNewGOM(true);
        root->NameFile(naam);
        int fout = 0;
        EXPECT_TRUE(root->Read(&fout)) << fout;
        return root->A()->Naam().Format(nullptr);
    };

    // A saved return.
    Fill();
    root->NameFile(naam);
    ASSERT_TRUE(root->Write());
    root->A()->Naam(EVariant("Weigerstad"), true);
    ASSERT_TRUE(root->WriteOwnFileUnkept());
    root->A()->Naam(EVariant("Tweede keer"), true);
    ASSERT_TRUE(root->WriteOwnFileUnkept());
    root->A()->Naam(EVariant("Bewaard"), true);  // what the model holds once they are given up
    EXPECT_TRUE(root->RestoreOwnFile());
    EXPECT_EQ(naamInBestand(), "Bewaard");
    root->A()->Naam(EVariant("Niet meer"), true);
    const std::string bytes = ReadBytes(naam);
    EXPECT_TRUE(root->RestoreOwnFile());
    EXPECT_TRUE(ReadBytes(naam) == bytes) << "written again without values not kept";

    // A new return, written only with values not kept; then once more after a write of its own.
    for (const bool keptBetween : {false, true}) {
        SCOPED_TRACE(keptBetween);
        fs::remove(naam);
        CGOM::CreateNewGOM(true);
        ASSERT_TRUE(root->OpenNieuweAangifte());
        const std::vector<std::string> voor = dir.Entries();
        root->A()->soFi(0)->Nr(EVariant("123456782"), true);
        root->A()->Naam(EVariant("Piet Onaf"), true);
        ASSERT_TRUE(root->WriteOwnFileUnkept());
        ASSERT_EQ(HistoryItem(2), naam);
        if (keptBetween) {
            ASSERT_TRUE(root->Write());
            root->A()->Naam(EVariant("Niet bewaard"), true);
            ASSERT_TRUE(root->WriteOwnFileUnkept());
            root->A()->Naam(EVariant("Piet Onaf"), true);
        } else {
            ASSERT_TRUE(root->WriteOwnFileUnkept());
        }
        EXPECT_TRUE(root->RestoreOwnFile());
        if (keptBetween) {
            EXPECT_EQ(HistoryItem(2), naam);
            EXPECT_EQ(naamInBestand(), "Piet Onaf");
        } else {
            EXPECT_EQ(dir.Entries(), voor);
            EXPECT_EQ(HistoryItem(2), "");
            EXPECT_STREQ(root->CurrentFileName(), "");
            EXPECT_TRUE(root->GetGOMrw()->BoundFile().empty());
        }
    }
}

// The start reads the history for the folder and again for the new return's name, and a new
// return reads it once more: the folder that is gone is said once. A later start says it again.
TEST_F(UnsavedReturn, AFolderThatIsGoneIsSaidOnceAStart) {
    ASSERT_TRUE(root->SetDataItem((host.appDatDir + "zq2012.dat").c_str(), kHistoryHeader, 4,
                                  (dir / "weg").c_str()));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        host.padIndicator = false;
        host.pad.clear();
        host.messages.clear();
        for (int read = 0; read < 3; ++read)
            root->ReadHistory();
        EXPECT_EQ(host.pad, dir / "weg");
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "M2602");
    }
}

}  // namespace
