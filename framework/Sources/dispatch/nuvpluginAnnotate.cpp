/*
 * Draws through the host's annotator, using the drawer of the current pass, which each call looks
 * up through the plug-in's dispatcher. If the plug-in, dispatcher, drawer, suite or the needed
 * suite entry is missing, the function gives its neutral answer without calling the host. The
 * drawing calls report success only when the host returns kNoErr. Multi-line text is split and
 * drawn line by line through the single-line path. The preset font types go through a static cache
 * of each face's index in the host's font list. invalidateAll acquires its own suites and walks
 * the document views.
 */
#include "framework/Sources/dispatch/nuvpluginAnnotate.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Numeric.h"
#include "framework/utils/Strings.h"

namespace nuv {
namespace plugin {
namespace annotate {

namespace {

AIAnnotatorDrawer* context()
{
    BasePlugin* plugin = BasePlugin::instance();
    Dispatcher* dispatcher = plugin ? plugin->existingDispatcher() : nullptr;
    // Null when any link is missing: no plug-in, no existing dispatcher, or no annotation context.
    return dispatcher ? static_cast<AIAnnotatorDrawer*>(dispatcher->annotationContext()) : nullptr;
}

// The drawer of the running pass and its suite, both or neither.
AIAnnotatorDrawerSuite* drawing(AIAnnotatorDrawer*& drawer)
{
    drawer = context();
    // The suite is taken only when there is a drawer, and a missing suite nulls the drawer, so
    // callers need only check the returned suite.
    AIAnnotatorDrawerSuite* suite = drawer ? __nuvplugin_sAIAnnotatorDrawer : nullptr;
    if (!suite)
        drawer = nullptr;
    return suite;
}

// Turns edges into origin and size: left 10, top 20, right 50, bottom 35 give (10, 20, 40, 15).
Rect fromAIRect(AIRect const& r) { return Rect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

}  // namespace

void setColor(Color const& color)
{
    AIAnnotatorDrawer* drawer = context();
    AIAnnotatorDrawerSuite* suite = __nuvplugin_sAIAnnotatorDrawer;
    if (!drawer || !suite)
        return;
    // Each suite entry is checked on its own, so a missing colour setter still lets the opacity be
    // set, and the other way round.
    if (suite->SetColor)
        suite->SetColor(drawer, color.toAIRGBColor(kAIRGBColorRange16Bit));
    if (suite->SetOpacity)
        suite->SetOpacity(drawer, (AIReal)color.opacity);
}

Color color()
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    if (!suite || !suite->GetColor)
        return Color::black();
    // Starts as black, so a host that writes nothing back still yields black.
    AIRGBColor rgb = {0, 0, 0};
    suite->GetColor(drawer, &rgb);
    Color c(rgb, kAIRGBColorRange16Bit);
    // Full opacity is assumed when the host cannot report it.
    c.opacity = suite->GetOpacity ? suite->GetOpacity(drawer) : 1.0;
    return c;
}

bool line(Point const& from, Point const& to)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    return suite && suite->DrawLine && suite->DrawLine(drawer, from.toAIPoint(), to.toAIPoint()) == kNoErr;
}

bool rect(Rect const& rect, bool fill)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    return suite && suite->DrawRect && suite->DrawRect(drawer, rect.toAIRect(), fill) == kNoErr;
}

bool polygon(Point const* points, unsigned int count, bool fill)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    // A null array is accepted only with a count of 0; with a count above 0 the call fails before
    // reaching the host.
    if (!suite || !suite->DrawPolygon || (count && !points))
        return false;
    // Converted one by one into a host-owned-free local array that lives until the draw call
    // returns.
    std::vector<AIPoint> corners(count);
    for (unsigned int i = 0; i < count; ++i)
        corners[i] = points[i].toAIPoint();
    return suite->DrawPolygon(drawer, corners.data(), (ASUInt32)count, fill) == kNoErr;
}

bool ellipse(Rect const& rect, bool fill)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    return suite && suite->DrawEllipse && suite->DrawEllipse(drawer, rect.toAIRect(), fill) == kNoErr;
}

