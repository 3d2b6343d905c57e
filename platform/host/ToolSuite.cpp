/*
 * Keeps two tool lists: the host's own tools, rebuilt at install and numbered from 0, and plug-in
 * tools added through AddTool and numbered from 100. It also tracks the selected tool. Every suite
 * call that takes a handle first checks it against both lists with known. Choosing a tool goes
 * through selectTool, which sends deselect, select or reselect messages. Tool events are built by
 * plainRecord and sendAt, then delivered by sendToolMessage to the plug-in that added the tool.
 * Host tools have no plug-in, so messages for them are skipped or refused.
 */
#include "platform/host/ToolSuite.h"

#include <cstring>
#include <memory>

#include "platform/host/Host.h"
#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

// Owns the plug-in tools. Handles are raw pointers to the heap records, so they stay valid when
// the vector grows.
HostState<std::vector<std::unique_ptr<_t_AIToolOpaque>>> gTools;
HostState<std::vector<std::unique_ptr<_t_AIToolOpaque>>> gHostTools;
AIToolHandle gSelected = nullptr;
// Plug-in tools are numbered after the host's own.
const AIToolType kFirstPluginTool = 100;

const char* const kHostToolNames[] = {
    "Selection Tool", "Direct Selection Tool", "Pen Tool",    "Type Tool",   "Line Segment Tool",
    "Rectangle Tool", "Ellipse Tool",          "Brush Tool",  "Pencil Tool", "Rotate Tool",
    "Scale Tool",     "Hand Tool",             "Zoom Tool",
};

// Matches by pointer identity across both lists. A handle from before the last install is unknown,
// because install clears both lists.
bool known(AIToolHandle tool)
{
    for (auto const* list : {&*gHostTools, &*gTools})
        for (auto const& t : *list)
            if (t.get() == tool)
                return true;
    return false;
}

AIToolHandle byNumber(AIToolType number)
{
    for (auto const* list : {&*gHostTools, &*gTools})
        for (auto const& t : *list)
            if (t->number == number)
                return t.get();
    return nullptr;
}

AIErr addTool(SPPluginRef self, const char* name, AIAddToolData* data, AIToolOptions options, AIToolHandle* tool)
{
    Host* host = Host::current();
    // The output pointer is checked before it is cleared. Every later failure leaves it null.
    if (!tool)
        return kSPBadParameterError;
    *tool = nullptr;
    if (!host || !host->isPlugin(self) || !name || !data)
        return kSPBadParameterError;
    // Names are unique across host and plug-in tools. For example, adding "Pen Tool" collides with
    // the host tool and answers TOL!.
    for (auto const* list : {&*gHostTools, &*gTools})
        for (auto const& t : *list)
            if (t->name == name)
                return nuvFourCC("TOL!");
    // The number is 100 plus the count of plug-in tools, so the third tool added gets 102. Nothing
    // here removes a tool, so numbers do not repeat between installs.
    AIToolType number = (AIToolType)(kFirstPluginTool + gTools->size());
    // A null title or tooltip is stored as an empty string. The name is required non-null above.
    gTools->emplace_back(new _t_AIToolOpaque{self, name, data->title ? data->title : "",
                                            data->tooltip ? data->tooltip : "", data->normalIconResID,
                                            data->darkIconResID, data->sameGroupAs, data->sameToolsetAs, options,
                                            number});
    *tool = gTools->back().get();
    return kNoErr;
}

AIErr getName(AIToolHandle tool, char** name)
{
    if (!known(tool) || !name)
        return kSPBadParameterError;
    *name = const_cast<char*>(tool->name.c_str());
    return kNoErr;
}

AIErr getOptions(AIToolHandle tool, AIToolOptions* options)
{
    if (!known(tool) || !options)
        return kSPBadParameterError;
    *options = tool->options;
    return kNoErr;
}

AIErr setOptions(AIToolHandle tool, AIToolOptions options)
{
    if (!known(tool))
        return kSPBadParameterError;
    tool->options = options;
    return kNoErr;
}

