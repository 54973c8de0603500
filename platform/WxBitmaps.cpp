#include "WxBitmaps.h"

// The role bitmaps and their cache come with the bitmap loader; until then there is nothing to
// empty.
bool WxBitmaps::Refresh() {
    return true;
}
