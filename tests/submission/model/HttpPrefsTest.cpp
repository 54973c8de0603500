// The connection preferences file: conversion from the keyword file, its bytes, reading back,
// and the refusal of other versions and of damaged files.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/files/Encrypt.h"
#include "submission/ConnectionPrefs.h"
#include "submission/prefs/HttpPrefs.h"
#include "tests/support/TestFiles.h"

namespace {

using Bytes = std::string;

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The stored form of one field: its length byte, the text scrambled under the file key, a zero.
Bytes Field(const std::string& text) {
    std::string scrambled = text;
    CEncrypt* encrypt = CEncrypt::Instance();
    const unsigned char before = encrypt->getEncryptKey();
    encrypt->setEncryptKey(CHttpPrefs::kFileKey);
    encrypt->EncryptBuffer(scrambled.data(), static_cast<unsigned>(scrambled.size()), true);
    encrypt->setEncryptKey(before);
    return Bytes(1, static_cast<char>(text.size() + 1)) + scrambled + Bytes(1, '\0');
}

Bytes File(const std::vector<std::string>& texts, char version = 2) {
    Bytes bytes = Bytes("BCM") + version;
    for (const std::string& text : texts)
        bytes += Field(text);
    return bytes;
}

std::vector<std::string> Fields(const CHttpPrefs& p) {
    return {p.GetHttpStartUrl(),   p.GetServiceUserID(), p.GetServicePassword(),
            p.GetConnectTimeout(), p.GetSendTimeout(),   p.GetRecvTimeout(),
            p.GetPemFile(),        p.GetTargetDomain(),  p.GetSourceDomain(),
            p.GetSmtpUser(),       p.GetDigidStartUrl()};
}

// Runs the conversion in a directory of its own holding the keyword file.
class HttpPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        CEncrypt::Instance()->setEncryptKey(0);
    }
    void TearDown() override { std::filesystem::current_path(previous); }

    // Writes HTTP.CFG and converts it; the printed messages land in printed.
    bool Convert(const std::string& keywords) {
        std::ofstream(dir / "HTTP.CFG") << keywords;
        testing::internal::CaptureStdout();
        const bool ok = prefs.WritePrefFile(out.c_str());
        printed = testing::internal::GetCapturedStdout();
        return ok;
    }

    TempDir dir;
    std::filesystem::path previous;
    std::string out = dir / "zq2012d.cfg";
    std::string printed;
    CHttpPrefs prefs;
};

TEST_F(HttpPrefsTest, TwoSettingsAreWrittenAndReadBackByteForByte) {
    ASSERT_TRUE(Convert("HTTP_START_URL=https://tremlo.example/in\nSEND_TIMEOUT=30\n"));
    std::vector<std::string> expected(11);
    expected[0] = "https://tremlo.example/in";
    expected[4] = "30";
    EXPECT_EQ(ReadBytes(out), File(expected));
    // Each empty field is the two bytes 1, 0.
    EXPECT_EQ(ReadBytes(out).size(), 4u + 27 + 2 * 3 + 4 + 2 * 6);

    CHttpPrefs read;
    ASSERT_TRUE(read.ReadPrefFile(out.c_str()));
    EXPECT_TRUE(read.good());
    EXPECT_EQ(read.GetVersion(), 2);
    EXPECT_EQ(Fields(read), expected);
    EXPECT_TRUE(printed.empty()) << printed;
}

