// A small plug-in module for the host program: it acquires a few suites at start-up and gives them
// all back at shut-down, so the host's suite log shows the whole cycle.
#include <cstring>

#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/SPMessageData.h"

namespace {

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

void startup()
{
    nuv::plugin::acquireSuite<SPPluginsSuite>();
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    nuv::plugin::acquireSuite<AIPreferenceSuite>();
    nuv::plugin::acquireSuite<AIMenuSuite>();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) SPErr PluginMain(const char* caller, const char* selector,
                                                                   void* message)
{
    try {
        if (!caller || !selector)
            return kNoErr;
        if (message)
            sSPBasic = static_cast<SPMessageData*>(message)->basic;
        if (is(caller, kSPInterfaceCaller)) {
            if (is(selector, kSPInterfaceStartupSelector))
                startup();
            else if (is(selector, kSPInterfaceShutdownSelector))
                nuv::plugin::Suite::releaseAll();
        }
    } catch (...) {
    }
    return kNoErr;
}
