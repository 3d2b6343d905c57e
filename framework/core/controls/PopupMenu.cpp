/*
 * A PopupMenu handle pairs a plug-in menu with a public entry list kept as entries data on the
 * shared widget container, so all copies of a handle see one list. Entry calls pass both the list
 * and the menu to shared helpers that keep the two in step. While the entries data is missing,
 * __menu gives null, so such a handle acts as empty. The last handle to let go deletes the public
 * entries. Font menus give each entry a Font copy adopted by counted user data and record it in
 * the data's font set.
 */
#include "framework/core/controls/PopupMenu.h"

#include <set>

#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginCountedUserData.h"
#include "framework/core/controls/IntPopupData.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/dispatch/Illustrator.h"
#include "framework/core/text/Font.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new PopupMenu(); }

nuv::plugin::Point point(Point const& p) { return nuv::plugin::Point(p.x, p.y); }

// The deleter handed over with each made font.
void deleteMadeFont(void* font) { delete static_cast<Font*>(font); }

// A font for a font menu's entry: it lives while the menu keeps it or any record names it.
Font* madeFont(Font const& font)
{
    // Copies the font, so no entry names a font the caller deletes, as FontMenu does with its
    // source fonts.
    Font* made = new Font(font);
    nuv::plugin::CountedUserData::adopt(made, deleteMadeFont);
    return made;
}

}  // namespace

void PopupMenu::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::PopupMenuType, makeHandle); }

PopupMenu::PopupMenu() : Widget() { __registerHandleMaker(); }

PopupMenu::PopupMenu(PopupMenu const& other) : Widget(other) { __share(other); }

PopupMenu::PopupMenu(Point const& origin, double width) : Widget()
{
    __registerHandleMaker();
    __registerWithEntries(new nuv::plugin::PopupMenu(point(origin), width), {});
}

PopupMenu::PopupMenu(Point const& origin, double width, std::vector<ListEntry> const& entries,
                     std::string const& initialID)
    : Widget()
{
    __registerHandleMaker();
    __registerWithEntries(new nuv::plugin::PopupMenu(point(origin), width, __entryRecords(entries), initialID), entries);
}

PopupMenu::PopupMenu(Point const& origin, double width, std::vector<ListEntry> const& entries, int initialIndex)
    : Widget()
{
    __registerHandleMaker();
    __registerWithEntries(new nuv::plugin::PopupMenu(point(origin), width, __entryRecords(entries), initialIndex),
                          entries);
}

void PopupMenu::__registerWithEntries(nuv::plugin::PopupMenu* impl, std::vector<ListEntry> const& entries)
{
    _data->registerNew(impl);
    __WidgetContainer* c = _data->container();
    // Without a container there is nowhere to store the entries, and __menu keeps answering null
    // for this handle.
    if (!c)
        return;
    __IntPopupData* data = new __IntPopupData;
    __appendCopies(data->entryList, entries);
    data->entryList.holdHandedOut();
    c->entriesData = data;
}

void PopupMenu::__letGo()
{
    // The last handle takes the public entries with it; the implementation's records are theirs.
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // Two or more holders means another handle still shares the container, so the data must stay.
    if (!c || !c->entriesData || _data->holders() >= 2)
        return;
    // The global flag is restored to its saved value rather than set to true, so a caller that had
    // it off keeps it off.
    bool saved = nuv::plugin::__cleanupEntriesWidgetEntries;
    nuv::plugin::__cleanupEntriesWidgetEntries = false;
    __IntPopupData* data = static_cast<__IntPopupData*>(c->entriesData);
    // Cleared before the delete, so the container never names freed data and __popupData reads
    // null from here on.
    c->entriesData = nullptr;
    delete data;
    nuv::plugin::__cleanupEntriesWidgetEntries = saved;
}

// Runs in the derived destructor, before any base-class teardown, so the record still holds this
// handle when holders() is read.
PopupMenu::~PopupMenu() { __letGo(); }

nuv::plugin::PopupMenu* PopupMenu::__menu() const
{
    // The entries data is checked first, so a handle whose data is gone answers as empty even
    // while a menu is attached.
    return __popupData() ? dynamic_cast<nuv::plugin::PopupMenu*>(_impl()) : nullptr;
}

__IntPopupData* PopupMenu::__popupData() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    return c ? static_cast<__IntPopupData*>(c->entriesData) : nullptr;
}

PopupMenu* PopupMenu::clone() const { return new PopupMenu(*this); }

PopupMenu* PopupMenu::duplicate() const
{
    nuv::plugin::PopupMenu* menu = __menu();
    __IntPopupData* data = __popupData();
    if (!menu || !data)
        return nullptr;
    nuv::plugin::PopupMenu* copy = menu->clone();
    // The cloned menu loses its cloned entry records; setEntries below rebuilds the records and
    // the public list together.
    copy->clearEntries(true);
    PopupMenu* handle = __duplicate<PopupMenu>(copy);
    __WidgetContainer* c = handle->_data->container();
    if (!c)
        return handle;
    __IntPopupData* copied = new __IntPopupData;
    copied->isFontMenu = data->isFontMenu;
    c->entriesData = copied;
    std::vector<ListEntry> entries;
    for (ListEntry* e : data->entryList) {
        // Only a font the menu made is a font: other user data is the plug-in's.
        Font* font = static_cast<Font*>(e->userData());
        Font* userData = nullptr;
        if (data->isFontMenu && font && data->fonts.count(font)) {
            // The duplicate gets its own adopted Font copies, so each menu's fonts live and die
            // with that menu.
            userData = madeFont(*font);
            copied->fonts.insert(userData);
        }
        entries.push_back(ListEntry(e->entryID(), e->value(), userData, e->enabled()));
    }
    handle->setEntries(entries);
    return handle;
}