AIErr getNumber(AIToolHandle tool, AIToolType* number)
{
    if (!known(tool) || !number)
        return kSPBadParameterError;
    *number = tool->number;
    return kNoErr;
}

AIErr getTitle(AIToolHandle tool, char** title)
{
    if (!known(tool) || !title)
        return kSPBadParameterError;
    *title = const_cast<char*>(tool->title.c_str());
    return kNoErr;
}

AIErr setTitle(AIToolHandle tool, const char* title)
{
    if (!known(tool) || !title)
        return kSPBadParameterError;
    tool->title = title;
    return kNoErr;
}

AIErr getTip(AIToolHandle tool, char** tip)
{
    if (!known(tool) || !tip)
        return kSPBadParameterError;
    *tip = const_cast<char*>(tool->tip.c_str());
    return kNoErr;
}

AIErr setTip(AIToolHandle tool, const char* tip)
{
    if (!known(tool) || !tip)
        return kSPBadParameterError;
    tool->tip = tip;
    return kNoErr;
}

AIErr getSelected(AIToolHandle* tool)
{
    if (!tool)
        return kSPBadParameterError;
    *tool = gSelected;
    return kNoErr;
}

// As the user's choice, except that choosing the chosen tool again sends nothing.
AIErr setSelected(AIToolHandle tool)
{
    Host* host = Host::current();
    if (!host || !known(tool))
        return kSPBadParameterError;
    if (tool != gSelected)
        selectTool(*host, tool);
    return kNoErr;
}

AIErr getHandleFromNumber(AIToolType number, AIToolHandle* tool)
{
    if (!tool)
        return kSPBadParameterError;
    *tool = byNumber(number);
    // An unknown number answers a null handle and a bad parameter together.
    return *tool ? kNoErr : kSPBadParameterError;
}

AIErr getNumberFromName(const char* name, AIToolType* number)
{
    if (!name || !number)
        return kSPBadParameterError;
    for (auto const* list : {&*gHostTools, &*gTools})
        for (auto const& t : *list)
            if (t->name == name) {
                *number = t->number;
                return kNoErr;
            }
    return kSPBadParameterError;
}

AIToolMessage plainRecord(AIToolHandle tool)
{
    AIToolMessage record;
    // Every field not set here is zero. Pressure and stylus wheel start at 127, the same pressure
    // toolPoint defaults to.
    std::memset(&record, 0, sizeof record);
    record.tool = tool;
    record.pressure = 127;
    record.stylusWheel = 127;
    return record;
}

SPErr sendPlain(Host& host, AIToolHandle tool, const char* selector)
{
    // The host's own tools answer to the host, not to a plug-in.
    if (!tool->plugin)
        return kNoErr;
    AIToolMessage record = plainRecord(tool);
    return sendToolMessage(host, selector, record);
}

SPErr sendAt(Host& host, AIToolHandle tool, const char* selector, ASUInt16 what, const ToolPoint& at)
{
    AIEvent event;
    // The event lives on this stack frame. The record points at it only for the duration of the
    // send.
    std::memset(&event, 0, sizeof event);
    event.what = what;
    event.modifiers = at.modifiers;
    AIToolMessage record = plainRecord(tool);
    record.cursor = at.cursor;
    record.pressure = at.pressure;
    record.event = &event;
    return sendToolMessage(host, selector, record);
}

}  // namespace

