#pragma once
// A flat entry record whose user data is a counted object (a font of the font menu): the record
// holds one reference on it. T offers acquire() and release().
#include "framework/Sources/lists/nuvpluginEntryData.h"

namespace nuv {
namespace plugin {

template <typename T>
class EntryDataObjRC : public EntryData<T*> {
public:
    // Takes over the reference the caller holds on object; enabled.
    EntryDataObjRC(std::string const& entryID, std::string const& value, T* object)
        : EntryData<T*>(entryID, value, object)
    {
    }
    // A copy holds a reference of its own, so that it outlives the record it was cloned from.
    EntryDataObjRC(EntryDataObjRC const& other) : EntryData<T*>(other)
    {
        if (T* held = this->__userData.get())
            held->acquire();
    }
    virtual ~EntryDataObjRC()
    {
        T* held = this->__userData.get();
        this->__userData.set(nullptr);
        if (held)
            held->release();
    }

    virtual EntryDataObjRC* clone() const { return new EntryDataObjRC(*this); }

    // Acquires the new object before it lets the old one go: the two may be the same object,
    // held by nobody else.
    virtual void setUserData(T* object)
    {
        if (object)
            object->acquire();
        T* old = this->__userData.get();
        this->__userData.set(object);
        if (old)
            old->release();
    }

private:
    EntryDataObjRC& operator=(EntryDataObjRC const&);
};

}  // namespace plugin
}  // namespace nuv
