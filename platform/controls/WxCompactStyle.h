#pragma once

// The desktop toolkit draws its widgets with generous padding; the screens are laid out on a
// grid of 14-pixel rows with fields of at most 19 pixels. Installs, once per process, a style
// sheet that takes the padding out so that the fields keep those heights. True when the style
// is in force.
bool InstallCompactStyle();
