#pragma once
// The host's list of loaded plug-ins ("SP Plug-ins Suite" iteration, started and broken states)
// and "SP Interface Suite", through which one plug-in sends another a message.
namespace host {

void installPluginListSuite();

// Iterators handed out and not yet deleted, for leak checks.
int livePluginIterators();

}  // namespace host
