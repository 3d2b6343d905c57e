#pragma once
// Paths through a tree of entry records (tree records and tree-column records alike): an index
// path counts every slot of a level, null ones included; a key path (IDs or values) takes the
// first record of each level whose key matches and never tries a later sibling. Every walk skips
// null slots and answers failure rather than a partial path.
#include <string>
#include <vector>

#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {
namespace treepaths {

// The record the index path leads to, or null (empty path, an index outside its level, a null slot).
template <typename Record>
Record* recordAt(nuv::utils::Vector<Record*> const& top, std::vector<int> const& path)
{
    if (path.empty())
        return nullptr;
    nuv::utils::Vector<Record*> const* level = &top;
    Record* reached = nullptr;
    for (int index : path) {
        if (index < 0 || size_t(index) >= level->size())
            return nullptr;
        reached = (*level)[size_t(index)];
        if (!reached)
            return nullptr;
        level = &reached->children;
    }
    return reached;
}

// The index path of the key path (first match per level); empty when a level has no match.
template <typename Record, typename KeyOf>
std::vector<int> indexPathOf(nuv::utils::Vector<Record*> const& top, std::vector<std::string> const& keys, KeyOf keyOf)
{
    std::vector<int> out;
    nuv::utils::Vector<Record*> const* level = &top;
    for (std::string const& key : keys) {
        int found = -1;
        for (size_t i = 0; i < level->size(); ++i) {
            Record* r = (*level)[i];
            if (r && keyOf(r) == key) {
                found = int(i);
                break;
            }
        }
        if (found < 0)
            return {};
        out.push_back(found);
        level = &(*level)[size_t(found)]->children;
    }
    return out;
}

// The keys of the records along the index path; empty unless the whole path leads to records.
template <typename Record, typename KeyOf>
std::vector<std::string> keysAlong(nuv::utils::Vector<Record*> const& top, std::vector<int> const& path, KeyOf keyOf)
{
    std::vector<std::string> out;
    nuv::utils::Vector<Record*> const* level = &top;
    for (int index : path) {
        if (index < 0 || size_t(index) >= level->size() || !(*level)[size_t(index)])
            return {};
        Record* r = (*level)[size_t(index)];
        out.push_back(keyOf(r));
        level = &r->children;
    }
    return out;
}

}  // namespace treepaths
}  // namespace plugin
}  // namespace nuv
