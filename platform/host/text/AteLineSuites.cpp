// A line's baselines and glyph runs ("ATE TextLine Suite"), the runs themselves ("ATE GlyphRun
// Suite", "ATE GlyphRunsIterator Suite") and the arrays they hand out ("ATE ArrayLine Suite",
// "ATE ArrayGlyphID Suite", "ATE ArrayRealPoint Suite"). Everything answers the layout the line
// was given when it was handed out (TextLayout.h). A line makes its run entries once, at the first
// request, and holds a count of each; a run knows its line without counting it, and when that
// line is gone GetTextLine hands out a new line entry on the same layout.
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextAttributes.h"
#include "platform/host/text/TextLayout.h"

namespace host {
namespace text {

namespace {

// The run a glyph-run object points at, found by its stored index into its own layout. It is null
// when the object is null, has no layout, or the index is not below the run count: index 3 in a
// layout of three runs gives null.
ComposedRun const* runOf(TextObject const* o)
{
    return o && o->more().layout && o->more().run < o->more().layout->runs.size() ? &o->more().layout->runs[o->more().run] : nullptr;
}

// Declares both o and run in the calling function, which goes on to use them. A handle that is not
// a live glyph run, or whose index lies outside its layout, returns kBadParameter from the caller
// before its out pointer is checked.
#define RUN_OR_FAIL(run, o, ref)                        \
    TextObject* o = E.object(ref, Kind::GlyphRun);      \
    ComposedRun const* run = runOf(o);                  \
    if (!run)                                           \
        return ATE::kBadParameter;

ATE::ATEErr getBaselines(ATE::TextLineRef ref, ATE::ArrayLineRef* out)
{
    ATE_ENTER_OUT("TextLine.GetBaselines", out)
    TextObject* o = E.object(ref, Kind::TextLine);
    if (!o)
        return ATE::kBadParameter;
    TextObject a;
    // A line with no layout still succeeds, with an empty array. Baselines are kept flat as start
    // and end points in turn, the way arraySize and lineItem read them back: four points make two
    // baselines.
    if (o->more().layout)
        a.more().points = o->more().layout->baselines;
    *out = as<ATE::ArrayLineRef>(E.create(Kind::ArrayLine, a));
    return ATE::kNoError;
}

ATE::ATEErr getGlyphRunsIterator(ATE::TextLineRef ref, ATE::GlyphRunsIteratorRef* out)
{
    ATE_ENTER_OUT("TextLine.GetGlyphRunsIterator", out)
    TextObject* o = E.object(ref, Kind::TextLine);
    if (!o)
        return ATE::kBadParameter;
    // Run entries are made only at the first call for a line. A layout with no runs leaves the
    // list empty, so later calls pass through this block again and still make none.
    if (o->more().glyphRuns.empty() && o->more().layout) {
        std::shared_ptr<const LineLayout> layout = o->more().layout;
        std::vector<void*> runs;
        for (size_t i = 0; i < layout->runs.size(); ++i) {
            TextObject r;
            // Each run keeps the layout pointer itself, so it still answers from that layout once
            // the line is gone. It records the line handle without adding a count to the line.
            r.more().layout = layout;
            r.more().run = i;
            r.more().line = ref;
            runs.push_back(E.create(Kind::GlyphRun, r));
        }
        o->more().glyphRuns = runs;
    }
    // The iterator takes the line's run handles and adds one count to each run for itself, so
    // every iterator handed out holds its own reference on each run.
    TextObject it;
    it.more().glyphRuns = o->more().glyphRuns;
    for (void* r : it.more().glyphRuns)
        E.addRef(r, Kind::GlyphRun);
    *out = as<ATE::GlyphRunsIteratorRef>(E.create(Kind::GlyphRunsIterator, it));
    return ATE::kNoError;
}

ATE::ATEErr runsItem(ATE::GlyphRunsIteratorRef ref, ATE::GlyphRunRef* out)
{
    ATE_ENTER_OUT("GlyphRunsIterator.Item", out)
    TextObject* o = E.object(ref, Kind::GlyphRunsIterator);
    if (!o)
        return ATE::kBadParameter;
    // Past the last run, Item reports kOutOfRange and writes nothing.
    if (o->more().position >= o->more().glyphRuns.size())
        return ATE::kOutOfRange;
    void* run = o->more().glyphRuns[o->more().position];
    // The run is counted before it is handed out, so the caller holds a reference it must release.
    // If counting fails, that error is returned and out is not written.
    if (ATE::ATEErr e = E.addRef(run, Kind::GlyphRun))
        return e;
    *out = as<ATE::GlyphRunRef>(run);
    return ATE::kNoError;
}

// Defines one getter per real-valued run field. The name is joined to "GlyphRun." by literal
// concatenation, so getAscent passes "GlyphRun.GetAscent" to ATE_ENTER. A bad run is reported
// before a null out.
#define RUN_REAL(fn, name, field)                       \
    ATE::ATEErr fn(ATE::GlyphRunRef ref, ASReal* out)   \
    {                                                   \
        ATE_ENTER("GlyphRun." name)                     \
        RUN_OR_FAIL(run, o, ref)                        \
        if (!out)                                       \
            return ATE::kBadParameter;                  \
        *out = run->field;                              \
        return ATE::kNoError;                           \
    }

RUN_REAL(getAscent, "GetAscent", ascent)
RUN_REAL(getDescent, "GetDescent", descent)
RUN_REAL(getTracking, "GetTracking", tracking)
RUN_REAL(getSpaceGlyphWidth, "GetSpaceGlyphWidth", spaceGlyphWidth)
RUN_REAL(getDistanceToBaseline, "GetDistanceToBaseline", distanceToBaseline)
RUN_REAL(getUnderlinePosition, "GetUnderlinePosition", underlinePosition)
RUN_REAL(getUnderlineThickness, "GetUnderlineThickness", underlineThickness)
RUN_REAL(getMinCapHeight, "GetMinCapHeight", minCapHeight)
RUN_REAL(getMaxCapHeight, "GetMaxCapHeight", maxCapHeight)

ATE::ATEErr getGlyphOrientation(ATE::GlyphRunRef ref, ATE::GlyphOrientation* out)
{
    ATE_ENTER("GlyphRun.GetGlyphOrientation")
    RUN_OR_FAIL(run, o, ref)
    if (!out)
        return ATE::kBadParameter;
    *out = run->orientation;
    return ATE::kNoError;
}

ATE::ATEErr getCharacterCount(ATE::GlyphRunRef ref, ASInt32* out)
{
    ATE_ENTER("GlyphRun.GetCharacterCount")
    RUN_OR_FAIL(run, o, ref)
    if (!out)
        return ATE::kBadParameter;
    *out = (ASInt32)run->text.size();
    return ATE::kNoError;
}

ATE::ATEErr getSize(ATE::GlyphRunRef ref, ASInt32* out)
{
    ATE_ENTER("GlyphRun.GetSize")
    RUN_OR_FAIL(run, o, ref)
    if (!out)
        return ATE::kBadParameter;
    *out = (ASInt32)run->glyphIDs.size();
    return ATE::kNoError;
}

ATE::ATEErr getGlyphIDs(ATE::GlyphRunRef ref, ATE::ArrayGlyphIDRef* out)
{
    ATE_ENTER_OUT("GlyphRun.GetGlyphIDs", out)
    RUN_OR_FAIL(run, o, ref)
    TextObject a;
    a.more().glyphIDs = run->glyphIDs;
    *out = as<ATE::ArrayGlyphIDRef>(E.create(Kind::ArrayGlyphID, a));
    return ATE::kNoError;
}

ATE::ATEErr getOrigins(ATE::GlyphRunRef ref, ATE::ArrayRealPointRef* out)
{
    ATE_ENTER_OUT("GlyphRun.GetOrigins", out)
    RUN_OR_FAIL(run, o, ref)
    TextObject a;
    a.more().points = run->origins;
    *out = as<ATE::ArrayRealPointRef>(E.create(Kind::ArrayRealPoint, a));
    return ATE::kNoError;
}

ATE::ATEErr getFlattenedFont(ATE::GlyphRunRef ref, ATE::FontRef* out)
{
    ATE_ENTER_OUT("GlyphRun.GetFlattenedFont", out)
    RUN_OR_FAIL(run, o, ref)
    if (run->font) {
        TextObject f;
        f.more().font = run->font;
        *out = as<ATE::FontRef>(E.create(Kind::Font, f));
    }
    return ATE::kNoError;
}

// A new features object with the features the run's text showed when it was composed.
ATE::ATEErr getCharFeatures(ATE::GlyphRunRef ref, ATE::CharFeaturesRef* out)
{
    ATE_ENTER_OUT("GlyphRun.GetCharFeatures", out)
    RUN_OR_FAIL(run, o, ref)
    *out = as<ATE::CharFeaturesRef>(newFeatures(Kind::CharFeatures, run->features));
    return ATE::kNoError;
}

ATE::ATEErr getTextLine(ATE::GlyphRunRef ref, ATE::TextLineRef* out)
{
    ATE_ENTER_OUT("GlyphRun.GetTextLine", out)
    RUN_OR_FAIL(run, o, ref)
    TextObject* line = E.object(o->more().line, Kind::TextLine);
    // The recorded line is reused only while it is still a live line on the very same layout,
    // compared by pointer. It is then counted before it is handed out, so the caller gets a
    // reference of its own.
    if (line && line->more().layout == o->more().layout) {
        E.addRef(o->more().line, Kind::TextLine);
        *out = as<ATE::TextLineRef>(o->more().line);
        return ATE::kNoError;
    }
    // Otherwise a new line is built from the layout's document, span and frame. Its run list
    // starts empty, so its own iterator makes fresh run entries. This run keeps its old line
    // handle, so a later call builds yet another line.
    TextObject l;
    l.document = o->more().layout->document;
    l.span = o->more().layout->span;
    l.more().frame = o->more().layout->frame;
    l.more().layout = o->more().layout;
    *out = as<ATE::TextLineRef>(E.create(Kind::TextLine, l));
    return ATE::kNoError;
}

ATE::ATEErr getContents(ATE::GlyphRunRef ref, ASUnicode* text, ASInt32 maxLength, ASInt32* written)
{
    ATE_ENTER("GlyphRun.GetContents")
    RUN_OR_FAIL(run, o, ref)
    return writeContents(run->text, text, maxLength, written);
}

template <Kind K, typename R>
ATE::ATEErr arraySize(R ref, ASInt32* size)
{
    ATE_ENTER(ATE_KIND_FN(K, "GetSize"))
    TextObject* o = E.object(ref, K);
    if (!o || !size)
        return ATE::kBadParameter;
    // K picks what is counted: glyph IDs for ArrayGlyphID, points for ArrayRealPoint, and half the
    // points for ArrayLine, since each baseline takes two. Five points would give two baselines,
    // with the odd point left out.
    size_t n = K == Kind::ArrayGlyphID ? o->more().glyphIDs.size() : K == Kind::ArrayLine ? o->more().points.size() / 2 : o->more().points.size();
    *size = (ASInt32)n;
    return ATE::kNoError;
}

ATE::ATEErr glyphIDItem(ATE::ArrayGlyphIDRef ref, ASInt32 index, ASInt32* id)
{
    ATE_ENTER("ArrayGlyphID.Item")
    TextObject* o = E.object(ref, Kind::ArrayGlyphID);
    if (!o || !id)
        return ATE::kBadParameter;
    // The index is checked against both ends before its cast to size_t, so a negative index is
    // refused rather than wrapping to a huge position.
    if (index < 0 || index >= (ASInt32)o->more().glyphIDs.size())
        return ATE::kOutOfRange;
    *id = o->more().glyphIDs[(size_t)index];
    return ATE::kNoError;
}

ATE::ATEErr pointItem(ATE::ArrayRealPointRef ref, ASInt32 index, ASRealPoint* point)
{
    ATE_ENTER("ArrayRealPoint.Item")
    TextObject* o = E.object(ref, Kind::ArrayRealPoint);
    if (!o || !point)
        return ATE::kBadParameter;
    if (index < 0 || index >= (ASInt32)o->more().points.size())
        return ATE::kOutOfRange;
    *point = o->more().points[(size_t)index];
    return ATE::kNoError;
}

ATE::ATEErr lineItem(ATE::ArrayLineRef ref, ASInt32 index, ASRealPoint* start, ASRealPoint* end)
{
    ATE_ENTER("ArrayLine.Item")
    TextObject* o = E.object(ref, Kind::ArrayLine);
    if (!o || !start || !end)
        return ATE::kBadParameter;
    // Baseline i reads points 2i and 2i+1, so index 1 reads points 2 and 3. Bounding by half the
    // count keeps 2i+1 inside the vector even when the count is odd.
    if (index < 0 || index >= (ASInt32)(o->more().points.size() / 2))
        return ATE::kOutOfRange;
    *start = o->more().points[2 * (size_t)index];
    *end = o->more().points[2 * (size_t)index + 1];
    return ATE::kNoError;
}

}  // namespace

void installLineSuites()
{
    // The TextLine table is shared. Its counting, GetTextRange and GetTextFrame are set by
    // installTextEngineSuites just before this runs; only the baselines and runs are set here.
    ATE::TextLineSuite& l = suiteTable<ATE::TextLineSuite>();
    l.GetBaselines = getBaselines;
    l.GetGlyphRunsIterator = getGlyphRunsIterator;

    ATE::GlyphRunsIteratorSuite& i = suiteTable<ATE::GlyphRunsIteratorSuite>();
    // The iterator reuses the shared counting and stepping templates for its kind. Only Item is
    // its own, and it reads the glyphRuns list built by getGlyphRunsIterator.
    i.AddRef = countedAddRef<Kind::GlyphRunsIterator, ATE::GlyphRunsIteratorRef>;
    i.Release = countedRelease<Kind::GlyphRunsIterator, ATE::GlyphRunsIteratorRef>;
    i.IsNotDone = iteratorIsNotDone<Kind::GlyphRunsIterator, ATE::GlyphRunsIteratorRef>;
    i.Next = iteratorNext<Kind::GlyphRunsIterator, ATE::GlyphRunsIteratorRef>;
    i.Item = runsItem;

    ATE::GlyphRunSuite& g = suiteTable<ATE::GlyphRunSuite>();
    g.AddRef = countedAddRef<Kind::GlyphRun, ATE::GlyphRunRef>;
    g.Release = countedRelease<Kind::GlyphRun, ATE::GlyphRunRef>;
    g.GetAscent = getAscent;
    g.GetDescent = getDescent;
    g.GetTracking = getTracking;
    g.GetSpaceGlyphWidth = getSpaceGlyphWidth;
    g.GetDistanceToBaseline = getDistanceToBaseline;
    g.GetUnderlinePosition = getUnderlinePosition;
    g.GetUnderlineThickness = getUnderlineThickness;
    g.GetMinCapHeight = getMinCapHeight;
    g.GetMaxCapHeight = getMaxCapHeight;
    g.GetGlyphOrientation = getGlyphOrientation;
    g.GetCharacterCount = getCharacterCount;
    g.GetSize = getSize;
    g.GetGlyphIDs = getGlyphIDs;
    g.GetOrigins = getOrigins;
    g.GetFlattenedFont = getFlattenedFont;
    g.GetCharFeatures = getCharFeatures;
    g.GetTextLine = getTextLine;
    g.GetContents = getContents;

    ATE::ArrayGlyphIDSuite& a = suiteTable<ATE::ArrayGlyphIDSuite>();
    a.AddRef = countedAddRef<Kind::ArrayGlyphID, ATE::ArrayGlyphIDRef>;
    a.Release = countedRelease<Kind::ArrayGlyphID, ATE::ArrayGlyphIDRef>;
    a.GetSize = arraySize<Kind::ArrayGlyphID, ATE::ArrayGlyphIDRef>;
    a.Item = glyphIDItem;

    ATE::ArrayRealPointSuite& p = suiteTable<ATE::ArrayRealPointSuite>();
    p.AddRef = countedAddRef<Kind::ArrayRealPoint, ATE::ArrayRealPointRef>;
    p.Release = countedRelease<Kind::ArrayRealPoint, ATE::ArrayRealPointRef>;
    p.GetSize = arraySize<Kind::ArrayRealPoint, ATE::ArrayRealPointRef>;
    p.Item = pointItem;

    ATE::ArrayLineSuite& b = suiteTable<ATE::ArrayLineSuite>();
    b.AddRef = countedAddRef<Kind::ArrayLine, ATE::ArrayLineRef>;
    b.Release = countedRelease<Kind::ArrayLine, ATE::ArrayLineRef>;
    b.GetSize = arraySize<Kind::ArrayLine, ATE::ArrayLineRef>;
    b.Item = lineItem;
}

}  // namespace text
}  // namespace host
