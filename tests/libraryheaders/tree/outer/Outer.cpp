#include "outer/Cut.h"
#include "outer/inner/Inner.h"
