// Keyed-item files (the history file), passport item files, and the history items of the root.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/runtime/files/ReturnFileFixture.h"

namespace {

using ReferenceFile::Record;

const std::string kKeyedHeader = "Programmadata ZQ2012\r\n\x1a";

class KeyedItem : public ::testing::Test {
protected:
    void SetUp() override { CGOMrw::SetFixedKey(0x21); }
    void TearDown() override { CGOMrw::SetFixedKey(0); }

    std::string Read(const std::string& file, int item, bool* ok = nullptr, int size = 64) {
        std::vector<char> buffer(static_cast<std::size_t>(size), 'z');
        const bool read =
            rw.ReadDataItem(file.c_str(), kKeyedHeader.c_str(), item, buffer.data(), size);
        if (ok) *ok = read;
        return buffer.data();
    }
    bool Write(const std::string& file, int item, const std::string& value) {
        return rw.WriteDataItem(file.c_str(), kKeyedHeader.c_str(), item, value.c_str());
    }
    // The records of a keyed-item file, and its key.
    std::vector<Record> Records(const std::string& file, unsigned char* key = nullptr) {
        std::vector<Record> records;
        EXPECT_TRUE(ReferenceFile::Decode(ReadBytes(file), kKeyedHeader.size(), &records, key));
        return records;
    }

    TempDir dir;
    CGOMrw rw{nullptr};
};

TEST_F(KeyedItem, ItemsAreRewrittenWithTheChangedOneLast) {
    const std::string file = dir / "zq2012.dat";
    ASSERT_TRUE(Write(file, 2, "/data/een.ZQD"));
    ASSERT_TRUE(Write(file, 4, "/data"));
    ASSERT_TRUE(Write(file, 2, "/data/twee.ZQD"));
    EXPECT_EQ(Read(file, 2), "/data/twee.ZQD");
    EXPECT_EQ(Read(file, 4), "/data");
    bool ok = false;
    EXPECT_EQ(Read(file, 3, &ok), "");
    EXPECT_TRUE(ok);

    // One record per item, the changed one last, then the trailer and four raw CRC bytes.
    const std::string bytes = ReadBytes(file);
    const std::vector<Record> records = Records(file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], Record("4", "/data"));
    EXPECT_EQ(records[1], Record("2", "/data/twee.ZQD"));
    EXPECT_EQ(records[2].first, "32767");
    const std::string body = ReferenceFile::Encode(kKeyedHeader, 0x21, {records[0], records[1]});
    ASSERT_EQ(bytes.size(), body.size() + 4);
    EXPECT_EQ(bytes.substr(0, body.size()), body);
    // The raw CRC: of the scrambled fields of every record, the trailer included.
    std::uint32_t crc = 0;
    for (const Record& r : records) {
        std::string scrambled;
        for (unsigned char b : r.first + r.second)
            scrambled.push_back(static_cast<char>(ReferenceFile::Scramble(b, 0x21)));
        crc = ReferenceFile::Crc(crc, scrambled);
    }
    std::uint32_t raw = 0;
    for (int i = 0; i < 4; ++i)
        raw |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[body.size() + i]))
               << (8 * i);
    EXPECT_EQ(raw, crc);

    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zq2012.dat"});
}

TEST_F(KeyedItem, ReadingDamagedOrEmptyFiles) {
    const std::string file = dir / "zq2012.dat";
    bool ok = true;
    EXPECT_EQ(Read(file, 2, &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(rw.Error(), 1);

    // Only the header and a key: no items, a good read.
    WriteBytes(file, kKeyedHeader + "\x21");
    EXPECT_EQ(Read(file, 2, &ok), "");
    EXPECT_TRUE(ok);
    // Key 0: no items.
    WriteBytes(file, kKeyedHeader + std::string(1, '\0') + "rest");
    EXPECT_EQ(Read(file, 2, &ok), "");
    EXPECT_TRUE(ok);

    ASSERT_TRUE(Write(file, 2, "waarde"));
    const std::string good = ReadBytes(file);
    struct Case {
        const char* what;
        std::string bytes;
        int code;
    };
    std::string badCrc = ReferenceFile::Encode(kKeyedHeader, 0x21, {{"2", "waarde"}}, false);
    badCrc += ReferenceFile::Encode("", 0x21, {{"32767", "12345"}}, false).substr(1);
    std::string rawChanged = good;
    rawChanged.back() = static_cast<char>(rawChanged.back() ^ 0xFF);
    const std::vector<Case> cases = {
        {"another header", "Programmadata ZQ2011\r\n\x1a" + good.substr(kKeyedHeader.size()), 5},
        {"a changed trailer CRC", badCrc, 3},
        {"items without trailer", good.substr(0, good.size() - 16), 5},
        {"a field without separator", kKeyedHeader + "\x21" + std::string(300, 'a'), 5},
        {"the raw CRC bytes are not checked", rawChanged, 0},
    };
    for (const Case& c : cases) {
        WriteBytes(file, c.bytes);
        const std::string value = Read(file, 2, &ok);
        EXPECT_EQ(ok, c.code == 0) << c.what;
        EXPECT_EQ(rw.Error(), c.code) << c.what;
        EXPECT_EQ(value, c.code == 0 ? "waarde" : "") << c.what;
    }
    // A result buffer smaller than the value gets what fits.
    WriteBytes(file, good);
    EXPECT_EQ(Read(file, 2, &ok, 4), "waa");
}

TEST_F(KeyedItem, ARewriteUsesTheNewKeyForEveryRecord) {
    const std::string file = dir / "zq2012.dat";
    ASSERT_TRUE(Write(file, 2, "eerste"));
    CGOMrw::SetFixedKey(0x77);
    ASSERT_TRUE(Write(file, 4, "tweede"));
    unsigned char key = 0;
    const std::vector<Record> records = Records(file, &key);
    EXPECT_EQ(key, 0x77);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0], Record("2", "eerste"));
    EXPECT_EQ(records[1], Record("4", "tweede"));
}

