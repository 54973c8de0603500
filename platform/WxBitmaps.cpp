/*
 * Makes the program's bitmaps on demand and keeps them in two layers. An accessor asks role() for
 * its slot; an empty slot is filled by choosing a file and colours for the current scheme from
 * kRoles and calling GetBitmap. That goes through cached(), which looks the file up in the wrapper
 * map and otherwise runs Load, ReScale, ReColour and ConvertImageToBitmap in that order. The slots
 * hold copies, because the map keeps one bitmap per file name and replaces it when other colours
 * are asked for. Both layers go stale when the scale or scheme changes; Refresh empties them.
 */
#include "platform/WxBitmaps.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "platform/TextConv.h"
#include "platform/WxColors.h"
#include "platform/WxFonts.h"
#include "platform/WxMetrics.h"
#include "platform/WxSettings.h"
#include "platform/api/PlatformHost.h"

MyWxBitmapWrappersHashMap WxBitmaps::_cachedBitmapWrappers;

// --- Wrapper map ---

WxBitmapWrapper* MyWxBitmapWrappersHashMap::findWrapper(const wxString& file) {
    if (file.empty() || map_.empty()) return nullptr;
    const auto it = map_.find(file.ToStdWstring());
    return it == map_.end() ? nullptr : it->second.get();
}

bool MyWxBitmapWrappersHashMap::insertWrapper(const wxString& file,
                                              std::unique_ptr<WxBitmapWrapper> wrapper,
                                              bool replace) {
    // With replace false an entry already there wins: emplace changes nothing and the new wrapper
    // is destroyed, yet the result is still true.
    if (replace) map_.erase(file.ToStdWstring());
    map_.emplace(file.ToStdWstring(), std::move(wrapper));
    return true;
}

bool MyWxBitmapWrappersHashMap::clearMap(bool deleteWrappers) {
    // Releasing first makes clear() drop the entries without deleting the wrappers, which then
    // belong to whoever still holds a pointer.
    if (!deleteWrappers)
        for (auto& entry : map_)
            static_cast<void>(entry.second.release());
    map_.clear();
    return true;
}