TEST_F(HttpPrefsTest, KeywordFileLines) {
    struct Case {
        const char* keywords;
        int field;
        const char* value;
        const char* printed;
    } cases[] = {
        {"http_start_url=https://a\n", 0, "https://a", ""},
        {"SEND_TIMEOUT= 30\n", 4, " 30", ""},
        {"PEMFILE=ca.pem;rest of the line\n", 6, "ca.pem", ""},
        {"==;SMTPUSER;;==jan\n", 9, "jan", ""},
        {"TARGETDOMAIN=a\nTARGETDOMAIN=b\n", 7, "b", ""},
        {"/ a comment\n/HTTP_DIGID_URL=x\nHTTP_DIGID_URL=https://d\n", 10, "https://d", ""},
        {"SEND_TIMEOUT=30\n/ no comment here\n", 4, "30",
         "\"/ no comment here\" is een onbekend keywoord (let op spaties etc !!!)\n"},
        {"SEND_TIMEOUT =30\n", 4, "",
         "\"SEND_TIMEOUT \" is een onbekend keywoord (let op spaties etc !!!)\n"},
        {"CONNECT_TIMEOUT=\n\n;;\n", 3, "",
         "\"CONNECT_TIMEOUT\" is een onbekend keywoord (let op spaties etc !!!)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keywords);
        CHttpPrefs fresh;
        std::ofstream(dir / "HTTP.CFG") << c.keywords;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(fresh.WritePrefFile(out.c_str()));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        CHttpPrefs read;
        ASSERT_TRUE(read.ReadPrefFile(out.c_str()));
        std::vector<std::string> expected(11);
        expected[c.field] = c.value;
        EXPECT_EQ(Fields(read), expected);
    }
}

TEST_F(HttpPrefsTest, LongestTextTakesLengthByte255) {
    const std::string url(246, 'u');  // "HTTP_START_URL=" and 246 characters: a 261-character line
    ASSERT_TRUE(Convert("TARGETDOMAIN=" + std::string(243, 't') + "\nHTTP_START_URL=" + url));
    // Lines are read up to 256 characters.
    CHttpPrefs read;
    ASSERT_TRUE(read.ReadPrefFile(out.c_str()));
    EXPECT_EQ(std::string(read.GetHttpStartUrl()), url.substr(0, 256 - 15));
    EXPECT_EQ(std::string(read.GetTargetDomain()), std::string(243, 't'));

    // A text of 254 characters (the most a field holds) reads back whole.
    std::vector<std::string> texts(11);
    texts[2] = std::string(254, 'x');
    WriteBytes(out, File(texts));
    EXPECT_EQ(static_cast<unsigned char>(ReadBytes(out)[4 + 2 + 2]), 255);
    ASSERT_TRUE(read.ReadPrefFile(out.c_str()));
    EXPECT_EQ(std::string(read.GetServicePassword()), texts[2]);
}

TEST_F(HttpPrefsTest, OtherVersionIsRefusedAndReported) {
    WriteBytes(out, File(std::vector<std::string>(11, "x"), 3));
    EXPECT_FALSE(prefs.ReadPrefFile(out.c_str()));
    EXPECT_FALSE(prefs.good());
    EXPECT_EQ(prefs.GetVersion(), 3);
    EXPECT_STREQ(prefs.GetHttpStartUrl(), "");

    WriteBytes(out, File(std::vector<std::string>(11), static_cast<char>(0xFE)));
    EXPECT_FALSE(prefs.ReadPrefFile(out.c_str()));
    EXPECT_EQ(prefs.GetVersion(), -2);
}

TEST_F(HttpPrefsTest, DamagedFilesAreRefusedAndChangeNothing) {
    std::vector<std::string> texts(11, "abc");
    const Bytes good = File(texts);
    ASSERT_TRUE(
        prefs.ReadPrefData(reinterpret_cast<const unsigned char*>(good.data()), good.size()));

    std::vector<std::pair<std::string, Bytes>> damaged = {
        {"bad magic", "BCX" + good.substr(3)},
        {"empty file", ""},
        {"zero length byte", good.substr(0, 4) + Bytes(1, '\0') + good.substr(5)},
        {"length past the end", good.substr(0, good.size() - 5) + Bytes(1, '\xFF') + "abcd"},
    };
    // Every truncation of a good file.
    for (std::size_t n = 0; n < good.size(); ++n) {
        damaged.push_back({"truncated to " + std::to_string(n), good.substr(0, n)});
    }
    // Other texts, to see that a refused file changes none of them.
    const Bytes other = File(std::vector<std::string>(11, "zzzz"));
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        CHttpPrefs read;
        // An exact-size copy: a read past its end is caught by AddressSanitizer.
        std::vector<unsigned char> copy(bytes.begin(), bytes.end());
        EXPECT_FALSE(read.ReadPrefData(copy.data(), copy.size()));
        EXPECT_FALSE(read.good());
        EXPECT_EQ(Fields(read), std::vector<std::string>(11));

        // Through a file, over a good read: the good flag and the texts stay.
        WriteBytes(out, other);
        CHttpPrefs kept;
        ASSERT_TRUE(kept.ReadPrefFile(out.c_str()));
        WriteBytes(out, bytes);
        EXPECT_FALSE(kept.ReadPrefFile(out.c_str()));
        EXPECT_TRUE(kept.good());
        EXPECT_EQ(Fields(kept), std::vector<std::string>(11, "zzzz"));
    }
    // A magic that differs in its last character leaves a new object at version 0.
    CHttpPrefs fresh;
    WriteBytes(out, "BCN" + good.substr(3));
    EXPECT_FALSE(fresh.ReadPrefFile(out.c_str()));
    EXPECT_EQ(fresh.GetVersion(), 0);
}

