/*
 * Copies a rectangle of the X root window pixel by pixel into a toolkit image and writes that as
 * PNG, over a display connection opened and closed within each call.
 */
#include "tests/app/screenshots/XCapture.h"

#include <wx/image.h>

// Xlib after the toolkit: its macros (None, Bool, Status) clash with names of other headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

bool SaveDisplayArea(int x, int y, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) return false;
    // A null name makes Xlib take the display from the DISPLAY environment variable.
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
    bool saved = false;
    if (image) {
        wxImage picture(width, height);
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const unsigned long pixel = XGetPixel(image, column, row);
                // The shifts fit masks of 0xff0000, 0xff00 and 0xff: pixel 0x336699 gives red
                // 0x33, green 0x66, blue 0x99.
                picture.SetRGB(column, row,
                               static_cast<unsigned char>((pixel & image->red_mask) >> 16),
                               static_cast<unsigned char>((pixel & image->green_mask) >> 8),
                               static_cast<unsigned char>(pixel & image->blue_mask));
            }
        XDestroyImage(image);
        // SaveFile needs a registered PNG handler; wxImage takes ownership of the one added.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        saved = picture.SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    XCloseDisplay(display);
    return saved;
}
