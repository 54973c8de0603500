// The pictures of the GUI archive read by the program's own bitmap reader come out pixel for
// pixel as the toolkit's reader gives them; a file it does not take is left to the toolkit.

#include "tests/platform/windows/WindowsFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>

namespace {

namespace fs = std::filesystem;

std::vector<unsigned char> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ToolkitReads(const std::vector<unsigned char>& bytes, wxImage& image) {
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxLogNull quiet;
    return image.LoadFile(stream, wxBITMAP_TYPE_BMP) && image.IsOk();
}

class PicturesTest : public WindowsTest {};

TEST_F(PicturesTest, EveryBitmapOfTheArchiveReadsAsTheToolkitReadsIt) {
    int read = 0;
    for (const auto& entry : fs::directory_iterator(VELMORA_GUI_SOURCES)) {
        if (entry.path().extension() != ".bmp") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::vector<unsigned char> bytes = Bytes(entry.path());
        wxImage expected;
        ASSERT_TRUE(ToolkitReads(bytes, expected));
        wxImage own;
        if (!WxBitmaps::DecodePlainBmp(bytes.data(), bytes.size(), own)) continue;
        ++read;
        ASSERT_EQ(own.GetSize(), expected.GetSize());
        EXPECT_FALSE(own.HasAlpha());
        const std::size_t size = static_cast<std::size_t>(own.GetWidth()) * own.GetHeight() * 3;
        EXPECT_TRUE(std::equal(own.GetData(), own.GetData() + size, expected.GetData()));
    }
    // The archive's pictures are all of the plain kind: the program reads them itself.
    EXPECT_GT(read, 0);
}

TEST_F(PicturesTest, OtherKindsAndCutFilesAreLeftToTheToolkit) {
    const std::vector<unsigned char> plain = Bytes(fs::path(VELMORA_GUI_SOURCES) / "next.bmp");
    ASSERT_GT(plain.size(), 54u);
    struct Change {
        const char* what;
        std::size_t at;
        unsigned char value;
    };
    const Change changes[] = {
        {"not a bitmap file", 0, 'X'},
        {"8 bits a pixel", 28, 8},
        {"compressed", 30, 1},
        {"two planes", 26, 2},
        {"top-down rows", 25, 0xFF},
        {"another header size", 14, 108},
        {"data beyond the end", 10, 0xF0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        std::vector<unsigned char> bytes = plain;
        bytes[change.at] = change.value;
        wxImage image;
        EXPECT_FALSE(WxBitmaps::DecodePlainBmp(bytes.data(), bytes.size(), image));
        EXPECT_FALSE(image.IsOk());
    }
    // Cut short anywhere in its rows or headers.
    for (std::size_t length : {plain.size() - 1, std::size_t{60}, std::size_t{53}}) {
        wxImage image;
        EXPECT_FALSE(WxBitmaps::DecodePlainBmp(plain.data(), length, image)) << length;
    }
}

}  // namespace
