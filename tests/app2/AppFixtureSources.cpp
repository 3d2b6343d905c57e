// The application tests' fixture, shared with these tests.
#include "tests/app/AppFixture.cpp"
