#pragma once
// What an outline view tells its delegate and asks it. The defaults mean "not implemented"; the
// outline view sends only what respondsToSelector says the object answers. Notifications carry
// the outline view as their object; expansion notices carry the item under the key "NSObject".
#include "platform/appkit/CGGeometry.h"

class NSCell;
class NSNotification;
class NSObject;
class NSOutlineView;
class NSTableColumn;

class NSOutlineViewDelegate {
public:
    virtual ~NSOutlineViewDelegate() = default;
    virtual CGFloat outlineView_heightOfRowByItem(NSOutlineView* outlineView, NSObject* item)
    {
        (void)outlineView;
        (void)item;
        return 0;
    }
    // A nil column asks for a cell spanning the row; nil answers fall back to the column's cell.
    virtual NSCell* outlineView_dataCellForTableColumn_item(NSOutlineView* outlineView, NSTableColumn* tableColumn,
                                                            NSObject* item)
    {
        (void)outlineView;
        (void)tableColumn;
        (void)item;
        return nullptr;
    }
    virtual void outlineView_willDisplayCell_forTableColumn_item(NSOutlineView* outlineView, NSObject* cell,
                                                                 NSTableColumn* tableColumn, NSObject* item)
    {
        (void)outlineView;
        (void)cell;
        (void)tableColumn;
        (void)item;
    }
    virtual void outlineView_willDisplayOutlineCell_forTableColumn_item(NSOutlineView* outlineView, NSObject* cell,
                                                                        NSTableColumn* tableColumn, NSObject* item)
    {
        (void)outlineView;
        (void)cell;
        (void)tableColumn;
        (void)item;
    }
    virtual bool outlineView_shouldTrackCell_forTableColumn_item(NSOutlineView* outlineView, NSCell* cell,
                                                                 NSTableColumn* tableColumn, NSObject* item)
    {
        (void)outlineView;
        (void)cell;
        (void)tableColumn;
        (void)item;
        return false;
    }
    virtual bool selectionShouldChangeInOutlineView(NSOutlineView* outlineView)
    {
        (void)outlineView;
        return true;
    }
    virtual void outlineViewSelectionDidChange(NSNotification* notification) { (void)notification; }
    virtual void outlineViewItemDidExpand(NSNotification* notification) { (void)notification; }
    virtual void outlineViewItemDidCollapse(NSNotification* notification) { (void)notification; }
};
