#include "framework/Sources/dispatch/nuvpluginIllustrator.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {
SPPluginRef gPluginRef = nullptr;
}

Illustrator* Illustrator::__instance = nullptr;

Illustrator* Illustrator::instance()
{
    if (!__instance)
        __instance = new Illustrator;
    return __instance;
}

Illustrator::Illustrator() : _platformApp(nullptr)
{
    acquireSuite<AIAppContextSuite>();
    acquireSuite<AIStringFormatUtilsSuite>();  // ai::Locale asks it
    acquireSuite<AIURLSuite>();
    _platformApp = NSApplication::sharedApplication();
}

// Recorded contexts are not popped here: the host ends them with the plug-in.
Illustrator::~Illustrator()
{
    if (__instance == this)
        __instance = nullptr;
}

void Illustrator::__setPluginRef(SPPluginRef ref) { gPluginRef = ref; }

NSApplication* Illustrator::platformApp() const { return _platformApp; }

ai::Locale::ID Illustrator::locale() const
{
    acquireSuite<AIStringFormatUtilsSuite>();
    return ai::Locale::getApplicationLocaleID();
}

void Illustrator::pushContext()
{
    AIAppContextSuite* suite = acquireSuite<AIAppContextSuite>();
    if (!suite)
        return;
    AIAppContextHandle context = nullptr;
    if (suite->PushAppContext(gPluginRef, &context) == kNoErr)
        _contexts.push_back(context);
}

void Illustrator::popContext()
{
    if (_contexts.empty())
        return;
    AIAppContextHandle context = _contexts.back();
    _contexts.pop_back();
    AIAppContextSuite* suite = acquireSuite<AIAppContextSuite>();
    if (context && suite)
        suite->PopAppContext(context);
}

}  // namespace plugin
}  // namespace nuv
