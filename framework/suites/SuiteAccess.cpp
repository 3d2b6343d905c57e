#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

void __acquireATESuites()
{
#define NUV_ACQUIRE_ATE_SUITE(G, NAME, VERSION) acquireSuite<ATE::G##Suite>();
    NUV_ATE_SUITES(NUV_ACQUIRE_ATE_SUITE)
#undef NUV_ACQUIRE_ATE_SUITE
}

}  // namespace plugin
}  // namespace nuv
