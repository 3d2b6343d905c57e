#pragma once
// A tree entry record with the caller's user data, which it stores and never reads or frees (see
// UserDataSlot for untyped user data an owner made).
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginUserDataSlot.h"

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
    virtual T userData() const { return __userData.get(); }
    virtual void setUserData(T userData) { __userData.set(userData); }

private:
    TreeEntryData& operator=(TreeEntryData const&);

    UserDataSlot<T> __userData;
};

}  // namespace plugin
}  // namespace nuv
