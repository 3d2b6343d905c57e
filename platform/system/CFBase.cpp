#include "platform/system/CFBase.h"

#include "platform/appkit/NSString.h"
#include "platform/system/TextInputSources.h"

namespace {
enum : CFTypeID { kOtherTypeID = 1, kStringTypeID = 7 };

NSObject* object(CFTypeRef ref) { return static_cast<NSObject*>(const_cast<void*>(ref)); }
}  // namespace

CFTypeID CFStringGetTypeID() { return kStringTypeID; }

CFTypeID CFGetTypeID(CFTypeRef ref)
{
    NSObject* o = object(ref);
    if (!o)
        return 0;
    if (o->isKindOfClass(classOf<NSString>()))
        return kStringTypeID;
    if (o->isKindOfClass(classOf<nuvsys::InputSource>()))
        return TISInputSourceGetTypeID();
    return kOtherTypeID;
}

CFTypeRef CFRetain(CFTypeRef ref)
{
    if (ref)
        object(ref)->retain();
    return ref;
}

void CFRelease(CFTypeRef ref)
{
    if (ref)
        object(ref)->release();
}
