#pragma once
// A tree entry record with the caller's user data, which it stores and never reads or frees.
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"

namespace nuv {
namespace plugin {

template <typename T>
class TreeEntryData : public BaseTreeEntryData {
public:
    // Enabled, not expanded.
    TreeEntryData(std::string const& entryID, std::string const& value, T userData)
        : BaseTreeEntryData(entryID, value, true, false), __userData(userData)
    {
    }
    TreeEntryData(std::string const& entryID, HierarchicalImageIDs const& imageIDs, T userData)
        : BaseTreeEntryData(entryID, imageIDs, true, false), __userData(userData)
    {
    }
    // Without children or parent.
    TreeEntryData(TreeEntryData const& other) : BaseTreeEntryData(other), __userData(other.userData()) {}
    virtual ~TreeEntryData() {}

    virtual TreeEntryData* clone() const { return new TreeEntryData(*this); }
    virtual T userData() const { return __userData; }
    virtual void setUserData(T userData) { __userData = userData; }

private:
    TreeEntryData& operator=(TreeEntryData const&);

    T __userData;
};

}  // namespace plugin
}  // namespace nuv
