/*
 * Draws a column entry's image for one column and handles clicks on it, reaching the
 * HierColumnView through the outline view it is given. A click marks the entry and the column as
 * clicked on that view while the image-click callback runs. The mark is then cleared, and the base
 * image cell finishes the click.
 */
#include "framework/cocoa/x3b1d7e42CocoaTreeColumnEntryDataCell.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseTreeColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginHierColumnView.h"
#include "framework/cocoa/x3b1d7e42CocoaHierColumnOutlineView.h"

x3b1d7e42CocoaTreeColumnEntryDataCell* x3b1d7e42CocoaTreeColumnEntryDataCell::initWithEntry_atIndex(
    nuv::plugin::BaseTreeColumnEntryData* entry, int index)
{
    if (!init())
        return nullptr;
    __entry.reset(entry);
    __index = index;
    return this;
}

NSCell* x3b1d7e42CocoaTreeColumnEntryDataCell::copyWithZone(void* zone) const
{
    NSCell* copy = __x3b1d7e42CocoaImageCell::copyWithZone(zone);
    // Only a copy of this class gets the entry and the column index; setEntry makes the copy hold
    // the entry as well.
    if (auto* c = dynamic_cast<x3b1d7e42CocoaTreeColumnEntryDataCell*>(copy)) {
        c->setEntry(__entry);
        c->__index = __index;
    }
    return copy;
}

int16_t x3b1d7e42CocoaTreeColumnEntryDataCell::__themeImageID(NSView* view) const
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierColumnOutlineView*>(view);
    // Returns 0 when the cell has no entry, the view is not a column outline view, that view has
    // no widget or window, or the index is negative. An index of 3 with three image id pairs also
    // gives 0.
    if (!__entry || !olv || !olv->hcv() || !olv->hcv()->window() || __index < 0)
        return 0;
    std::vector<nuv::plugin::HierColumnImageIDs> ids = __entry->imageIDs();
    if (size_t(__index) >= ids.size())
        return 0;
    return __themeID(ids[size_t(__index)].lightID, ids[size_t(__index)].darkID);
}

void x3b1d7e42CocoaTreeColumnEntryDataCell::__imageClicked(NSView* view)
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierColumnOutlineView*>(view);
    nuv::plugin::HierColumnView* hcv = olv ? olv->hcv() : nullptr;
    if (hcv) {
        // The mark is set before the callback runs, so the callback can read which entry and
        // column were clicked.
        hcv->__setClicked(__entry, __index);
        if (nuv::utils::Callback* callback = hcv->imageClickCallback()) {
            nuv::plugin::Widget::_lastImageClickWidget = hcv;
            // The callback may delete the view (and this cell with it).
            if (!nuv::plugin::Widget::__runCallback(hcv, callback))
                return;
        }
        // This line and the base call are reached only when there is no callback or __runCallback
        // answers true.
        hcv->__setClicked(nullptr, -1);
    }
    __x3b1d7e42CocoaImageCell::__imageClicked(view);
}

x3b1d7e42CocoaTreeColumnEntryDataCell::~x3b1d7e42CocoaTreeColumnEntryDataCell() = default;

void x3b1d7e42CocoaTreeColumnEntryDataCell::setEntry(nuv::plugin::BaseTreeColumnEntryData* entry)
{
    __entry.reset(entry);
}
