#pragma once
// The host's annotators ("AI Annotator Suite") and the drawer of an annotation pass ("AI Annotator
// Drawer Suite"). An annotator, once added, lives as long as the host: the suite has no removal,
// so a plug-in stops one by deactivating it.
#include <string>
#include <utility>
#include <vector>

#include "platform/host/DocumentViewSuite.h"
#include "platform/sdk/AIAnnotatorDrawerSuite.h"
#include "platform/sdk/AIAnnotatorSuite.h"

struct _t_AIAnnotatorOpaque {
    SPPluginRef plugin;
    std::string name;
    bool active;
    ASInt32 options;
};

// The drawer of one pass: every call made through it, in order, as text, and the state the pass
// set, which the getters answer.
//   set:     "color R G B" (16-bit components), "opacity O", "width W", "font NAME", "size S"
//   get:     "get color", "get opacity", "get size", "get font"
//   measure: "bounds "TEXT" at X Y flag F" (at - without an anchor)
//   draw:    "line X1 Y1 X2 Y2", "rect L T R B fill F", "ellipse L T R B fill F",
//            "polygon N fill F: X Y X Y ...", "text "TEXT" align A flag F in L T R B",
//            "image W H at X Y" (the PNG's pixel size), "image refused" for bytes that are not
//            a PNG; a drawing call that fails ends in " failed".
// Text metrics, the same for every font: a character is half the font size wide and a line is
// the font size high, both rounded to whole pixels; the bounds of a text are (anchor x, anchor y,
// anchor x + characters x width, anchor y + height), the text taken as one line.
struct AIAnnotatorDrawer {
    std::vector<std::string> calls;
    AIRGBColor color = {0, 0, 0};
    AIReal opacity = 1;
    AIReal lineWidth = 1;
    AIFontKey font = nullptr;
    AIReal fontSize = 12;
    // Test switch: the drawing calls (line, rect, polygon, ellipse, text, image) answer an error.
    bool failDrawing = false;
};

namespace host {

class Host;

void installAnnotatorSuite();

// Every annotator added, in the order of adding.
std::vector<AIAnnotatorHandle> annotators();
AIAnnotatorHandle annotatorNamed(const std::string& name);

// A redraw of the current document's view: "AI Annotation"/"AI Draw" to each active annotator, in
// the order of adding, with the drawer, the view and the invalidated rectangles. Nothing without
// a current document.
void drawAnnotations(Host& host, AIAnnotatorDrawer* drawer, const std::vector<AIRect32>& rects);
// The rectangles plug-ins asked to have drawn again, with their views, oldest first.
std::vector<std::pair<AIDocumentViewHandle, AIRect>> invalidatedRects();
void clearInvalidatedRects();

// "AI Annotation" with an explicit record, to the plug-in that added its annotator (a test's way to
// send an odd record); the header is filled in.
SPErr sendAnnotation(Host& host, const char* selector, AIAnnotatorMessage& record);

}  // namespace host
