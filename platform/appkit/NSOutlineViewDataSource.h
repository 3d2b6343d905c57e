#pragma once
// What an outline view asks for its rows. The defaults mean "not implemented"; the outline view
// asks only what respondsToSelector says the object answers ("outlineView:child:ofItem:" ...).
// A nil item is the invisible root.
#include "platform/appkit/NSObjCRuntime.h"

class NSObject;
class NSOutlineView;
class NSTableColumn;

class NSOutlineViewDataSource {
public:
    virtual ~NSOutlineViewDataSource() = default;
    virtual NSInteger outlineView_numberOfChildrenOfItem(NSOutlineView* outlineView, NSObject* item)
    {
        (void)outlineView;
        (void)item;
        return 0;
    }
    virtual NSObject* outlineView_child_ofItem(NSOutlineView* outlineView, NSInteger index, NSObject* item)
    {
        (void)outlineView;
        (void)index;
        (void)item;
        return nullptr;
    }
    virtual bool outlineView_isItemExpandable(NSOutlineView* outlineView, NSObject* item)
    {
        (void)outlineView;
        (void)item;
        return false;
    }
    virtual NSObject* outlineView_objectValueForTableColumn_byItem(NSOutlineView* outlineView,
                                                                   NSTableColumn* tableColumn, NSObject* item)
    {
        (void)outlineView;
        (void)tableColumn;
        (void)item;
        return nullptr;
    }
};
