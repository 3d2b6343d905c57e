/*
 * Implements the CF base calls over NSObject, since every CF reference is an NSObject pointer.
 * Retain and release forward to it, and the type id comes from a CFObject subclass or from the
 * object's class.
 */
#include "platform/system/CFBase.h"

#include "platform/appkit/NSString.h"
#include "platform/system/CFObject.h"
#include "platform/system/TextInputSources.h"

namespace {
NSObject* object(CFTypeRef ref) { return static_cast<NSObject*>(const_cast<void*>(ref)); }
}  // namespace

CFTypeID CFStringGetTypeID() { return nuvsys::kCFStringTypeID; }

CFTypeID CFGetTypeID(CFTypeRef ref)
{
    NSObject* o = object(ref);
    if (!o)
        return 0;
    // The library's own CF objects answer first. Bridged NSStrings and input sources are then
    // recognised by class, and any other object gets the catch-all id.
    if (auto* cf = dynamic_cast<nuvsys::CFObject*>(o))
        return cf->cfTypeID();
    if (o->isKindOfClass(classOf<NSString>()))
        return nuvsys::kCFStringTypeID;
    if (o->isKindOfClass(classOf<nuvsys::InputSource>()))
        return TISInputSourceGetTypeID();
    return nuvsys::kCFOtherTypeID;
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

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding)
{
    if (!text || encoding != kCFStringEncodingUTF8)
        return nullptr;
    return nuvBridgeToCFString(alloc<NSString>()->initWithUTF8String(text));
}
