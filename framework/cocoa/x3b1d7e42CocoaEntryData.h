#pragma once
// The outline item of one entry of a list view.
#include "framework/cocoa/__x3b1d7e42CocoaOutlineItem.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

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
    nuv::plugin::BaseEntryData* entry() const { return _entry.get(); }
    void setEntry(nuv::plugin::BaseEntryData* entry);

protected:
    ~x3b1d7e42CocoaEntryData() override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseEntryData> _entry;
};
