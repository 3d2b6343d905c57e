#pragma once
// The host's "AI Unicode String Suite": strings kept as UTF-32 characters. Valid UTF-8 and UTF-16
// round-trip losslessly; invalid units and lone surrogates become U+FFFD.
namespace host {

void installUnicodeStringSuite();

// Strings handed out and not yet destroyed, for leak checks.
long liveUnicodeStrings();

}  // namespace host
