#pragma once
// The host's "AI Symbol Suite": symbols of the current document. A new symbol's definition is a
// copy of the art it is made from; instances are symbol art centred where they are placed.

namespace host {

void installSymbolSuite();

}  // namespace host
