#pragma once

#include <string>

// Saves a part of the X display (what the user sees there) as a PNG picture; false when the
// display or the file cannot be used.
bool SaveDisplayArea(int x, int y, int width, int height, const std::string& path);
