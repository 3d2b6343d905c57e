#pragma once
// A flat entry record with the caller's user data, which it stores and never reads or frees (see
// UserDataSlot for untyped user data an owner made).
#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginUserDataSlot.h"

namespace nuv {
namespace plugin {

template <typename T>
class EntryData : public BaseEntryData {
public:
    // Enabled.
    EntryData(std::string const& entryID, std::string const& value, T userData)
        : BaseEntryData(entryID, value, true), __userData(userData)
    {
    }
    EntryData(EntryData const& other) : BaseEntryData(other), __userData(other.userData()) {}
    virtual ~EntryData() {}

    virtual EntryData* clone() const { return new EntryData(*this); }
    virtual T userData() const { return __userData.get(); }
    virtual void setUserData(T userData) { __userData.set(userData); }

protected:
    UserDataSlot<T> __userData;

private:
    EntryData& operator=(EntryData const&);
};

}  // namespace plugin
}  // namespace nuv
