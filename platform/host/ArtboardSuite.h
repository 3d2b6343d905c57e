#pragma once
// The artboards of the host's documents ("AI Artboard Suite", over the current document's list in
// its model) and the artboard ranges that file-format messages carry ("AI Artboard Range Suite").
// Ranges and their iterators belong to the host and last as long as it.
#include <string>
#include <vector>

#include "platform/sdk/AIArtboardRangeSuite.h"
#include "platform/sdk/AIArtboardSuite.h"

struct _t_AIArtboardRange {
    std::vector<ASInt32> indices;
};

struct _t_AIArtboardRangeIterator {
    AIArtboardRangeHandle range;
    size_t next;
};

namespace host {

void installArtboardSuite();

// The user's edits of a document's artboards; an index outside the list changes nothing.
// Adds an artboard at the end of the list (ruler origin at its top-left corner); the first one
// added becomes current.
void addArtboard(AIDocumentHandle document, const std::string& name, AIRealRect bounds);
// Moves the ones after it down by one; removing the current one leaves none current.
void removeArtboard(AIDocumentHandle document, ASInt32 index);
void setArtboardName(AIDocumentHandle document, ASInt32 index, const std::string& name);
void setArtboardBounds(AIDocumentHandle document, ASInt32 index, AIRealRect bounds);
void setArtboardRulerOrigin(AIDocumentHandle document, ASInt32 index, AIRealPoint origin);
// -1 for none.
void setCurrentArtboard(AIDocumentHandle document, ASInt32 index);
// Artboard lists and properties records plug-ins have not given back.
int liveArtboardLists();
int liveArtboardProperties();
// A range of artboard indices, in the order given (an index may name no artboard).
AIArtboardRangeHandle newArtboardRange(const std::vector<ASInt32>& indices);

}  // namespace host
