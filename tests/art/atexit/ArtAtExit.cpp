// A host with its plug-in that ends while an art object of the plug-in's still holds art of an
// open document, in the way the arguments choose, so that the sanitizers see what destroying the
// object reads and what is left once it is gone:
//
//   art_at_exit global|static|module quits|stays returns|exits|unloads
//
// global: the plug-in (linked in) keeps the object at namespace scope; static: in a function's
// static, made at the plug-in's set-up; module: the ArtAtExitPlugin module keeps it at namespace
// scope. quits: the host shuts the plug-in down first; stays: it never does (the plug-in only).
// returns: main returns; exits: std::exit; unloads: the host unloads the module, then main returns.
// Status 0 when it ran so, 2 when the plug-in kept no art of an open document, 64 for a way this
// program does not end in.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"
#include "tests/art/atexit/KeptArt.h"

extern "C" SPErr PluginMain(const char* caller, const char* selector, void* message);

namespace {

// Made before the plug-in's objects and destroyed after them, as a real host outlives the
// plug-ins it loaded.
host::Host gHost;

nuv::core::Art gKept;
nuv::core::Art& keptGlobal() { return gKept; }
nuv::core::Art& keptStatic()
{
    static nuv::core::Art kept;
    return kept;
}

bool gInStatic = false;
KeptArt* gPlugin = nullptr;

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

int usage()
{
    std::fprintf(stderr, "usage: art_at_exit global|static|module quits|stays returns|exits|unloads\n");
    return 64;
}

}  // namespace

namespace nuv {
namespace core {

bool pluginSetup(Plugin* plugin)
{
    // The static is made here, before the framework first handles a message: destroyed after
    // whatever the framework makes later, as a plug-in's early static would be.
    if (gInStatic)
        keptStatic();
    gPlugin = new KeptArt(plugin, gInStatic ? keptStatic : keptGlobal);
    return true;
}

void pluginDestroy(Plugin*)
{
    delete gPlugin;
    gPlugin = nullptr;
}

}  // namespace core
}  // namespace nuv

int main(int argc, char** argv)
{
    if (argc != 4)
        return usage();
    const char* where = argv[1];
    const char* quit = argv[2];
    const char* end = argv[3];
    bool module = is(where, "module");
    if (!(module || is(where, "global") || is(where, "static")) || !(is(quit, "quits") || is(quit, "stays")) ||
        !(is(end, "returns") || is(end, "exits") || is(end, "unloads")))
        return usage();
    // Only a module is unloaded. This host's destructor unloads its module at exit, which a real
    // host does only once it has shut the module down.
    if ((is(end, "unloads") && !module) || (module && is(quit, "stays")))
        return usage();
    gInStatic = is(where, "static");

    NSAutoreleasePool* pool = NSAutoreleasePool::push();
    if (module) {
        std::string error;
        if (!gHost.loadModule(ART_AT_EXIT_PLUGIN, "Art At Exit", &error)) {
            std::fprintf(stderr, "art_at_exit: cannot load %s: %s\n", ART_AT_EXIT_PLUGIN, error.c_str());
            return 1;
        }
    } else if (!gHost.loadPlugin(PluginMain, "Art At Exit")) {
        return 1;
    }
    gHost.setCurrentDocument(gHost.newDocument("Open"));
    gHost.launch();
    if (is(quit, "quits"))
        gHost.quit();
    pool->drain();
    if (is(end, "unloads"))
        gHost.unloadPlugin();
    if (is(end, "exits"))
        std::exit(0);
    return 0;
}
