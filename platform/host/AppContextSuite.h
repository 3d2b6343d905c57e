#pragma once
// The host's "AI Context Suite": pushes and pops of the plug-in's application context, kept in
// a record that tests read.
#include <vector>

#include "platform/sdk/AIAppContextSuite.h"

namespace host {

struct ContextEvent {
    enum Kind { Push, Pop, BadPop };
    Kind kind;
    SPPluginRef plugin;  // of the push; null for pops
    AIAppContextHandle context;
    bool operator==(ContextEvent const& o) const { return kind == o.kind && plugin == o.plugin && context == o.context; }
};

void installAppContextSuite();
// Every push and pop since the host was made, in order.
std::vector<ContextEvent> const& contextLog();
// Contexts pushed and not yet popped.
std::size_t openContexts();
// Refuses pushes from now on (or grants them again).
void refuseContextPushes(bool refuse);
// Whether the host's own context is set aside.
bool contextSuspended();

}  // namespace host
