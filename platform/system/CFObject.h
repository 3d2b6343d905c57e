#pragma once
// The base of the stand-ins' own CoreFoundation objects: each answers its CF type id.
#include "platform/appkit/NSObject.h"
#include "platform/system/CFBase.h"

namespace nuvsys {

class CFObject : public NSObject {
public:
    virtual CFTypeID cfTypeID() const = 0;
};

// Type ids of the CF types the stand-ins make.
enum : CFTypeID {
    kCFOtherTypeID = 1,
    kCFStringTypeID = 7,
    kCFDictionaryTypeID = 18,
    kCFArrayTypeID = 19,
    kCFNumberTypeID = 22,
    kCFRunLoopTypeID = 43,
    kIOHIDManagerTypeID = 60,
    kIOHIDElementTypeID = 61,
    kIOHIDValueTypeID = 62,
};

}  // namespace nuvsys

namespace nuvsys {
namespace hid {
// Counts the calling thread among those using HID managers or run loops, until it ends.
void noteThread();
}  // namespace hid
}  // namespace nuvsys
