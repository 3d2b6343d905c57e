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

    // Held while the item lives, as every row holds its record.
    nuv::plugin::BaseEntryData* entry() const { return _entry; }
    void setEntry(nuv::plugin::BaseEntryData* entry);

protected:
    ~x3b1d7e42CocoaEntryData() override;

private:
    nuv::plugin::BaseEntryData* _entry;
    // Whether _entry is held (a record no public entry counts is not).
    bool _held;
};
