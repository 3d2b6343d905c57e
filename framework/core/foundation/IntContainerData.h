#pragma once
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

// Base of the private record of a container-id handle (Notifier, Cursor, windows, widgets, tab
// orders, list entries): a shared-handle record keyed by the holder's number. Empty also when
// the holder has no implementation.
template <typename Holder>
class __IntContainerData : public __IntSharedData<unsigned int, Holder> {
public:
    typedef typename Holder::ImplType HeldType;

    // Registers a fresh holder (its number is never registered yet, so the count starts at 1).
    // The record owns the holder from here on; a null holder leaves the record empty.
    bool adoptHolder(Holder* holder)
    {
        if (!holder) {
            this->release();
            return false;
        }
        return this->adoptAs(holder->idNum(), holder);
    }

    Holder* holder() const { return this->impl(); }
    HeldType* held() const
    {
        Holder* h = holder();
        return h ? h->impl() : nullptr;
    }
    bool isEmpty() const { return held() == nullptr; }
};

}  // namespace core
}  // namespace nuv
