#include "framework/cocoa/x3b1d7e42CocoaEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"

x3b1d7e42CocoaEntryData* x3b1d7e42CocoaEntryData::initWithEntry(nuv::plugin::BaseEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _held = nuv::plugin::HeldRecord::hold(entry);
    _entry = entry;
    return this;
}

x3b1d7e42CocoaEntryData::~x3b1d7e42CocoaEntryData()
{
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
}

void x3b1d7e42CocoaEntryData::setEntry(nuv::plugin::BaseEntryData* entry)
{
    bool held = nuv::plugin::HeldRecord::hold(entry);
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
    _entry = entry;
    _held = held;
}
