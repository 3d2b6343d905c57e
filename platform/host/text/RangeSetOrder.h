#pragma once
// A set of ranges keeps its ranges in document order after every call: by story, then start, then
// end; equal ranges in the order they came. A document's stories keep the order they were made
// in, so a story's id is its place, and a range of a deleted story keeps its place among the
// others. An edit moves the ranges of its story alike and keeps their order, except where a
// removal collapses starts onto one place; a range that moves otherwise (such a collapse, its own
// calls) leaves its set's sequence before it moves and takes its new place after. A range entry
// knows the set that holds it (TextObjectHead::holder), so the move finds its set at once.
#include <vector>

#include "platform/host/text/TextEngine.h"

namespace host {
namespace text {

bool before(Span const& a, Span const& b);

// A new set holding a new range entry for each span.
void* newRangeSet(std::vector<Span> const& spans);
// A new range entry for the span into the set, after the ranges that are not after it.
void addInOrder(TextObject& set, Span const& span);

// Takes the range out of the set that holds it; answers the set's handle, null when none holds it.
void* leaveSet(TextObject& range);
// Puts the range back into the set leaveSet answered, at its place now; nothing for null.
void rejoinSet(TextObject& range, void* set);

}  // namespace text
}  // namespace host
