#pragma once
// A column entry record with one user data pointer per column, stored and never read or freed
// (see UserDataSlot for untyped user data an owner made).
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginUserDataSlot.h"

namespace nuv {
namespace plugin {

class ColumnEntryData : public BaseColumnEntryData {
public:
    ColumnEntryData(std::string const& entryID, std::vector<std::string> const& values,
                    std::vector<ColumnImageIDs> const& imageIDs, bool enabled, std::vector<void*> const& userData);
    ColumnEntryData(ColumnEntryData const& other);
    virtual ~ColumnEntryData();

    virtual ColumnEntryData* clone() const;
    virtual std::vector<void*> const& userData() const;
    virtual void setUserData(std::vector<void*> const& userData);

private:
    ColumnEntryData& operator=(ColumnEntryData const&);

    UserDataSlot<std::vector<void*>> __userData;
};

}  // namespace plugin
}  // namespace nuv
