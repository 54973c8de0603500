// The return data file: round trips, the byte layout, damaged files and safe writing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runtime/blocks/Numbers.h"
#include "runtime/text/MessageKinds.h"
#include "tests/runtime/files/ReturnFileFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_HEAP_OF_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_HEAP_OF_ASAN 1
#endif
#endif
#ifdef VELMORA_HEAP_OF_ASAN
// The sanitizer's count of live heap bytes (its header comes with clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

// The bytes the process has allocated and not freed (the sanitizer's count, which leaves out
// what it holds back of freed memory; else the C library's).
std::size_t LiveHeapBytes() {
#ifdef VELMORA_HEAP_OF_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

using ReferenceFile::Record;

const std::string kHeader = "Aangifte ZQ2012\r\n\x1a";

std::string Index(int object, int member) {
    char text[32];
    std::snprintf(text, sizeof text, "%5.5d%5.5d", object, member);
    return text;
}

// Object and member id of a path.
std::pair<int, int> Ids(const char* path) {
    int object = -1;
    int member = -1;
    CGOM::Query(path, &object, &member, -1, nullptr);
    return {object, member};
}

class ReturnFile : public ReturnFileTest {
protected:
    // Writes the model to name; returns the error code.
    int WriteTo(const std::string& name) {
        root->NameFile(name);
        return root->GetGOMrw()->Write();
    }
    // Resets the model to a new return and reads name into it; returns the error code.
    int ReadFrom(const std::string& name) {
        CGOM::CreateNewGOM(false);
        root->NameFile(name);
        return root->GetGOMrw()->Read(false);
    }
    // The data header and body of the current model (version 1, nobody sent).
    std::vector<std::string> DataHeader(const std::string& name, const std::string& sofi) {
        return {"\n", name, sofi, "", "", "", "", " "};
    }
};

// The fuzz target's read of one input, again and again, keeps nothing from one read to the
// next: a filled return, a short damaged file and one that is no return at all.
TEST_F(ReturnFile, ReadingAFileAgainAndAgainKeepsNothing) {
    Fill();
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    const std::string kort = dir / "kort.ZQD";
    WriteBytes(kort, kHeader + "\x44" + "0001");
    const std::string tekst = dir / "tekst.ZQD";
    WriteBytes(tekst, "abcdefg");
    for (const std::string& file : {ReturnName(), kort, tekst}) {
        SCOPED_TRACE(file);
        // The first reads make what every read then reuses.
        for (int i = 0; i < 3; ++i)
            ReadReturnInput(root, host, file);
        const std::size_t before = LiveHeapBytes();
        for (int i = 0; i < 200; ++i)
            ReadReturnInput(root, host, file);
        // Less than a byte a read: nothing of a read is kept.
        EXPECT_LT(LiveHeapBytes(), before + 200) << LiveHeapBytes() - before << " bytes kept";
    }
}

TEST_F(ReturnFile, ValuesOfEveryKindComeBackByIndexInTheSameBuild) {
    Fill();
    const auto before = Snapshot();
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(Snapshot(), before);
    // Transient members are not saved, and no rule ran.
    EXPECT_TRUE(root->A()->waarden(0)->Vluchtig().IsNil());
    EXPECT_EQ(RWaarden::actions, 0);
    // Files are private to the user.
    struct stat st {};
    ASSERT_EQ(::stat(ReturnName().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ReturnFile, AnotherBuildIsReadByPath) {
    Fill();
    const auto before = Snapshot();
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    host.signature = "Jan  1 2014 00:00:00";
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ReturnFile, ARebuiltModelWithMovedMembersIsReadByPathNotByIndex) {
    Fill();
    const auto before = Snapshot();
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    // Same build signature, but every member index of the rows has moved by one.
    RPersoon::nieuweBouw = true;
    Rebuild();
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(Snapshot(), before);
    // And back: the new row's extra member has no place in the old model and is skipped.
    static_cast<RWaardenNieuw*>(root->A()->waarden(1))->Extra(EVariant("nieuw"), true);
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    RPersoon::nieuweBouw = false;
    Rebuild();
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(ReturnFile, BytesFollowTheFormat) {
    RRoot::fiscalePartner = false;
    root->A()->Naam(EVariant("Jan"), true);
    root->A()->soFi(0)->Nr(EVariant("123456789"), true);
    root->A()->waarden(0)->Bedrag(EVariant(12.5), true);
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    const std::string bytes = ReadBytes(ReturnName());

    // Header text, the key, then the first record: empty field 1, the version marker "\n".
    // With key 0x5A the separator (TAB 0x09) is 0xCA and "\n" (0x0A) is 0xFA.
    ASSERT_GT(bytes.size(), kHeader.size() + 4);
    EXPECT_EQ(bytes.substr(0, kHeader.size()), kHeader);
    EXPECT_EQ(bytes.substr(kHeader.size(), 4), "\x5A\xCA\xFA\xCA");

    std::vector<Record> records;
    ASSERT_TRUE(ReferenceFile::Decode(bytes, kHeader.size(), &records));
    ASSERT_GE(records.size(), 11u);
    const std::vector<std::string> header = DataHeader("Jan", "123456789");
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(records[i], Record("", header[i])) << "data header record " << i;
    }
    EXPECT_EQ(records[8], Record("", root->GetGOMrw()->BuildSignature()));
    EXPECT_EQ(root->GetGOMrw()->BuildSignature().rfind(host.signature + " #", 0), 0u);

    // Body records: indexes, dotted path, "=", the value as text; in index order.
    const auto [object, member] = Ids("aangever.waarden(0).wBedrag");
    const Record amount("", Index(object, member) + "aangever.waarden(0).wBedrag=12,50");
    EXPECT_NE(std::find(records.begin(), records.end(), amount), records.end());
    const auto [rootObject, rootMember] = Ids("versieNummer");
    EXPECT_NE(std::find(records.begin(), records.end(),
                        Record("", Index(rootObject, rootMember) + "versieNummer=11")),
              records.end());
    std::string previous;
    for (std::size_t i = 9; i + 1 < records.size(); ++i) {
        EXPECT_EQ(records[i].first, "");
        EXPECT_NE(records[i].second.find('='), std::string::npos);
        EXPECT_GT(records[i].second.substr(0, 10), previous);
        previous = records[i].second.substr(0, 10);
    }

    // The trailer carries the CRC of every record before it; re-encoding gives the same bytes.
    records.pop_back();
    EXPECT_EQ(ReferenceFile::Encode(kHeader, 0x5A, records), bytes);
}

TEST_F(ReturnFile, ACrcOfTwoToTheThirtyFirstOrMoreIsWrittenNegativeAndVerifies) {
    for (int n = 0; n < 64; ++n) {
        root->A()->waarden(0)->Heel(EVariant(n + 1), true);
        ASSERT_EQ(WriteTo(ReturnName()), 0);
        std::vector<Record> records;
        ASSERT_TRUE(ReferenceFile::Decode(ReadBytes(ReturnName()), kHeader.size(), &records));
        if (records.back().second[0] != '-') continue;
        EXPECT_EQ(ReadFrom(ReturnName()), 0);
        EXPECT_EQ(Int(root->A()->waarden(0)->Heel()), n + 1);
        return;
    }
    FAIL() << "no CRC with the high bit set in 64 tries";
}

TEST_F(ReturnFile, NewFilesNeverGetKeyZero) {
    CGOMrw::SetFixedKey(0);
    for (int n = 0; n < 32; ++n) {
        ASSERT_EQ(WriteTo(ReturnName()), 0);
        EXPECT_NE(ReadBytes(ReturnName())[kHeader.size()], '\0');
    }
}

TEST_F(ReturnFile, DataHeaderVersionsAndMarkers) {
    struct Case {
        std::vector<std::string> header;
        bool ok;
        std::string naam, tijdstip;
        char type;
    };
    const std::string sig = root->GetGOMrw()->BuildSignature();
    const std::vector<Case> cases = {
        // Version 1: eight records.
        {{"\n", "Jan", "123456789", "Mien", "987654321", "t1", "t2", "I"}, true, "Jan", "t1", 'I'},
        // Version 0: no marker, four records, no send fields.
        {{"A", "123456789", "", ""}, true, "A", "", '\0'},
        // One character of code 40 or lower is a marker, so "(" is not a name.
        {{"(", "Jan", "123456789", "", ""}, true, "Jan", "", '\0'},
        // One character over its limit fails.
        {{"\n", std::string(73, 'n'), "1", "", "", "", "", ""}, false, "", "", '\0'},
        {{"\n", "Jan", "1234567890", "", "", "", "", ""}, false, "", "", '\0'},
        {{"\n", "Jan", "1", "", "", std::string(36, 't'), "", ""}, false, "", "", '\0'},
        {{"\n", "Jan", "1", "", "", "", "", "II"}, false, "", "", '\0'},
    };
    for (const Case& c : cases) {
        WriteBytes(ReturnName(), ReferenceFile::ReturnFile(kHeader, 0x33, c.header, sig, {}));
        root->NameFile(ReturnName());
        const int code = root->GetGOMrw()->Read(false);
        EXPECT_EQ(code, c.ok ? 0 : 2) << c.header[1];
        if (!c.ok) continue;
        EXPECT_EQ(root->GetGOMrw()->NaamAangever(), c.naam);
        EXPECT_EQ(root->GetGOMrw()->TijdstipAangever(), c.tijdstip);
        EXPECT_EQ(root->GetGOMrw()->VerzendType(), c.type);
    }
}

TEST_F(ReturnFile, RecordsWithoutSignatureOrWithFourDigitIndexes) {
    const auto [object, member] = Ids("aangever.waarden(1).sTekst");
    char old[16];
    std::snprintf(old, sizeof old, "%4.4d%4.4d", object, member);
    const std::vector<std::string> header = DataHeader("", "");
    const std::string sig = root->GetGOMrw()->BuildSignature();

    // Same build, older index layout: applied by index whatever the path says.
    WriteBytes(ReturnName(), ReferenceFile::ReturnFile(kHeader, 0x44, header, sig,
                                                       {std::string(old) + "oud.pad=vier"}));
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(root->A()->waarden(1)->Tekst().Format(nullptr), "vier");

    // No signature record: another build, read by path; unknown paths are skipped.
    WriteBytes(ReturnName(),
               ReferenceFile::ReturnFile(kHeader, 0x44, header, "",
                                         {Index(0, 0) + "aangever.waarden(2).sTekst=pad",
                                          Index(1, 1) + "bestaat.niet=x"}));
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(root->A()->waarden(2)->Tekst().Format(nullptr), "pad");
    EXPECT_TRUE(root->A()->waarden(1)->Tekst().IsNil());
}

TEST_F(ReturnFile, FilesOfAnotherYearGoThroughTheTakeOverHook) {
    RRoot::overnemen = true;
    const std::vector<std::string> header = DataHeader("", "");
    WriteBytes(ReturnName(), ReferenceFile::ReturnFile(kHeader, 0x44, header, "oud",
                                                       {"aangever.sNaam=Piet", "x.y=1"}));
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(root->overgenomen, (std::vector<std::pair<std::string, std::string>>{
                                     {"aangever.sNaam", "Piet"}, {"x.y", "1"}}));
    EXPECT_EQ(root->neemOverCalls, 1);
}

TEST_F(ReturnFile, RecordsNeverRunRulesOrSetTransientMembers) {
    const auto [object, member] = Ids("aangever.waarden(0).ACTActie()");
    const auto [tObject, tMember] = Ids("aangever.waarden(0).sVluchtig");
    const std::string sig = root->GetGOMrw()->BuildSignature();
    for (const std::string& signature : {sig, std::string("andere bouw")}) {
        WriteBytes(ReturnName(),
                   ReferenceFile::ReturnFile(
                       kHeader, 0x44, DataHeader("", ""), signature,
                       {Index(object, member) + "aangever.waarden(0).ACTActie()=1",
                        Index(tObject, tMember) + "aangever.waarden(0).sVluchtig=x"}));
        ASSERT_EQ(ReadFrom(ReturnName()), 0);
        EXPECT_EQ(RWaarden::actions, 0);
        EXPECT_TRUE(root->A()->waarden(0)->Vluchtig().IsNil());
    }
}

// A damaged file is refused with its error code; opening it leaves the current return as it is.
TEST_F(ReturnFile, DamagedFilesAreRefusedWithTheirCode) {
    Fill();
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    const std::string good = ReadBytes(ReturnName());
    const std::string sig = root->GetGOMrw()->BuildSignature();
    const auto [object, member] = Ids("aangever.waarden(0).sTekst");
    const std::vector<std::string> header = DataHeader("", "");
    auto body = [&](const std::string& record) {
        return ReferenceFile::ReturnFile(kHeader, 0x44, header, sig, {record});
    };

    std::string changedValue = good;
    const std::size_t at = good.find(static_cast<char>(ReferenceFile::Scramble('x', 0x5A)));
    ASSERT_NE(at, std::string::npos);
    changedValue[at] = static_cast<char>(ReferenceFile::Scramble('y', 0x5A));
    std::string changedHeader = good;
    changedHeader[9] = '3';  // "Aangifte ZQ2013"
    std::string longField = ReferenceFile::ReturnFile(kHeader, 0x44, header, sig, {});
    longField.insert(longField.size() - 30, std::string(1100, 'a'));

    // The check read verifies the structure and the CRC; indexes are only looked at when values
    // are applied.
    struct Case {
        const char* what;
        std::string bytes;
        int check;
        int read;
    };
    const std::vector<Case> cases = {
        {"one changed byte in a value", changedValue, 3, 3},
        {"a wrong header", changedHeader, 2, 2},
        {"truncated in the body", good.substr(0, good.size() - 40), 5, 5},
        {"truncated in the data header", good.substr(0, kHeader.size() + 6), 5, 5},
        {"only the header", kHeader, 2, 2},
        {"empty", "", 2, 2},
        {"a field over its limit", longField, 5, 5},
        {"an object index out of range", body(Index(30000, 1) + "x=1"), 0, 5},
        {"a negative member index", body("0000-0001x=1"), 0, 5},
        {"a same-build record without indexes", body("aangever.sNaam=x"), 0, 5},
        {"an unreadable index prefix", body("1x2y3z4w5v6uaangever.sNaam=x"), 0, 2},
        {"a member index beyond the table (applies nothing)", body(Index(object, 999) + "x=1"), 0,
         0},
    };
    for (const Case& c : cases) {
        WriteBytes(dir / "kapot.zqd", c.bytes);
        int code = -1;
        EXPECT_EQ(root->CheckAangifte((dir / "kapot.zqd").c_str(), &code), c.check == 0) << c.what;
        EXPECT_EQ(code, c.check) << c.what;
        EXPECT_EQ(ReadFrom(dir / "kapot.zqd"), c.read) << c.what;
    }
    (void)member;

    // Opening a damaged file tells why and keeps the return that was open.
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    const auto before = Snapshot();
    WriteBytes(dir / "kapot.zqd", changedValue);
    bool startedNew = true;
    EXPECT_FALSE(root->OpenBestaandeAangifte((dir / "kapot.zqd").c_str(), startedNew, true));
    EXPECT_FALSE(startedNew);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, "M2030");
    EXPECT_EQ(host.messages.back().severity, 3);
    EXPECT_EQ(Snapshot(), before);
}

// Nothing reaches the model before the whole file has been verified, and the last record must
// be the trailer.
TEST_F(ReturnFile, AFileIsVerifiedToItsTrailerBeforeAnyValueIsApplied) {
    const auto [object, member] = Ids("aangever.waarden(0).sTekst");
    const std::string record = Index(object, member) + "aangever.waarden(0).sTekst=x";
    const std::string good = ReferenceFile::ReturnFile(
        kHeader, 0x44, DataHeader("", ""), root->GetGOMrw()->BuildSignature(), {record});
    // The trailer is the last record: "32767" and the CRC.
    std::vector<Record> records;
    ASSERT_TRUE(ReferenceFile::Decode(good, kHeader.size(), &records));
    ASSERT_EQ(records.back().first, "32767");
    const std::vector<Record> body(records.begin(), records.end() - 1);
    std::vector<Record> badCrc = records;
    badCrc.back().second = std::to_string(std::stol(badCrc.back().second) + 1);
    std::vector<Record> badMarker = records;
    badMarker.back().first = "12345";

    struct Case {
        const char* what;
        std::string bytes;
        int code;
    };
    const std::vector<Case> cases = {
        {"a wrong CRC", ReferenceFile::Encode(kHeader, 0x44, badCrc, false), 3},
        {"a trailer without its marker", ReferenceFile::Encode(kHeader, 0x44, badMarker, false), 5},
    };
    for (const Case& c : cases) {
        WriteBytes(dir / "kapot.zqd", c.bytes);
        EXPECT_EQ(ReadFrom(dir / "kapot.zqd"), c.code) << c.what;
        EXPECT_TRUE(root->A()->waarden(0)->Tekst().IsNil()) << c.what;
        int code = 0;
        EXPECT_FALSE(root->CheckAangifte((dir / "kapot.zqd").c_str(), &code)) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
    }
    WriteBytes(dir / "goed.zqd", good);
    ASSERT_EQ(ReadFrom(dir / "goed.zqd"), 0);
    EXPECT_EQ(root->A()->waarden(0)->Tekst().Format(nullptr), "x");
}

// A directory, a device or a file far larger than any return is refused with a read error code;
// the program goes on.
TEST_F(ReturnFile, WhatIsNoReturnFileIsAReadError) {
    const std::string folder = dir / "map.ZQD";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string huge = dir / "groot.ZQD";
    {
        // Sparse: it takes no room on disk.
        std::FILE* f = std::fopen(huge.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(::ftruncate(::fileno(f), off_t{65} << 20), 0);
        std::fclose(f);
    }
    struct Case {
        std::string file;
        int code;
        const char* message;
    };
    for (const Case& c : {Case{folder, CGOMrw::kErrNotAFile, "M16303"},
                          Case{"/dev/null", CGOMrw::kErrNotAFile, "M16303"},
                          Case{huge, CGOMrw::kErrTooLarge, "M2031"}}) {
        EXPECT_EQ(ReadFrom(c.file), c.code) << c.file;
        int code = 0;
        EXPECT_FALSE(root->CheckAangifte(c.file.c_str(), &code)) << c.file;
        EXPECT_EQ(code, c.code) << c.file;
        int year = 0;
        int type = 0;
        EXPECT_FALSE(root->IsAangifte(c.file.c_str(), nullptr, nullptr, nullptr, nullptr, year,
                                      type, nullptr, nullptr, nullptr))
            << c.file;
        host.messages.clear();
        bool startedNew = true;
        EXPECT_FALSE(root->OpenBestaandeAangifte(c.file.c_str(), startedNew, true)) << c.file;
        ASSERT_FALSE(host.messages.empty()) << c.file;
        EXPECT_EQ(host.messages.back().text, c.message) << c.file;
    }
    root->NameFile(folder);
    EXPECT_FALSE(root->CheckVorigeAangifte());
    // A save to that name says what is in the way, and offers another folder (declined).
    host.messages.clear();
    host.shown.clear();
    host.replies = {3};
    EXPECT_FALSE(root->Write());
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], "M16304M16323M16324");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(ReturnFile, AFileThatFailsWhileItIsReadLeavesANewReturn) {
    // Passes the check read (structure and CRC) but names a component that does not exist.
    WriteBytes(
        dir / "kapot.zqd",
        ReferenceFile::ReturnFile(kHeader, 0x44, DataHeader("", "123456789"),
                                  root->GetGOMrw()->BuildSignature(), {Index(30000, 1) + "x=1"}));
    Fill();
    bool startedNew = true;
    EXPECT_FALSE(root->OpenBestaandeAangifte((dir / "kapot.zqd").c_str(), startedNew, true));
    EXPECT_FALSE(startedNew);
    EXPECT_TRUE(root->A()->waarden(0)->Tekst().IsNil());
    EXPECT_FALSE(root->HasBestandNaam());
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.back().text, "M2004");
}

// --- Writing never loses the return ---

TEST_F(ReturnFile, AFailedWriteLeavesThePreviousFile) {
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    const std::string before = ReadBytes(ReturnName());
    Fill();
    // The file system refuses to grow any file past 64 bytes.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction old {};
    ::sigaction(SIGXFSZ, &ignore, &old);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const int code = WriteTo(ReturnName());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &old, nullptr);

    EXPECT_EQ(code, 12);
    EXPECT_EQ(ReadBytes(ReturnName()), before);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"123456789.ZQD", "app"}));
    // The root reports it.
    host.messages.clear();
    host.shown.clear();
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
    EXPECT_FALSE(root->Write());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::sigaction(SIGXFSZ, &old, nullptr);
    // With its cause (no room to grow the file), that the file is unchanged, and the offer of
    // another folder, declined.
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], "M2002M16315M16322M16324");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(ReadBytes(ReturnName()), before);
}

