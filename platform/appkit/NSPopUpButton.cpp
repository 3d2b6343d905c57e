/*
 * Wraps an NSPopUpButtonCell, forwarding menu edits to the cell's menu and selection changes to
 * the cell, and marks the button for redraw after most changes. Without a pop-up cell, queries
 * answer 0, -1, nil or an empty string, and menu edits do nothing. chooseItemAtIndex plays the
 * user's pick: it checks the item, selects it, then sends the action to the target.
 */
#include "platform/appkit/NSPopUpButton.h"

#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSString.h"

NSPopUpButton* NSPopUpButton::initWithFrame_pullsDown(NSRect frame, bool pullsDown)
{
    if (!initWithFrame(frame))
        return nullptr;
    if (NSPopUpButtonCell* c = popUpCell())
        c->setPullsDown(pullsDown);
    return this;
}

NSMenu* NSPopUpButton::menu() const { return popUpCell() ? popUpCell()->menu() : nullptr; }

void NSPopUpButton::setAutoenablesItems(bool flag)
{
    if (NSMenu* m = menu())
        m->setAutoenablesItems(flag);
}

void NSPopUpButton::removeAllItems()
{
    if (NSMenu* m = menu())
        m->removeAllItems();
    // Index -1 asks the cell to drop its retained selection, so it does not keep holding an item
    // of the emptied menu.
    if (NSPopUpButtonCell* c = popUpCell())
        c->selectItemAtIndex(-1);
    setNeedsDisplay(true);
}

void NSPopUpButton::addItemWithTitle(NSString* title)
{
    NSMenu* m = menu();
    if (!m)
        return;
    NSInteger existing = m->indexOfItemWithTitle(title);
    // Whether the old item was selected is tested before removal, since removal shifts the
    // indices. Example: with A, B, C and B selected, adding "B" removes B, appends it at index 2
    // and selects index 2, so B stays selected.
    bool wasSelected = existing >= 0 && existing == indexOfSelectedItem();
    if (existing >= 0)
        m->removeItemAtIndex(existing);
    m->addItemWithTitle_action_keyEquivalent(title, SEL(), nullptr);
    // With nothing selected (the first item ever added, or an old selection that was removed) the
    // first item becomes selected.
    if (indexOfSelectedItem() < 0 || wasSelected)
        selectItemAtIndex(wasSelected ? m->numberOfItems() - 1 : 0);
    setNeedsDisplay(true);
}

void NSPopUpButton::removeItemAtIndex(NSInteger index)
{
    if (NSMenu* m = menu())
        m->removeItemAtIndex(index);
    setNeedsDisplay(true);
}

NSInteger NSPopUpButton::numberOfItems() const { return menu() ? menu()->numberOfItems() : 0; }

NSInteger NSPopUpButton::indexOfItemWithTitle(NSString* title) const { return menu() ? menu()->indexOfItemWithTitle(title) : -1; }

NSMenuItem* NSPopUpButton::itemAtIndex(NSInteger index) const { return menu() ? menu()->itemAtIndex(index) : nullptr; }

NSInteger NSPopUpButton::indexOfSelectedItem() const { return popUpCell() ? popUpCell()->indexOfSelectedItem() : -1; }

NSMenuItem* NSPopUpButton::selectedItem() const { return popUpCell() ? popUpCell()->selectedItem() : nullptr; }

void NSPopUpButton::selectItemAtIndex(NSInteger index)
{
    if (NSPopUpButtonCell* c = popUpCell())
        c->selectItemAtIndex(index);
    setNeedsDisplay(true);
}

void NSPopUpButton::selectItemWithTitle(NSString* title) { selectItemAtIndex(indexOfItemWithTitle(title)); }

NSString* NSPopUpButton::titleOfSelectedItem() const
{
    NSMenuItem* item = selectedItem();
    // Answers a fresh string rather than the item's own title object.
    return item ? NSString::stringWithString(item->title()) : NSString::string();
}

bool NSPopUpButton::chooseItemAtIndex(NSInteger index)
{
    NSMenuItem* item = itemAtIndex(index);
    if (!isEnabled() || !item || item->isSeparatorItem() || !item->isEnabled())
        return false;
    // The button retains itself across selecting and sending, so an action that releases it cannot
    // free it before the call finishes.
    retain();
    selectItemAtIndex(index);
    sendAction_to(_action, _target);
    release();
    return true;
}

// The menu would open here and wait for a choice; headless, choices come from chooseItemAtIndex.
void NSPopUpButton::mouseDown(NSEvent*) {}