Rect textBounds(std::string const& text, bool flag)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    AIRect r = {0, 0, 0, 0};
    if (!suite || !suite->GetTextBounds)
        return fromAIRect(r);
    HostString host(text);
    // A failed measurement becomes an empty rectangle rather than an error.
    if (suite->GetTextBounds(drawer, host.ref(), nullptr, true, &r) != kNoErr)
        r = AIRect{0, 0, 0, 0};
    // flag moves the bottom edge down by 2, so a box 12 high becomes 14.
    if (flag)
        r.bottom += 2;
    return fromAIRect(r);
}

Rect textBounds(std::string const& text, Point const& point, bool flag)
{
    Rect r = textBounds(text, flag);
    r.origin.x += point.x;
    r.origin.y += point.y;
    return r;
}

bool text(std::string const& text, Point const& point, bool flag)
{
    // Outside a pass this returns false at once; the overload checks the suite as well.
    if (!context())
        return false;
    return annotate::text(text, point, ATE::kLeftJustify, flag);
}

bool text(std::string const& text, Point const& point, ATE::ParagraphJustification justification, bool flag)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    if (!suite)
        return false;
    // Any "\r" or "\n" sends the text down the multi-line path.
    if (nuv::utils::stringSubstrCount(text, "\r") || nuv::utils::stringSubstrCount(text, "\n")) {
        // "\r\n" is folded first so it counts as one break, then each lone "\r" becomes "\n".
        std::string lines = nuv::utils::stringReplaceAll(text, "\r\n", "\n");
        lines = nuv::utils::stringReplaceAll(lines, "\r", "\n");
        std::string* pieces = nullptr;
        unsigned int count = 0;
        // The split allocates pieces; it is freed with delete[] on every way out.
        if (!nuv::utils::stringSplit(lines, "\n", pieces, count) || !count) {
            delete[] pieces;
            return false;
        }
        double height = 0;
        for (unsigned int i = 0; i < count; ++i)
            height = std::max(height, textBounds(pieces[i], point, flag).size.height);
        bool drawn = true;
        // Drawing stops at the first line that fails, and false is returned; each line is drawn
        // without flag.
        for (unsigned int j = 0; j < count && drawn; ++j)
            drawn = annotate::text(pieces[j], Point(point.x, point.y + j * 1.3 * height), justification, false);
        delete[] pieces;
        return drawn;
    }
    // Left-aligned text starts at point; for the other alignments the box is shifted so the host's
    // alignment lands on point.
    Rect bounds = textBounds(text, point, flag);
    AIAnnotatorTextAlignment alignment = kAIAnnotatorAlignLeft;
    if (justification == ATE::kCenterJustify) {
        // A centred text 40 wide has its box start at x - 20 and end at x + 20.
        bounds.origin.x -= bounds.size.width / 2;
        alignment = kAIAnnotatorAlignCenter;
    } else if (justification == ATE::kRightJustify) {
        // The text ends at point.
        bounds.origin.x -= bounds.size.width;
        alignment = kAIAnnotatorAlignRight;
    }
    if (!suite->DrawText)
        return false;
    HostString host(text);
    AIRect r = bounds.toAIRect();
    return suite->DrawText(drawer, host.ref(), alignment, false, &r) == kNoErr;
}

void setFontSize(double size)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    if (suite && suite->SetFontSize)
        suite->SetFontSize(drawer, (AIReal)nuv::utils::checkRange(size, 0.1, 1296.0));
}

double fontSize()
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    return suite && suite->GetFontSize ? (double)suite->GetFontSize(drawer) : 0.0;
}

void setFont(Font* font)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    if (suite && suite->SetFont && font)
        suite->SetFont(drawer, font->fontKey());
}

Font* font()
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    if (!suite || !suite->GetFont)
        return nullptr;
    AIFontKey key = suite->GetFont(drawer);
    // A null key gives null rather than a Font.
    return key ? Font::acquire(key) : nullptr;
}

bool image(short id, Point const& point)
{
    AIAnnotatorDrawer* drawer = nullptr;
    AIAnnotatorDrawerSuite* suite = drawing(drawer);
    BasePlugin* plugin = BasePlugin::instance();
    if (!suite || !suite->DrawPNGImage || !plugin)
        return false;
    char* bytes = nullptr;
    uint32_t size = 0;
    // The resource is read by type and id into a buffer the call allocates. It is freed with
    // delete[] after drawing, whatever the host answered.
    if (!plugin->resourceData(('P' << 24) | ('N' << 16) | ('G' << 8) | 'I', id, bytes, size))
        return false;
    AIErr err = suite->DrawPNGImage(drawer, reinterpret_cast<const unsigned char*>(bytes), size, point.toAIPoint());
    delete[] bytes;
    return err == kNoErr;
}

