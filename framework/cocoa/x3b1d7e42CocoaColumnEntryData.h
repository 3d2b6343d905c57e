#pragma once
// The outline item of one entry of a column view.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"

namespace nuv {
namespace plugin {
class BaseColumnEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaColumnEntryData : public __x3b1d7e42CocoaOutlineItem {
public:
    typedef nuv::plugin::BaseColumnEntryData RecordType;
    static const char* className() { return "x3b1d7e42CocoaColumnEntryData"; }

    virtual x3b1d7e42CocoaColumnEntryData* initWithEntry(nuv::plugin::BaseColumnEntryData* entry);

    // Not owned.
    nuv::plugin::BaseColumnEntryData* entry() const { return _entry; }
    void setEntry(nuv::plugin::BaseColumnEntryData* entry) { _entry = entry; }

private:
    nuv::plugin::BaseColumnEntryData* _entry;
};
