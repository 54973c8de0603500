#include "tests/support/TestHost.h"
