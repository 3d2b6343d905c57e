#pragma once

namespace host {
class Host;
// Makes every suite the framework may ask for available on the host.
void registerCatalogue(Host& host);
}  // namespace host
