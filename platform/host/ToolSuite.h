#pragma once
// The host's toolbox ("AI Tool Suite"): the host's own tools, the tools plug-ins add and the user's
// choice of a tool, which sends "AI Tool" messages to the plug-in that added it. A tool, once
// added, stays.
#include <string>
#include <vector>

#include "platform/sdk/AIToolSuite.h"

struct _t_AIToolOpaque {
    SPPluginRef plugin;  // null for the host's own tools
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
// The host's own tools in toolbox order, numbered from 0, and one of them by name (or null).
std::vector<AIToolHandle> hostTools();
AIToolHandle hostTool(const std::string& name);

// The user chooses a tool: "AI Tool"/"AI Deselect" to the plug-in of the tool chosen before (when
// there is one and it is another), then "AI Tool"/"AI Select" to the new tool's plug-in; choosing
// the chosen tool again sends "AI Tool"/"AI Reselect". A null tool only deselects.
void selectTool(Host& host, AIToolHandle tool);
// A tool event ("AI Mouse Down", "AI Track Cursor"...) with that record, to the plug-in of the
// record's tool; the header is filled in.
SPErr sendToolMessage(Host& host, const char* selector, AIToolMessage& record);

// Where the cursor is at one step of a use of a tool (artwork coordinates, y up), with the modifier
// bits of the step's event and the pen pressure.
struct ToolPoint {
    AIRealPoint cursor;
    ASUInt16 modifiers;
    ASInt16 pressure;
};
ToolPoint toolPoint(float h, float v, ASUInt16 modifiers = 0, ASInt16 pressure = 127);
// "AI Track Cursor" at the point.
SPErr trackTool(Host& host, AIToolHandle tool, const ToolPoint& at);
// One press of the mouse: "AI Mouse Down" at down, "AI Mouse Drag" at each drag point in turn,
// "AI Mouse Up" at up. Stops at the first error and answers it.
SPErr pressTool(Host& host, AIToolHandle tool, const ToolPoint& down, const std::vector<ToolPoint>& drags,
                const ToolPoint& up);
// A message without cursor or event ("AI Increase Diameter", "AI Decrease Diameter", "AI Edit
// Options").
SPErr sendToolEvent(Host& host, AIToolHandle tool, const char* selector);

}  // namespace host
