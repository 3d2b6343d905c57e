#pragma once
// Drawing over the document views while an annotator draws: the drawing state of the current pass,
// marks and text in view coordinates, and the redraw of every view's annotations. Outside a pass
// nothing reaches the host: the setters do nothing and the others answer false, black, 0, null or
// an empty rectangle.
#include <string>

#include "framework/Sources/dispatch/nuvpluginAnnotateFontType.h"
#include "framework/Sources/geometry/nuvpluginPoint.h"
#include "framework/Sources/geometry/nuvpluginRect.h"
#include "framework/Sources/paint/nuvpluginColor.h"
#include "platform/sdk/ATEAttributeTypes.h"

namespace nuv {
namespace plugin {

class Font;

namespace annotate {

// Colour and opacity of what the pass draws next.
void setColor(Color const& color);
// What the pass draws with now; opaque black outside a pass.
Color color();

bool line(Point const& from, Point const& to);
bool rect(Rect const& rect, bool fill);
// count points from points; no points still reach the host as an empty polygon.
bool polygon(Point const* points, unsigned int count, bool fill);
bool ellipse(Rect const& rect, bool fill);

// Text from point, left-aligned.
bool text(std::string const& text, Point const& point, bool flag);
// Text placed by the justification: centred text is centred on point, right-justified text ends
// there. "\r\n", "\n" and "\r" start new lines, 1.3 times the tallest line's height apart.
bool text(std::string const& text, Point const& point, ATE::ParagraphJustification justification, bool flag);
// What the text would take, from the origin or from point; flag makes it 2 higher.
Rect textBounds(std::string const& text, bool flag);
Rect textBounds(std::string const& text, Point const& point, bool flag);

// Kept within 0.1 to 1296 points.
void setFontSize(double size);
double fontSize();
// Nothing for a null font.
void setFont(Font* font);
// The font the pass draws text with, one use counted for the caller (Font::release); null when
// none is set.
Font* font();
// One of the preset faces and sizes; other values give the regular face.
void setFontType(FontType type);

// The plug-in's PNG resource of that number, its top left at point; false when it can't be read.
bool image(short id, Point const& point);

// Asks the host to draw the annotations of every document view again; works at any time.
void invalidateAll();

}  // namespace annotate
}  // namespace plugin
}  // namespace nuv
