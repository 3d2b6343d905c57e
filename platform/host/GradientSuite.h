#pragma once
// The host's "AI Gradient Suite": gradients of the current document. New gradients are linear,
// white to black; a ramp keeps at least two stops.

namespace host {

void installGradientSuite();

}  // namespace host
