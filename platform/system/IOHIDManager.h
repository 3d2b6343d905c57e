#pragma once
// IOKit's HID manager over a simulated set of devices (HIDSimulator.h). A manager matches devices
// by the "DeviceUsagePage" and "DeviceUsage" of the dictionaries of its matching list; once open
// and scheduled on a run loop, every input value of a matching device is delivered on that loop
// to its input value callback.
#include <cstdint>

#include "platform/system/CFArray.h"
#include "platform/system/CFRunLoop.h"

typedef struct __IOHIDManager* IOHIDManagerRef;
typedef struct __IOHIDElement* IOHIDElementRef;
typedef struct __IOHIDValue* IOHIDValueRef;
typedef int32_t IOReturn;
typedef uint32_t IOOptionBits;

enum : IOReturn { kIOReturnSuccess = 0, kIOReturnError = (IOReturn)0xE00002BC };
enum : IOOptionBits { kIOHIDOptionsTypeNone = 0 };

#define kIOHIDDeviceUsagePageKey "DeviceUsagePage"
#define kIOHIDDeviceUsageKey "DeviceUsage"

typedef void (*IOHIDValueCallback)(void* context, IOReturn result, void* sender, IOHIDValueRef value);

// Create rule; null when the system refuses (HIDSimulator can make it).
IOHIDManagerRef IOHIDManagerCreate(CFAllocatorRef allocator, IOOptionBits options);
CFTypeID IOHIDManagerGetTypeID();
// The list of matching dictionaries; null matches every device. Without a list nothing matches.
void IOHIDManagerSetDeviceMatchingMultiple(IOHIDManagerRef manager, CFArrayRef multiple);
void IOHIDManagerRegisterInputValueCallback(IOHIDManagerRef manager, IOHIDValueCallback callback, void* context);
void IOHIDManagerScheduleWithRunLoop(IOHIDManagerRef manager, CFRunLoopRef runLoop, CFStringRef runLoopMode);
IOReturn IOHIDManagerOpen(IOHIDManagerRef manager, IOOptionBits options);
IOReturn IOHIDManagerClose(IOHIDManagerRef manager, IOOptionBits options);

CFIndex IOHIDValueGetIntegerValue(IOHIDValueRef value);
// Get rule.
IOHIDElementRef IOHIDValueGetElement(IOHIDValueRef value);
CFTypeID IOHIDElementGetTypeID();
uint32_t IOHIDElementGetUsage(IOHIDElementRef element);
uint32_t IOHIDElementGetUsagePage(IOHIDElementRef element);
