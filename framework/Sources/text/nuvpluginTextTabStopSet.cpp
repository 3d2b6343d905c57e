/*
 * Wraps a host tab-stop collection. Indices are checked against the host's current count before
 * any Item or Remove call, and a null stop makes no host call.
 */
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"

#include "framework/Sources/text/nuvpluginTextTabStop.h"

namespace nuv {
namespace plugin {

TextTabStopSet::TextTabStopSet(ATE::TabStopsRef const& ref)
    : __TextInterned<TextTabStopSet, ATE::TabStopsRef, ATE::ITabStops, ATE::TabStopsSuite>(ref)
{
}

int TextTabStopSet::size() const { return __wrapper.GetSize(); }

TextTabStop* TextTabStopSet::tabStop(int index) const
{
    // For a set of 4 stops, indices 0 to 3 reach the host; -1 or 4 answer null without asking it.
    if (index < 0 || index >= size())
        return nullptr;
    ATE::ITabStop stop = __wrapper.Item(index);
    return stop.IsNull() ? nullptr : TextTabStop::acquire(stop.GetRef());
}

void TextTabStopSet::replaceOrAdd(TextTabStop* stop)
{
    if (stop)
        __wrapper.ReplaceOrAdd(stop->iTabStop());
}

void TextTabStopSet::remove(int index)
{
    if (index >= 0 && index < size())
        __wrapper.Remove(index);
}

void TextTabStopSet::removeAll() { __wrapper.RemoveAll(); }

}  // namespace plugin
}  // namespace nuv
