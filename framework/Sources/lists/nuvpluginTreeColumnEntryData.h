#pragma once
// A tree-column entry record with one user data pointer per column, stored and never read or freed
// (see UserDataSlot for untyped user data an owner made).
#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginUserDataSlot.h"

namespace nuv {
namespace plugin {

class TreeColumnEntryData : public BaseTreeColumnEntryData {
public:
    TreeColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                        std::vector<HierColumnImageIDs> const& imageIDs, bool enabled, bool expanded,
                        std::vector<void*> const& userData);
    // Without children or parent.
    TreeColumnEntryData(TreeColumnEntryData const& other);
    virtual ~TreeColumnEntryData();

    virtual TreeColumnEntryData* clone() const;
    virtual std::vector<void*> const& userData() const;
    virtual void setUserData(std::vector<void*> const& userData);

private:
    TreeColumnEntryData& operator=(TreeColumnEntryData const&);

    UserDataSlot<std::vector<void*>> __userData;
};

}  // namespace plugin
}  // namespace nuv