// A new return whose folder went away, or where a file stands in the folder's place: the save
// says why it failed and that what was typed is still in the program, and offers another folder.
// "Nee" and Annuleren in the chooser save nothing and say nothing more; a folder chosen becomes
// the returns folder and the return is saved there under its own name, a file already at that
// name first kept as the copy the question names.
TEST_F(ReturnFile, AFailedSaveSaysItsCauseAndOffersAnotherFolder) {
    host.padIsDatDir = true;
    host.texts[16325] = "[%s|%s]";
    WriteBytes(dir / "bestand", "geen map");
    struct Case {
        std::string folder;
        const char* said;
    };
    for (const Case& c : {Case{dir / "weg", "M2016M16316M16323M16324"},
                          Case{dir / "bestand", "M2016M16317M16323M16324"}}) {
        SCOPED_TRACE(c.folder);
        Rebuild();
        Fill();
        host.datDir = c.folder + "/";
        const std::string anders = dir / ("anders" + std::to_string(host.dirDialogs));
        std::filesystem::create_directory(anders);
        WriteBytes(anders + "/12345678.ZQD", "iets");
        host.messages.clear();
        const int dialogs = host.dirDialogs;
        for (int reply : {3, 2}) {
            host.shown.clear();
            host.replies = {reply};
            host.dirChoice = "";
            EXPECT_FALSE(root->Write());
            ASSERT_EQ(host.shown.size(), 1u);
            EXPECT_EQ(host.shown[0], c.said);
            EXPECT_TRUE(host.messages.empty());
        }
        EXPECT_EQ(host.dirDialogs, dialogs + 1);
        EXPECT_EQ(host.datDir, c.folder + "/");

        host.shown.clear();
        host.replies = {2, 2};
        host.dirChoice = anders;
        EXPECT_TRUE(root->Write());
        ASSERT_EQ(host.shown.size(), 2u);
        EXPECT_EQ(host.shown[1], "[" + anders + "/12345678.ZQD|12345678.ZQD.bak]");
        EXPECT_EQ(host.pad, anders);
        EXPECT_EQ(host.datDir, anders + "/");
        EXPECT_STREQ(root->CurrentFileName(), (anders + "/12345678.ZQD").c_str());
        EXPECT_TRUE(root->CheckAangifte((anders + "/12345678.ZQD").c_str(), nullptr));
        EXPECT_EQ(ReadBytes(anders + "/12345678.ZQD.bak"), "iets");
        EXPECT_EQ(ReadBytes(dir / "bestand"), "geen map");
    }
}

