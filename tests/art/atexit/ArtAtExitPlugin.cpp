// A plug-in module that keeps an object of art of the current document in a namespace-scope Art
// from the application's start until the module is unloaded or the program ends.
#include "tests/art/atexit/KeptArt.h"

namespace {

nuv::core::Art gKept;
nuv::core::Art& kept() { return gKept; }

KeptArt* gPlugin = nullptr;

}  // namespace

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin)
{
    gPlugin = new KeptArt(plugin, kept);
    return true;
}

void pluginDestroy(Plugin*)
{
    delete gPlugin;
    gPlugin = nullptr;
}

}  // namespace core
}  // namespace nuv
