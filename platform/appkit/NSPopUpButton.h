#pragma once
// A pop-up menu of titled items. A choice by the user (chooseItemAtIndex) selects an enabled,
// non-separator item and then sends the action.
#include "platform/appkit/NSButton.h"
#include "platform/appkit/NSPopUpButtonCell.h"

class NSMenu;
class NSMenuItem;

class NSPopUpButton : public NSButton {
public:
    static const char* className() { return "NSPopUpButton"; }
    static Class cellClass() { return classOf<NSPopUpButtonCell>(); }
    Class instanceCellClass() const override { return cellClass(); }

    virtual NSPopUpButton* initWithFrame_pullsDown(NSRect frame, bool pullsDown);

    NSPopUpButtonCell* popUpCell() const { return dynamic_cast<NSPopUpButtonCell*>(_cell); }
    NSMenu* menu() const;
    void setAutoenablesItems(bool flag);
    void removeAllItems();
    // An item with the same title is removed first, as Cocoa does; the first item added is selected.
    void addItemWithTitle(NSString* title);
    // The other items keep their selection; with the selected item gone nothing is selected.
    void removeItemAtIndex(NSInteger index);
    NSInteger numberOfItems() const;
    NSInteger indexOfItemWithTitle(NSString* title) const;
    NSMenuItem* itemAtIndex(NSInteger index) const;
    NSInteger indexOfSelectedItem() const;
    NSMenuItem* selectedItem() const;
    void selectItemAtIndex(NSInteger index);
    void selectItemWithTitle(NSString* title);
    // Autoreleased; empty with nothing selected.
    NSString* titleOfSelectedItem() const;
    NSString* stringValue() const override { return titleOfSelectedItem(); }
    // The user's choice; false for a disabled item, a separator or an index outside the menu.
    bool chooseItemAtIndex(NSInteger index);

    void mouseDown(NSEvent* event) override;
    bool performKeyEquivalent(NSEvent* event) override { return NSControl::performKeyEquivalent(event); }
};