// A save killed half-way leaves its temporary copy beside the return: the next save of that
// return removes it (but not the copy of a save that may still be running, nor other files).
TEST_F(ReturnFile, ASaveRemovesTheStaleCopiesOfItsReturn) {
    const std::string name = ReturnName();
    const std::string stale = name + ".tmp-a1B2c3";
    const std::string fresh = name + ".tmp-d4E5f6";
    const std::string other = ReturnName("987654321") + ".tmp-a1B2c3";
    const std::string longer = name + ".tmp-a1B2c3d";
    for (const std::string& file : {stale, fresh, other, longer})
        WriteBytes(file, "half a return");
    const timeval old[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const std::string& file : {stale, other, longer})
        ASSERT_EQ(::utimes(file.c_str(), old), 0);

    ASSERT_EQ(WriteTo(name), 0);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"123456789.ZQD", "123456789.ZQD.tmp-a1B2c3d",
                                                       "123456789.ZQD.tmp-d4E5f6",
                                                       "987654321.ZQD.tmp-a1B2c3", "app"}));
}

TEST_F(ReturnFile, UnwritableValuesAreMadeSafeOrRefusedBeforeTheFileIsTouched) {
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    const std::string before = ReadBytes(ReturnName());

    // A TAB would end its field: it is saved as a blank.
    root->A()->waarden(0)->Tekst(EVariant("een\ttwee"), true);
    root->A()->Naam(EVariant("Jan\tJansen"), true);
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    ASSERT_EQ(ReadFrom(ReturnName()), 0);
    EXPECT_EQ(root->A()->waarden(0)->Tekst().Format(nullptr), "een twee");
    EXPECT_EQ(std::string(root->GetGOMrw()->NaamAangever()), "Jan Jansen");

    // A record longer than a field can hold would make the file unreadable: refused.
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    const std::string good = ReadBytes(ReturnName());
    root->A()->waarden(0)->Lang(EVariant(std::string(1100, 'x').c_str()), true);
    EXPECT_EQ(WriteTo(ReturnName()), 12);
    EXPECT_EQ(ReadBytes(ReturnName()), good);
    EXPECT_NE(good, before);
}

