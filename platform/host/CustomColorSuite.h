#pragma once
// The host's "AI Custom Color Suite": the named colours of the current document.

namespace host {

void installCustomColorSuite();

}  // namespace host