TEST_F(KeyedItem, AFailedRewriteLeavesTheFileAsItWas) {
    const std::string file = dir / "zq2012.dat";
    ASSERT_TRUE(Write(file, 2, "waarde"));
    const std::string good = ReadBytes(file);
    // Values the file cannot hold, items it cannot hold, a file of another kind.
    EXPECT_FALSE(Write(file, 3, "met\ttab"));
    EXPECT_FALSE(Write(file, 3, std::string(1024, 'x')));
    EXPECT_FALSE(Write(file, 32767, "x"));
    EXPECT_FALSE(rw.WriteDataItem(file.c_str(), "Programmadata ZQ2011\r\n\x1a", 3, "x"));
    EXPECT_EQ(ReadBytes(file), good);
    // A damaged file is not rewritten (its items would be lost).
    std::string damaged = good;
    damaged[kKeyedHeader.size() + 3] = static_cast<char>(damaged[kKeyedHeader.size() + 3] ^ 1);
    WriteBytes(file, damaged);
    EXPECT_FALSE(Write(file, 3, "x"));
    EXPECT_EQ(ReadBytes(file), damaged);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zq2012.dat"});
}

TEST_F(KeyedItem, TheCopyTakesTheLastExtensionOfTheFileName) {
    // The copy of "hist" in the folder "map.d" is "map.d/hist.tmp"; a stale copy goes away.
    std::filesystem::create_directories(dir / "map.d");
    const std::string file = dir / "map.d/hist";
    WriteBytes(dir / "map.d/hist.tmp", "oud");
    ASSERT_TRUE(Write(file, 2, "x"));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"map.d"});
    EXPECT_EQ(std::filesystem::exists(dir / "map.d/hist.tmp"), false);
    EXPECT_EQ(Read(file, 2), "x");
    // With an extension: "zq2012.dat" -> "zq2012.tmp".
    WriteBytes(dir / "zq2012.tmp", "oud");
    ASSERT_TRUE(Write(dir / "zq2012.dat", 2, "y"));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"map.d", "zq2012.dat"}));
}

TEST_F(KeyedItem, PassportItems) {
    const std::string file = dir / "paspoort.dat";
    const std::string lang(200, 'p');
    ASSERT_TRUE(WritePaspoortItem(file.c_str(), kKeyedHeader.c_str(), 1, "een"));
    ASSERT_TRUE(WritePaspoortItem(file.c_str(), kKeyedHeader.c_str(), 2, lang.c_str()));
    ASSERT_TRUE(WritePaspoortItem(file.c_str(), kKeyedHeader.c_str(), 1, "nieuw"));
    char result[1025];
    ASSERT_TRUE(ReadPaspoortItem(file.c_str(), kKeyedHeader.c_str(), 1, result));
    EXPECT_STREQ(result, "nieuw");
    ASSERT_TRUE(ReadPaspoortItem(file.c_str(), kKeyedHeader.c_str(), 2, result));
    EXPECT_EQ(std::string(result), lang);
    ASSERT_TRUE(ReadPaspoortItem(file.c_str(), kKeyedHeader.c_str(), 3, result));
    EXPECT_STREQ(result, "");

    // Layout: header, key, records (item 2 with a two-byte length), the trailer, the raw CRC.
    const std::string bytes = ReadBytes(file);
    const std::size_t at = kKeyedHeader.size() + 1;
    EXPECT_EQ(bytes.substr(at, 4), std::string("\x02\x00\x00\xc8", 4));
    EXPECT_EQ(bytes.substr(bytes.size() - 7, 3), "\xff\x7f\x80");

    EXPECT_FALSE(
        WritePaspoortItem(file.c_str(), kKeyedHeader.c_str(), 3, std::string(1025, 'x').c_str()));
    std::string damaged = bytes;
    damaged.back() = static_cast<char>(damaged.back() ^ 1);
    WriteBytes(file, damaged);
    EXPECT_FALSE(ReadPaspoortItem(file.c_str(), kKeyedHeader.c_str(), 1, result));
    EXPECT_FALSE(WritePaspoortItem(file.c_str(), kKeyedHeader.c_str(), 3, "x"));
    EXPECT_EQ(ReadBytes(file), damaged);
}

