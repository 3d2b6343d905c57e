#pragma once
// The composed side of the text engine: the iterator over a line's glyph runs and the arrays that
// lines and glyph runs hand out (baselines, glyph IDs, glyph origins). An array is a snapshot the
// engine makes at each request.
#include "platform/sdk/ATEText.h"

namespace ATE {

class IGlyphRunsIterator {
    ATE_COUNTED(IGlyphRunsIterator, GlyphRunsIteratorRef)
    IGlyphRunsIterator();
    bool IsNotDone() const;
    bool IsDone() const { return !IsNotDone(); }
    void Next();
    IGlyphRun Item() const;
};

class IArrayGlyphID {
    ATE_COUNTED(IArrayGlyphID, ArrayGlyphIDRef)
    IArrayGlyphID();
    ASInt32 GetSize() const;
    ASInt32 Item(ASInt32 index) const;
};

// Points in the host's coordinates: h to the right, v upward.
class IArrayRealPoint {
    ATE_COUNTED(IArrayRealPoint, ArrayRealPointRef)
    IArrayRealPoint();
    ASInt32 GetSize() const;
    ASRealPoint Item(ASInt32 index) const;
};

// Each item a line from start to end, in the host's coordinates.
class IArrayLine {
    ATE_COUNTED(IArrayLine, ArrayLineRef)
    IArrayLine();
    ASInt32 GetSize() const;
    void Item(ASInt32 index, ASRealPoint* start, ASRealPoint* end) const;
};

}  // namespace ATE
