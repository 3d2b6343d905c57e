#pragma once
// The host's toolbox ("AI Tool Suite"): the tools plug-ins add and the user's choice of a tool,
// which sends "AI Tool" messages to the plug-in that added it. A tool, once added, stays.
#include <string>
#include <vector>

#include "platform/sdk/AIToolSuite.h"

struct _t_AIToolOpaque {
    SPPluginRef plugin;
    std::string name;
    std::string title;
    std::string tip;
    ASInt32 lightIcon;
    ASInt32 darkIcon;
    AIToolType group;
    AIToolType toolset;
    AIToolOptions options;
    AIToolType number;
};

namespace host {

class Host;

void installToolSuite();

// Every tool added, in the order of adding, and the one the user has chosen (or null).
std::vector<AIToolHandle> tools();
AIToolHandle toolTitled(const std::string& title);
AIToolHandle selectedTool();

// The user chooses a tool: "AI Tool"/"AI Deselect" to the plug-in of the tool chosen before (when
// there is one and it is another), then "AI Tool"/"AI Select" to the new tool's plug-in; choosing
// the chosen tool again sends "AI Tool"/"AI Reselect". A null tool only deselects.
void selectTool(Host& host, AIToolHandle tool);
// A tool event ("AI Mouse Down", "AI Track Cursor"...) with that record, to the plug-in of the
// record's tool; the header is filled in.
SPErr sendToolMessage(Host& host, const char* selector, AIToolMessage& record);

}  // namespace host
