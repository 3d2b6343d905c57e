/*
 * Serves the host's annotator and annotator-drawer suites. Plugins register annotators, which are
 * kept as owned records, and each call that takes a handle first checks it against that list.
 * Invalidated rects are only recorded, so tests can read and clear them. The drawer functions draw
 * nothing: each appends a text line to the drawer's calls list, and drawing calls can be switched
 * to fail. drawAnnotations sends a draw message to each active annotator's plugin through the
 * host. installAnnotatorSuite empties both lists and fills the function tables.
 */
#include "platform/host/AnnotatorSuite.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>

#include "platform/host/FontSuite.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

// Handles are the raw pointers of these records, so they stay valid until installAnnotatorSuite
// clears the list.
HostState<std::vector<std::unique_ptr<_t_AIAnnotatorOpaque>>> gAnnotators;
HostState<std::vector<std::pair<AIDocumentViewHandle, AIRect>>> gInvalidated;

// Default stream formatting with six significant digits: 2 gives "2", 0.5 gives "0.5", 1234567
// gives "1.23457e+06".
std::string number(double v)
{
    std::ostringstream out;
    out << v;
    return out.str();
}

// A linear search by pointer, so an unknown handle is rejected without being dereferenced.
bool known(AIAnnotatorHandle annotator)
{
    for (auto const& a : *gAnnotators)
        if (a.get() == annotator)
            return true;
    return false;
}

AIErr addAnnotator(SPPluginRef self, char* name, AIAnnotatorHandle* annotator)
{
    Host* host = Host::current();
    if (!annotator)
        return kSPBadParameterError;
    *annotator = nullptr;
    // The output is nulled before the other checks, so a failed call leaves the caller holding
    // null.
    if (!host || !host->isPlugin(self) || !name)
        return kSPBadParameterError;
    // A new annotator is active, with no options.
    gAnnotators->emplace_back(new _t_AIAnnotatorOpaque{self, name, true, 0});
    *annotator = gAnnotators->back().get();
    return kNoErr;
}

AIErr getName(AIAnnotatorHandle annotator, const char** name)
{
    if (!known(annotator) || !name)
        return kSPBadParameterError;
    *name = annotator->name.c_str();
    return kNoErr;
}

AIErr getActive(AIAnnotatorHandle annotator, ASBoolean* active)
{
    if (!known(annotator) || !active)
        return kSPBadParameterError;
    *active = annotator->active;
    return kNoErr;
}

AIErr setActive(AIAnnotatorHandle annotator, ASBoolean active)
{
    if (!known(annotator))
        return kSPBadParameterError;
    // Any nonzero value counts as active.
    annotator->active = active != 0;
    return kNoErr;
}

AIErr getOptions(AIAnnotatorHandle annotator, ASInt32* options)
{
    if (!known(annotator) || !options)
        return kSPBadParameterError;
    *options = annotator->options;
    return kNoErr;
}

AIErr setOptions(AIAnnotatorHandle annotator, ASInt32 options)
{
    if (!known(annotator))
        return kSPBadParameterError;
    annotator->options = options;
    return kNoErr;
}

AIErr invalidateRect(AIDocumentViewHandle view, const AIRect* rect)
{
    if (!view || !rect)
        return kSPBadParameterError;
    // The rect is only recorded, and duplicates are kept in order.
    gInvalidated->push_back(std::make_pair(view, *rect));
    return kNoErr;
}

const AIErr kDrawingFailed = nuvFourCC("DRW!");
const AIErr kNotPNG = nuvFourCC("PNG?");

std::string rectText(AIRect const& r)
{
    return number(r.left) + " " + number(r.top) + " " + number(r.right) + " " + number(r.bottom);
}

// Records a drawing call; the test switch makes it fail.
AIErr drawn(AIAnnotatorDrawer* drawer, std::string const& call)
{
    // With the switch on, the call is still recorded, marked " failed", so tests see what was
    // attempted.
    if (drawer->failDrawing) {
        drawer->calls.push_back(call + " failed");
        return kDrawingFailed;
    }
    drawer->calls.push_back(call);
    return kNoErr;
}

std::string quoted(AIUnicodeStringRef text)
{
    std::string utf8;
    readHostString(text, utf8);
    return "\"" + utf8 + "\"";
}

AIErr setLineWidth(AIAnnotatorDrawer* drawer, AIReal width)
{
    if (!drawer)
        return kSPBadParameterError;
    drawer->lineWidth = width;
    drawer->calls.push_back("width " + number(width));
    return kNoErr;
}

void setColor(AIAnnotatorDrawer* drawer, const AIRGBColor& c)
{
    if (!drawer)
        return;
    drawer->color = c;
    drawer->calls.push_back("color " + number(c.red) + " " + number(c.green) + " " + number(c.blue));
}

