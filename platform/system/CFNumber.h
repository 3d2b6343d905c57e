#pragma once
// CoreFoundation numbers: 32-bit integers only, which is all the HID matching dictionaries hold.
#include "platform/system/CFBase.h"

typedef const struct __CFNumber* CFNumberRef;
typedef CFIndex CFNumberType;
enum : CFNumberType { kCFNumberSInt32Type = 3, kCFNumberIntType = 9 };

// Create rule. Null for another number type or no value.
CFNumberRef CFNumberCreate(CFAllocatorRef allocator, CFNumberType type, const void* value);
// False for another number type.
Boolean CFNumberGetValue(CFNumberRef number, CFNumberType type, void* value);
CFTypeID CFNumberGetTypeID();
