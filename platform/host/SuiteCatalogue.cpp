#include "platform/host/SuiteCatalogue.h"

#include "platform/host/Host.h"

namespace host {

void registerCatalogue(Host&) {}

}  // namespace host
