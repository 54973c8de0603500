/*
 * Answers with the colour of a palette item under the current scheme, from one static table of 30
 * entries. The constructor fills that table, so a WxColors has to be made before the lookups give
 * useful colours. GetColor chooses between the program's own colour, the desktop's and the
 * no-colours alternate by the flags of WxSettings at each call. On 8-bit displays GetPalette also
 * builds a 256-entry palette from the background picture, with the table's missing colours put
 * into its spare slots.
 */
#include "platform/WxColors.h"

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "platform/WxBitmaps.h"
#include "platform/WxSettings.h"

WxColors::RGBColors WxColors::_rgbColors[30];
wxPalette WxColors::_palette;

namespace {

struct Default {
    int item;
    int red, green, blue;  // red -1: no colour of its own
    int systemAlternate;   // -1: none
    int noColourAlternate;
};

// The program's own palette. Items 3, 4, 18, 28 and 29 have no desktop alternates; items 12 and
// 24 are not used.
constexpr Default kDefaults[] = {
    {0, 222, 42, 141, wxSYS_COLOUR_HIGHLIGHT, wxSYS_COLOUR_WINDOW},
    {1, 148, 0, 122, wxSYS_COLOUR_HIGHLIGHT, wxSYS_COLOUR_WINDOW},
    {2, 229, 145, 197, wxSYS_COLOUR_HIGHLIGHT, wxSYS_COLOUR_WINDOW},
    {3, 255, 0, 0, -1, -1},
    {4, 0, 0, 102, -1, -1},
    {5, 0, 0, 102, wxSYS_COLOUR_MENU, wxSYS_COLOUR_MENU},
    {6, 0, 0, 102, wxSYS_COLOUR_HIGHLIGHTTEXT, wxSYS_COLOUR_WINDOW},
    {7, 155, 155, 205, wxSYS_COLOUR_HIGHLIGHT, wxSYS_COLOUR_WINDOW},
    // Captions of the commit buttons, which stand on item 7: the desktop's text on its
    // highlight colour in the system scheme (its highlight colour itself would not show).
    {8, 0, 0, 102, wxSYS_COLOUR_HIGHLIGHTTEXT, wxSYS_COLOUR_WINDOW},
    {9, 213, 214, 234, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOW},
    {10, 238, 238, 247, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOW},
    {11, 155, 155, 205, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOW},
    {12, -1, 0, 0, -1, -1},
    {13, 255, 255, 175, wxSYS_COLOUR_INFOBK, wxSYS_COLOUR_INFOBK},
    {14, 0, 0, 102, wxSYS_COLOUR_INFOTEXT, wxSYS_COLOUR_INFOTEXT},
    {15, 155, 155, 205, wxSYS_COLOUR_HIGHLIGHT, wxSYS_COLOUR_WINDOW},
    {16, 0, 0, 102, wxSYS_COLOUR_MENU, wxSYS_COLOUR_MENU},
    {17, 213, 214, 234, wxSYS_COLOUR_MENUTEXT, wxSYS_COLOUR_MENUTEXT},
    {18, 0, 0, 102, -1, -1},
    {19, 0, 0, 102, wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_WINDOWTEXT},
    {20, 128, 127, 191, wxSYS_COLOUR_WINDOWTEXT, wxSYS_COLOUR_WINDOWTEXT},
    {21, 0, 0, 102, wxSYS_COLOUR_HIGHLIGHTTEXT, wxSYS_COLOUR_WINDOWTEXT},
    {22, 255, 255, 255, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOW},
    {23, 184, 184, 220, wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOW},
    {24, -1, 0, 0, -1, -1},
    {25, 128, 128, 179, wxSYS_COLOUR_GRAYTEXT, wxSYS_COLOUR_GRAYTEXT},
    {26, 255, 255, 255, wxSYS_COLOUR_MENUTEXT, wxSYS_COLOUR_MENUTEXT},
    {27, 255, 255, 255, wxSYS_COLOUR_HIGHLIGHTTEXT, wxSYS_COLOUR_MENUTEXT},
    {28, 255, 254, 48, -1, -1},
    {29, 76, 76, 148, -1, -1},
};

// GetColor returns a reference, so a desktop colour needs a place that outlives the call. The next
// such lookup overwrites it: copy the colour before asking for another.
wxColour gSystemBuffer;
wxColour gNoColourBuffer;

}  // namespace

WxColors::WxColors() {
    for (const Default& d : kDefaults) {
        RGBColors& entry = _rgbColors[d.item];
        // Resetting first undoes earlier SetColor calls; items 12 and 24, whose red is -1, stay at
        // this empty entry.
        entry = RGBColors{};
        if (d.red < 0) continue;
        entry.item = static_cast<eColoredItems>(d.item);
        if (d.systemAlternate >= 0) {
            entry.systemAlternate = d.systemAlternate;
            entry.noColourAlternate = d.noColourAlternate;
        }
        entry.colour = wxColour(d.red, d.green, d.blue);
    }
}

