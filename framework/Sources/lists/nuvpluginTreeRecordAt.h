#pragma once
// The entry record of a tree at an index path, read level by level from the top entries: null
// when an index is past its level or a record is missing on the way.
#include "platform/appkit/NSIndexPath.h"

namespace nuv {
namespace plugin {

template <typename Record, typename EntryList>
Record* recordAtIndexPath(EntryList const* top, NSIndexPath* path)
{
    EntryList const* level = top;
    Record* record = nullptr;
    for (NSUInteger i = 0; path && i < path->length(); ++i) {
        NSUInteger at = path->indexAtPosition(i);
        if (at >= level->size() || !(record = (*level)[at]))
            return nullptr;
        level = &record->children;
    }
    return record;
}

}  // namespace plugin
}  // namespace nuv
