#pragma once
// The host's "AI Pattern Suite" over the current document's pattern space (fill patterns, brush
// patterns and symbols). A pattern's tile is the bounds of its source art.

namespace host {

void installPatternSuite();

}  // namespace host
