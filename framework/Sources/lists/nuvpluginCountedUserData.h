#pragma once
// User data an owner made for its entries (a font menu's fonts), counted by the entry records of
// every kind that name it (through their UserDataSlot): it lives while its owner keeps it or any
// record names it, and goes with the last of them. User data never adopted is the caller's: it is
// neither counted nor freed.
namespace nuv {
namespace plugin {

class CountedUserData {
public:
    typedef void (*Deleter)(void* data);

    // The owner keeps data (not null) until it disowns it; deleter frees it.
    static void adopt(void* data, Deleter deleter);
    // Frees data now when no record names it, else with the last record that does.
    static void disown(void* data);
    // A record starts naming data: true when it counts (data an owner made and not yet freed).
    static bool named(void* data);
    // A record that counted stops naming data.
    static void unnamed(void* data);
};

}  // namespace plugin
}  // namespace nuv
