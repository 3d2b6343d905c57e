#pragma once
// The host's colour picker: a modal window that takes the key status while it runs (the plug-in's
// windows resign it) and gives it back to the window that had it. What the user answers comes from
// the picker handler that tests and the host program install; with none installed the picker is
// cancelled. Every colour the picker was opened with is logged.
#include <functional>
#include <vector>

#include "platform/sdk/AIColor.h"

namespace host {

// Writes the chosen colour into chosen and answers true, or answers false for a cancel. Called
// while the picker window is key.
typedef std::function<bool(AIColor const& offered, AIColor& chosen)> ColorPickerHandler;

void setColorPickerHandler(ColorPickerHandler handler);
// Runs the picker; true, with color changed, when the user confirms.
bool runColorPicker(AIColor& color);
// The colours the picker was opened with since the last clear, oldest first.
const std::vector<AIColor>& colorPickerLog();
void clearColorPickerLog();
// Whether the picker window is up (and key).
bool colorPickerShowing();

}  // namespace host
