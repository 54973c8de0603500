#pragma once

#include <wx/colour.h>
#include <wx/palette.h>
#include <wx/settings.h>

#include "platform/api/PlatformTypes.h"

// The program's palette: 30 numbered screen colours (eColoredItems), each with a colour of the
// program's own and two desktop-colour alternates, so that the whole screen can switch between
// the program's colours, the desktop's colours (system-colours scheme) and the no-colours scheme
// without any control knowing which scheme is in force. The table is process-wide.
class WxColors {
public:
    // An alternate of this value or above means none.
    static constexpr int kNoAlternate = 31;

    struct RGBColors {
        eColoredItems item = eColoredItemNone;
        int systemAlternate = kNoAlternate;
        int noColourAlternate = kNoAlternate;
        wxColour colour;
    };

    // Fills the table with the program's defaults.
    WxColors();

    // For an item 0-29 without alternates yet: stores both alternates and the colour, true.
    // Otherwise changes nothing else and returns false.
    static bool SetColor(eColoredItems item, wxSystemColour systemAlternate,
                         wxSystemColour noColourAlternate, const wxColour& colour);
    // Replaces the item's own colour (opaque); the alternates stay. False above item 29.
    static bool SetColor(eColoredItems item, const wxColour& colour);
    // The colour to draw with in the scheme in force; above item 29 item 4's own colour. A
    // desktop colour lives in a buffer that the next desktop lookup of the same scheme
    // overwrites: copy it.
    static const wxColour& GetColor(eColoredItems item);
    // A colour from a packed value: red in bits 0-7, green 8-15, blue 16-23.
    static wxColour GetColorFromRGB(unsigned long rgb);
    // The table entry of an item (0-29).
    static const RGBColors& Entry(eColoredItems item);

    // The palette images get before they are recoloured: on an 8-bit display in the program's
    // own colours, the background picture's palette with the program's colours made room for;
    // otherwise the null palette.
    static wxPalette& GetPalette();
    static bool LoadPalette();
    // A 256-entry palette from an image's palette in which every program colour that is
    // missing takes a slot that repeats an earlier colour, lowest item into lowest free slot.
    static bool OptimizePalette(const wxPalette& palette);

    // The palette made for an 8-bit display; empty until one needs it.
    static wxPalette _palette;

private:
    static RGBColors _rgbColors[30];
};
