#include "framework/Sources/lists/nuvpluginEntriesWidget.h"

#include "framework/Sources/lists/nuvpluginBaseEntryData.h"

namespace nuv {
namespace plugin {

EntriesWidget::EntriesWidget(Rect const& frame, std::string const& text)
    : Widget(UnknownType, frame, text), __entries(nullptr), __currentIndex(-1)
{
    __constructCommon();
}

EntriesWidget::~EntriesWidget() { __destructCommon(); }

void EntriesWidget::__constructCommon()
{
    __currentIndex = -1;
    __currentID.clear();
    __currentValue.clear();
    __entries = new EntryList;
}

void EntriesWidget::__destructCommon()
{
    if (!__entries)
        return;
    if (__cleanupEntriesWidgetEntries) {
        for (std::size_t i = 0; i < __entries->size(); ++i) {
            BaseEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            delete e;
        }
    }
    __entries->clear();
    delete __entries;
    __entries = nullptr;
}

bool EntriesWidget::__idIndexHolds() const
{
    return __indexedList == __entries && __entries && __indexedGeneration == __entries->generation() &&
           __indexedIDChanges == BaseEntryData::__idChanges();
}

int EntriesWidget::__indexOf(std::string const& entryID) const
{
    if (!__entries)
        return -1;
    if (!__idIndexHolds()) {
        EntryList const& list = *__entries;
        __idIndex.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (BaseEntryData* e = list[i])
                __idIndex.emplace(e->entryID(), i);
        __indexedList = __entries;
        __indexedGeneration = __entries->generation();
        __indexedIDChanges = BaseEntryData::__idChanges();
    }
    auto found = __idIndex.find(entryID);
    return found == __idIndex.end() ? -1 : (int)found->second;
}

void EntriesWidget::__pushRecord(BaseEntryData* entry)
{
    bool held = __idIndexHolds();
    __entries->push_back(entry);
    if (!held)
        return;
    __indexedGeneration = __entries->generation();
    if (entry)
        __idIndex.emplace(entry->entryID(), __entries->size() - 1);
}

void EntriesWidget::update() const { const_cast<EntriesWidget*>(this)->_setEntries(); }

int EntriesWidget::currentIndex() const { return -1; }

bool EntriesWidget::__setCurrentIndexCommon(int index)
{
    if (index < 0 || (std::size_t)index >= __entries->size())
        return false;
    __currentIndex = index;
    return true;
}

bool EntriesWidget::setCurrentIndex(int index)
{
    if (!__setCurrentIndexCommon(index))
        return false;
    __currentValue.clear();
    __currentID.clear();
    return true;
}

std::string EntriesWidget::currentID() const
{
    int index = currentIndex();
    if (index < 0 || (std::size_t)index >= __entries->size())
        return "";
    BaseEntryData* e = (*__entries)[(std::size_t)index];
    return e ? e->entryID() : "";
}

bool EntriesWidget::__setCurrentIDCommon(std::string const& entryID)
{
    if (__indexOf(entryID) < 0)
        return false;
    __currentID = entryID;
    return true;
}

bool EntriesWidget::setCurrentID(std::string const& entryID)
{
    if (!__setCurrentIDCommon(entryID))
        return false;
    __currentIndex = -1;
    __currentValue.clear();
    int index = __indexOf(entryID);
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

std::string EntriesWidget::currentValue() const { return text(); }

bool EntriesWidget::__setCurrentValueCommon(std::string const& value)
{
    for (std::size_t i = 0; i < __entries->size(); ++i) {
        BaseEntryData* e = (*__entries)[i];
        if (e && e->value() == value) {
            __currentValue = value;
            return true;
        }
    }
    return type() == ComboBoxType;
}

bool EntriesWidget::setCurrentValue(std::string const& value)
{
    if (!__setCurrentValueCommon(value))
        return false;
    __currentIndex = -1;
    __currentID.clear();
    return true;
}

EntriesWidget::EntryList* EntriesWidget::entries() const { return __entries; }

bool EntriesWidget::hasEntry(std::string const& entryID) const { return __indexOf(entryID) >= 0; }

void EntriesWidget::setEntries(EntryList const& entries, bool cleanup)
{
    _cleanupAndCopyEntries(entries, cleanup);
    update();
}

void EntriesWidget::_cleanupAndCopyEntries(EntryList const& entries, bool cleanup)
{
    // The new list may be the caller's copy of ours (entries()), so it is taken first.
    EntryList incoming;
    for (BaseEntryData* e : entries)
        incoming.push_back(e);
    if (cleanup) {
        for (std::size_t i = 0; i < __entries->size(); ++i) {
            BaseEntryData* e = (*__entries)[i];
            (*__entries)[i] = nullptr;
            delete e;
        }
    }
    __entries->clear();
    for (BaseEntryData* e : incoming)
        __entries->push_back(e);
}

void EntriesWidget::clearEntries(bool cleanup) { setEntries(EntryList(), cleanup); }

bool EntriesWidget::__appendEntry(BaseEntryData* entry)
{
    if (!entry)
        return false;
    if (hasEntry(entry->entryID())) {
        delete entry;
        return false;
    }
    __pushRecord(entry);
    return true;
}

void EntriesWidget::pushEntry(BaseEntryData* entry)
{
    if (__appendEntry(entry))
        update();
}

BaseEntryData* EntriesWidget::popEntry()
{
    if (__entries->empty())
        return nullptr;
    BaseEntryData* e = __entries->back();
    __entries->pop_back();
    update();
    return e;
}

bool EntriesWidget::insertEntry(BaseEntryData* entry, std::string const& afterID)
{
    if (!entry)
        return false;
    if (hasEntry(entry->entryID()) || !hasEntry(afterID)) {
        delete entry;
        return false;
    }
    int index = __indexOf(afterID);
    __entries->insert(__entries->begin() + index + 1, entry);
    update();
    return true;
}

BaseEntryData* EntriesWidget::removeEntry(std::string const& entryID)
{
    if (__entries->empty() || !hasEntry(entryID))
        return nullptr;
    int index = __indexOf(entryID);
    BaseEntryData* e = (*__entries)[(std::size_t)index];
    __entries->erase((std::size_t)index);
    update();
    return e;
}

void EntriesWidget::_setEntries() {}

}  // namespace plugin
}  // namespace nuv
