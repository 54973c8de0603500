#pragma once

// The role bitmaps of the screens (buttons, menu decorations, markers, the application icon),
// loaded from the "GUI" resource archive, scaled and recoloured, and kept until Refresh.
class WxBitmaps {
public:
    // Empties every cache so that bitmaps are built again with the current scale and colours.
    // Always true.
    static bool Refresh();
};
