#pragma once
// What both label views do with the help manager: schedule the tooltip after the pointer rests a
// second, and hide or cancel it when the pointer leaves.
class NSView;

namespace nuv {
namespace plugin {
class Label;
void __labelTooltipMoved(NSView* view, Label* label);
void __labelTooltipExited(NSView* view, Label* label);
}  // namespace plugin
}  // namespace nuv
