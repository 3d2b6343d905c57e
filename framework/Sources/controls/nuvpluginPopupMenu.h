#pragma once
// The pop-up menu: one menu item per entry, in list order, tied to its entry by position (the
// item index is the entry index); an entry whose value is "-" becomes a separator. Font menus
// list the host's fonts; the flyout menu is a hidden one that a panel's flyout stands on.
#include <string>

#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/lists/nuvpluginEntriesWidget.h"

class NSMenu;

namespace nuv {
namespace plugin {

class Font;
class PopupMenu;

// The menu whose control installed the shared key monitor; null while there is none.
extern PopupMenu* __pmForKeyEvent;

class PopupMenu : public EntriesWidget, public ValueChangedWidget {
public:
    // Height 21; the Cocoa control is 2 to the left, 1 up and 5 wider.
    PopupMenu(Point const& origin, double width);
    // The entries become the menu's.
    PopupMenu(Point const& origin, double width, EntryList const& entries, std::string const& initialID);
    PopupMenu(Point const& origin, double width, EntryList const& entries, int initialIndex);
    // Clones of the entries and the callback; a new control in no window, the same choice.
    PopupMenu(PopupMenu const& other);
    virtual ~PopupMenu();

    // Each host font name once, in the host's order; the initial font (else the default) current.
    static PopupMenu* FontMenu(Point const& origin, double width, Font* initialFont);
    // The font named so, letter case ignored, else the host's default.
    static PopupMenu* FontMenu(Point const& origin, double width, std::string const& initialFontName);
    // At (0, 0), width 0, never shown; its first entry current.
    static PopupMenu* FlyoutMenu(EntryList const& entries);

    virtual int currentIndex() const;
    virtual bool setCurrentIndex(int index);
    // Only a value some entry has.
    virtual bool setCurrentValue(std::string const& value);
    virtual void _setEntries();
    virtual void _cleanupAndCopyEntries(EntryList const& entries, bool cleanup);
    // Only the entry's item is put in or taken out while the items stand for the entries one to
    // one; the selected item stays selected (the first is selected when none is).
    virtual long _shownCount() const;
    virtual void _showInserted(std::size_t index);
    virtual void _showRemoved(std::size_t index, BaseEntryData* record);
    virtual PopupMenu* clone() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual void valueChanged();
    // Appends the blank entry (once) and selects it.
    virtual bool selectUnknownEntry();
    // Removes the blank entry this menu made, if it holds it; selects the first entry.
    virtual bool deselectUnknownEntry();
    virtual bool hasFocus() const;
    virtual void _addToWindow(Window* window);
    virtual void _setupValueChangedCallback();
    // A theme change only redraws: rebuilding the items would drop the user's choice.
    virtual void _adjustBrightness();

    void __constructMac(Rect const& frame);

    static const char* const blankEntryID;

private:
    PopupMenu& operator=(PopupMenu const&);
    void __takeEntries(EntryList const& entries);
    // The entry's item (a separator for "-") put in at index; nothing for a null entry.
    void __insertItem(NSMenu* menu, BaseEntryData* entry, std::size_t index);
    void __selectSomeItem();

    // The blank entry while this menu holds it. It is the menu's own even when the entries are
    // the public side's, so it goes when the list is replaced without it and with the menu.
    BaseEntryData* __blankEntry;
};

}  // namespace plugin
}  // namespace nuv
