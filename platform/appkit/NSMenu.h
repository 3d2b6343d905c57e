#pragma once
// An ordered list of items, which it retains.
#include <vector>

#include "platform/appkit/NSObject.h"

class NSMenuItem;
class NSString;

class NSMenu : public NSObject {
public:
    static const char* className() { return "NSMenu"; }

    void addItem(NSMenuItem* item);
    void insertItem_atIndex(NSMenuItem* item, NSInteger index);
    // Autoreleased new item, added at the end.
    NSMenuItem* addItemWithTitle_action_keyEquivalent(NSString* title, SEL action, NSString* key);
    void removeItemAtIndex(NSInteger index);
    void removeAllItems();
    NSInteger numberOfItems() const { return (NSInteger)_items.size(); }
    NSMenuItem* itemAtIndex(NSInteger index) const;
    // -1 when none has the title.
    NSInteger indexOfItemWithTitle(NSString* title) const;
    NSInteger indexOfItem(NSMenuItem* item) const;
    bool autoenablesItems() const { return !_noAutoenable; }
    void setAutoenablesItems(bool flag) { _noAutoenable = !flag; }

protected:
    ~NSMenu() override;

private:
    std::vector<NSMenuItem*> _items;
    bool _noAutoenable;
};
