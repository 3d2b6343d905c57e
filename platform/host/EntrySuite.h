#pragma once
// The host's "AI Entry Suite", as far as pattern-space objects go. Counting rule (also in the SDK
// header): a From function hands the caller one reference; AddRef adds one, Release gives one back,
// and every To function consumes one reference, whatever it answers. The entry goes with its last.

namespace host {

void installEntrySuite();

// Entries made and not yet gone, for leak checks.
long liveEntries();

}  // namespace host
