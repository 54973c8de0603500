#include "outer/Cut.h"
#include "low/Low.h"