namespace {

// The face of a name, found by the application's look-up once and then kept between annotations
// with its place in the host's font list: it is used while that place still holds it, so a pass
// does not walk every installed font. The caller releases the font.
Font* faceNamed(Illustrator* app, std::string const& name)
{
    // Keyed by the lower-cased name, so names that differ only in case share an entry. Each entry
    // holds the font's index and its key.
    static std::map<std::string, std::pair<int32_t, AIFontKey>> kept;
    std::string wanted = nuv::utils::stringLower(name);
    auto it = kept.find(wanted);
    if (it != kept.end()) {
        // An index past the current font count, or one that now holds a font with another key, is
        // dropped and the name is looked up again.
        Font* font = it->second.first < app->fontCount() ? app->fontAtIndex((unsigned)it->second.first) : nullptr;
        if (font && font->fontKey() == it->second.second)
            return font;
        if (font)
            font->release();
        kept.erase(it);
    }
    // This is the full look-up by name; a name that is not found is not cached.
    Font* font = app->fontWithName(name);
    if (!font)
        return nullptr;
    int32_t count = app->fontCount();
    // Walks the list once to learn the font's index, releasing each font it fetches. A font not
    // found in the list is still returned, but it is not cached.
    for (int32_t i = 0; i < count; ++i) {
        Font* at = app->fontAtIndex((unsigned)i);
        bool same = at && at->fontKey() == font->fontKey();
        if (at)
            at->release();
        if (same) {
            kept[wanted] = std::make_pair(i, font->fontKey());
            break;
        }
    }
    return font;
}

}  // namespace

void setFontType(FontType type)
{
    AIAnnotatorDrawer* drawer = context();
    AIAnnotatorDrawerSuite* suite = __nuvplugin_sAIAnnotatorDrawer;
    if (!drawer || !suite)
        return;
    // The default is the regular face at 13 points; each preset sets its own face and size.
    const char* name = "Lucida Grande";
    double size = 13;
    switch (type) {
    case BoldFontType: name = "Lucida Grande Bold"; break;
    case ItalicFontType: name = "Verdana Italic"; size = 12.5; break;
    case BoldItalicFontType: name = "Verdana Bold Italic"; size = 12.5; break;
    case SmallRegularFontType: size = 9; break;
    case SmallBoldFontType: name = "Lucida Grande Bold"; size = 9; break;
    case SmallItalicFontType: name = "Verdana Italic"; size = 8.5; break;
    case SmallBoldItalicFontType: name = "Verdana Bold Italic"; size = 8.5; break;
    default: break;
    }
    Illustrator* app = Illustrator::instance();
    Font* font = app ? faceNamed(app, name) : nullptr;
    // A face the host lacks falls back to the regular face. The size is applied even when no font
    // is found.
    if (!font && app)
        font = faceNamed(app, "Lucida Grande");
    if (font && suite->SetFont)
        suite->SetFont(drawer, font->fontKey());
    if (suite->SetFontSize)
        suite->SetFontSize(drawer, (AIReal)size);
    if (font)
        font->release();
}

void invalidateAll()
{
    // The suites are acquired here rather than taken from a pass's drawer, so this works outside a
    // pass.
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    AIAnnotatorSuite* annotators = acquireSuite<AIAnnotatorSuite>();
    ASInt32 count = 0;
    // A failing count call, which returns non-zero, or a count of no views ends the call quietly.
    if (!views || !views->CountDocumentViews || !views->GetNthDocumentView || views->CountDocumentViews(&count) ||
        count <= 0)
        return;
    for (ASInt32 i = 0; i < count; ++i) {
        AIDocumentViewHandle handle = nullptr;
        // A failure fetching a view stops the walk; views already handled keep their invalidation.
        if (views->GetNthDocumentView(i, &handle))
            return;
        DocumentView view(handle);
        // The whole artwork bounds of each view are converted to view coordinates and invalidated.
        AIRect rect = view.artworkRectToViewRect(view.bounds()).toAIRect();
        if (annotators && annotators->InvalidateAnnotationRect)
            annotators->InvalidateAnnotationRect(handle, &rect);
    }
}

}  // namespace annotate
}  // namespace plugin
}  // namespace nuv
