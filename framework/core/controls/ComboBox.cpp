/*
 * Maps the public combo box handle onto a plugin combo box and keeps beside it a __PublicEntryList
 * of the handle's own ListEntry copies, stored in the shared widget container's entriesData.
 * __registerWithEntries creates this list when the implementation is registered, __list reads it
 * back, and __letGo deletes it when the last holder goes away. __box returns null whenever the
 * list is missing, so every accessor treats a handle without its list as empty. Entry changes go
 * through helpers that take both the list and the implementation.
 */
#include "framework/core/controls/ComboBox.h"

#include "framework/Sources/controls/nuvpluginComboBox.h"
#include "framework/core/controls/ControlForwarding.h"
#include "framework/core/controls/IntWidgetData.h"
#include "framework/core/controls/PublicEntryList.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {

Widget* makeHandle(nuv::plugin::Widget*) { return new ComboBox(); }

nuv::plugin::Point point(Point const& p) { return nuv::plugin::Point(p.x, p.y); }

// The position among the entries that have data, as the control counts them.
int indexWhere(std::vector<ListEntry> const& entries, bool byID, std::string const& wanted)
{
    // Example: entries A, an empty entry, then B; looking for B skips the empty one and answers 1.
    // The first match wins, and no match gives -1.
    int position = 0;
    for (ListEntry const& e : entries) {
        if (e.isEmpty())
            continue;
        if ((byID ? e.entryID() : e.value()) == wanted)
            return position;
        ++position;
    }
    return -1;
}

}  // namespace

void ComboBox::__registerHandleMaker() { Widget::__setHandleMaker(nuv::plugin::Widget::ComboBoxType, makeHandle); }

ComboBox::ComboBox() : Widget() { __registerHandleMaker(); }

ComboBox::ComboBox(ComboBox const& other) : Widget(other) { __share(other); }

ComboBox::ComboBox(Point const& origin, double width) : Widget()
{
    __registerHandleMaker();
    // An empty entry vector, so the public list starts empty too.
    __registerWithEntries(new nuv::plugin::ComboBox(point(origin), width), {});
}

ComboBox::ComboBox(Point const& origin, double width, std::vector<ListEntry> const& entries, int initialIndex)
    : Widget()
{
    __registerHandleMaker();
    // The implementation gets converted records of the entries while the public list gets its own
    // copies of the same entries.
    __registerWithEntries(new nuv::plugin::ComboBox(point(origin), width, __entryRecords(entries), initialIndex),
                          entries);
}

void ComboBox::__registerWithEntries(nuv::plugin::ComboBox* impl, std::vector<ListEntry> const& entries)
{
    _data->registerNew(impl);
    __WidgetContainer* c = _data->container();
    // Without a container no list is stored, and __box then treats this handle as empty.
    if (!c)
        return;
    __PublicEntryList* list = new __PublicEntryList;
    __appendCopies(*list, entries);
    list->holdHandedOut();
    // Kept in the container, the list is reached by every handle that shares this data.
    c->entriesData = list;
}

void ComboBox::__letGo()
{
    // The last handle takes the public entries with it; the implementation's records are theirs.
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    // holders() counts this handle, so 2 or more means another handle still uses the list.
    // Example: two shared handles; the first destructor sees 2 and keeps the list, the second sees
    // 1 and deletes it.
    if (!c || !c->entriesData || _data->holders() >= 2)
        return;
    // The global flag is saved and put back to its earlier value instead of being forced true, so
    // a setting made by the caller survives.
    bool saved = nuv::plugin::__cleanupEntriesWidgetEntries;
    nuv::plugin::__cleanupEntriesWidgetEntries = false;
    __PublicEntryList* list = static_cast<__PublicEntryList*>(c->entriesData);
    // entriesData is cleared before the delete, so nothing reaches the list through the container
    // while it is being destroyed.
    c->entriesData = nullptr;
    delete list;
    nuv::plugin::__cleanupEntriesWidgetEntries = saved;
}

ComboBox::~ComboBox() { __letGo(); }

// Null unless the entry list exists, which ties every accessor to the list as well as the
// implementation.
nuv::plugin::ComboBox* ComboBox::__box() const { return __list() ? dynamic_cast<nuv::plugin::ComboBox*>(_impl()) : nullptr; }

__PublicEntryList* ComboBox::__list() const
{
    __WidgetContainer* c = _data ? _data->container() : nullptr;
    return c ? static_cast<__PublicEntryList*>(c->entriesData) : nullptr;
}

ComboBox* ComboBox::clone() const { return new ComboBox(*this); }

ComboBox* ComboBox::duplicate() const
{
    nuv::plugin::ComboBox* box = __box();
    if (!box)
        return nullptr;
    // The clone's entries are cleared and then rebuilt below, so the new list and the new
    // implementation are filled together by setEntries.
    nuv::plugin::ComboBox* copy = box->clone();
    copy->clearEntries(true);
    ComboBox* handle = __duplicate<ComboBox>(copy);
    __WidgetContainer* c = handle->_data->container();
    // Without a container the duplicate has no list, and its __box answers null.
    if (!c)
        return handle;
    c->entriesData = new __PublicEntryList;
    std::vector<ListEntry> entries;
    // Dereferencing is valid here because __box returned non-null, which needs the list. The user
    // data is dropped by passing null.
    for (ListEntry* e : *__list())
        entries.push_back(ListEntry(e->entryID(), e->value(), nullptr, e->enabled()));
    handle->setEntries(entries);
    return handle;
}

void ComboBox::update()
{
    nuv::plugin::ComboBox* box = __box();
    if (!box)
        return;
    // The text is saved first and restored after the entries are shown again and the base update
    // runs.
    std::string text = currentValue();
    __showHandedOut(*__list(), box);
    Widget::update();
    setCurrentValue(text);
}

