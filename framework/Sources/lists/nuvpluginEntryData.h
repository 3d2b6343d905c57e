#pragma once
// A flat entry record with the caller's user data, which it stores and never reads or frees.
// Untyped user data may be what an owner made for its entries (a font menu's fonts): the record
// counts itself among those naming it while it does, so that it is never freed under the record.
#include <type_traits>

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"
#include "framework/Sources/lists/nuvpluginCountedUserData.h"

namespace nuv {
namespace plugin {

template <typename T>
class EntryData : public BaseEntryData {
public:
    // Enabled.
    EntryData(std::string const& entryID, std::string const& value, T userData)
        : BaseEntryData(entryID, value, true), __userData(userData), __counted(__countIn(userData))
    {
    }
    EntryData(EntryData const& other)
        : BaseEntryData(other), __userData(other.userData()), __counted(__countIn(__userData))
    {
    }
    virtual ~EntryData() { __countOut(); }

    virtual EntryData* clone() const { return new EntryData(*this); }
    virtual T userData() const { return __userData; }
    // Counts in the new data before letting the old go: the two may be the same.
    virtual void setUserData(T userData)
    {
        bool counted = __countIn(userData);
        __countOut();
        __userData = userData;
        __counted = counted;
    }

protected:
    T __userData;

private:
    EntryData& operator=(EntryData const&);

    static bool __countIn(T data)
    {
        if constexpr (std::is_same<T, void*>::value)
            return CountedUserData::named(data);
        (void)data;
        return false;
    }
    void __countOut()
    {
        if constexpr (std::is_same<T, void*>::value)
            if (__counted)
                CountedUserData::unnamed(__userData);
        __counted = false;
    }

    // Whether this record counts among those naming its user data.
    bool __counted;
};

}  // namespace plugin
}  // namespace nuv
