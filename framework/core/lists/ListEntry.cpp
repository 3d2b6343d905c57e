/*
 * Implements list entry handles over a shared private record holder. The constructor with a
 * non-empty ID makes an EntryData<void*> record and wraps it in a container ID. Copies share that
 * holder and assignment takes the other's. Every accessor goes through __impl, so an entry without
 * a record reads as "", false or null, and its setters do nothing.
 */
#include "framework/core/lists/ListEntry.h"

#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/core/lists/IntListEntry.h"

namespace nuv {
namespace core {

namespace {
typedef nuv::plugin::EntryData<void*> Record;
}  // namespace

const char* const ListEntry::separatorValue = "-";

nuv::plugin::BaseEntryData* __accessImpl(ListEntry const& entry) { return entry.__impl(); }

ListEntry::ListEntry() : _data(new __IntListEntry) {}

ListEntry::ListEntry(std::string const& entryID, std::string const& value, void* userData, bool enabled)
    : _data(new __IntListEntry)
{
    // With an empty ID nothing is adopted, so __impl yields null and isEmpty is true.
    if (entryID.empty())
        return;
    Record* record = new Record(entryID, value, userData);
    record->setEnabled(enabled);
    _data->adoptHolder(new __ListEntryContainerID(record));
}

ListEntry::ListEntry(ListEntry const& other) : _data(new __IntListEntry) { _data->share(*other._data); }

ListEntry::~ListEntry() { delete _data; }

ListEntry& ListEntry::operator=(ListEntry const& other)
{
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::BaseEntryData* ListEntry::__impl() const
{
    // A held record of another type than Record also reads as no record.
    return _data ? dynamic_cast<Record*>(_data->held()) : nullptr;
}

bool ListEntry::isEmpty() const { return __impl() == nullptr; }

std::string ListEntry::entryID() const
{
    nuv::plugin::BaseEntryData* r = __impl();
    return r ? r->entryID() : "";
}

void ListEntry::setEntryID(std::string const& entryID)
{
    if (nuv::plugin::BaseEntryData* r = __impl())
        r->setEntryID(entryID);
}

std::string ListEntry::value() const
{
    nuv::plugin::BaseEntryData* r = __impl();
    return r ? r->value() : "";
}

void ListEntry::setValue(std::string const& value)
{
    if (nuv::plugin::BaseEntryData* r = __impl())
        r->setValue(value);
}

bool ListEntry::enabled() const
{
    nuv::plugin::BaseEntryData* r = __impl();
    return r && r->enabled();
}

void ListEntry::setEnabled(bool enabled)
{
    if (nuv::plugin::BaseEntryData* r = __impl())
        r->setEnabled(enabled);
}

void* ListEntry::userData() const
{
    // The static_cast holds because __impl only yields a Record or null.
    Record* r = static_cast<Record*>(__impl());
    return r ? r->userData() : nullptr;
}

void ListEntry::setUserData(void* userData)
{
    if (Record* r = static_cast<Record*>(__impl()))
        r->setUserData(userData);
}

bool ListEntry::operator==(ListEntry const& other) const
{
    // Each layer (holder, wrapper, record) is checked in turn, and two handles missing the same
    // layer count as equal. Past that, only the records' idNum values are compared.
    if (!_data || !other._data)
        return !_data && !other._data;
    __IntListEntry::Wrapper* a = _data->wrapper;
    __IntListEntry::Wrapper* b = other._data->wrapper;
    if (!a || !b)
        return !a && !b;
    if (!a->impl || !b->impl)
        return !a->impl && !b->impl;
    return a->impl->idNum() == b->impl->idNum();
}

bool ListEntry::operator!=(ListEntry const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
