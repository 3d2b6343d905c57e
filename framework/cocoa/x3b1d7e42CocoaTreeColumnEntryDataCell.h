#pragma once
// The cell of one entry of a tree view with columns in one column: the column's image in the
// current theme in place of its text; a click on the image names the entry and the column to the
// view while its image-click callback runs, and keeps the selection.
#include "framework/cocoa/__x3b1d7e42CocoaImageCell.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {
class BaseTreeColumnEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaTreeColumnEntryDataCell : public __x3b1d7e42CocoaImageCell {
public:
    static const char* className() { return "x3b1d7e42CocoaTreeColumnEntryDataCell"; }

    virtual x3b1d7e42CocoaTreeColumnEntryDataCell* initWithEntry_atIndex(nuv::plugin::BaseTreeColumnEntryData* entry,
                                                                         int index);
    // The copy has the same entry and column.
    NSCell* copyWithZone(void* zone) const override;

    nuv::plugin::BaseTreeColumnEntryData* entry() const { return __entry.get(); }
    void setEntry(nuv::plugin::BaseTreeColumnEntryData* entry);
    int index() const { return __index; }
    void setIndex(int index) { __index = index; }

protected:
    ~x3b1d7e42CocoaTreeColumnEntryDataCell() override;
    NSCell* __allocForCopy() const override { return alloc<x3b1d7e42CocoaTreeColumnEntryDataCell>(); }
    int16_t __themeImageID(NSView* view) const override;
    void __imageClicked(NSView* view) override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseTreeColumnEntryData> __entry;
    int __index;
};
