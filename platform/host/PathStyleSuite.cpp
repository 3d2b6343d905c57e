// "AI Path Style Suite" beyond one path's style (PathSuite.cpp): the common style of the selected
// paths with the map of the fields they share, and the styles new paths and new text get.
#include <cstring>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIPathStyleSuite.h"

namespace host {

namespace {

// Returned when HostDocument::called finds no document.
const AIErr kNoDocumentErr = nuvFourCC("DOC?");

// A path's style as GetPathStyle gives it: the paint flags and the width live on the node.
AIPathStyle styleOf(ArtNode const& n)
{
    AIPathStyle s = n.pathStyle;
    // The node's filled, stroked and strokeWeight fields take precedence over the copies in
    // pathStyle.
    s.fillPaint = n.filled;
    s.strokePaint = n.stroked;
    s.stroke.width = n.strokeWeight;
    return s;
}

void setStyle(ArtNode& n, AIPathStyle const& s)
{
    // The inverse of styleOf: the whole style is stored and the three node fields are refreshed
    // from it, so both views agree.
    n.pathStyle = s;
    n.filled = s.fillPaint != 0;
    n.stroked = s.strokePaint != 0;
    n.strokeWeight = s.stroke.width;
}

std::vector<AIArtHandle> selectedPaths(HostDocument* d)
{
    std::vector<AIArtHandle> out;
    // Visits each layer's descendants in layer order and keeps only selected path art; selected
    // art of other types is skipped.
    for (size_t i = 0; i < d->layers.count(); ++i)
        for (AIArtHandle a : d->tree.descendants(d->layers.nth(i)->group)) {
            ArtNode* n = d->tree.node(a);
            if (n->type == kArtTypePath && (n->attributes & kArtAttrSelected))
                out.push_back(a);
        }
    return out;
}

// Every byte is set to 1, so each flag starts true; compare only ever clears flags.
void markAll(AIPathStyleMap& m) { std::memset(&m, 1, sizeof m); }

// The components a colour kind has, for the map.
void components(AIColor const& c, float out[4], int& count)
{
    count = 0;
    // Pattern, gradient and unknown kinds leave count at 0, so for them only the object is
    // compared.
    switch (c.kind) {
    case kColorTagGray: out[0] = c.c.g.gray; count = 1; break;
    case kColorTagFourColor:
        out[0] = c.c.f.cyan, out[1] = c.c.f.magenta, out[2] = c.c.f.yellow, out[3] = c.c.f.black;
        count = 4;
        break;
    case kColorTagThreeColor: out[0] = c.c.rgb.red, out[1] = c.c.rgb.green, out[2] = c.c.rgb.blue; count = 3; break;
    case kColorTagCustom: out[0] = c.c.c.tint; count = 1; break;
    default: break;
    }
}

// Clears what differs between two colours: the kind, else each component that differs.
void compare(AIColor const& a, AIColor const& b, AIColorMap& m)
{
    if (a.kind != b.kind) {
        // A different kind clears the whole colour map, the kind flag included, so apply will not
        // copy that colour.
        std::memset(&m, 0, sizeof m);
        return;
    }
    float ca[4], cb[4];
    int n = 0;
    components(a, ca, n);
    // The kinds are equal here, so n ends as that kind's component count.
    components(b, cb, n);
    int first = 0;
    // For a custom colour, flag 0 stands for the colour object and flag 1 for the tint, so the
    // tint moves to slot 1 and the loop starts there. Two custom colours of one object with tints
    // 0.3 and 0.5 keep c[0] set and clear c[1].
    if (a.kind == kColorTagCustom) {
        m.c[0] = m.c[0] && a.c.c.color == b.c.c.color;
        first = 1;
        ca[1] = ca[0], cb[1] = cb[0], n = 2;
    } else if (a.kind == kColorTagPattern) {
        m.c[0] = m.c[0] && a.c.p.pattern == b.c.p.pattern;
    } else if (a.kind == kColorTagGradient) {
        m.c[0] = m.c[0] && a.c.b.gradient == b.c.b.gradient;
    }
    for (int i = first; i < n; ++i)
        m.c[i] = m.c[i] && ca[i] == cb[i];
}

void compare(AIPathStyle const& a, AIPathStyle const& b, AIPathStyleMap& m)
{
    // Each flag stays set only while every compared style agrees on that field; once cleared it
    // stays cleared.
    m.fillPaint = m.fillPaint && a.fillPaint == b.fillPaint;
    compare(a.fill.color, b.fill.color, m.fill.color);
    m.fill.overprint = m.fill.overprint && a.fill.overprint == b.fill.overprint;
    m.strokePaint = m.strokePaint && a.strokePaint == b.strokePaint;
    compare(a.stroke.color, b.stroke.color, m.stroke.color);
    m.stroke.overprint = m.stroke.overprint && a.stroke.overprint == b.stroke.overprint;
    m.stroke.width = m.stroke.width && a.stroke.width == b.stroke.width;
    m.stroke.dash.length = m.stroke.dash.length && a.stroke.dash.length == b.stroke.dash.length;
    m.stroke.dash.offset = m.stroke.dash.offset && a.stroke.dash.offset == b.stroke.dash.offset;
    // The dash array is compared slot by slot over all kDashValueCount entries, even beyond the
    // dash length.
    for (int i = 0; i < kDashValueCount; ++i)
        m.stroke.dash.array[i] = m.stroke.dash.array[i] && a.stroke.dash.array[i] == b.stroke.dash.array[i];
    m.stroke.cap = m.stroke.cap && a.stroke.cap == b.stroke.cap;
    m.stroke.join = m.stroke.join && a.stroke.join == b.stroke.join;
    m.stroke.miterLimit = m.stroke.miterLimit && a.stroke.miterLimit == b.stroke.miterLimit;
    m.clip = m.clip && a.clip == b.clip;
    m.lockClip = m.lockClip && a.lockClip == b.lockClip;
    m.evenodd = m.evenodd && a.evenodd == b.evenodd;
    m.resolution = m.resolution && a.resolution == b.resolution;
}

// Component flags a colour kind does not use are left clear: the host marks only what it knows.
void trim(AIColorMap& m, AIColorTag kind)
{
    int used = 0;
    switch (kind) {
    case kColorTagGray: used = 1; break;
    case kColorTagFourColor: used = 4; break;
    case kColorTagThreeColor: used = 3; break;
    // Custom colours use two flags, the object and the tint, matching the layout that compare
    // uses.
    case kColorTagCustom: used = 2; break;
    case kColorTagPattern:
    case kColorTagGradient: used = 1; break;
    default: used = 0; break;
    }
    // Flags from index used up to 9 are cleared: a gray fill keeps only c[0], and a four-colour
    // fill keeps c[0] to c[3].
    for (int i = used; i < 10; ++i)
        m.c[i] = false;
}

// The marked fields of from, written over to.
void apply(AIPathStyle const& from, AIPathStyleMap const& m, AIPathStyle& to)
{
    if (m.fillPaint)
        to.fillPaint = from.fillPaint;
    // The kind flag alone decides, and the whole colour is copied; per-component flags are not
    // consulted.
    if (m.fill.color.kind)
        to.fill.color = from.fill.color;
    if (m.fill.overprint)
        to.fill.overprint = from.fill.overprint;
    if (m.strokePaint)
        to.strokePaint = from.strokePaint;
    if (m.stroke.color.kind)
        to.stroke.color = from.stroke.color;
    if (m.stroke.overprint)
        to.stroke.overprint = from.stroke.overprint;
    if (m.stroke.width)
        to.stroke.width = from.stroke.width;
    // The length flag alone decides, and the entire dash, offset and array included, is copied.
    if (m.stroke.dash.length)
        to.stroke.dash = from.stroke.dash;
    if (m.stroke.cap)
        to.stroke.cap = from.stroke.cap;
    if (m.stroke.join)
        to.stroke.join = from.stroke.join;
    if (m.stroke.miterLimit)
        to.stroke.miterLimit = from.stroke.miterLimit;
    if (m.clip)
        to.clip = from.clip;
    if (m.lockClip)
        to.lockClip = from.lockClip;
    if (m.evenodd)
        to.evenodd = from.evenodd;
    if (m.resolution)
        to.resolution = from.resolution;
}

AIErr psGetCurrentPathStyle(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef)
{
    HostDocument* d = HostDocument::called("GetCurrentPathStyle");
    if (!d)
        return kNoDocumentErr;
    if (!style)
        return kSPBadParameterError;
    AIPathStyleMap m;
    markAll(m);
    std::vector<AIArtHandle> paths = selectedPaths(d);
    // With no selected path, the document's initial path style comes back with every flag marked.
    if (paths.empty()) {
        *style = d->initialPathStyle;
    } else {
        *style = styleOf(*d->tree.node(paths[0]));
        // Each further path is compared against the first path's style, which stays in *style. So
        // a field is marked only when all selected paths agree: widths 1, 1 and 2 clear
        // stroke.width, and the style reports 1.
        for (size_t i = 1; i < paths.size(); ++i)
            compare(*style, styleOf(*d->tree.node(paths[i])), m);
    }
    // Trimming uses the kinds in *style, those of the first selected path or of the initial style.
    trim(m.fill.color, style->fill.color.kind);
    trim(m.stroke.color, style->stroke.color.kind);
    // The map is optional; the style is written either way.
    if (map)
        *map = m;
    return kNoErr;
}

AIErr psSetCurrentPathStyle(AIPathStyle* style, AIPathStyleMap* map, AIDictionaryRef)
{
    HostDocument* d = HostDocument::called("SetCurrentPathStyle");
    if (!d)
        return kNoDocumentErr;
    if (!style)
        return kSPBadParameterError;
    AIPathStyleMap all;
    markAll(all);
    // With no selected path nothing changes; the initial path style is left alone.
    for (AIArtHandle a : selectedPaths(d)) {
        ArtNode* n = d->tree.node(a);
        AIPathStyle s = styleOf(*n);
        // A null map applies every field of *style; otherwise fields come from the path's own
        // style unless marked.
        apply(*style, map ? *map : all, s);
        setStyle(*n, s);
    }
    return kNoErr;
}

// field is a pointer to member, so one pair of helpers serves both the initial path style and the
// initial text style.
AIErr getStyle(const char* function, AIPathStyle HostDocument::*field, AIPathStyle* style)
{
    HostDocument* d = HostDocument::called(function);
    if (!d)
        return kNoDocumentErr;
    if (!style)
        return kSPBadParameterError;
    *style = d->*field;
    return kNoErr;
}

AIErr putStyle(const char* function, AIPathStyle HostDocument::*field, const AIPathStyle* style)
{
    HostDocument* d = HostDocument::called(function);
    if (!d)
        return kNoDocumentErr;
    if (!style)
        return kSPBadParameterError;
    // The style is stored as given, with no check of its values.
    d->*field = *style;
    return kNoErr;
}

AIErr psGetInitialPathStyle(AIPathStyle* s) { return getStyle("GetInitialPathStyle", &HostDocument::initialPathStyle, s); }
AIErr psSetInitialPathStyle(const AIPathStyle* s)
{
    return putStyle("SetInitialPathStyle", &HostDocument::initialPathStyle, s);
}
AIErr psGetInitialTextStyle(AIPathStyle* s) { return getStyle("GetInitialTextStyle", &HostDocument::initialTextStyle, s); }
AIErr psSetInitialTextStyle(const AIPathStyle* s)
{
    return putStyle("SetInitialTextStyle", &HostDocument::initialTextStyle, s);
}

}  // namespace

void installPathStyleSuite()
{
    AIPathStyleSuite& s = suiteTable<AIPathStyleSuite>();
    s.GetCurrentPathStyle = psGetCurrentPathStyle;
    s.SetCurrentPathStyle = psSetCurrentPathStyle;
    s.GetInitialPathStyle = psGetInitialPathStyle;
    s.SetInitialPathStyle = psSetInitialPathStyle;
    s.GetInitialTextStyle = psGetInitialTextStyle;
    s.SetInitialTextStyle = psSetInitialTextStyle;
}

}  // namespace host
