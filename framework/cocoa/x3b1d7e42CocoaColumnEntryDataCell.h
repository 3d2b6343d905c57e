#pragma once
// The cell of one entry in one column of a column view: the column's image in the current theme
// in place of its text; a click on it reports the entry and column to the column view, runs its
// image-click callback and keeps the selection.
#include "framework/cocoa/__x3b1d7e42CocoaImageCell.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {
class BaseColumnEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaColumnEntryDataCell : public __x3b1d7e42CocoaImageCell {
public:
    static const char* className() { return "x3b1d7e42CocoaColumnEntryDataCell"; }

    virtual x3b1d7e42CocoaColumnEntryDataCell* initWithEntry_atIndex(nuv::plugin::BaseColumnEntryData* entry, int index);
    // The copy has the same entry and column.
    NSCell* copyWithZone(void* zone) const override;

    nuv::plugin::BaseColumnEntryData* entry() const { return __entry.get(); }
    void setEntry(nuv::plugin::BaseColumnEntryData* entry);
    int index() const { return __index; }
    void setIndex(int index) { __index = index; }

protected:
    ~x3b1d7e42CocoaColumnEntryDataCell() override;
    NSCell* __allocForCopy() const override { return alloc<x3b1d7e42CocoaColumnEntryDataCell>(); }
    int16_t __themeImageID(NSView* view) const override;
    void __imageClicked(NSView* view) override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseColumnEntryData> __entry;
    int __index;
};
