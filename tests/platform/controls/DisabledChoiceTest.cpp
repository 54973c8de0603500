// A tick box or a "Ja"/"Nee" answer that cannot be used looks so: the program gives its choices
// their own text colour, which stands above the toolkit's greying, so that such a box looked like
// one that can be ticked (the print options' preview while printing to a file).

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>

#include <wx/checkbox.h>

#include "platform/WxFactory.h"
#include "platform/controls/WxInputControls.h"
#include "tests/platform/controls/ControlsTestSupport.h"

namespace {

using DisabledChoiceTest = ControlsTest;

// The least luminance (0 black to 255 white) of the widget as the toolkit draws it now, on white:
// its text's darkest pixel. Drawn by the toolkit into a picture of its own (the test's screen is
// not repainted after its first picture). The toolkit's and its drawing library's functions are
// looked up in the process (their headers are not part of the build).
int DarkestPixelOf(wxWindow* window) {
    using CreateSurface = void* (*)(int, int, int);
    using Create = void* (*)(void*);
    using Release = void (*)(void*);
    using Rgb = void (*)(void*, double, double, double);
    using Draw = void (*)(void*, void*);
    using Data = unsigned char* (*)(void*);
    using Stride = int (*)(void*);
    using Length = int (*)(void*);
    const auto find = [](const char* name) { return dlsym(RTLD_DEFAULT, name); };
    const auto createSurface = reinterpret_cast<CreateSurface>(find("cairo_image_surface_create"));
    const auto create = reinterpret_cast<Create>(find("cairo_create"));
    const auto setRgb = reinterpret_cast<Rgb>(find("cairo_set_source_rgb"));
    const auto paint = reinterpret_cast<Release>(find("cairo_paint"));
    const auto destroy = reinterpret_cast<Release>(find("cairo_destroy"));
    const auto flush = reinterpret_cast<Release>(find("cairo_surface_flush"));
    const auto destroySurface = reinterpret_cast<Release>(find("cairo_surface_destroy"));
    const auto data = reinterpret_cast<Data>(find("cairo_image_surface_get_data"));
    const auto stride = reinterpret_cast<Stride>(find("cairo_image_surface_get_stride"));
    const auto draw = reinterpret_cast<Draw>(find("gtk_widget_draw"));
    const auto width = reinterpret_cast<Length>(find("gtk_widget_get_allocated_width"));
    const auto height = reinterpret_cast<Length>(find("gtk_widget_get_allocated_height"));
    if (!createSurface || !create || !setRgb || !paint || !destroy || !flush || !destroySurface ||
        !data || !stride || !draw || !width || !height)
        return -1;
    void* widget = window->GetHandle();
    const int w = width(widget);
    const int h = height(widget);
    if (w <= 0 || h <= 0) return -1;
    constexpr int kRgb24 = 1;  // 32 bits a pixel, 0x00RRGGBB
    void* surface = createSurface(kRgb24, w, h);
    void* cairo = create(surface);
    setRgb(cairo, 1, 1, 1);
    paint(cairo);
    draw(widget, cairo);
    destroy(cairo);
    flush(surface);
    int darkest = 255;
    const unsigned char* pixels = data(surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t pixel = 0;
            std::copy_n(pixels + y * stride(surface) + 4 * x, 4,
                        reinterpret_cast<unsigned char*>(&pixel));
            const int red = (pixel >> 16) & 0xFF;
            const int green = (pixel >> 8) & 0xFF;
            const int blue = pixel & 0xFF;
            darkest = std::min(darkest, (299 * red + 587 * green + 114 * blue) / 1000);
        }
    destroySurface(surface);
    return darkest;
}

// Two tick boxes of one text and an answer of a question; the second box and the answer are
// disabled, then enabled, then disabled again (the print options' preview as the choice of
// printer and file goes to and fro). Disabled, their text is grey (luminance between 90 and 200:
// drawn, but nothing as dark as text); enabled, it is as dark as the usable box's (below 60).
TEST_F(DisabledChoiceTest, ATickBoxOrAnswerThatCannotBeUsedIsGreyedEachTime) {
    FakeView usableView, changingView;
    auto* usable = dynamic_cast<wxCheckBox*>(Make(usableView, 0, 60, [&] {
        return WxFactory::Get()->CreateCheckbox(usableView.view(), 40, eTextStylePlain);
    }));
    auto* changing = dynamic_cast<wxCheckBox*>(Make(changingView, 0, 90, [&] {
        return WxFactory::Get()->CreateCheckbox(changingView.view(), 40, eTextStylePlain);
    }));
    ASSERT_TRUE(usable && changing);
    for (FakeView* view : {&usableView, &changingView}) {
        view->control->SetText("Eerst een voorbeeld op het scherm tonen");
        auto* box = dynamic_cast<wxWindow*>(view->control);
        box->SetSize(box->GetBestSize());
    }
    YesNoGroup question;
    MakeYesNo(question);
    ASSERT_TRUE(question.yes);
    PlatformControl* answer = static_cast<WxPlatformControl*>(question.yes);
    PlatformControl* box = changingView.control;
    Pump(100);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        box->Disable();
        answer->Disable();
        Pump(50);
        EXPECT_LT(DarkestPixelOf(usable), 60);
        for (wxWindow* greyed :
             {static_cast<wxWindow*>(changing), static_cast<wxWindow*>(question.yes)}) {
            EXPECT_GT(DarkestPixelOf(greyed), 90);
            EXPECT_LT(DarkestPixelOf(greyed), 200);
        }
        box->Enable();
        answer->Enable();
        Pump(50);
        EXPECT_LT(DarkestPixelOf(changing), 60);
        EXPECT_LT(DarkestPixelOf(question.yes), 60);
    }
}

}  // namespace
