#pragma once
// The host's "AI Entry Suite" over the host's data table (model/DataTable). Counting rule (also in
// the SDK header): a From function hands the caller one reference; AddRef adds one, Release gives
// one back, and every To function consumes one reference, whatever it answers. The entry goes
// with its last; a dictionary, array or identifier reference that a To function hands out comes
// with a reference of its own for the caller.

namespace host {

void installEntrySuite();

// Entries made and not yet gone on the current host, for leak checks.
long liveEntries();

}  // namespace host
