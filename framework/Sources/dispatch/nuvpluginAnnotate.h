#pragma once
// Drawing over the document views while an annotator draws: the drawing state of the current pass,
// and the redraw of every view's annotations.
#include "framework/Sources/dispatch/nuvpluginAnnotateFontType.h"
#include "framework/Sources/paint/nuvpluginColor.h"

namespace nuv {
namespace plugin {
namespace annotate {

// Colour and opacity of what the pass draws next; nothing outside a pass.
void setColor(Color const& color);
// One of the preset faces and sizes; other values give the regular face. Nothing outside a pass.
void setFontType(FontType type);
// Asks the host to draw the annotations of every document view again; works at any time.
void invalidateAll();

}  // namespace annotate
}  // namespace plugin
}  // namespace nuv
