#pragma once

#include <string>

#include <wx/bitmap.h>

#include "platform/api/PlatformTypes.h"

// The pictures the input fields, buttons and arrows draw, taken from the role bitmaps
// (WxBitmaps). Each returns a copy (bitmaps share their data); the result may be invalid.
wxBitmap CurrencyBitmap(const std::string& code);
wxBitmap PercentBitmap();
wxBitmap ArrowLeftBitmap();
wxBitmap InstructionBitmap(bool selected);
// The face picture of a button kind; invalid for kinds without one.
wxBitmap ButtonPicture(eButtons kind);
// A bitmap named by a screen script.
wxBitmap NamedBitmap(const std::string& name);
