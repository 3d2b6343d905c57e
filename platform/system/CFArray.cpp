/*
 * Implements mutable CF arrays as a CFObject holding a vector of references. Each value is
 * retained on append and released when the array itself is freed. Allocator, capacity and
 * callbacks are ignored. Every accessor first checks that the reference is really an Array, so a
 * null or foreign reference reads as empty.
 */
#include "platform/system/CFArray.h"

#include <vector>

#include "platform/system/CFObject.h"

const CFArrayCallBacks kCFTypeArrayCallBacks = {0};

namespace {

class Array : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kCFArrayTypeID; }
    std::vector<CFTypeRef> values;

protected:
    ~Array() override
    {
        for (CFTypeRef v : values)
            CFRelease(v);
    }
};

Array* array(CFArrayRef ref) { return dynamic_cast<Array*>(reinterpret_cast<NSObject*>(const_cast<__CFArray*>(ref))); }

}  // namespace

CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef, CFIndex, const CFArrayCallBacks*)
{
    return reinterpret_cast<CFMutableArrayRef>(static_cast<NSObject*>(alloc<Array>()));
}

void CFArrayAppendValue(CFMutableArrayRef ref, const void* value)
{
    if (Array* a = array(ref))
        a->values.push_back(CFRetain(value));
}

CFIndex CFArrayGetCount(CFArrayRef ref)
{
    Array* a = array(ref);
    return a ? (CFIndex)a->values.size() : 0;
}

const void* CFArrayGetValueAtIndex(CFArrayRef ref, CFIndex index)
{
    Array* a = array(ref);
    // Negative or too-large indexes give null instead of reading outside the vector.
    if (!a || index < 0 || (size_t)index >= a->values.size())
        return nullptr;
    return a->values[index];
}

CFTypeID CFArrayGetTypeID() { return nuvsys::kCFArrayTypeID; }