namespace {

// How a role picks its colours: a palette item, or one of these.
enum : int {
    kNone = -1,    // no colour (invalid)
    kNavy = -2,    // RGB 0, 0, 102
    kYellow = -3,  // RGB 255, 254, 48
};

// A colour field holds a palette item or a negative code. For cancel.bmp the program's own scheme
// only makes item 3 transparent; the system-colours scheme instead turns pixels in item 4's colour
// into item 6 and the others into item 7.
struct Role {
    const char* file;
    const char* systemFile;  // the file in the system-colours scheme; null: the same
    int mask;
    int systemMask;
    int foreground;  // in the system-colours scheme only, unless foregroundAlways
    bool foregroundAlways;
    int background;  // in the system-colours scheme only
};

// Indexes kRoles and the array of roleBitmaps alike, so a new role needs its row at the same
// position in the table. kRoleCount sizes both and must stay last.
enum RoleIndex {
    kArrowLeft,
    kPercSign,
    kMenuTaskGroup,
    kMenuTaskGroupSelected,
    kMenuTaskDone,
    kMenuTaskLine,
    kButtonCommitOkay,
    kButtonCommitOnderteken,
    kButtonCommitCancel,
    kButtonCommitPrevious,
    kButtonCommitNext,
    kButtonMainQuit,
    kButtonMainHelp,
    kButtonMainPrint,
    kButtonMainCalculator,
    kButtonMainSettings,
    kButtonMainFiles,
    kButtonPopup,
    kButtonMoreInfo,
    kButtonPlus,
    kInstruction,
    kInstructionSelected,
    kButtonNoteClose,
    kYearThis,
    kYearPrev,
    kOvixThis,
    kRoleCount
};

constexpr Role kRoles[kRoleCount] = {
    {"arrwleft.bmp", nullptr, 3, 3, 19, false, kNone},
    {"percsign.bmp", nullptr, 3, 3, 19, false, kNone},
    {"opentask.bmp", nullptr, 3, 3, 26, false, kNone},
    {"opentask.bmp", nullptr, 3, 3, 27, true, kNone},
    {"done.bmp", nullptr, 3, 3, 26, false, kNone},
    {"menuline.bmp", nullptr, 3, 3, 26, false, kNone},
    {"okay.bmp", nullptr, 3, 3, 6, false, kNone},
    {"ondertek.bmp", nullptr, 3, 3, 6, false, kNone},
    {"cancel.bmp", nullptr, 3, 4, 7, false, 6},
    {"previous.bmp", nullptr, 3, 4, 7, false, 6},
    {"next.bmp", nullptr, 3, 4, 7, false, 6},
    {"quit.bmp", nullptr, 3, 3, 17, false, kNone},
    {"help.bmp", nullptr, 3, 3, 17, false, kNone},
    {"print.bmp", nullptr, 3, 3, 17, false, kNone},
    {"calculat.bmp", nullptr, 3, 3, 17, false, kNone},
    {"settings.bmp", nullptr, 3, 3, 17, false, kNone},
    {"bbeheer.bmp", nullptr, 3, 3, 17, false, kNone},
    {"popup.bmp", nullptr, 3, kNavy, 9, false, 19},
    {"popup.bmp", nullptr, 3, kNavy, 13, false, 14},
    {"addfield.bmp", nullptr, 3, kYellow, 19, false, kNone},
    {"info_off.bmp", "info_on.bmp", kNone, kNone, kNone, false, kNone},
    {"info_on.bmp", nullptr, kNone, kNone, kNone, false, kNone},
    {"info_x.bmp", nullptr, kNone, kNone, kNone, false, kNone},
    {"ditjaar.bmp", nullptr, 3, 3, kNone, false, kNone},
    {"oudjaar.bmp", nullptr, 3, 3, kNone, false, kNone},
    {"ovix.bmp", nullptr, 3, 3, kNone, false, kNone},
};

std::array<wxBitmap, kRoleCount>& roleBitmaps() {
    static std::array<wxBitmap, kRoleCount> bitmaps;
    return bitmaps;
}

wxBitmap& menuBackground() {
    static wxBitmap bitmap;
    return bitmap;
}

wxIcon& appIcon() {
    static wxIcon icon;
    return icon;
}

// The two fixed colours are tested before the general negative case, which gives an invalid
// wxColour. ReColour and ConvertImageToBitmap take an invalid colour as a step to skip.
wxColour colourOf(int code) {
    if (code == kNavy) return wxColour(0, 0, 102);
    if (code == kYellow) return wxColour(255, 254, 48);
    if (code < 0) return wxColour();
    return WxColors::GetColor(static_cast<eColoredItems>(code));
}

// Fills the slot once and from then on returns it directly. A failed load also fills it, since
// GetBitmap then gives the one-pixel bitmap, which is valid.
wxBitmap& role(RoleIndex index) {
    wxBitmap& bitmap = roleBitmaps()[index];
    if (bitmap.IsOk()) return bitmap;
    const Role& r = kRoles[index];
    const bool system = WxSettings::UseSystemColours();
    const char* file = system && r.systemFile ? r.systemFile : r.file;
    const wxColour mask = colourOf(system ? r.systemMask : r.mask);
    const wxColour foreground = colourOf(system || r.foregroundAlways ? r.foreground : kNone);
    const wxColour background = colourOf(system ? r.background : kNone);
    // Copied at once: opentask.bmp, for instance, serves two roles with different foregrounds, and
    // asking for the second replaces the cached bitmap of the first. The copy keeps the first
    // picture alive.
    if (wxBitmap* made = WxBitmaps::GetBitmap(file, mask, foreground, background, wxDefaultSize,
                                              wxBITMAP_TYPE_BMP))
        bitmap = *made;
    return bitmap;
}

// The 3 by 5 glyphs of the letters A to Z, row by row from the top ("1" is ink).
constexpr const char* kGlyphs[26] = {
    "010101111101101", "110101110101110", "011100100100011", "110101101101110", "111100110100111",
    "111100110100100", "011100101101011", "101101111101101", "111010010010111", "001001001101010",
    "101101110101101", "100100100100111", "101111111101101", "101111101101101", "010101101101010",
    "110101110100100", "010101101111011", "110101110101101", "011100111001110", "111010010010010",
    "101101101101111", "101101101101010", "101101111111101", "101101010101101", "101101010010010",
    "111001010100111",
};

std::string xpmColour(const wxColour& colour) {
    if (!colour.IsOk()) return "#000000";
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
    return text;
}

void ensureImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM)) wxImage::AddHandler(new wxXPMHandler);
}

