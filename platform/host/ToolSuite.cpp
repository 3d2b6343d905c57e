#include "platform/host/ToolSuite.h"

#include <cstring>
#include <memory>

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

std::vector<std::unique_ptr<_t_AIToolOpaque>> gTools;
AIToolHandle gSelected = nullptr;
// Plug-in tools are numbered after the host's own.
const AIToolType kFirstPluginTool = 100;

bool known(AIToolHandle tool)
{
    for (auto const& t : gTools)
        if (t.get() == tool)
            return true;
    return false;
}

AIErr addTool(SPPluginRef self, const char* name, AIAddToolData* data, AIToolOptions options, AIToolHandle* tool)
{
    Host* host = Host::current();
    if (!tool)
        return kSPBadParameterError;
    *tool = nullptr;
    if (!host || !host->isPlugin(self) || !name || !data)
        return kSPBadParameterError;
    for (auto const& t : gTools)
        if (t->name == name)
            return nuvFourCC("TOL!");
    AIToolType number = (AIToolType)(kFirstPluginTool + gTools.size());
    gTools.emplace_back(new _t_AIToolOpaque{self, name, data->title ? data->title : "",
                                            data->tooltip ? data->tooltip : "", data->normalIconResID,
                                            data->darkIconResID, data->sameGroupAs, data->sameToolsetAs, options,
                                            number});
    *tool = gTools.back().get();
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

SPErr sendPlain(Host& host, AIToolHandle tool, const char* selector)
{
    AIToolMessage record;
    std::memset(&record, 0, sizeof record);
    record.tool = tool;
    record.pressure = 127;
    record.stylusWheel = 127;
    return sendToolMessage(host, selector, record);
}

}  // namespace

void installToolSuite()
{
    gTools.clear();
    gSelected = nullptr;
    AIToolSuite& s = suiteTable<AIToolSuite>();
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
    for (auto const& t : gTools)
        out.push_back(t.get());
    return out;
}

AIToolHandle toolTitled(const std::string& title)
{
    for (auto const& t : gTools)
        if (t->title == title)
            return t.get();
    return nullptr;
}

AIToolHandle selectedTool() { return gSelected; }

void selectTool(Host& host, AIToolHandle tool)
{
    if (tool && !known(tool))
        return;
    AIToolHandle previous = gSelected;
    if (previous && previous == tool) {
        sendPlain(host, tool, "AI Reselect");
        return;
    }
    gSelected = tool;
    if (previous)
        sendPlain(host, previous, "AI Deselect");
    if (tool)
        sendPlain(host, tool, "AI Select");
}

SPErr sendToolMessage(Host& host, const char* selector, AIToolMessage& record)
{
    if (!known(record.tool))
        return kSPBadParameterError;
    return host.sendTo(record.tool->plugin, kAIToolCaller, selector, &record.d);
}

}  // namespace host