ComboBox& ComboBox::operator=(ComboBox const& other)
{
    // Without this check, assigning a sole handle to itself would delete its entry list through
    // __letGo.
    if (&other == this)
        return *this;
    // Letting go before __assign frees the old combo box's list if this handle was its last
    // holder.
    __letGo();
    __assign(other);
    return *this;
}

// The shared helper answers the Label alignment codes, or 0 for an empty handle, cast straight to
// Alignment.
ComboBox::Alignment ComboBox::alignment() const { return Alignment(__textAlignment(__box())); }

void ComboBox::setAlignment(Alignment alignment) { __setTextAlignment(__box(), alignment); }

bool ComboBox::bold() const { return __textBold(__box()); }

void ComboBox::setBold(bool bold) { __setTextBold(__box(), bold); }

bool ComboBox::italic() const { return __textItalic(__box()); }

void ComboBox::setItalic(bool italic) { __setTextItalic(__box(), italic); }

int ComboBox::currentIndex() const
{
    nuv::plugin::ComboBox* b = __box();
    // -1 for an empty handle, the same as no selection.
    return b ? b->currentIndex() : -1;
}

bool ComboBox::setCurrentIndex(int index)
{
    nuv::plugin::ComboBox* b = __box();
    return b && b->setCurrentIndex(index);
}

std::string ComboBox::currentID() const
{
    nuv::plugin::ComboBox* b = __box();
    return b ? b->currentID() : "";
}

bool ComboBox::setCurrentID(std::string const& entryID)
{
    nuv::plugin::ComboBox* b = __box();
    return b && b->setCurrentID(entryID);
}

std::string ComboBox::currentValue() const
{
    nuv::plugin::ComboBox* b = __box();
    return b ? b->currentValue() : "";
}

bool ComboBox::setCurrentValue(std::string const& value)
{
    nuv::plugin::ComboBox* b = __box();
    return b && b->setCurrentValue(value);
}

ListEntry* ComboBox::currentEntry() const
{
    nuv::plugin::ComboBox* b = __box();
    // The public list is passed so the entry can be found among the handle's own copies.
    return b ? __currentEntry(*__list(), b) : nullptr;
}

bool ComboBox::currentUserData(void*& data) const
{
    nuv::plugin::ComboBox* b = __box();
    return b && __currentUserData(*__list(), b, data);
}

// Null for an empty handle; otherwise the list itself, which keeps ownership of the entries it
// points to.
std::vector<ListEntry*> const* ComboBox::entries() const { return __box() ? __list() : nullptr; }

bool ComboBox::hasEntry(std::string const& entryID) const
{
    nuv::plugin::ComboBox* b = __box();
    return b && b->hasEntry(entryID);
}

void ComboBox::setEntries(std::vector<ListEntry> const& entries)
{
    if (nuv::plugin::ComboBox* b = __box())
        __setEntries(*__list(), b, entries);
}

bool ComboBox::pushEntry(ListEntry const& entry)
{
    nuv::plugin::ComboBox* b = __box();
    return b && __pushEntry(*__list(), b, entry);
}

bool ComboBox::popEntry(ListEntry& entry)
{
    nuv::plugin::ComboBox* b = __box();
    return b && __popEntry(*__list(), b, entry);
}

bool ComboBox::insertEntry(std::string const& afterID, ListEntry const& entry)
{
    nuv::plugin::ComboBox* b = __box();
    return b && __insertEntry(*__list(), b, afterID, entry);
}

bool ComboBox::removeEntry(std::string const& entryID, ListEntry& entry)
{
    nuv::plugin::ComboBox* b = __box();
    return b && __removeEntry(*__list(), b, entryID, entry);
}

void ComboBox::clearEntries()
{
    if (nuv::plugin::ComboBox* b = __box())
        __clearEntries(*__list(), b);
}

void ComboBox::valueChanging()
{
    if (nuv::plugin::ComboBox* b = __box())
        b->valueChanging();
}

Callback* ComboBox::valueChangingCallback() const
{
    nuv::plugin::ComboBox* b = __box();
    return b ? dynamic_cast<Callback*>(b->valueChangingCallback()) : nullptr;
}

void ComboBox::setValueChangingCallback(Callback const& callback)
{
    if (nuv::plugin::ComboBox* b = __box())
        b->setValueChangingCallback(__pubCallbackToIntCallback(callback));
}

void ComboBox::valueChanged()
{
    if (nuv::plugin::ComboBox* b = __box())
        b->valueChanged();
}

Callback* ComboBox::valueChangedCallback() const
{
    nuv::plugin::ComboBox* b = __box();
    return b ? dynamic_cast<Callback*>(b->valueChangedCallback()) : nullptr;
}

void ComboBox::setValueChangedCallback(Callback const& callback)
{
    if (nuv::plugin::ComboBox* b = __box())
        b->setValueChangedCallback(__pubCallbackToIntCallback(callback));
}

ComboBox ComboBox::ComboBoxWithValue(Point const& origin, double width, std::vector<ListEntry> const& entries,
                                     std::string const& initialValue)
{
    // Search by value. Example: values "a" and "b" with initial "c" give -1, so nothing is
    // selected and "c" becomes the shown text.
    int index = indexWhere(entries, false, initialValue);
    ComboBox box(origin, width, entries, index);
    if (index < 0)
        box.setCurrentValue(initialValue);
    return box;
}

ComboBox ComboBox::ComboBoxWithID(Point const& origin, double width, std::vector<ListEntry> const& entries,
                                  std::string const& initialID)
{
    // Search by ID; with no match the index is -1 and nothing is selected.
    return ComboBox(origin, width, entries, indexWhere(entries, true, initialID));
}

}  // namespace core
}  // namespace nuv
