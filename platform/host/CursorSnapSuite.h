#pragma once
// The host's cursor snapping ("AI Cursor Snap Suite"). The stand-in has no snap targets: a tracked
// cursor stays where it is, shifted by the offset a test sets, and the last request is kept.
#include <string>

#include "platform/sdk/AICursorSnapSuite.h"

namespace host {

void installCursorSnapSuite();

// Whether snapping applies in every view (true at first).
void setSnapsInViews(bool snaps);
// Added to every tracked point, as if it had snapped to something there.
void setSnapOffset(AIReal dh, AIReal dv);
// The request of the last track, "" before the first.
std::string lastSnapRequest();

}  // namespace host
