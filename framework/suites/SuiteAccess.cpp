/*
 * Acquires each text-engine suite of the list and records whether all were held and
 * Suite::__givenBack at that moment, which __acquireATESuites compares.
 */
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

unsigned long __ateSuitesHeldAt = 0;
bool __ateSuitesAllHeld = false;

void __acquireATESuitesInOrder()
{
    bool all = true;
// acquireSuite runs before the && with all, so one failed suite does not stop the rest from being
// acquired.
#define NUV_ACQUIRE_ATE_SUITE(G, NAME, VERSION) all = acquireSuite<ATE::G##Suite>() != nullptr && all;
    NUV_ATE_SUITES(NUV_ACQUIRE_ATE_SUITE)
#undef NUV_ACQUIRE_ATE_SUITE
    __ateSuitesAllHeld = all;
    __ateSuitesHeldAt = Suite::__givenBack;
}

}  // namespace plugin
}  // namespace nuv
