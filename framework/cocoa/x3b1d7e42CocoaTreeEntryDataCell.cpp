/*
 * Draws a tree entry's image in the theme's light or dark form, and handles clicks on it through
 * the HierarchicalView reached from the outline view. During a click the entry is set as the
 * view's clicked entry while any image-click callback runs. It is cleared again before the base
 * image cell handles the click.
 */
#include "framework/cocoa/x3b1d7e42CocoaTreeEntryDataCell.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/lists/nuvpluginBaseTreeEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/cocoa/x3b1d7e42CocoaHierarchyOutlineView.h"

x3b1d7e42CocoaTreeEntryDataCell* x3b1d7e42CocoaTreeEntryDataCell::initWithEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    if (!init())
        return nullptr;
    __entry.reset(entry);
    return this;
}

NSCell* x3b1d7e42CocoaTreeEntryDataCell::copyWithZone(void* zone) const
{
    NSCell* copy = __x3b1d7e42CocoaImageCell::copyWithZone(zone);
    // Only a copy of this class shares the entry; any other copy comes back as the base made it.
    if (auto* c = dynamic_cast<x3b1d7e42CocoaTreeEntryDataCell*>(copy))
        c->setEntry(__entry);
    return copy;
}

int16_t x3b1d7e42CocoaTreeEntryDataCell::__themeImageID(NSView* view) const
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierarchyOutlineView*>(view);
    // Without an entry, a hierarchy outline view, its widget, or that widget's window, the cell
    // asks for image id 0.
    if (!__entry || !olv || !olv->hv() || !olv->hv()->window())
        return 0;
    nuv::plugin::HierarchicalImageIDs ids = __entry->imageIDs();
    return __themeID(ids.lightID, ids.darkID);
}

void x3b1d7e42CocoaTreeEntryDataCell::__imageClicked(NSView* view)
{
    auto* olv = dynamic_cast<x3b1d7e42CocoaHierarchyOutlineView*>(view);
    nuv::plugin::HierarchicalView* hv = olv ? olv->hv() : nullptr;
    if (hv) {
        hv->__setClickedEntry(__entry);
        if (nuv::utils::Callback* callback = hv->imageClickCallback()) {
            nuv::plugin::Widget::_lastImageClickWidget = hv;
            // The callback may delete the view (and this cell with it).
            if (!nuv::plugin::Widget::__runCallback(hv, callback))
                return;
        }
        // Reached only when there is no callback or __runCallback answers true; otherwise the
        // entry stays set and the base call is skipped.
        hv->__setClickedEntry(nullptr);
    }
    __x3b1d7e42CocoaImageCell::__imageClicked(view);
}

x3b1d7e42CocoaTreeEntryDataCell::~x3b1d7e42CocoaTreeEntryDataCell() = default;

void x3b1d7e42CocoaTreeEntryDataCell::setEntry(nuv::plugin::BaseTreeEntryData* entry)
{
    __entry.reset(entry);
}
