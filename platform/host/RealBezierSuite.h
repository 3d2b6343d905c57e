#pragma once
// The host's "AI Real Bezier Suite": curve evaluation, division, length and adjustment.

namespace host {

// Fills the suite's table; registerCatalogue calls it.
void installRealBezierSuite();

}  // namespace host
