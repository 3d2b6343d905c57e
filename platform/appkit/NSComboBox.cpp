/*
 * Keeps the combo box's items as retained objects plus a selected index, and keeps that index on
 * the same item as items are inserted or removed. Selecting copies the item's text into the field
 * through textOf. pickItemAtIndex adds the delegate notification and the action that a user's
 * choice triggers. The destructor empties the list, releasing each item.
 */
#include "platform/appkit/NSComboBox.h"

#include "platform/appkit/NSComboBoxDelegate.h"
#include "platform/appkit/NSNotification.h"
#include "platform/appkit/NSNumber.h"
#include "platform/appkit/NSString.h"

namespace {
// Field text for an item: a string as it is, a number through stringValue, anything else an empty
// string.
NSString* textOf(NSObject* value)
{
    if (NSString* s = dynamic_cast<NSString*>(value))
        return s;
    if (NSNumber* n = dynamic_cast<NSNumber*>(value))
        return n->stringValue();
    return NSString::string();
}
}  // namespace

NSComboBox::~NSComboBox() { removeAllItems(); }

void NSComboBox::addItemWithObjectValue(NSObject* value)
{
    if (value)
        _items.push_back(value->retain());
}

void NSComboBox::insertItemWithObjectValue_atIndex(NSObject* value, NSInteger index)
{
    // An index equal to numberOfItems is allowed and appends.
    if (!value || index < 0 || index > numberOfItems())
        return;
    _items.insert(_items.begin() + index, value->retain());
    // Inserting at or before the selection shifts it: with item 2 selected, inserting at 1 makes
    // it 3. A selection of -1 never shifts, since index is at least 0 here.
    if (_selected >= index)
        ++_selected;
}

void NSComboBox::removeItemAtIndex(NSInteger index)
{
    if (index < 0 || index >= numberOfItems())
        return;
    // The pointer is kept so the item is released only after the vector no longer holds it.
    NSObject* gone = _items[(size_t)index];
    _items.erase(_items.begin() + index);
    gone->release();
    // Removing before the selection shifts it down: with 3 selected, removing 1 makes it 2.
    if (_selected == index)
        _selected = -1;
    else if (_selected > index)
        --_selected;
}

void NSComboBox::removeAllItems()
{
    for (NSObject* o : _items)
        o->release();
    _items.clear();
    _selected = -1;
}

NSObject* NSComboBox::itemObjectValueAtIndex(NSInteger index) const
{
    return index >= 0 && index < numberOfItems() ? _items[(size_t)index] : nullptr;
}

void NSComboBox::selectItemAtIndex(NSInteger index)
{
    // An out-of-range index clears the selection but leaves the field's text as it was.
    if (index < 0 || index >= numberOfItems()) {
        _selected = -1;
        return;
    }
    _selected = index;
    setStringValue(textOf(_items[(size_t)index]));
}

void NSComboBox::deselectItemAtIndex(NSInteger index)
{
    // Only the currently selected index deselects; any other index is ignored.
    if (index == _selected)
        _selected = -1;
}

NSObject* NSComboBox::objectValueOfSelectedItem() const { return itemObjectValueAtIndex(_selected); }

void NSComboBox::setBackgroundColor(NSColor* color) { NSTextField::setBackgroundColor(color); }

bool NSComboBox::pickItemAtIndex(NSInteger index)
{
    if (!isEnabled() || index < 0 || index >= numberOfItems())
        return false;
    // The delegate or the action may drop the last outside reference to the combo box; this retain
    // keeps it alive until the matching release.
    retain();
    selectItemAtIndex(index);
    if (NSComboBoxDelegate* d = dynamic_cast<NSComboBoxDelegate*>(_delegate))
        d->comboBoxSelectionDidChange(NSNotification::notificationWithName_object("NSComboBoxSelectionDidChangeNotification", this));
    sendAction_to(_action, _target);
    release();
    return true;
}
