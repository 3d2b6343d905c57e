#include "framework/cocoa/x3b1d7e42CocoaTreeEntryData.h"

#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"

x3b1d7e42CocoaTreeEntryData* x3b1d7e42CocoaTreeEntryData::initWithEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    if (!__x3b1d7e42CocoaOutlineItem::init())
        return nullptr;
    _held = nuv::plugin::HeldRecord::hold(entry);
    _entry = entry;
    return this;
}

x3b1d7e42CocoaTreeEntryData::~x3b1d7e42CocoaTreeEntryData()
{
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
}

void x3b1d7e42CocoaTreeEntryData::setEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    bool held = nuv::plugin::HeldRecord::hold(entry);
    if (_held)
        nuv::plugin::HeldRecord::release(_entry);
    _entry = entry;
    _held = held;
}
