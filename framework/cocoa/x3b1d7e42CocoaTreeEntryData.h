#pragma once
// The outline item of one entry of a tree view: its id path from the top ("/a/b/c") and its
// index path from the top.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {
class BaseTreeEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTreeEntryData : public __x3b1d7e42CocoaOutlineItem {
public:
    typedef nuv::plugin::BaseTreeEntryData RecordType;
    static const char* className() { return "x3b1d7e42CocoaTreeEntryData"; }

    virtual x3b1d7e42CocoaTreeEntryData* initWithEntry(nuv::plugin::BaseTreeEntryData* entry);

    // Held while the item lives, as every row holds its record.
    nuv::plugin::BaseTreeEntryData* entry() const { return _entry.get(); }
    void setEntry(nuv::plugin::BaseTreeEntryData* entry);

protected:
    ~x3b1d7e42CocoaTreeEntryData() override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseTreeEntryData> _entry;
};
