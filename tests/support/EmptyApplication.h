#pragma once
// For a test or benchmark program that is itself the application and needs nothing at start-up or
// shut-down: the two application hooks, doing nothing. Include it from one file of the program.
#include "framework/core/dispatch/Plugin.h"

namespace nuv {
namespace core {

bool pluginSetup(Plugin*) { return true; }

void pluginDestroy(Plugin*) {}

}  // namespace core
}  // namespace nuv
