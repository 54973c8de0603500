// The pictures of the GUI archive read by the program's own bitmap reader come out pixel for
// pixel as the toolkit's reader gives them; a file it does not take is left to the toolkit.

#include "tests/platform/windows/WindowsFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <wx/image.h>
#include <wx/imaglist.h>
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

// The tree's own expanders: four pictures of one size in the order a buttons image list takes
// them, each a triangle in the ink on a transparent ground, pointing right when closed and down
// when open.
TEST_F(PicturesTest, TreeExpandersPointRightWhenClosedAndDownWhenOpen) {
    const wxColour ink(10, 20, 30);
    const std::unique_ptr<wxImageList> buttons = WxBitmaps::TreeButtons(ink);
    ASSERT_TRUE(buttons);
    ASSERT_EQ(buttons->GetImageCount(), 4);
    const bool open[4] = {false, false, true, true};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const wxImage image = buttons->GetBitmap(i).ConvertToImage();
        ASSERT_EQ(image.GetSize(), buttons->GetSize());
        EXPECT_GE(image.GetHeight(), 9);
        int left = image.GetWidth(), right = -1, top = image.GetHeight(), bottom = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                if (image.IsTransparent(x, y)) continue;
                ASSERT_EQ(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                          ink);
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        ASSERT_GE(right, left);
        const int width = right - left + 1, height = bottom - top + 1;
        // A triangle's point: one pixel on the side it points to.
        const int pointX = open[i] ? (left + right) / 2 : right;
        const int pointY = open[i] ? bottom : (top + bottom) / 2;
        EXPECT_EQ(open[i], width > height);
        EXPECT_FALSE(image.IsTransparent(pointX, pointY));
        if (open[i])
            EXPECT_TRUE(image.IsTransparent(pointX - 1, pointY) &&
                        image.IsTransparent(pointX + 1, pointY));
        else
            EXPECT_TRUE(image.IsTransparent(pointX, pointY - 1) &&
                        image.IsTransparent(pointX, pointY + 1));
    }
}

}  // namespace
