// "ATE TextFrame Suite": a text frame's story, text, lines and settings. The frame is its art
// object in the document's tree; once the art is gone every call answers an error.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/text/AteSuiteSupport.h"
#include "platform/host/text/TextComposer.h"

namespace host {
namespace text {

namespace {

// Holds the three results of frameOf's lookups; model is null when the entry, its document or the
// frame within that document cannot be found.
struct Frame {
    TextDocument* document = nullptr;
    FrameModel* model = nullptr;
    AIArtHandle art = nullptr;
};

Frame frameOf(ATE::TextFrameRef ref)
{
    Frame f;
    TextEngine& e = TextEngine::instance();
    TextObject* o = e.object(ref, Kind::TextFrame);
    // Each lookup runs only if the one before it succeeded, so model is never set without a
    // document. art is read from the entry itself and can be set even when model is null.
    f.document = o ? e.document(o->document) : nullptr;
    f.model = f.document ? f.document->frame(o->more().frame) : nullptr;
    f.art = o ? o->more().frame.art : nullptr;
    return f;
}

// Checking model alone also covers document, because frameOf sets model only after finding a
// document.
#define FRAME_OR_FAIL(f, ref)   \
    Frame f = frameOf(ref);     \
    if (!f.model)               \
        return ATE::kBadParameter;

ATE::ATEErr getStory(ATE::TextFrameRef ref, ATE::StoryRef* story)
{
    ATE_ENTER_OUT("TextFrame.GetStory", story)
    FRAME_OR_FAIL(f, ref)
    *story = as<ATE::StoryRef>(E.storyRef(f.model->story));
    return ATE::kNoError;
}

ATE::ATEErr getTextRange(ATE::TextFrameRef ref, ATE::ATEBool8 overflow, ATE::TextRangeRef* range)
{
    ATE_ENTER_OUT("TextFrame.GetTextRange", range)
    FRAME_OR_FAIL(f, ref)
    *range = as<ATE::TextRangeRef>(E.newRange(frameSpan(*f.document, f.art, overflow != 0)));
    return ATE::kNoError;
}

ATE::ATEErr getTextLinesIterator(ATE::TextFrameRef ref, ATE::TextLinesIteratorRef* it)
{
    ATE_ENTER_OUT("TextFrame.GetTextLinesIterator", it)
    FRAME_OR_FAIL(f, ref)
    TextObject o;
    o.document = f.document->id();
    // Composes the whole story, then keeps only the lines placed in this frame's art, in
    // composition order. items and lineFrames stay parallel: entry k of each describes the same
    // line.
    std::shared_ptr<const Composition> c = composition(*f.document, f.model->story);
    for (ComposedLine const& l : c->lines)
        if (l.frame == f.art) {
            o.more().items.push_back(l.span);
            // Each kept line records the art together with the frame model's serial as it was when
            // the iterator was made.
            o.more().lineFrames.push_back(FrameId{l.frame, f.model->serial});
        }
    *it = as<ATE::TextLinesIteratorRef>(E.create(Kind::TextLinesIterator, o));
    return ATE::kNoError;
}

// Builds a getter that refuses a null out pointer before evaluating expr, with f in scope.
#define FRAME_GET(fn, name, T, expr)                 \
    ATE::ATEErr fn(ATE::TextFrameRef ref, T* out)    \
    {                                                \
        ATE_ENTER("TextFrame." name)                 \
        FRAME_OR_FAIL(f, ref)                        \
        if (!out)                                    \
            return ATE::kBadParameter;               \
        *out = expr;                                 \
        return ATE::kNoError;                        \
    }

// Builds a setter that stores value into the named FrameModel field without checking it, so
// spacing, gutters, optical alignment and row order take any value. Orientation, columns and rows
// have their own setters, which check the value.
#define FRAME_SET(fn, name, T, field)                \
    ATE::ATEErr fn(ATE::TextFrameRef ref, T value)   \
    {                                                \
        ATE_ENTER("TextFrame." name)                 \
        FRAME_OR_FAIL(f, ref)                        \
        f.model->field = value;                      \
        return ATE::kNoError;                        \
    }

bool artSelected(Frame const& f)
{
    // A document without an owner, or art that the owner's tree does not hold, reads as not
    // selected rather than as an error.
    ArtNode* n = f.document->owner ? f.document->owner->tree.node(f.art) : nullptr;
    return n && (n->attributes & kArtAttrSelected) != 0;
}

FRAME_GET(getType, "GetType", ATE::FrameType, f.model->type)
FRAME_GET(getLineOrientation, "GetLineOrientation", ATE::LineOrientation, f.model->orientation)
FRAME_GET(getSelected, "GetSelected", ATE::ATEBool8, artSelected(f))
FRAME_GET(getOpticalAlignment, "GetOpticalAlignment", ATE::ATEBool8, f.model->opticalAlignment)
FRAME_SET(setOpticalAlignment, "SetOpticalAlignment", ATE::ATEBool8, opticalAlignment)
FRAME_GET(getSpacing, "GetSpacing", ASReal, f.model->spacing)
FRAME_SET(setSpacing, "SetSpacing", ASReal, spacing)
FRAME_GET(getColumnGutter, "GetColumnGutter", ASReal, f.model->columnGutter)
FRAME_SET(setColumnGutter, "SetColumnGutter", ASReal, columnGutter)
FRAME_GET(getRowGutter, "GetRowGutter", ASReal, f.model->rowGutter)
FRAME_SET(setRowGutter, "SetRowGutter", ASReal, rowGutter)
FRAME_GET(getRowMajorOrder, "GetRowMajorOrder", ATE::ATEBool8, f.model->rowMajorOrder)
FRAME_SET(setRowMajorOrder, "SetRowMajorOrder", ATE::ATEBool8, rowMajorOrder)
FRAME_GET(getColumnCount, "GetColumnCount", ASInt32, f.model->columns)
FRAME_GET(getRowCount, "GetRowCount", ASInt32, f.model->rows)

ATE::ATEErr setLineOrientation(ATE::TextFrameRef ref, ATE::LineOrientation value)
{
    // Accepts the enum values from kHorizontal to kVerticalRightToLeft inclusive; any other value
    // is refused and the orientation is kept.
    ATE_ENTER("TextFrame.SetLineOrientation")
    FRAME_OR_FAIL(f, ref)
    if (value < ATE::kHorizontal || value > ATE::kVerticalRightToLeft)
        return ATE::kBadParameter;
    f.model->orientation = value;
    return ATE::kNoError;
}

// A frame has at least one column and one row.
ATE::ATEErr setColumnCount(ATE::TextFrameRef ref, ASInt32 value)
{
    ATE_ENTER("TextFrame.SetColumnCount")
    FRAME_OR_FAIL(f, ref)
    if (value < 1)
        return ATE::kBadParameter;
    f.model->columns = value;
    return ATE::kNoError;
}

ATE::ATEErr setRowCount(ATE::TextFrameRef ref, ASInt32 value)
{
    ATE_ENTER("TextFrame.SetRowCount")
    FRAME_OR_FAIL(f, ref)
    if (value < 1)
        return ATE::kBadParameter;
    // Reached only with a value of at least 1, so a refused call leaves the old row count in
    // place.
    f.model->rows = value;
    return ATE::kNoError;
}

}  // namespace

void installAteTextFrameSuite()
{
    // Binds each TextFrame slot to this file's functions, with reference counting from the shared
    // counted templates.
    ATE::TextFrameSuite& s = suiteTable<ATE::TextFrameSuite>();
    s.AddRef = countedAddRef<Kind::TextFrame, ATE::TextFrameRef>;
    s.Release = countedRelease<Kind::TextFrame, ATE::TextFrameRef>;
    s.GetStory = getStory;
    s.GetTextRange = getTextRange;
    s.GetTextLinesIterator = getTextLinesIterator;
    s.GetType = getType;
    s.GetLineOrientation = getLineOrientation;
    s.SetLineOrientation = setLineOrientation;
    s.GetSelected = getSelected;
    s.GetOpticalAlignment = getOpticalAlignment;
    s.SetOpticalAlignment = setOpticalAlignment;
    s.GetSpacing = getSpacing;
    s.SetSpacing = setSpacing;
    s.GetColumnGutter = getColumnGutter;
    s.SetColumnGutter = setColumnGutter;
    s.GetRowGutter = getRowGutter;
    s.SetRowGutter = setRowGutter;
    s.GetRowMajorOrder = getRowMajorOrder;
    s.SetRowMajorOrder = setRowMajorOrder;
    s.GetColumnCount = getColumnCount;
    s.SetColumnCount = setColumnCount;
    s.GetRowCount = getRowCount;
    s.SetRowCount = setRowCount;
}

}  // namespace text
}  // namespace host
