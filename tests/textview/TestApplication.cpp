// The test program is the application; it needs nothing at start-up or shut-down.
#include "tests/support/EmptyApplication.h"

