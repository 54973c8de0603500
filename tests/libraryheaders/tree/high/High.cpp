#include "low/Low.h"
// Found by name on an include path of its own, no header of ours.
#include "generated/Parser.h"