void getColor(AIAnnotatorDrawer* drawer, AIRGBColor* c)
{
    if (!drawer || !c)
        return;
    // Getters record the read too, so tests can check the order of reads and writes.
    drawer->calls.push_back("get color");
    *c = drawer->color;
}

void setOpacity(AIAnnotatorDrawer* drawer, AIReal opacity)
{
    if (!drawer)
        return;
    drawer->opacity = opacity;
    drawer->calls.push_back("opacity " + number(opacity));
}

AIReal getOpacity(AIAnnotatorDrawer* drawer)
{
    if (!drawer)
        return 0;
    drawer->calls.push_back("get opacity");
    return drawer->opacity;
}

void setFontSize(AIAnnotatorDrawer* drawer, AIReal size)
{
    if (!drawer)
        return;
    drawer->fontSize = size;
    drawer->calls.push_back("size " + number(size));
}

AIReal getFontSize(AIAnnotatorDrawer* drawer)
{
    if (!drawer)
        return 0;
    drawer->calls.push_back("get size");
    return drawer->fontSize;
}

void setFont(AIAnnotatorDrawer* drawer, AIFontKey font)
{
    // A null font is ignored and leaves no record.
    if (!drawer || !font)
        return;
    drawer->font = font;
    drawer->calls.push_back("font " + fontKeyName(font));
}

AIFontKey getFont(AIAnnotatorDrawer* drawer)
{
    if (!drawer)
        return nullptr;
    drawer->calls.push_back("get font");
    return drawer->font;
}

AIErr drawLine(AIAnnotatorDrawer* drawer, const AIPoint& a, const AIPoint& b)
{
    if (!drawer)
        return kSPBadParameterError;
    return drawn(drawer, "line " + number(a.h) + " " + number(a.v) + " " + number(b.h) + " " + number(b.v));
}

AIErr drawRect(AIAnnotatorDrawer* drawer, const AIRect& r, ASBoolean fill)
{
    if (!drawer)
        return kSPBadParameterError;
    return drawn(drawer, "rect " + rectText(r) + " fill " + number(fill ? 1 : 0));
}

AIErr drawEllipse(AIAnnotatorDrawer* drawer, const AIRect& r, ASBoolean fill)
{
    if (!drawer)
        return kSPBadParameterError;
    return drawn(drawer, "ellipse " + rectText(r) + " fill " + number(fill ? 1 : 0));
}

AIErr drawPolygon(AIAnnotatorDrawer* drawer, const AIPoint* points, ASUInt32 count, ASBoolean fill)
{
    // A zero count is accepted with null points and records "polygon 0 fill 0:".
    if (!drawer || (count && !points))
        return kSPBadParameterError;
    std::string call = "polygon " + number(count) + " fill " + number(fill ? 1 : 0) + ":";
    for (ASUInt32 i = 0; i < count; ++i)
        call += " " + number(points[i].h) + " " + number(points[i].v);
    return drawn(drawer, call);
}

AIErr textBounds(AIAnnotatorDrawer* drawer, AIUnicodeStringRef text, const AIPoint* anchor, ASBoolean flag,
                 AIRect* bounds)
{
    if (!drawer || !text || !bounds)
        return kSPBadParameterError;
    // Records the request directly instead of through drawn, so the failure switch does not affect
    // bounds.
    drawer->calls.push_back("bounds " + quoted(text) + " at " +
                            (anchor ? number(anchor->h) + " " + number(anchor->v) : std::string("-")) + " flag " +
                            number(flag ? 1 : 0));
    size_t characters = suiteTable<AIUnicodeStringSuite>().Length(text);
    // A null anchor measures from (0, 0).
    AIPoint at = anchor ? *anchor : AIPoint{0, 0};
    bounds->left = at.h;
    bounds->top = at.v;
    // Each character is taken as half the font size wide and the line as one font size tall.
    // Example: 4 characters at size 12 anchored at (10, 20) give left 10, top 20, right 34, bottom
    // 32.
    bounds->right = at.h + (ASInt32)std::lround(characters * drawer->fontSize / 2.0);
    bounds->bottom = at.v + (ASInt32)std::lround(drawer->fontSize);
    return kNoErr;
}

AIErr drawText(AIAnnotatorDrawer* drawer, AIUnicodeStringRef text, AIAnnotatorTextAlignment alignment,
               ASBoolean flag, const AIRect* rect)
{
    if (!drawer || !text || !rect)
        return kSPBadParameterError;
    return drawn(drawer, "text " + quoted(text) + " align " + number(alignment) + " flag " + number(flag ? 1 : 0) +
                             " in " + rectText(*rect));
}

