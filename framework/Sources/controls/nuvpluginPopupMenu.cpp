/*
 * Wraps a Cocoa pop-up button around an entry list. Construction builds the control, points the
 * control and its cell back at this widget, and routes the control's action through a callback
 * target to valueChanged; the entries are copied in and the initial choice is set after that.
 * _setEntries lays out one item per entry, while _showInserted and _showRemoved patch a single
 * item; after each, the first item is selected if none is. A blank entry made by
 * selectUnknownEntry is tracked in __blankEntry, so the menu can let it go when the list drops it
 * or the menu is destroyed.
 */
#include "framework/Sources/controls/nuvpluginPopupMenu.h"

#include "framework/Sources/controls/nuvpluginClickWidget.h"
#include "framework/Sources/controls/nuvpluginFonts.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginEntryDataObjRC.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/cocoa/x3b1d7e42CocoaCallback.h"
#include "framework/cocoa/x3b1d7e42CocoaPopupMenu.h"
#include "framework/cocoa/x3b1d7e42CocoaPopupMenuCell.h"
#include "framework/utils/Map.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSMenuItem.h"
#include "platform/appkit/NSString.h"

namespace nuv {
namespace plugin {

// Compared in the destructor, so the shared key monitor goes with the menu it names.
PopupMenu* __pmForKeyEvent = nullptr;

const char* const PopupMenu::blankEntryID = "NUVBlankEntry";

namespace {

const char* const kSeparator = "-";

// Example: origin (10, 20) and width 100 give the control rect (8, 21, 105, 21); the height is
// always 21.
Rect controlFrame(Point const& origin, double width) { return Rect(origin.x - 2, origin.y + 1, width + 5, 21); }

// Null when there is no view or the view is not the pop-up control.
x3b1d7e42CocoaPopupMenu* cocoa(NSView* view) { return dynamic_cast<x3b1d7e42CocoaPopupMenu*>(view); }

}  // namespace

PopupMenu::PopupMenu(Point const& origin, double width)
    : Widget(PopupMenuType, controlFrame(origin, width), ""), EntriesWidget(controlFrame(origin, width), ""),
      ValueChangedWidget(), __blankEntry(nullptr)
{
    // Stores the offsets controlFrame applied: -2 in x, +1 in y, +5 in width, none in height.
    _frameAdjustment = Rect(-2, 1, 5, 0);
    __constructMac(controlFrame(origin, width));
}

PopupMenu::PopupMenu(Point const& origin, double width, EntryList const& entries, std::string const& initialID)
    : PopupMenu(origin, width)
{
    // The entries go in first, so the initial choice is made among them.
    __takeEntries(entries);
    setCurrentID(initialID);
}

PopupMenu::PopupMenu(Point const& origin, double width, EntryList const& entries, int initialIndex)
    : PopupMenu(origin, width)
{
    __takeEntries(entries);
    setCurrentIndex(initialIndex);
}

// Takes the other's frame and text and clones each non-null entry; null entries are skipped.
PopupMenu::PopupMenu(PopupMenu const& other)
    : Widget(PopupMenuType, other._uiFrame(), other.text()), EntriesWidget(other._uiFrame(), other.text()),
      ValueChangedWidget(), __blankEntry(nullptr)
{
    _frameAdjustment = other._frameAdjustment;
    __constructMac(other._uiFrame());
    EntryList clones;
    for (BaseEntryData* e : *other.entries())
        if (e)
            clones.push_back(e->clone());
    __takeEntries(clones);
    // The choice is carried over by index, after the cloned entries are laid out.
    setCurrentIndex(other.currentIndex());
    if (other.valueChangedCallback())
        setValueChangedCallback(other.valueChangedCallback()->clone());
}

// The control and its cell stop pointing at this widget, and the action target is detached, before
// the widget is gone.
PopupMenu::~PopupMenu()
{
    // Neither the shared key monitor nor its static may outlive the menu they name.
    if (__pmForKeyEvent == this)
        x3b1d7e42CocoaPopupMenu::__removeKeyMonitor();
    if (x3b1d7e42CocoaPopupMenu* control = cocoa(_view)) {
        control->setPopupMenuWidget(nullptr);
        if (auto* cell = dynamic_cast<x3b1d7e42CocoaPopupMenuCell*>(control->cell()))
            cell->setPopupMenuWidget(nullptr);
        control->setTarget(nullptr);
    }
    // Unless the base class already cleaned the entries, the blank entry is taken out of the list
    // without cleanup and let go here, because the menu owns it; the other entries are copied back
    // without cleanup.
    if (__blankEntry && entries()->contains(__blankEntry) && !__cleanupEntriesWidgetEntries) {
        EntryList others;
        for (BaseEntryData* e : *entries())
            if (e != __blankEntry)
                others.push_back(e);
        EntriesWidget::_cleanupAndCopyEntries(others, false);
        HeldRecord::letGo(__blankEntry);
    }
    __blankEntry = nullptr;
}

void PopupMenu::__takeEntries(EntryList const& entries)
{
    // Replaces the list with cleanup, then rebuilds every menu item.
    _cleanupAndCopyEntries(entries, true);
    _setEntries();
}

PopupMenu* PopupMenu::clone() const { return new PopupMenu(*this); }

void PopupMenu::__constructMac(Rect const& frame)
{
    auto* control = static_cast<x3b1d7e42CocoaPopupMenu*>(
        alloc<x3b1d7e42CocoaPopupMenu>()->initWithFrame_pullsDown(frame.toNSRect(), false));
    _view = control;
    control->setPopupMenuWidget(this);
    if (auto* cell = dynamic_cast<x3b1d7e42CocoaPopupMenuCell*>(control->cell()))
        cell->setPopupMenuWidget(this);
    control->setFont(panelPlainFontMac());
    control->setAutoenablesItems(false);
    control->setFocusRingType(NSFocusRingTypeNone);
    _setupValueChangedCallback();
}

void PopupMenu::_setupValueChangedCallback()
{
    ValueChangedWidget::_setupValueChangedCallback();
    // Any earlier target is retired before the new one replaces it; the new target wraps
    // valueChanged on this menu and becomes the control's target, with the execute: action.
    __retireCocoaTarget(_valueChangedTarget);
    _valueChangedTarget = static_cast<x3b1d7e42CocoaCallback*>(alloc<x3b1d7e42CocoaCallback>()->initWithCallback(
        new nuv::utils::__Callback<PopupMenu>(this, &PopupMenu::valueChanged)));
    if (x3b1d7e42CocoaPopupMenu* control = cocoa(_view)) {
        control->setTarget(_valueChangedTarget);
        control->setAction(SEL("execute:"));
    }
}

// Each item goes at the end of the menu and is reached by its position: two entries of one value
// keep an item each, so item i is always entry i.
void PopupMenu::_setEntries()
{
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    if (!control)
        return;
    control->removeAllItems();
    NSMenu* menu = control->menu();
    // With no menu the items stay cleared and nothing is selected.
    if (!menu)
        return;
    for (BaseEntryData* e : static_cast<EntryList const&>(*entries()))
        __insertItem(menu, e, std::size_t(menu->numberOfItems()));
    __selectSomeItem();
}

void PopupMenu::__insertItem(NSMenu* menu, BaseEntryData* entry, std::size_t index)
{
    if (!entry)
        return;
    std::string value = entry->value();
    // Only a value of exactly "-" gives a separator, which carries no title or enabled state.
    if (value == kSeparator) {
        menu->insertItem_atIndex(NSMenuItem::separatorItem(), NSInteger(index));
        return;
    }
    // Items get no action of their own; choosing one fires the control's target from
    // _setupValueChangedCallback.
    NSMenuItem* item = alloc<NSMenuItem>()->initWithTitle_action_keyEquivalent(stdStringToNSString(value), SEL(),
                                                                              NSString::string());
    item->setEnabled(entry->enabled());
    menu->insertItem_atIndex(item, NSInteger(index));
    // The menu retains the inserted item, so after this release the menu owns it.
    item->release();
}

void PopupMenu::__selectSomeItem()
{
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    // When nothing is selected (an index below 0) and some item exists, item 0 is chosen; an empty
    // menu stays without a selection.
    if (control && control->indexOfSelectedItem() < 0 && control->numberOfItems() > 0)
        control->selectItemAtIndex(0);
}

// Item i is entry i while the menu has one item per entry: then only the one item changes.
long PopupMenu::_shownCount() const
{
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    // -1 tells the caller there is no item list to patch.
    return control && control->menu() ? long(control->numberOfItems()) : -1;
}

void PopupMenu::_showInserted(std::size_t index)
{
    // Dereferences the control without a check, so the caller must call it only while the control
    // exists.
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    __insertItem(control->menu(), static_cast<EntryList const&>(*entries())[index], index);
    control->setNeedsDisplay(true);
    __selectSomeItem();
}

void PopupMenu::_showRemoved(std::size_t index, BaseEntryData*)
{
    // The item is removed by position, the index the entry held.
    cocoa(_view)->removeItemAtIndex(NSInteger(index));
    __selectSomeItem();
}

void PopupMenu::_cleanupAndCopyEntries(EntryList const& list, bool cleanup)
{
    // Both are measured before the base call replaces the list: held means the old list had the
    // blank entry, kept means the new one still does.
    bool held = __blankEntry && entries()->contains(__blankEntry);
    bool kept = __blankEntry && list.contains(__blankEntry);
    EntriesWidget::_cleanupAndCopyEntries(list, cleanup);
    // Example: old list [A, blank] and new list [B] without cleanup give held true and kept false,
    // so the menu lets the blank entry go itself; with cleanup it is not let go here.
    if (held && !kept && !cleanup)
        HeldRecord::letGo(__blankEntry);
    if (!kept)
        __blankEntry = nullptr;
    // The items are only cleared here; _setEntries lays them out again when it is called
    // afterwards, as __takeEntries does.
    if (x3b1d7e42CocoaPopupMenu* control = cocoa(_view))
        control->removeAllItems();
}

int PopupMenu::currentIndex() const
{
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    // Without a control, the index the base class stored is returned.
    return control ? (int)control->indexOfSelectedItem() : __storedIndex();
}

bool PopupMenu::setCurrentIndex(int index)
{
    bool done = EntriesWidget::setCurrentIndex(index);
    // The control follows only when the base class accepted the index.
    if (done)
        if (x3b1d7e42CocoaPopupMenu* control = cocoa(_view))
            control->selectItemAtIndex(index);
    return done;
}

bool PopupMenu::setCurrentValue(std::string const& value)
{
    // An entry of this value shows as a separator, which has no title to choose.
    if (value == kSeparator || !EntriesWidget::setCurrentValue(value))
        return false;
    // setText then selects the item whose title is this value.
    setText(value);
    return true;
}

std::string PopupMenu::text() const
{
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    // The selected item's title, not the stored widget text; empty without a control.
    return control ? nsStringToStdString(control->titleOfSelectedItem()) : "";
}

void PopupMenu::setText(std::string const& text)
{
    Widget::setText(text);
    if (x3b1d7e42CocoaPopupMenu* control = cocoa(_view))
        control->selectItemWithTitle(stdStringToNSString(text));
}

void PopupMenu::valueChanged() { ValueChangedWidget::valueChanged(); }

bool PopupMenu::selectUnknownEntry()
{
    // The blank entry is made only when no entry has its ID; a plug-in's entry with that ID is
    // selected instead and is never recorded in __blankEntry.
    if (!hasEntry(blankEntryID)) {
        __blankEntry = new EntryData<void*>(blankEntryID, "", nullptr);
        pushEntry(__blankEntry);
    }
    return setCurrentID(blankEntryID);
}

// The blank entry is told by identity: a plug-in's entry may carry its ID, and stays the plug-in's.
bool PopupMenu::deselectUnknownEntry()
{
    // Cleared before the removal; the entry is let go only when this menu made it and
    // __removeRecord took it out.
    BaseEntryData* blank = __blankEntry;
    __blankEntry = nullptr;
    if (blank && __removeRecord(blank, true))
        HeldRecord::letGo(blank);
    return setCurrentIndex(0);
}

bool PopupMenu::hasFocus() const
{
    x3b1d7e42CocoaPopupMenu* control = cocoa(_view);
    return control && control->hasFocus();
}

void PopupMenu::_addToWindow(Window* window)
{
    // Read before Widget::_addToWindow runs and reapplied after it, preferring the ID, then a
    // non-negative index, then a non-empty value.
    std::string id = __storedID();
    std::string value = __storedValue();
    int index = __storedIndex();
    Widget::_addToWindow(window);
    if (!id.empty())
        setCurrentID(id);
    else if (index >= 0)
        setCurrentIndex(index);
    else if (!value.empty())
        setCurrentValue(value);
}

void PopupMenu::_adjustBrightness() { Widget::update(); }

PopupMenu* PopupMenu::FontMenu(Point const& origin, double width, Font* initialFont)
{
    Font* initial = initialFont;
    bool ownInitial = false;
    if (!initial) {
        initial = Font::acquireDefault();
        // Only a default acquired here is released below; a font the caller passed stays the
        // caller's.
        ownInitial = initial != nullptr;
    }
    std::string initialName = initial ? initial->name() : "";
    std::string initialID;
    EntryList list;
    Illustrator* app = Illustrator::instance();
    nuv::utils::Vector<Font*>* fonts = app ? app->allFonts() : nullptr;
    if (fonts) {
        nuv::utils::Map<std::string, bool> seen;
        for (Font* font : *fonts) {
            if (!font)
                continue;
            std::string name = font->name();
            // Example: host fonts A, B, A give entries A and B; the second A is released at once,
            // because no entry holds it.
            if (!seen.insert(name, true)) {
                font->release();
                continue;
            }
            // When no name matches, initialID stays empty and the constructor is handed an empty
            // ID.
            if (initial && name == initialName)
                initialID = name;
            list.push_back(new EntryDataObjRC<Font>(name, name, font));
        }
        // Each kept font now belongs to its entry, so the vector is emptied and deleted here.
        fonts->clear();
        delete fonts;
    }
    if (ownInitial)
        initial->release();
    return new PopupMenu(origin, width, list, initialID);
}

PopupMenu* PopupMenu::FontMenu(Point const& origin, double width, std::string const& initialFontName)
{
    Illustrator* app = Illustrator::instance();
    // The font found or acquired here is released once FontMenu has taken its name.
    Font* font = app ? app->fontWithName(initialFontName) : nullptr;
    if (!font)
        font = Font::acquireDefault();
    PopupMenu* menu = FontMenu(origin, width, font);
    if (font)
        font->release();
    return menu;
}

// Index 0 chooses the first entry; through controlFrame, width 0 gives a control rect of (-2, 1,
// 5, 21).
PopupMenu* PopupMenu::FlyoutMenu(EntryList const& entries) { return new PopupMenu(Point(0, 0), 0, entries, 0); }

}  // namespace plugin
}  // namespace nuv
