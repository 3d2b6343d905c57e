#pragma once
// Lets go of every record below a tree record (a record a row still holds lives on, childless), in
// a loop, each emptied first: a chain may run deeper than the stack. children is left empty.
#include <vector>

#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {

template <typename Record, typename Children>
void deleteSubtrees(Children& children)
{
    if (children.size() == 0)
        return;
    std::vector<Record*> doomed(children.begin(), children.end());
    children.clear();
    while (!doomed.empty()) {
        Record* r = doomed.back();
        doomed.pop_back();
        if (!r)
            continue;
        doomed.insert(doomed.end(), r->children.begin(), r->children.end());
        r->children.clear();
        HeldRecord::letGo(r);
    }
}

}  // namespace plugin
}  // namespace nuv
