#include "inner/Inner.h"
