// The test program is the application; it needs nothing at start-up.
#include "tests/panels/PanelsFixture.h"
#include "tests/support/EmptyApplication.h"

int paneltest::Recorder::live = 0;