void PopupMenu::update()
{
    nuv::plugin::PopupMenu* menu = __menu();
    if (!menu)
        return;
    // The current entry is kept by ID across the update and reselected afterwards. If that ID has
    // left the menu, setCurrentID fails and its result is ignored.
    std::string id = currentID();
    __showHandedOut(__popupData()->entryList, menu);
    Widget::update();
    setCurrentID(id);
}

PopupMenu& PopupMenu::operator=(PopupMenu const& other)
{
    // Self-assignment must stop here: as the last holder, __letGo would delete the very entries
    // data the assignment keeps.
    if (&other == this)
        return *this;
    // First drops the old menu's public entries when this was its last handle.
    __letGo();
    __assign(other);
    return *this;
}

bool PopupMenu::selectUnknownEntry()
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->selectUnknownEntry();
}

bool PopupMenu::deselectUnknownEntry()
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->deselectUnknownEntry();
}

int PopupMenu::currentIndex() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? m->currentIndex() : -1;
}

bool PopupMenu::setCurrentIndex(int index)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->setCurrentIndex(index);
}

std::string PopupMenu::currentID() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? m->currentID() : "";
}

bool PopupMenu::setCurrentID(std::string const& entryID)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->setCurrentID(entryID);
}

std::string PopupMenu::currentValue() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? m->currentValue() : "";
}

bool PopupMenu::setCurrentValue(std::string const& value)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->setCurrentValue(value);
}

ListEntry* PopupMenu::currentEntry() const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m ? __currentEntry(__popupData()->entryList, m) : nullptr;
}

bool PopupMenu::currentUserData(void*& data) const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __currentUserData(__popupData()->entryList, m, data);
}

std::vector<ListEntry*> const* PopupMenu::entries() const
{
    __IntPopupData* data = __menu() ? __popupData() : nullptr;
    // A pointer to the shared list itself, not a copy; the list goes when the last handle lets go.
    return data ? &data->entryList : nullptr;
}

void PopupMenu::setEntries(std::vector<ListEntry> const& entries)
{
    if (nuv::plugin::PopupMenu* m = __menu())
        __setEntries(__popupData()->entryList, m, entries);
}

bool PopupMenu::hasEntry(std::string const& entryID) const
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && m->hasEntry(entryID);
}

bool PopupMenu::pushEntry(ListEntry const& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __pushEntry(__popupData()->entryList, m, entry);
}

bool PopupMenu::popEntry(ListEntry& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __popEntry(__popupData()->entryList, m, entry);
}

bool PopupMenu::insertEntry(std::string const& afterID, ListEntry const& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __insertEntry(__popupData()->entryList, m, afterID, entry);
}

bool PopupMenu::removeEntry(std::string const& entryID, ListEntry& entry)
{
    nuv::plugin::PopupMenu* m = __menu();
    return m && __removeEntry(__popupData()->entryList, m, entryID, entry);
}

void PopupMenu::clearEntries()
{
    if (nuv::plugin::PopupMenu* m = __menu())
        __clearEntries(__popupData()->entryList, m);
}

void PopupMenu::valueChanged()
{
    if (nuv::plugin::PopupMenu* m = __menu())
        m->valueChanged();
}

Callback* PopupMenu::valueChangedCallback() const
{
    nuv::plugin::PopupMenu* m = __menu();
    // Also null when the stored callback is not a public Callback.
    return m ? dynamic_cast<Callback*>(m->valueChangedCallback()) : nullptr;
}

void PopupMenu::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::PopupMenu* m = __menu())
        m->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

PopupMenu PopupMenu::FontMenu(Point const& origin, double width, Font const& initialFont)
{
    std::vector<Font*> fonts;
    // Without an application instance the menu gets no entries.
    if (Illustrator* app = Illustrator::instance())
        fonts = app->allFonts();
    std::vector<ListEntry> entries;
    std::set<std::string> seen;
    for (Font* font : fonts) {
        // Duplicate names keep the first font met: for fonts named A, B, A the menu gets entries A
        // and B.
        std::string name = font ? font->name() : "";
        // A nameless font cannot be an entry (an empty ID makes an empty entry).
        if (name.empty() || !seen.insert(name).second)
            continue;
        entries.push_back(ListEntry(name, name, madeFont(*font), true));
    }
    // Selects the entry whose ID is the initial font's name, since each entry's ID is its font's
    // name.
    PopupMenu menu(origin, width, entries, initialFont.name());
    __IntPopupData* data = menu.__popupData();
    if (data)
        data->isFontMenu = true;
    for (ListEntry& e : entries) {
        Font* made = static_cast<Font*>(e.userData());
        if (data)
            data->fonts.insert(made);
        else
            nuv::plugin::CountedUserData::disown(made);
    }
    // The fonts from the application are deleted here; the entries hold copies, never these.
    for (Font* font : fonts)
        delete font;
    // Any copy made on return shares the menu, so the local's destructor then sees two holders and
    // keeps the entries.
    return menu;
}

}  // namespace core
}  // namespace nuv