TEST_F(HttpPrefsTest, MissingFilesAndTheScramblerKey) {
    EXPECT_FALSE(prefs.ReadPrefFile((dir / "none.cfg").c_str()));
    EXPECT_FALSE(prefs.ReadPrefFile(dir.path().c_str()));  // a directory
    EXPECT_FALSE(prefs.ReadPrefFile(nullptr));

    // No keyword file: nothing is written.
    EXPECT_FALSE(prefs.WritePrefFile(out.c_str()));
    EXPECT_FALSE(std::filesystem::exists(out));
    // An output that cannot be created.
    EXPECT_FALSE(prefs.WritePrefFile((dir / "no/such/dir.cfg").c_str()));

    // A key in force when the object was made is in force again after each call.
    CEncrypt::Instance()->setEncryptKey(7);
    CHttpPrefs keyed;
    std::ofstream(dir / "HTTP.CFG") << "SEND_TIMEOUT=30\n";
    ASSERT_TRUE(keyed.WritePrefFile(out.c_str()));
    EXPECT_EQ(CEncrypt::Instance()->getEncryptKey(), 7);
    ASSERT_TRUE(keyed.ReadPrefFile(out.c_str()));
    EXPECT_EQ(CEncrypt::Instance()->getEncryptKey(), 7);
    EXPECT_STREQ(keyed.GetSendTimeout(), "30");
}

TEST(InstalledHttpPrefs, ReadsThroughTheSubmissionHookWithoutPassword) {
    const std::string installed = InstalledResourceDir() + "zq2012d.cfg";
    CHttpPrefs prefs;
    ASSERT_TRUE(prefs.ReadPrefFile(installed.c_str())) << installed;
    EXPECT_EQ(std::string(prefs.GetHttpStartUrl()).rfind("https://", 0), 0u);
    EXPECT_STREQ(prefs.GetServicePassword(), "");
    EXPECT_STREQ(prefs.GetServiceUserID(), "");

    InstallHttpPrefsReader();
    ConnectionSettings settings;
    EXPECT_TRUE(ReadConnectionPrefs(installed.c_str(), settings));
    EXPECT_EQ(settings.httpStartUrl, prefs.GetHttpStartUrl());
    EXPECT_GT(ParseSendTimeout(settings.sendTimeout.c_str()), 0u);
    EXPECT_FALSE(ReadConnectionPrefs("/nonexistent/zq2012d.cfg", settings));
    SetConnectionPrefsReader(nullptr);
}

}  // namespace