// A directory or a device where a file is expected is a read error, never the end of the
// program (a file stream throws when the system read fails).
TEST_F(KeyedItem, ADirectoryOrDeviceIsNoFile) {
    const std::string folder = dir / "map.dat";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    for (const std::string& file : {folder, std::string("/dev/null")}) {
        bool ok = true;
        EXPECT_EQ(Read(file, 2, &ok), "") << file;
        EXPECT_FALSE(ok) << file;
        EXPECT_EQ(rw.Error(), CGOMrw::kErrOpen) << file;
        char result[1025];
        EXPECT_FALSE(ReadPaspoortItem(file.c_str(), kKeyedHeader.c_str(), 1, result)) << file;
    }
    EXPECT_FALSE(Write(folder, 2, "x"));
    EXPECT_FALSE(WritePaspoortItem(folder.c_str(), kKeyedHeader.c_str(), 2, "x"));
}

// --- The history items of the model root ---

class History : public ReturnFileTest {
protected:
    std::string HistoryFile() const { return host.appDatDir + "zq2012.dat"; }
    std::string Item(int item) {
        char value[4096];
        EXPECT_TRUE(root->GetDataItem(HistoryFile().c_str(), kKeyedHeader.c_str(), item, value,
                                      sizeof value));
        return value;
    }
};

TEST_F(History, WriteAndReadTheHistory) {
    root->NameFile(host.datDir + "123456789.ZQD");
    host.padIndicator = true;
    host.pad = dir.path();
    ASSERT_TRUE(root->WriteHistory());
    EXPECT_EQ(Item(2), host.datDir + "123456789.ZQD");
    EXPECT_EQ(Item(3), "");
    EXPECT_EQ(Item(4), dir.path());
    EXPECT_TRUE(host.toolbar);

    // The take-over mark is written once and then stays in the file.
    ASSERT_TRUE(root->SetOvernemenDone());
    EXPECT_EQ(Item(3), "J");
    EXPECT_FALSE(Bool(root->OvernemenDone()));
    host.padIndicator = false;
    ASSERT_TRUE(root->WriteHistory());
    EXPECT_EQ(Item(3), "J");
    EXPECT_EQ(Item(4), "");

    // Reading it back: the data folder, the file name, the take-over letter.
    ASSERT_TRUE(
        root->SetDataItem(HistoryFile().c_str(), kKeyedHeader.c_str(), 4, (dir / "weg").c_str()));
    CGOM::CreateNewGOM(true);
    EXPECT_TRUE(root->ReadHistory());
    EXPECT_STREQ(root->CurrentFileName(), (host.datDir + "123456789.ZQD").c_str());
    EXPECT_EQ(root->ReedsOvergenomen(), 'J');
    EXPECT_TRUE(host.padIndicator);
    EXPECT_EQ(host.pad, dir / "weg");
    ASSERT_EQ(host.messages.size(), 1u);  // the folder no longer exists
    EXPECT_EQ(host.messages[0].text, "M2602");

    // A bare name gets the data directory in front.
    ASSERT_TRUE(root->SetDataItem(HistoryFile().c_str(), kKeyedHeader.c_str(), 2, "kaal.ZQD"));
    EXPECT_TRUE(root->ReadHistory());
    EXPECT_STREQ(root->CurrentFileName(), (host.datDir + "kaal.ZQD").c_str());

    // A name that has come to stand for a directory is not opened: its check says what is in
    // the way (the start reports it and forgets the name).
    ASSERT_EQ(::mkdir((dir / "map.ZQD").c_str(), 0700), 0);
    ASSERT_TRUE(root->SetDataItem(HistoryFile().c_str(), kKeyedHeader.c_str(), 2,
                                  (dir / "map.ZQD").c_str()));
    EXPECT_TRUE(root->ReadHistory());
    int error = 0;
    EXPECT_FALSE(root->CheckVorigeAangifte(&error));
    EXPECT_EQ(error, CGOMrw::kErrNotAFile);

    // Without a history file there is no current file.
    std::filesystem::remove(HistoryFile());
    EXPECT_FALSE(root->ReadHistory());
    EXPECT_FALSE(root->HasBestandNaam());
    EXPECT_FALSE(host.toolbar);
}

}  // namespace