TEST_F(ReturnFile, AReadOnlyFileIsNotOverwritten) {
    ASSERT_EQ(WriteTo(ReturnName()), 0);
    ::chmod(ReturnName().c_str(), 0400);
    if (::access(ReturnName().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions are not enforced";
    EXPECT_EQ(WriteTo(ReturnName()), 11);
}

TEST_F(ReturnFile, AnotherPersonsReturnIsNotOverwritten) {
    root->A()->soFi(0)->Nr(EVariant("123456780"), true);
    root->A()->Naam(EVariant("Ander"), true);
    ASSERT_EQ(WriteTo(ReturnName("12345678")), 0);
    const std::string theirs = ReadBytes(ReturnName("12345678"));

    // A new return whose number shares its first eight digits derives the same file name.
    ASSERT_TRUE(root->OpenNieuweAangifte());
    root->A()->soFi(0)->Nr(EVariant("123456789"), true);
    root->A()->Done(EVariant(true), true);
    host.messages.clear();
    host.shown.clear();
    host.replies = {3};
    EXPECT_FALSE(root->Write());
    EXPECT_EQ(ReadBytes(ReturnName("12345678")), theirs);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], "M16312");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].text.find("ander burgerservicenummer"), std::string::npos);
    // After "Ja" their return is kept as the copy the question named, and this one saved.
    EXPECT_TRUE(root->Write());
    EXPECT_EQ(ReadBytes(ReturnName("12345678") + ".bak"), theirs);
    std::filesystem::remove(ReturnName("12345678"));
    std::filesystem::rename(ReturnName("12345678") + ".bak", ReturnName("12345678"));

    // The person's own return may have its number corrected and be saved again.
    bool startedNew = false;
    ASSERT_TRUE(root->OpenBestaandeAangifte(ReturnName("12345678").c_str(), startedNew, true));
    root->A()->soFi(0)->Nr(EVariant("123456781"), true);
    EXPECT_TRUE(root->Write());
    EXPECT_NE(ReadBytes(ReturnName("12345678")), theirs);
}

