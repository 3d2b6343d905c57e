#pragma once
// The little of CoreFoundation the stand-ins need. Every CF object is a Foundation object, so CF
// types bridge to their Foundation classes by a cast, and CFRetain/CFRelease are retain/release.
#include <cstdint>

class NSObject;
class NSString;

typedef const void* CFTypeRef;
typedef unsigned long CFTypeID;
typedef long CFIndex;
typedef const struct __CFString* CFStringRef;
typedef const struct __CFAllocator* CFAllocatorRef;
typedef uint32_t UInt32;
typedef uint16_t UInt16;
typedef unsigned char Boolean;
typedef uint32_t CFStringEncoding;

// The only allocator: the default one (null).
#define kCFAllocatorDefault ((CFAllocatorRef) nullptr)
enum : CFStringEncoding { kCFStringEncodingUTF8 = 0x08000100 };

CFTypeID CFGetTypeID(CFTypeRef object);
CFTypeRef CFRetain(CFTypeRef object);
void CFRelease(CFTypeRef object);
CFTypeID CFStringGetTypeID();
// Create rule: the caller releases the string. Null for a null text or another encoding.
CFStringRef CFStringCreateWithCString(CFAllocatorRef allocator, const char* text, CFStringEncoding encoding);

// Toll-free bridging between NSString and CFString.
inline NSString* nuvBridgeToNSString(CFStringRef s) { return reinterpret_cast<NSString*>(const_cast<__CFString*>(s)); }
inline CFStringRef nuvBridgeToCFString(NSString* s) { return reinterpret_cast<CFStringRef>(s); }
