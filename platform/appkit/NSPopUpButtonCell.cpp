/*
 * Owns a menu made at init and a retained selected item; the title it draws and the size it asks
 * for derive from these. The selection is held as an item rather than an index, so its index
 * follows insertions and removals, and an item the menu no longer holds counts as unselected.
 */
#include "platform/appkit/NSPopUpButtonCell.h"

#include <algorithm>

#include "platform/appkit/NSAttributedString.h"
#include "platform/appkit/NSDictionary.h"
#include "platform/appkit/NSFont.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSString.h"

NSCell* NSPopUpButtonCell::initTextCell(NSString* string)
{
    if (!NSButtonCell::initTextCell(string))
        return nullptr;
    _menu = static_cast<NSMenu*>(alloc<NSMenu>()->init());
    _alignment = NSTextAlignmentNatural;
    return this;
}

NSPopUpButtonCell::~NSPopUpButtonCell()
{
    if (_selected)
        _selected->release();
    if (_menu)
        _menu->release();
}

// The index is looked up in the menu on every call, so it is never stale.
NSInteger NSPopUpButtonCell::indexOfSelectedItem() const { return _selected ? _menu->indexOfItem(_selected) : -1; }

NSMenuItem* NSPopUpButtonCell::selectedItem() const { return indexOfSelectedItem() >= 0 ? _selected : nullptr; }

void NSPopUpButtonCell::selectItemAtIndex(NSInteger index)
{
    // The new item is retained before the old one is released, so selecting the already selected
    // item does not free it.
    NSMenuItem* item = _menu->itemAtIndex(index);
    if (item)
        item->retain();
    if (_selected)
        _selected->release();
    _selected = item;
}

NSAttributedString* NSPopUpButtonCell::attributedTitle() const
{
    NSMenuItem* item = selectedItem();
    NSString* title = item ? item->title() : NSString::string();
    NSDictionary* attributes = NSDictionary::dictionaryWithPairs({{NSFontAttributeName, font()}});
    return static_cast<NSAttributedString*>(
        alloc<NSAttributedString>()->initWithString_attributes(title, attributes)->autorelease());
}

NSSize NSPopUpButtonCell::cellSizeForBounds(NSRect)
{
    // The widest item plus room for the bezel and the arrows.
    NSUInteger widest = 0;
    for (NSInteger i = 0; i < _menu->numberOfItems(); ++i)
        widest = std::max(widest, _menu->itemAtIndex(i)->title()->length());
    NSFont* f = font();
    return NSMakeSize(NSFont::advanceOfUnits(widest, f->pointSize()) + 40, f->lineHeight() + 4);
}

void NSPopUpButtonCell::drawInteriorWithFrame_inView(NSRect frame, NSView* view)
{
    drawTitle_withFrame_inView(attributedTitle(), titleRectForBounds(frame), view);
}
