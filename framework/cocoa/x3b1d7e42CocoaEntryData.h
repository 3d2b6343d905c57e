#pragma once
// The outline item of one entry of a list view.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"

namespace nuv {
namespace plugin {
class BaseEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaEntryData : public __x3b1d7e42CocoaOutlineItem {
public:
    typedef nuv::plugin::BaseEntryData RecordType;
    static const char* className() { return "x3b1d7e42CocoaEntryData"; }

    virtual x3b1d7e42CocoaEntryData* initWithEntry(nuv::plugin::BaseEntryData* entry);

    // Not owned.
    nuv::plugin::BaseEntryData* entry() const { return _entry; }
    void setEntry(nuv::plugin::BaseEntryData* entry) { _entry = entry; }

private:
    nuv::plugin::BaseEntryData* _entry;
};
