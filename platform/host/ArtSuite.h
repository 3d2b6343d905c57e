#pragma once
// The host's "AI Art Suite" over the current document's art objects.

namespace host {

void installArtSuite();

}  // namespace host
