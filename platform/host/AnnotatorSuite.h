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

// What one pass set and drew through the drawer, in order, as text: "color R G B" (16-bit
// components), "opacity O", "width W", "font", "size S".
struct AIAnnotatorDrawer {
    std::vector<std::string> calls;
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
