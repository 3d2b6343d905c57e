#pragma once
// The outline item of one entry of a column view.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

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

    // Held while the item lives, as every row holds its record.
    nuv::plugin::BaseColumnEntryData* entry() const { return _entry.get(); }
    void setEntry(nuv::plugin::BaseColumnEntryData* entry);

protected:
    ~x3b1d7e42CocoaColumnEntryData() override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseColumnEntryData> _entry;
};
