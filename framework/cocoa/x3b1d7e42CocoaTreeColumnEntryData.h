#pragma once
// The outline item of one entry of a tree view with columns: its id path and index path from the
// top, as a tree item's.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {
class BaseTreeColumnEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTreeColumnEntryData : public __x3b1d7e42CocoaOutlineItem {
public:
    typedef nuv::plugin::BaseTreeColumnEntryData RecordType;
    static const char* className() { return "x3b1d7e42CocoaTreeColumnEntryData"; }

    virtual x3b1d7e42CocoaTreeColumnEntryData* initWithEntry(nuv::plugin::BaseTreeColumnEntryData* entry);

    // Held while the item lives, as every row holds its record.
    nuv::plugin::BaseTreeColumnEntryData* entry() const { return _entry.get(); }
    void setEntry(nuv::plugin::BaseTreeColumnEntryData* entry);

protected:
    ~x3b1d7e42CocoaTreeColumnEntryData() override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseTreeColumnEntryData> _entry;
};
