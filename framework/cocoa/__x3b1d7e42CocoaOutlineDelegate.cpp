/*
 * Shared delegate and data source behaviour for outline-based views. It answers a fixed set of
 * selectors, picks row height and cell font by the owning window's type, and picks text colour by
 * the view's enabled state. It also shifts the disclosure triangle and can undo a selection
 * change. selectionShouldChangeInOutlineView records the row selected before each change, and
 * outlineViewSelectionDidChange selects it again when the revert flag is set. The default __isItem
 * accepts nothing, so text styling happens only in subclasses that override it.
 */
#include "framework/cocoa/__x3b1d7e42CocoaOutlineDelegate.h"

#include <cstring>

#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/controls/nuvpluginWidget.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineScrollView.h"
#include "framework/cocoa/__x3b1d7e42CocoaOutlineView.h"
#include "platform/appkit/NSButtonCell.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSTextFieldCell.h"

NSObject* __x3b1d7e42CocoaOutlineDelegate::init()
{
    if (!NSObject::init())
        return nullptr;
    __oldSelectedRow = -1;
    __revertSelection = false;
    return this;
}

bool __x3b1d7e42CocoaOutlineDelegate::respondsToSelector(SEL selector) const
{
    // These are the selectors this class claims by name; any other selector falls back to
    // NSObject.
    static const char* const known[] = {
        "outlineView:numberOfChildrenOfItem:",
        "outlineView:child:ofItem:",
        "outlineView:isItemExpandable:",
        "outlineView:objectValueForTableColumn:byItem:",
        "outlineView:heightOfRowByItem:",
        "outlineView:dataCellForTableColumn:item:",
        "outlineView:willDisplayCell:forTableColumn:item:",
        "outlineView:willDisplayOutlineCell:forTableColumn:item:",
        "outlineView:shouldTrackCell:forTableColumn:item:",
        "selectionShouldChangeInOutlineView:",
        "outlineViewSelectionDidChange:",
    };
    for (const char* name : known)
        if (selector == SEL(name))
            return true;
    return NSObject::respondsToSelector(selector);
}

bool __x3b1d7e42CocoaOutlineDelegate::__isItem(NSObject*) const { return false; }

bool __x3b1d7e42CocoaOutlineDelegate::__itemEnabled(NSObject*) const { return true; }

bool __x3b1d7e42CocoaOutlineDelegate::__inDialog() const
{
    nuv::plugin::Widget* w = __widget();
    nuv::plugin::Window* window = w ? w->window() : nullptr;
    int type = window ? window->windowType() : 0;
    return window && (type == 2 || type == 4);
}

CGFloat __x3b1d7e42CocoaOutlineDelegate::outlineView_heightOfRowByItem(NSOutlineView*, NSObject*)
{
    // Windows of type 2 or 4 get rows 17 points high; everywhere else, including with no widget or
    // window, rows are 14.
    return __inDialog() ? 17.0 : 14.0;
}

void __x3b1d7e42CocoaOutlineDelegate::outlineView_willDisplayCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                      NSObject* cell, NSTableColumn*,
                                                                                      NSObject* item)
{
    NSTextFieldCell* text = dynamic_cast<NSTextFieldCell*>(cell);
    // Only text cells of this delegate's own items are styled, and every other cell keeps AppKit's
    // settings.
    if (!outlineView || !text || !item || !__isItem(item))
        return;
    text->setEditable(false);
    text->setEnabled(__itemEnabled(item));
    text->setFont(__inDialog() ? nuv::plugin::modalPlainFontMac() : nuv::plugin::panelPlainFontMac());
    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    // When the outline view is disabled, the panel theme's disabled text colour replaces the
    // normal one.
    text->setTextColor(app->uiThemeColor(nuv::plugin::Illustrator::PanelThemeWindow,
                                         outlineView->isEnabled() ? nuv::plugin::Illustrator::TextThemeComponent
                                                                  : nuv::plugin::Illustrator::DisabledTextThemeComponent)
                           .toNSColor());
}

void __x3b1d7e42CocoaOutlineDelegate::outlineView_willDisplayOutlineCell_forTableColumn_item(NSOutlineView* outlineView,
                                                                                             NSObject* cell,
                                                                                             NSTableColumn*, NSObject*)
{
    NSButtonCell* button = dynamic_cast<NSButtonCell*>(cell);
    if (!outlineView || !button)
        return;
    button->setControlSize(NSControlSizeSmall);
    NSSize size = button->image() ? button->image()->alignmentRect().size : NSZeroSize;
    // The image keeps its size but its alignment origin moves to x 2. The alternate image gets the
    // same rectangle, so the triangle stays put when toggled.
    NSRect rect = NSMakeRect(2.0, 0.0, size.width, size.height);
    if (button->image())
        button->image()->setAlignmentRect(rect);
    if (button->alternateImage())
        button->alternateImage()->setAlignmentRect(rect);
}

bool __x3b1d7e42CocoaOutlineDelegate::selectionShouldChangeInOutlineView(NSOutlineView* outlineView)
{
    // This runs before each selection change and always allows it. The row is remembered so a
    // revert can restore it, or -1 when there is no view or no selection.
    __oldSelectedRow = outlineView ? outlineView->selectedRow() : -1;
    return true;
}

void __x3b1d7e42CocoaOutlineDelegate::outlineViewSelectionDidChange(NSNotification*)
{
    nuv::plugin::Widget* w = __widget();
    // There is nothing to undo unless the revert flag was set for this change.
    if (!__revertSelection || !w || !w->platformWidget())
        return;
    // The flag is cleared before reselecting, so a selection-change call raised by the reselection
    // stops at the flag test.
    __revertSelection = false;
    auto* scroll = dynamic_cast<__x3b1d7e42CocoaOutlineScrollView*>(w->platformWidget());
    __x3b1d7e42CocoaOutlineView* olv = scroll ? scroll->outlineView() : nullptr;
    if (!olv)
        return;
    // For example, if row 3 was selected before a click moved the selection to row 5, row 3's item
    // is selected again. With no earlier row, the selection is cleared.
    if (__oldSelectedRow < 0)
        olv->deselectAll(nullptr);
    else
        olv->setSelectedItem(olv->itemAtRow(__oldSelectedRow));
}
