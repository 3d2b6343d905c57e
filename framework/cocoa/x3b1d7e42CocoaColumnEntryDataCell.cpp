/*
 * An image cell bound to one entry and one column index. It looks up that column's theme image,
 * and on a click it routes the entry and column through the column view's image-click callback
 * before the base image-cell handling runs.
 */
#include "framework/cocoa/x3b1d7e42CocoaColumnEntryDataCell.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseColumnEntryData.h"
#include "framework/Sources/lists/nuvpluginColumnView.h"
#include "framework/cocoa/x3b1d7e42CocoaColumnOutlineView.h"

x3b1d7e42CocoaColumnEntryDataCell* x3b1d7e42CocoaColumnEntryDataCell::initWithEntry_atIndex(
    nuv::plugin::BaseColumnEntryData* entry, int index)
{
    if (!init())
        return nullptr;
    __entry.reset(entry);
    __index = index;
    return this;
}

NSCell* x3b1d7e42CocoaColumnEntryDataCell::copyWithZone(void* zone) const
{
    NSCell* copy = __x3b1d7e42CocoaImageCell::copyWithZone(zone);
    if (auto* c = dynamic_cast<x3b1d7e42CocoaColumnEntryDataCell*>(copy)) {
        // The base copy allocates through __allocForCopy, so the cast finds this class; the copy
        // then takes its own hold on the entry.
        c->setEntry(__entry);
        c->__index = __index;
    }
    return copy;
}

int16_t x3b1d7e42CocoaColumnEntryDataCell::__themeImageID(NSView* view) const
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaColumnOutlineView*>(view);
    // Zero means no image: no entry, a view that is not a column outline view, no widget or
    // window, a negative index or one past the entry's images.
    if (!__entry || !olv || !olv->cv() || !olv->cv()->window() || __index < 0)
        return 0;
    std::vector<nuv::plugin::ColumnImageIDs> ids = __entry->imageIDs();
    if (size_t(__index) >= ids.size())
        return 0;
    return __themeID(ids[size_t(__index)].lightID, ids[size_t(__index)].darkID);
}

void x3b1d7e42CocoaColumnEntryDataCell::__imageClicked(NSView* view)
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaColumnOutlineView*>(view);
    nuv::plugin::ColumnView* cv = olv ? olv->cv() : nullptr;
    if (cv) {
        // Set before the callback so the callback can read which entry and column were clicked.
        cv->__setClicked(__entry, __index);
        if (nuv::utils::Callback* callback = cv->imageClickCallback()) {
            // Recorded before the callback runs, alongside the clicked entry.
            nuv::plugin::Widget::_lastImageClickWidget = cv;
            // The callback may delete the view (and this cell with it).
            if (!nuv::plugin::Widget::__runCallback(cv, callback))
                return;
        }
        // Cleared to no entry and -1 once the callback returns normally; the base handling runs
        // after.
        cv->__setClicked(nullptr, -1);
    }
    __x3b1d7e42CocoaImageCell::__imageClicked(view);
}

x3b1d7e42CocoaColumnEntryDataCell::~x3b1d7e42CocoaColumnEntryDataCell() = default;

void x3b1d7e42CocoaColumnEntryDataCell::setEntry(nuv::plugin::BaseColumnEntryData* entry)
{
    __entry.reset(entry);
}