// The pixel size from the signature and the header chunk.
bool pngSize(const unsigned char* p, ASUInt32 n, uint32_t& width, uint32_t& height)
{
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // At least 24 bytes are needed: the 8-byte signature, then the header chunk's type at offset
    // 12 and its width and height at 16 and 20.
    if (!p || n < 24 || std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    // The width and height are read as big-endian 32-bit values.
    auto be32 = [](const unsigned char* q) { return (uint32_t)q[0] << 24 | (uint32_t)q[1] << 16 | (uint32_t)q[2] << 8 | q[3]; };
    width = be32(p + 16);
    height = be32(p + 20);
    // A zero width or height counts as no image.
    return width && height;
}

AIErr drawPNGImage(AIAnnotatorDrawer* drawer, const unsigned char* bytes, ASUInt32 count, const AIPoint& at)
{
    if (!drawer)
        return kSPBadParameterError;
    uint32_t width = 0, height = 0;
    if (!pngSize(bytes, count, width, height)) {
        // A refused image is recorded whatever the failure switch says, and returns its own error.
        drawer->calls.push_back("image refused");
        return kNotPNG;
    }
    return drawn(drawer, "image " + number(width) + " " + number(height) + " at " + number(at.h) + " " + number(at.v));
}

}  // namespace

void installAnnotatorSuite()
{
    // Each install starts with no annotators and no invalidated rects.
    gAnnotators->clear();
    gInvalidated->clear();
    AIAnnotatorSuite& s = suiteTable<AIAnnotatorSuite>();
    s.AddAnnotator = addAnnotator;
    s.GetAnnotatorName = getName;
    s.GetAnnotatorActive = getActive;
    s.SetAnnotatorActive = setActive;
    s.GetAnnotatorOptions = getOptions;
    s.SetAnnotatorOptions = setOptions;
    s.InvalidateAnnotationRect = invalidateRect;
    AIAnnotatorDrawerSuite& d = suiteTable<AIAnnotatorDrawerSuite>();
    d.SetColor = setColor;
    d.GetColor = getColor;
    d.SetLineWidth = setLineWidth;
    d.DrawLine = drawLine;
    d.DrawRect = drawRect;
    d.DrawPolygon = drawPolygon;
    d.DrawEllipse = drawEllipse;
    d.DrawText = drawText;
    d.GetTextBounds = textBounds;
    d.SetFontSize = setFontSize;
    d.GetFontSize = getFontSize;
    d.SetFont = setFont;
    d.GetFont = getFont;
    d.DrawPNGImage = drawPNGImage;
    d.SetOpacity = setOpacity;
    d.GetOpacity = getOpacity;
}

std::vector<AIAnnotatorHandle> annotators()
{
    std::vector<AIAnnotatorHandle> out;
    for (auto const& a : *gAnnotators)
        out.push_back(a.get());
    return out;
}

AIAnnotatorHandle annotatorNamed(const std::string& name)
{
    for (auto const& a : *gAnnotators)
        if (a->name == name)
            return a.get();
    return nullptr;
}

// Returns a copy, so clearing the list afterwards does not change what the caller holds.
std::vector<std::pair<AIDocumentViewHandle, AIRect>> invalidatedRects() { return *gInvalidated; }

void clearInvalidatedRects() { gInvalidated->clear(); }

SPErr sendAnnotation(Host& host, const char* selector, AIAnnotatorMessage& record)
{
    // The handle is checked before it is read, so an unknown annotator gives a null plugin and a
    // parameter error.
    SPPluginRef plugin = known(record.annotator) ? record.annotator->plugin : nullptr;
    if (!plugin)
        return kSPBadParameterError;
    return host.sendTo(plugin, kAIAnnotatorCaller, selector, &record.d);
}

void drawAnnotations(Host& host, AIAnnotatorDrawer* drawer, const std::vector<AIRect32>& rects)
{
    // The cast picks the const overload of currentDocument. Without a document view nothing is
    // sent.
    AIDocumentViewHandle view = documentView(static_cast<const Host&>(host).currentDocument());
    if (!view)
        return;
    // Taken first: an annotator added while drawing waits for the next pass.
    std::vector<AIAnnotatorHandle> all = annotators();
    for (AIAnnotatorHandle a : all) {
        if (!a->active)
            continue;
        AIAnnotatorMessage record;
        // Zeroing first leaves every field not set below at zero.
        std::memset(&record, 0, sizeof record);
        record.annotator = a;
        record.view = view;
        record.draw = 1;
        // Each annotator gets its own copy, so one plugin changing the rects does not change what
        // the next one sees. An empty list is passed as null with a count of 0.
        std::vector<AIRect32> mine(rects);
        record.invalidationRects = mine.empty() ? nullptr : mine.data();
        record.numInvalidationRects = (int32_t)mine.size();
        record.drawContext = drawer;
        // The result is ignored, so an annotator that fails does not stop the others from drawing.
        sendAnnotation(host, kAIAnnotatorDrawSelector, record);
    }
}

}  // namespace host
