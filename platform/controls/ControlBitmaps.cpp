/*
 * Supplies the pictures of fields and buttons as wxBitmap values, with an invalid bitmap standing
 * for "no picture". Pictures looked up by currency code or by name pass through copyOf, which
 * turns a failed load into that invalid bitmap. The fixed role pictures are returned just as
 * WxBitmaps gives them, without this check.
 */
#include "platform/controls/ControlBitmaps.h"

#include "platform/TextConv.h"
#include "platform/WxBitmaps.h"
#include "platform/WxColors.h"

namespace {

// Pictures are read with pure red (palette item 3) as their transparent colour.
const wxColour& maskColour() {
    return WxColors::GetColor(static_cast<eColoredItems>(3));
}

// A picture that could not be loaded comes back as the one-pixel placeholder: no picture.
wxBitmap copyOf(const wxBitmap* bitmap) {
    // IsSameAs compares the shared data, not the pixels, so a real one-pixel picture with data of
    // its own is still returned.
    if (!bitmap || !bitmap->IsOk() || bitmap->IsSameAs(WxBitmaps::GetOnePixelBitmap()))
        return wxBitmap();
    return *bitmap;
}

}  // namespace

wxBitmap CurrencyBitmap(const std::string& code) {
    if (code.empty()) return wxBitmap();
    return copyOf(WxBitmaps::GetValutaBitmap(FromModelText(code), maskColour(),
                                             WxColors::GetColor(static_cast<eColoredItems>(19)),
                                             wxNullColour, wxDefaultSize, wxBITMAP_TYPE_BMP));
}

wxBitmap PercentBitmap() {
    return WxBitmaps::PercSign();
}

wxBitmap ArrowLeftBitmap() {
    return WxBitmaps::ArrowLeft();
}

wxBitmap InstructionBitmap(bool selected) {
    return selected ? WxBitmaps::InstructionSelected() : WxBitmaps::Instruction();
}

wxBitmap ButtonPicture(eButtons kind) {
    // The whole number has to match, not single bits: a mask such as 0x3 (calculator and help)
    // reaches the default.
    switch (static_cast<int>(kind)) {
        case 1:
            return WxBitmaps::ButtonMainCalculator();
        case 2:
            return WxBitmaps::ButtonMainHelp();
        case 4:
            return WxBitmaps::ButtonMainQuit();
        case 8:
            return WxBitmaps::ButtonMainPrint();
        case 16:
        // Ok, Stop, Continue, ContinuePopup and Send share one picture.
        case 32:
        case 64:
        case 65:
        case 128:
            return WxBitmaps::ButtonCommitOkay();
        case 512:
            return WxBitmaps::ButtonMainFiles();
        case 1024:
            return WxBitmaps::ButtonPopup();
        case 2048:
            return WxBitmaps::ButtonCommitCancel();
        case 16384:
            return WxBitmaps::ButtonCommitNext();
        case 16385:
            return WxBitmaps::ButtonCommitPrevious();
        case 16386:
            return WxBitmaps::ButtonMainSettings();
        case 32768:
            return WxBitmaps::ButtonCommitOnderteken();
        case 32769:
            return WxBitmaps::ButtonPlus();
        case 32774:
            return WxBitmaps::ButtonMoreInfo();
        case 32775:
            return WxBitmaps::Instruction();
        default:
            // Kinds such as eButtonLeft (32770) and eButtonToggle (32773) have no case and end
            // here.
            return wxBitmap();
    }
}

wxBitmap NamedBitmap(const std::string& name) {
    if (name.empty()) return wxBitmap();
    return copyOf(WxBitmaps::GetBitmap(FromModelText(name), maskColour(), wxNullColour,
                                       wxNullColour, wxDefaultSize, wxBITMAP_TYPE_BMP));
}