void installToolSuite()
{
    // Clears both lists and the selection. Host tools are rebuilt, one per name in kHostToolNames,
    // numbered 0 to 12 in that order.
    gTools->clear();
    gHostTools->clear();
    AIToolType number = 0;
    for (const char* name : kHostToolNames)
        gHostTools->emplace_back(new _t_AIToolOpaque{nullptr, name, name, name, 0, 0, kNoTool, kNoTool, 0, number++});
    gSelected = nullptr;
    AIToolSuite& s = suiteTable<AIToolSuite>();
    s.GetSelectedTool = getSelected;
    s.SetSelectedTool = setSelected;
    s.GetToolHandleFromNumber = getHandleFromNumber;
    s.GetToolNumberFromName = getNumberFromName;
    s.AddTool = addTool;
    s.GetToolName = getName;
    s.GetToolOptions = getOptions;
    s.SetToolOptions = setOptions;
    s.GetToolNumberFromHandle = getNumber;
    s.GetToolTitle = getTitle;
    s.SetToolTitle = setTitle;
    s.GetTooltip = getTip;
    s.SetTooltip = setTip;
}

std::vector<AIToolHandle> tools()
{
    std::vector<AIToolHandle> out;
    for (auto const& t : *gTools)
        out.push_back(t.get());
    return out;
}

AIToolHandle toolTitled(const std::string& title)
{
    for (auto const& t : *gTools)
        if (t->title == title)
            return t.get();
    return nullptr;
}

AIToolHandle selectedTool() { return gSelected; }

std::vector<AIToolHandle> hostTools()
{
    std::vector<AIToolHandle> out;
    for (auto const& t : *gHostTools)
        out.push_back(t.get());
    return out;
}

AIToolHandle hostTool(const std::string& name)
{
    for (auto const& t : *gHostTools)
        if (t->name == name)
            return t.get();
    return nullptr;
}

void selectTool(Host& host, AIToolHandle tool)
{
    // A null tool is allowed and only deselects. An unknown non-null tool is ignored, with no
    // messages sent.
    if (tool && !known(tool))
        return;
    AIToolHandle previous = gSelected;
    if (previous && previous == tool) {
        sendPlain(host, tool, "AI Reselect");
        return;
    }
    // The selection changes before any message is sent, so a plug-in that asks during its Deselect
    // already sees the new tool.
    gSelected = tool;
    if (previous)
        sendPlain(host, previous, "AI Deselect");
    if (tool)
        sendPlain(host, tool, "AI Select");
}

SPErr sendToolMessage(Host& host, const char* selector, AIToolMessage& record)
{
    // Refuses host tools and stale handles. Only the record's header, record.d, is passed on to
    // the host's send.
    if (!known(record.tool) || !record.tool->plugin)
        return kSPBadParameterError;
    return host.sendTo(record.tool->plugin, kAIToolCaller, selector, &record.d);
}

ToolPoint toolPoint(float h, float v, ASUInt16 modifiers, ASInt16 pressure)
{
    ToolPoint p;
    p.cursor.h = h;
    p.cursor.v = v;
    p.modifiers = modifiers;
    p.pressure = pressure;
    return p;
}

// Event kinds as the classic event record numbers them.
const ASUInt16 kNullEvent = 0, kMouseDownEvent = 1, kMouseUpEvent = 2;

SPErr trackTool(Host& host, AIToolHandle tool, const ToolPoint& at)
{
    return sendAt(host, tool, "AI Track Cursor", kNullEvent, at);
}

SPErr pressTool(Host& host, AIToolHandle tool, const ToolPoint& down, const std::vector<ToolPoint>& drags,
                const ToolPoint& up)
{
    // Down, each drag and then up are sent in order. The first error stops the press, so no
    // mouse-up follows a failed drag.
    if (SPErr err = sendAt(host, tool, "AI Mouse Down", kMouseDownEvent, down))
        return err;
    for (auto const& p : drags)
        if (SPErr err = sendAt(host, tool, "AI Mouse Drag", kNullEvent, p))
            return err;
    return sendAt(host, tool, "AI Mouse Up", kMouseUpEvent, up);
}

SPErr sendToolEvent(Host& host, AIToolHandle tool, const char* selector)
{
    // Unlike selectTool, which skips host tools silently, this refuses them with a bad parameter.
    if (!known(tool) || !tool->plugin)
        return kSPBadParameterError;
    return sendPlain(host, tool, selector);
}

}  // namespace host
