#pragma once
// The cell of one row of a tree view: the entry's image in the current theme in place of its
// text; a click on the image names the entry to the tree view while its image-click callback
// runs, and keeps the selection.
#include "framework/cocoa/__x3b1d7e42CocoaImageCell.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {
class BaseTreeEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTreeEntryDataCell : public __x3b1d7e42CocoaImageCell {
public:
    static const char* className() { return "x3b1d7e42CocoaTreeEntryDataCell"; }

    virtual x3b1d7e42CocoaTreeEntryDataCell* initWithEntry(nuv::plugin::BaseTreeEntryData* entry);
    // The copy points at the same entry.
    NSCell* copyWithZone(void* zone) const override;

    // Held while the item lives, as every row holds its record.
    nuv::plugin::BaseTreeEntryData* entry() const { return __entry.get(); }
    void setEntry(nuv::plugin::BaseTreeEntryData* entry);

protected:
    ~x3b1d7e42CocoaTreeEntryDataCell() override;
    NSCell* __allocForCopy() const override { return alloc<x3b1d7e42CocoaTreeEntryDataCell>(); }
    int16_t __themeImageID(NSView* view) const override;
    void __imageClicked(NSView* view) override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseTreeEntryData> __entry;
};
