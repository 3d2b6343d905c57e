#pragma once
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

// What the dictionary and preferences iterators share: their own copy of the dictionary, which keeps
// the node alive, and a position in the node's member map. Both are owned; either may be null.
class __IntMemberWalkData {
public:
    typedef nuv::json::Node::MemberMap::const_iterator Position;

    __IntMemberWalkData() : dict(nullptr), position(nullptr) {}
    __IntMemberWalkData(__IntMemberWalkData const& other)
        : dict(other.dict ? new DictionaryPref(*other.dict) : nullptr),
          position(other.position ? new Position(*other.position) : nullptr)
    {
    }
    virtual ~__IntMemberWalkData()
    {
        delete position;
        delete dict;
    }

    // The member map walked, or null.
    virtual nuv::json::Node::MemberMap const* members() const = 0;

    // Same dictionary and same position; walks without a dictionary, or without a position, are equal
    // only to others of their kind.
    bool sameWalk(__IntMemberWalkData const& other) const
    {
        if (!dict)
            return !other.dict;
        if (!other.dict)
            return false;
        if (!position || !other.position)
            return !position && !other.position;
        return *dict == *other.dict && *position == *other.position;
    }

    // Stepping past either end does nothing: the position never leaves the member map.
    void forward()
    {
        nuv::json::Node::MemberMap const* m = members();
        if (position && m && *position != m->end())
            ++*position;
    }
    void back()
    {
        nuv::json::Node::MemberMap const* m = members();
        if (position && m && *position != m->begin())
            --*position;
    }

    DictionaryPref* dict;
    Position* position;

private:
    __IntMemberWalkData& operator=(__IntMemberWalkData const&);
};

}  // namespace core
}  // namespace nuv
