#pragma once
// Option bits of a host file format (what it can read and write, and how it is offered).
#include <cstdint>

typedef uint32_t AIFileFormatOptions;
