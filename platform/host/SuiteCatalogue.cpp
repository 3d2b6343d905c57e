#include "platform/host/SuiteCatalogue.h"

#include "platform/host/Host.h"

namespace host {

void registerCatalogue(Host& host)
{
    // Suite implementations install their functions here, one call each.
    installPluginSuites();
    installNotifierSuites();

#define NUV_PROVIDE(G, NAME, VERSION) host.provideSuite(NAME, VERSION, &suiteTable<G##Suite>());
#define NUV_PROVIDE_ATE(G, NAME, VERSION) host.provideSuite(NAME, VERSION, &suiteTable<ATE::G##Suite>());
    NUV_HOST_SUITES(NUV_PROVIDE)
    NUV_ATE_SUITES(NUV_PROVIDE_ATE)
#undef NUV_PROVIDE
#undef NUV_PROVIDE_ATE
}

}  // namespace host
