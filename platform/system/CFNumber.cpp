/*
 * Implements CF numbers holding one 32-bit signed integer, copied in and out with memcpy. Both
 * accepted type tags mean that same width, and any other tag is refused.
 */
#include "platform/system/CFNumber.h"

#include <cstdint>
#include <cstring>

#include "platform/system/CFObject.h"

namespace {

class Number : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kCFNumberTypeID; }
    int32_t value;
};

bool isInt(CFNumberType type) { return type == kCFNumberSInt32Type || type == kCFNumberIntType; }

}  // namespace

CFNumberRef CFNumberCreate(CFAllocatorRef, CFNumberType type, const void* value)
{
    if (!value || !isInt(type))
        return nullptr;
    Number* n = alloc<Number>();
    // Exactly sizeof(int32_t), four bytes, is read from value.
    std::memcpy(&n->value, value, sizeof n->value);
    return reinterpret_cast<CFNumberRef>(static_cast<NSObject*>(n));
}

Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* value)
{
    auto* n = dynamic_cast<Number const*>(reinterpret_cast<NSObject const*>(number));
    if (!n || !value || !isInt(type))
        return false;
    std::memcpy(value, &n->value, sizeof n->value);
    return true;
}

CFTypeID CFNumberGetTypeID() { return nuvsys::kCFNumberTypeID; }
