#pragma once
// CoreFoundation arrays of CF objects; they retain what they hold.
#include "platform/system/CFBase.h"

typedef const struct __CFArray* CFArrayRef;
typedef struct __CFArray* CFMutableArrayRef;
struct CFArrayCallBacks {
    CFIndex version;
};
// Values are retained and released (the only kind the stand-in has).
extern const CFArrayCallBacks kCFTypeArrayCallBacks;

// Create rule.
CFMutableArrayRef CFArrayCreateMutable(CFAllocatorRef allocator, CFIndex capacity, const CFArrayCallBacks* callBacks);
void CFArrayAppendValue(CFMutableArrayRef array, const void* value);
CFIndex CFArrayGetCount(CFArrayRef array);
// Get rule; null outside the array.
const void* CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
CFTypeID CFArrayGetTypeID();
