#pragma once
// The cell of one row of a list view: the entry's image in the current theme in place of its
// text; a click on the image keeps the selection.
#include "framework/cocoa/__x3b1d7e42CocoaImageCell.h"
#include "framework/Sources/lists/nuvpluginHeldRecord.h"

namespace nuv {
namespace plugin {
class BaseEntryData;
}  // namespace plugin
}  // namespace nuv

class x3b1d7e42CocoaEntryDataCell : public __x3b1d7e42CocoaImageCell {
public:
    static const char* className() { return "x3b1d7e42CocoaEntryDataCell"; }

    virtual x3b1d7e42CocoaEntryDataCell* initWithEntry(nuv::plugin::BaseEntryData* entry);
    // The copy points at the same entry.
    NSCell* copyWithZone(void* zone) const override;

    // Held while the cell lives; null for a cell made by initWithCoder:.
    nuv::plugin::BaseEntryData* entry() const { return __entry.get(); }
    void setEntry(nuv::plugin::BaseEntryData* entry);

protected:
    ~x3b1d7e42CocoaEntryDataCell() override;
    NSCell* __allocForCopy() const override { return alloc<x3b1d7e42CocoaEntryDataCell>(); }
    int16_t __themeImageID(NSView* view) const override;

private:
    nuv::plugin::RowHold<nuv::plugin::BaseEntryData> __entry;
};
