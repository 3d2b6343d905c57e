#pragma once
// A text field with a list of items. Choosing an item from the list (pickItemAtIndex, as the
// user does) selects it, puts its text in the field, tells the delegate
// comboBoxSelectionDidChange: and sends the action. Selecting from code tells no one. The
// selection is the selected item's: items inserted or removed before it move it with its item,
// and removing the selected item leaves nothing selected (the text stays).
#include <vector>

#include "platform/appkit/NSComboBoxCell.h"
#include "platform/appkit/NSTextField.h"

class NSComboBox : public NSTextField {
public:
    static const char* className() { return "NSComboBox"; }
    static Class cellClass() { return classOf<NSComboBoxCell>(); }
    Class instanceCellClass() const override { return cellClass(); }

    void addItemWithObjectValue(NSObject* value);
    // Nothing for an index outside 0 ... numberOfItems.
    void insertItemWithObjectValue_atIndex(NSObject* value, NSInteger index);
    void removeItemAtIndex(NSInteger index);
    void removeAllItems();
    NSInteger numberOfItems() const { return (NSInteger)_items.size(); }
    NSObject* itemObjectValueAtIndex(NSInteger index) const;
    NSInteger indexOfSelectedItem() const { return _selected; }
    void selectItemAtIndex(NSInteger index);
    void deselectItemAtIndex(NSInteger index);
    NSObject* objectValueOfSelectedItem() const;
    void setBackgroundColor(NSColor* color) override;
    // The user's choice from the list; false for an index outside it.
    bool pickItemAtIndex(NSInteger index);

protected:
    ~NSComboBox() override;

private:
    std::vector<NSObject*> _items;
    NSInteger _selected = -1;
};
