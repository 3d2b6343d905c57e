#pragma once
// A pop-up button's cell: its menu and the selected item, whose title it shows.
#include "platform/appkit/NSButtonCell.h"

class NSMenu;
class NSMenuItem;

class NSPopUpButtonCell : public NSButtonCell {
public:
    static const char* className() { return "NSPopUpButtonCell"; }

    NSCell* initTextCell(NSString* string) override;

    NSMenu* menu() const { return _menu; }
    bool pullsDown() const { return _pullsDown; }
    void setPullsDown(bool flag) { _pullsDown = flag; }
    NSInteger indexOfSelectedItem() const;
    NSMenuItem* selectedItem() const;
    void selectItemAtIndex(NSInteger index);
    // Autoreleased; what the button shows.
    NSAttributedString* attributedTitle() const;

    NSSize cellSizeForBounds(NSRect bounds) override;
    void drawInteriorWithFrame_inView(NSRect frame, NSView* view) override;

protected:
    ~NSPopUpButtonCell() override;

private:
    NSMenu* _menu;
    NSMenuItem* _selected;  // retained
    bool _pullsDown;
};