bool WxColors::SetColor(eColoredItems item, wxSystemColour systemAlternate,
                        wxSystemColour noColourAlternate, const wxColour& colour) {
    if (item < 0 || item > eColoredItemLast) return false;
    RGBColors& entry = _rgbColors[item];
    entry.item = item;
    // An item that already has a desktop alternate is refused, so item 5, which the constructor
    // gives one, cannot be changed here.
    if (entry.systemAlternate != kNoAlternate) return false;
    entry.systemAlternate = systemAlternate;
    entry.noColourAlternate = noColourAlternate;
    entry.colour = colour;
    return true;
}

bool WxColors::SetColor(eColoredItems item, const wxColour& colour) {
    if (item < 0 || item > eColoredItemLast) return false;
    // Copies the three channels only, leaving out alpha. The alternates stay, so under the other
    // schemes an item that has them shows no change.
    _rgbColors[item].colour = wxColour(colour.Red(), colour.Green(), colour.Blue());
    return true;
}

const wxColour& WxColors::GetColor(eColoredItems item) {
    if (item < 0 || item > eColoredItemLast) return _rgbColors[4].colour;
    const RGBColors& entry = _rgbColors[item];
    // This scheme is tested first and wins when both settings are on. An alternate above 30 falls
    // through to the tests below.
    if (WxSettings::UseSystemColours() && entry.systemAlternate <= 30) {
        gSystemBuffer =
            wxSystemSettings::GetColour(static_cast<wxSystemColour>(entry.systemAlternate));
        return gSystemBuffer;
    }
    if (!WxSettings::UseNoColours()) return entry.colour;
    if (entry.noColourAlternate > 30) return entry.colour;
    gNoColourBuffer =
        wxSystemSettings::GetColour(static_cast<wxSystemColour>(entry.noColourAlternate));
    return gNoColourBuffer;
}

wxColour WxColors::GetColorFromRGB(unsigned long rgb) {
    // The lowest byte is red: 0x660000 gives red 0, green 0, blue 102.
    return wxColour(static_cast<unsigned char>(rgb & 0xFF),
                    static_cast<unsigned char>((rgb >> 8) & 0xFF),
                    static_cast<unsigned char>((rgb >> 16) & 0xFF));
}

const WxColors::RGBColors& WxColors::Entry(eColoredItems item) {
    return _rgbColors[item < 0 || item > eColoredItemLast ? 4 : item];
}

wxPalette& WxColors::GetPalette() {
    if (wxDisplayDepth() == 8 && !WxSettings::UseSystemColours()) {
        // Loaded once and kept; a failed load leaves it invalid and is tried again on the next
        // call. On other displays or in the system-colours scheme the palette is dropped, so a
        // switch back loads it anew.
        if (!_palette.IsOk()) LoadPalette();
        return _palette;
    }
    _palette = wxNullPalette;
    return _palette;
}

bool WxColors::LoadPalette() {
    wxImage image;
    if (!WxBitmaps::Load(image, "bckgrnd.bmp", wxBITMAP_TYPE_BMP)) return false;
    if (!image.HasPalette() || !image.GetPalette().IsOk()) return false;
    return OptimizePalette(image.GetPalette());
}

bool WxColors::OptimizePalette(const wxPalette& palette) {
    if (!palette.IsOk()) return false;
    constexpr int kSlots = 256;
    unsigned char red[kSlots], green[kSlots], blue[kSlots];
    bool used[kSlots];
    bool missing[30];
    for (int i = 0; i < kSlots; ++i) {
        used[i] = true;
        red[i] = green[i] = blue[i] = 0;
        // Slots past the end of the palette stay black and used for now; the duplicate search then
        // frees all but the first black. With 200 colours and no black among them, slot 200 stays
        // and 201 to 255 come free.
        if (i < palette.GetColoursCount()) palette.GetRGB(i, &red[i], &green[i], &blue[i]);
    }
    for (bool& m : missing)
        m = true;
    auto same = [&](int i, const wxColour& c) {
        return c.IsOk() && c.Red() == red[i] && c.Green() == green[i] && c.Blue() == blue[i];
    };
    for (int i = 0; i < kSlots; ++i) {
        // Only later slots are freed, so a colour keeps its first position.
        for (int j = i + 1; j < kSlots; ++j)
            if (used[j] && red[j] == red[i] && green[j] == green[i] && blue[j] == blue[i])
                used[j] = false;
        for (int item = 0; item < 30; ++item)
            if (missing[item] && same(i, _rgbColors[item].colour)) missing[item] = false;
    }
    int slot = 0;
    for (int item = 0; item < 30; ++item) {
        // Items without a colour of their own (12 and 24) need no slot.
        if (!missing[item] || !_rgbColors[item].colour.IsOk()) continue;
        // slot is not reset between items, since the slots before it are taken.
        while (slot < kSlots && used[slot])
            ++slot;
        // With no free slot left the remaining items get none; lower item numbers go first.
        if (slot == kSlots) break;
        const wxColour& c = _rgbColors[item].colour;
        red[slot] = c.Red();
        green[slot] = c.Green();
        blue[slot] = c.Blue();
        used[slot] = true;
    }
    return _palette.Create(kSlots, red, green, blue);
}
