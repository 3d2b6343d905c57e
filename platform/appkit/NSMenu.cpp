/*
 * Keeps menu items in a vector, retaining each on insertion and releasing it on removal or when
 * the menu is destroyed.
 */
#include "platform/appkit/NSMenu.h"

#include <algorithm>

#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSString.h"

NSMenu::~NSMenu() { removeAllItems(); }

void NSMenu::addItem(NSMenuItem* item) { insertItem_atIndex(item, numberOfItems()); }

void NSMenu::insertItem_atIndex(NSMenuItem* item, NSInteger index)
{
    // An index equal to the count appends; nil or out-of-range inserts do nothing and retain
    // nothing.
    if (!item || index < 0 || index > numberOfItems())
        return;
    item->retain();
    _items.insert(_items.begin() + index, item);
}

NSMenuItem* NSMenu::addItemWithTitle_action_keyEquivalent(NSString* title, SEL action, NSString* key)
{
    NSMenuItem* item = alloc<NSMenuItem>()->initWithTitle_action_keyEquivalent(title, action, key);
    addItem(item);
    // The reference from alloc is balanced by autorelease, leaving the menu's retain to keep the
    // item.
    return static_cast<NSMenuItem*>(item->autorelease());
}

void NSMenu::removeItemAtIndex(NSInteger index)
{
    if (index < 0 || index >= numberOfItems())
        return;
    NSMenuItem* item = _items[(size_t)index];
    // Erased before release, so the menu no longer lists an item that may be freed.
    _items.erase(_items.begin() + index);
    item->release();
}

void NSMenu::removeAllItems()
{
    std::vector<NSMenuItem*> items;
    // Swapping first leaves the menu empty while its items are released.
    items.swap(_items);
    for (NSMenuItem* i : items)
        i->release();
}

NSMenuItem* NSMenu::itemAtIndex(NSInteger index) const
{
    return index >= 0 && index < numberOfItems() ? _items[(size_t)index] : nullptr;
}

NSInteger NSMenu::indexOfItemWithTitle(NSString* title) const
{
    for (size_t i = 0; i < _items.size(); ++i)
        if (!_items[i]->isSeparatorItem() && _items[i]->title()->isEqualToString(title))
            return (NSInteger)i;
    return -1;
}

NSInteger NSMenu::indexOfItem(NSMenuItem* item) const
{
    auto it = std::find(_items.begin(), _items.end(), item);
    return it == _items.end() ? -1 : (NSInteger)(it - _items.begin());
}
