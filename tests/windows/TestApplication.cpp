// The test program is the application; it needs nothing at start-up.
#include "tests/support/EmptyApplication.h"
#include "tests/windows/WindowsFixture.h"

int testwidgets::Control::live = 0;
int testwidgets::WindowImpl::live = 0;