// A file of the return's name that cannot be read whole may be all that is left of a return: a
// save does not write over it, unless the model came from it. It offers to keep that file under
// a free name beside it (16302): No refuses the save (16301), Yes keeps the file and saves.
TEST_F(ReturnFile, ADamagedReturnIsNotOverwritten) {
    // The name a new return with the citizen number 123456789 derives.
    const std::string name = ReturnName("12345678");
    Fill();
    ASSERT_EQ(WriteTo(name), 0);
    const std::string good = ReadBytes(name);
    std::string changed = good;
    changed[good.size() / 2] ^= 0x01;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"a byte changed", changed},
        {"no return at all", "geen aangifte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(name, c.bytes);
        ASSERT_TRUE(root->OpenNieuweAangifte());
        root->A()->soFi(0)->Nr(EVariant("123456789"), true);
        root->A()->Done(EVariant(true), true);
        host.messages.clear();
        host.shown.clear();
        host.replies = {msg::kAntwoordNee};
        EXPECT_FALSE(root->Write());
        EXPECT_EQ(ReadBytes(name), c.bytes);
        EXPECT_EQ(host.shown, std::vector<std::string>{"M16302"});
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, "M16301");
    }

    // Yes: the damaged file is kept under the first free name (never over a file there), and
    // the return is saved.
    host.texts[16302] = "%s als %s?";
    const std::string kept = name + ".beschadigd";
    WriteBytes(kept, "eerder bewaard");
    for (const std::string& free : {name + ".beschadigd2", name + ".beschadigd3"}) {
        SCOPED_TRACE(free);
        WriteBytes(name, "geen aangifte");
        host.messages.clear();
        host.shown.clear();
        host.replies = {msg::kAntwoordJa};
        EXPECT_TRUE(root->Write());
        EXPECT_EQ(host.shown, std::vector<std::string>{name + " als " + free + "?"});
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(ReadBytes(free), "geen aangifte");
        EXPECT_EQ(ReadFrom(name), 0);
        root->GetGOMrw()->ForgetFile();
        ASSERT_TRUE(root->OpenNieuweAangifte());
        root->A()->soFi(0)->Nr(EVariant("123456789"), true);
        root->A()->Done(EVariant(true), true);
    }
    EXPECT_EQ(ReadBytes(kept), "eerder bewaard");

    // The return read from the file is saved there again, also when the file got damaged since.
    WriteBytes(name, good);
    ASSERT_EQ(ReadFrom(name), 0);
    WriteBytes(name, changed);
    EXPECT_EQ(root->GetGOMrw()->Write(), 0);
    EXPECT_EQ(ReadBytes(name), good);
}

}  // namespace