// Builds or finds the cached bitmap of a file; make loads the image.
wxBitmap* cached(const wxString& file, const wxColour& mask, const wxColour& foreground,
                 const wxColour& background, wxSize size, wxBitmapType type,
                 const std::function<bool(wxImage&)>& load) {
    // The file name alone is the key; colours, size and type are compared afterwards. The same
    // file with another mask therefore counts as a miss and overwrites the entry.
    WxBitmapWrapper* wrapper = WxBitmaps::_cachedBitmapWrappers.findWrapper(file);
    if (wrapper && wrapper->GetMask() == mask && wrapper->GetForeground() == foreground &&
        wrapper->GetBackground() == background && wrapper->GetSize() == size &&
        wrapper->GetType() == type)
        return wrapper->GetBitmap();
    // Starting from the one-pixel bitmap gives callers something valid when loading fails. That
    // result is cached too, so the file is not tried again until the request differs or Refresh
    // runs.
    auto bitmap = std::make_unique<wxBitmap>(WxBitmaps::GetOnePixelBitmap());
    wxImage image;
    if (load(image)) {
        // Scaling takes existing pixels without blending, so mask pixels keep the exact colour
        // that ReColour and the bitmap mask compare with. Recolouring must come before the
        // conversion, because it works on the image's bytes.
        WxBitmaps::ReScale(image, size);
        WxBitmaps::ReColour(image, mask, foreground, background);
        WxBitmaps::ConvertImageToBitmap(*bitmap, image, mask, foreground, background);
    }
    if (!wrapper) {
        auto made = std::make_unique<WxBitmapWrapper>();
        wrapper = made.get();
        WxBitmaps::_cachedBitmapWrappers.insertWrapper(file, std::move(made), false);
    }
    // Frees the bitmap held before, so a pointer handed out earlier for this file goes dead here.
    wrapper->SetBitmap(std::move(bitmap));
    wrapper->SetMask(mask);
    wrapper->SetForeground(foreground);
    wrapper->SetBackground(background);
    wrapper->SetSize(size);
    wrapper->SetType(type);
    return wrapper->GetBitmap();
}

}  // namespace

// The accessors return a reference to the slot itself. Refresh empties the slot and only the next
// accessor call fills it again, so call again after Refresh.
wxBitmap& WxBitmaps::ArrowLeft() {
    return role(kArrowLeft);
}
wxBitmap& WxBitmaps::PercSign() {
    return role(kPercSign);
}
wxBitmap& WxBitmaps::MenuTaskGroup() {
    return role(kMenuTaskGroup);
}
wxBitmap& WxBitmaps::MenuTaskGroupSelected() {
    return role(kMenuTaskGroupSelected);
}
wxBitmap& WxBitmaps::MenuTaskDone() {
    return role(kMenuTaskDone);
}
wxBitmap& WxBitmaps::MenuTaskLine() {
    return role(kMenuTaskLine);
}
wxBitmap& WxBitmaps::ButtonCommitOkay() {
    return role(kButtonCommitOkay);
}
wxBitmap& WxBitmaps::ButtonCommitOnderteken() {
    return role(kButtonCommitOnderteken);
}
wxBitmap& WxBitmaps::ButtonCommitCancel() {
    return role(kButtonCommitCancel);
}
wxBitmap& WxBitmaps::ButtonCommitPrevious() {
    return role(kButtonCommitPrevious);
}
wxBitmap& WxBitmaps::ButtonCommitNext() {
    return role(kButtonCommitNext);
}
wxBitmap& WxBitmaps::ButtonMainQuit() {
    return role(kButtonMainQuit);
}
wxBitmap& WxBitmaps::ButtonMainHelp() {
    return role(kButtonMainHelp);
}
wxBitmap& WxBitmaps::ButtonMainPrint() {
    return role(kButtonMainPrint);
}
wxBitmap& WxBitmaps::ButtonMainCalculator() {
    return role(kButtonMainCalculator);
}
wxBitmap& WxBitmaps::ButtonMainSettings() {
    return role(kButtonMainSettings);
}
wxBitmap& WxBitmaps::ButtonMainFiles() {
    return role(kButtonMainFiles);
}
wxBitmap& WxBitmaps::ButtonPopup() {
    return role(kButtonPopup);
}
wxBitmap& WxBitmaps::ButtonMoreInfo() {
    return role(kButtonMoreInfo);
}
wxBitmap& WxBitmaps::ButtonPlus() {
    return role(kButtonPlus);
}
wxBitmap& WxBitmaps::Instruction() {
    return role(kInstruction);
}
wxBitmap& WxBitmaps::InstructionSelected() {
    return role(kInstructionSelected);
}
wxBitmap& WxBitmaps::ButtonNoteClose() {
    return role(kButtonNoteClose);
}
wxBitmap& WxBitmaps::YearThis() {
    return role(kYearThis);
}
wxBitmap& WxBitmaps::YearPrev() {
    return role(kYearPrev);
}
wxBitmap& WxBitmaps::OvixThis() {
    return role(kOvixThis);
}

