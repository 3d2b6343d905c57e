#pragma once
// The user data of an entry record of any kind, stored and never read or freed. Untyped user data
// (one pointer, or one per column) may be what an owner made for its entries (a font menu's
// fonts): while the slot holds such data it counts among the records naming it, so that it is not
// freed under the record. Other user data is stored as it is.
#include <type_traits>
#include <vector>

#include "framework/Sources/lists/nuvpluginCountedUserData.h"

namespace nuv {
namespace plugin {

template <typename T>
class UserDataSlot {
public:
    explicit UserDataSlot(T const& data) : __data(data) { __countIn(); }
    // A copy is a record of its own naming the same data.
    UserDataSlot(UserDataSlot const& other) : __data(other.__data) { __countIn(); }
    ~UserDataSlot() { __countOut(__counted); }
    UserDataSlot& operator=(UserDataSlot const&) = delete;

    T const& get() const { return __data; }
    // Counts in the new data before letting the old go: the two may name the same.
    void set(T const& data)
    {
        std::vector<void*> old;
        old.swap(__counted);
        __data = data;
        __countIn();
        __countOut(old);
    }

private:
    void __countIn()
    {
        if constexpr (std::is_same<T, void*>::value) {
            __countIn(__data);
        } else if constexpr (std::is_same<T, std::vector<void*>>::value) {
            for (void* d : __data)
                __countIn(d);
        }
    }
    void __countIn(void* data)
    {
        if (CountedUserData::named(data))
            __counted.push_back(data);
    }
    static void __countOut(std::vector<void*> const& counted)
    {
        for (void* d : counted)
            CountedUserData::unnamed(d);
    }

    T __data;
    // What this slot counts among the records naming it, once per time it names it.
    std::vector<void*> __counted;
};

}  // namespace plugin
}  // namespace nuv