// Keeps one picture, for the width last built. With 200 pixels in the slot, a width of 0 or 200
// returns it and 240 builds a new one. The test mark and document code are read only while
// building.
wxBitmap& WxBitmaps::MenuBackground(int width) {
    wxBitmap& bitmap = menuBackground();
    if (bitmap.IsOk() && !(width > 0 && width != bitmap.GetWidth())) return bitmap;
    wxBitmap* made = GetBitmap("bckgrnd.bmp", wxColour(), wxColour(), wxColour(), wxSize(width, -1),
                               wxBITMAP_TYPE_BMP);
    // A copy of its own to draw on: the cached one stays clean.
    bitmap = made ? made->GetSubBitmap(wxRect(0, 0, made->GetWidth(), made->GetHeight()))
                  : GetOnePixelBitmap();
    PlatformHost& host = PlatformHost::get();
    const std::string code = host.DocumentCode();
    if (!host.TestVersie() && code.empty()) return bitmap;
    wxMemoryDC dc(bitmap);
    if (host.TestVersie()) {
        wxFont font(90, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
        dc.SetFont(font);
        dc.SetTextForeground(*wxRED);
        dc.DrawRotatedText("TEST", 0, bitmap.GetHeight() - dc.GetCharHeight() / 2, 45);
    }
    if (!code.empty()) {
        if (WxFonts::TextFont().IsOk()) dc.SetFont(WxFonts::TextFont());
        dc.SetTextForeground(WxColors::GetColor(static_cast<eColoredItems>(26)));
        // The font is set before this, because GetCharHeight measures with it. With a height of
        // 600, a margin of 10 and a character height of 16 the text starts at 574.
        dc.DrawText(FromModelText(code), WxMetrics::wxAPP_DOCCODE_X(),
                    bitmap.GetHeight() - WxMetrics::wxAPP_DOCCODE_Y() - dc.GetCharHeight());
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxIcon& WxBitmaps::AppIcon() {
    wxIcon& icon = appIcon();
    if (icon.IsOk()) return icon;
    wxBitmap* bitmap =
        GetBitmap("icon.xpm", wxColour(), wxColour(), wxColour(), wxDefaultSize, wxBITMAP_TYPE_XPM);
    icon.CopyFromBitmap(bitmap && bitmap->IsOk() ? *bitmap : GetOnePixelBitmap());
    return icon;
}

// The fallback for pictures that cannot be loaded. Being valid it passes IsOk tests, so
// TreeButtons recognises it by its width.
wxBitmap& WxBitmaps::GetOnePixelBitmap() {
    static wxBitmap bitmap;
    if (!bitmap.IsOk()) {
        bitmap.Create(1, 1);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    return bitmap;
}

std::unique_ptr<wxImageList> WxBitmaps::TreeButtons(const wxColour& ink) {
    const wxColour mask(255, 0, 0);  // the colour the pictures are drawn transparent in
    const wxColour colour = ink.IsOk() ? ink : *wxBLACK;
    const wxBitmap* shut =
        GetBitmap("treeshut.bmp", mask, colour, wxColour(), wxDefaultSize, wxBITMAP_TYPE_BMP);
    const wxBitmap* open =
        GetBitmap("treeopen.bmp", mask, colour, wxColour(), wxDefaultSize, wxBITMAP_TYPE_BMP);
    // A picture that is not there comes back as one pixel.
    if (!shut || !open || !shut->IsOk() || !open->IsOk() || shut->GetWidth() < 2 ||
        shut->GetSize() != open->GetSize())
        return nullptr;
    auto buttons = std::make_unique<wxImageList>(shut->GetWidth(), shut->GetHeight(), true, 4);
    for (const wxBitmap* picture : {shut, shut, open, open})
        buttons->Add(*picture);
    return buttons;
}

wxBitmap* WxBitmaps::GetBitmap(const wxString& file, const wxColour& mask,
                               const wxColour& foreground, const wxColour& background, wxSize size,
                               wxBitmapType type) {
    return cached(file, mask, foreground, background, size, type,
                  [&](wxImage& image) { return Load(image, file, type); });
}

wxBitmap* WxBitmaps::GetValutaBitmap(const wxString& code, const wxColour& mask,
                                     const wxColour& foreground, const wxColour& background,
                                     wxSize size, wxBitmapType type) {
    // The code EUR gives munt_eur.bmp. This name is the cache key even when the picture is drawn
    // rather than loaded, so a drawn code is reused as well.
    const wxString file = "munt_" + code.Lower() + ".bmp";
    return cached(file, mask, foreground, background, size, type, [&](wxImage& image) {
        if (Load(image, file, type)) return true;
        if (code.length() != 3) return false;
        image = CurrencyCodeImage(ToModelText(code), mask, foreground);
        return image.IsOk();
    });
}

wxImage WxBitmaps::CurrencyCodeImage(const std::string& code, const wxColour& mask,
                                     const wxColour& foreground) {
    ensureImageHandlers();
    // Seven columns hold two glyphs of three with a blank column between, eleven rows two lines of
    // five with a blank row between. For USD, U starts at column 0, S at 4 and D below them at
    // column 2, row 6.
    std::vector<std::string> rows(11, std::string(7, '0'));
    // The cells of the three characters: left, top.
    const int cells[3][2] = {{0, 0}, {4, 0}, {2, 6}};
    for (int i = 0; i < 3 && i < static_cast<int>(code.size()); ++i) {
        const char c = code[static_cast<size_t>(i)];
        if (c < 'A' || c > 'Z') continue;
        // Row y of a glyph starts at y * 3: for L the last row is characters 12 to 14, 111, the
        // foot of the letter.
        const char* glyph = kGlyphs[c - 'A'];
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                rows[static_cast<size_t>(cells[i][1] + y)][static_cast<size_t>(cells[i][0] + x)] =
                    glyph[y * 3 + x];
    }
    char header[32];
    std::snprintf(header, sizeof header, "%d %d %d %d", 7, 11, 2, 1);
    const std::string colour0 = "0 c " + xpmColour(mask);
    const std::string colour1 = "1 c " + xpmColour(foreground);
    // The array only borrows its pointers, so header, the colour strings and rows must outlive the
    // wxImage constructor. Hence the named strings instead of temporaries.
    std::vector<const char*> xpm = {header, colour0.c_str(), colour1.c_str()};
    for (const std::string& row : rows)
        xpm.push_back(row.c_str());
    return wxImage(xpm.data());
}

bool WxBitmaps::Load(wxImage& image, const wxString& file, wxBitmapType type) {
    ensureImageHandlers();
    long length = 0;
    const char* bytes =
        PlatformHost::get().GetReposStream(ToModelText(file).c_str(), "GUI", &length);
    if (!bytes || length <= 0) return false;
    if (type == wxBITMAP_TYPE_BMP && DecodePlainBmp(reinterpret_cast<const unsigned char*>(bytes),
                                                    static_cast<size_t>(length), image))
        return true;
    wxMemoryInputStream stream(bytes, static_cast<size_t>(length));
    // Silences the toolkit's error messages while in scope; failure is reported by the return
    // value alone.
    wxLogNull quiet;
    return image.LoadFile(stream, type) && image.IsOk();
}

bool WxBitmaps::DecodePlainBmp(const unsigned char* bytes, std::size_t length, wxImage& image) {
    // File header (14 bytes) and the 40-byte information header.
    constexpr std::size_t kHeaders = 14 + 40;
    if (!bytes || length < kHeaders || bytes[0] != 'B' || bytes[1] != 'M') return false;
    // Builds a little-endian number from its highest byte down, whatever the host's byte order.
    // The hex bytes 36 00 00 00 give 54. It does not check bounds: the reads below end at byte 33,
    // inside the header length tested above.
    auto le = [bytes](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
        return value;
    };
    const std::uint32_t offset = le(10, 4);
    const std::uint32_t infoSize = le(14, 4);
    const auto width = static_cast<std::int32_t>(le(18, 4));
    const auto height = static_cast<std::int32_t>(le(22, 4));
    if (infoSize != 40 || le(26, 2) != 1 || le(28, 2) != 24 || le(30, 4) != 0) return false;
    // Rows bottom-up only (a negative height is top-down); a sane size.
    constexpr std::int32_t kMaxSide = 16384;
    // The upper limit keeps sizes small enough for 32-bit arithmetic: 16384 * 16384 * 3 is
    // 805306368 bytes.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return false;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t h = static_cast<std::size_t>(height);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and a stride of 16, 4
    // pixels take 12 and need no padding.
    const std::size_t stride = (w * 3 + 3) / 4 * 4;
    // offset is compared with length before the subtraction, which would otherwise wrap round.
    // Dividing instead of multiplying h by stride avoids overflow: 160 bytes left at stride 16 are
    // enough for 10 rows.
    if (offset < kHeaders || offset > length || (length - offset) / stride < h) return false;
    wxImage decoded(width, height, false);
    if (!decoded.IsOk()) return false;
    unsigned char* out = decoded.GetData();
    for (std::size_t y = 0; y < h; ++y) {
        const unsigned char* row = bytes + offset + (h - 1 - y) * stride;
        unsigned char* target = out + y * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            // The file stores blue, green, red; wxImage wants red, green, blue.
            target[x * 3] = row[x * 3 + 2];
            target[x * 3 + 1] = row[x * 3 + 1];
            target[x * 3 + 2] = row[x * 3];
        }
    }
    image = decoded;
    return true;
}

// A side below 1 counts as not given. For a 40 by 20 picture, (100, -1) gives 100 by 50, (-1, 10)
// gives 20 by 10, and (-1, -1) applies the screen scale. The picture's sides must not be 0, as
// they are divided by.
wxSize WxBitmaps::GetScaleSize(wxSize imageSize, wxSize wanted) {
    if (wanted.x >= 1 && wanted.y >= 1) return wanted;
    if (wanted.x >= 1) return wxSize(wanted.x, wanted.x * imageSize.y / imageSize.x);
    if (wanted.y >= 1) return wxSize(imageSize.x * wanted.y / imageSize.y, wanted.y);
    return wxSize(static_cast<int>(WxMetrics::Scale(static_cast<unsigned>(imageSize.x))),
                  static_cast<int>(WxMetrics::Scale(static_cast<unsigned>(imageSize.y))));
}

bool WxBitmaps::ReScale(wxImage& image, wxSize size) {
    if (!image.IsOk()) return false;
    const wxSize wanted = GetScaleSize(image.GetSize(), size);
    // Integer division can round a side down to 0: a 200 by 1 picture at width 100 gets height 0.
    // Such a picture keeps its own size.
    if (wanted != image.GetSize() && wanted.x > 0 && wanted.y > 0)
        image.Rescale(wanted.x, wanted.y, wxIMAGE_QUALITY_NORMAL);
    return image.IsOk();
}

bool WxBitmaps::ReColour(wxImage& image, const wxColour& mask, const wxColour& foreground,
                         const wxColour& background) {
    if (!image.IsOk()) return false;
    if (foreground.IsOk() && mask.IsOk()) {
        // A two-colour glyph: the mask colour where the picture has it, the foreground colour
        // everywhere else; then the mask colour becomes the background when one is given.
        wxImage glyph(image.GetWidth(), image.GetHeight());
        const unsigned char* from = image.GetData();
        unsigned char* to = glyph.GetData();
        const size_t pixels = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
        for (size_t i = 0; i < pixels; ++i, from += 3, to += 3) {
            const bool isMask =
                from[0] == mask.Red() && from[1] == mask.Green() && from[2] == mask.Blue();
            wxColour colour = isMask ? mask : foreground;
            // This compares the chosen colour, so a foreground equal to the mask colour turns into
            // the background too.
            if (background.IsOk() && colour == mask) colour = background;
            to[0] = colour.Red();
            to[1] = colour.Green();
            to[2] = colour.Blue();
        }
        image = glyph;
    }
    return image.IsOk();
}

bool WxBitmaps::ConvertImageToBitmap(wxBitmap& bitmap, const wxImage& image, const wxColour& mask,
                                     const wxColour&, const wxColour&) {
    if (image.IsOk()) bitmap = wxBitmap(image);
    if (bitmap.IsOk() && mask.IsOk()) bitmap.SetMask(new wxMask(bitmap, mask));
    return bitmap.IsOk();
}

// Both layers must go together. A default size is stored as asked for, not as scaled, so with the
// map left in place role() would find the old bitmap and refill its slot with it.
bool WxBitmaps::Refresh() {
    for (wxBitmap& bitmap : roleBitmaps())
        bitmap = wxNullBitmap;
    menuBackground() = wxNullBitmap;
    _cachedBitmapWrappers.clearMap(true);
    return true;
}
