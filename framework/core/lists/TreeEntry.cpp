/*
 * Implements the tree entry handle. Each TreeEntry owns an __IntTreeEntry, which shares one
 * __TreeEntryContainerID, holding the record and the kids' handles, with all its copies. The
 * record is a TreeEntryData<void*> holding one text and one set of picture ids; value() and
 * setValue() move between those and EntryValue, and toRecordIDs copies the ten ids field by field.
 * Accessors return defaults or do nothing while no record is held, and child operations use the
 * TreeKids.h helpers.
 */
#include "framework/core/lists/TreeEntry.h"

#include <memory>

#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/core/lists/IntTreeEntry.h"
#include "framework/core/lists/TreeKids.h"

namespace nuv {
namespace core {

namespace {

typedef nuv::plugin::TreeEntryData<void*> Record;

nuv::plugin::HierarchicalImageIDs toRecordIDs(ImageIDs const& i)
{
    nuv::plugin::HierarchicalImageIDs h;
    h.lightID = i.lightID;
    h.lightID_3to2x = i.lightID_3to2x;
    h.lightID_2x = i.lightID_2x;
    h.lightID_3x = i.lightID_3x;
    h.lightID_4x = i.lightID_4x;
    h.darkID = i.darkID;
    h.darkID_3to2x = i.darkID_3to2x;
    h.darkID_2x = i.darkID_2x;
    h.darkID_3x = i.darkID_3x;
    h.darkID_4x = i.darkID_4x;
    return h;
}

}  // namespace

__TreeEntryContainerID::__TreeEntryContainerID(nuv::plugin::BaseTreeEntryData* record)
    : __ContainerID(record), kids(new std::vector<TreeEntry*>)
{
    // Counted from here on, so that rows hold it too.
    nuv::plugin::HeldRecord::count(record);
}

__TreeEntryContainerID::~__TreeEntryContainerID()
{
    // The record's children are the kids' records: they are not the record's to let go of. A row
    // that still holds the record keeps it, childless.
    nuv::plugin::BaseTreeEntryData* record = takeImpl();
    if (record)
        record->children.clear();
    std::vector<TreeEntry*>* gone = kids;
    // kids is nulled first, so anything that reaches this container while its kids are being
    // drained sees no kids.
    kids = nullptr;
    __deleteKids(gone);
    nuv::plugin::HeldRecord::letGo(record);
}

const char* const TreeEntry::separatorValue = "-";

nuv::plugin::BaseTreeEntryData* __accessImpl(TreeEntry const& entry) { return entry.__impl(); }

TreeEntry::TreeEntry() : _data(new __IntTreeEntry) {}

TreeEntry::TreeEntry(std::string const& entryID, EntryValue const& value, void* userData, bool enabled, bool expanded)
    : _data(new __IntTreeEntry)
{
    // No holder is adopted, so the entry is empty and every accessor takes its null path.
    if (entryID.empty())
        return;
    // Only a picture value takes the picture constructor; every other kind, a text included, goes
    // through stringValue().
    Record* record = value.type() == EntryValue::ImageIDsValueType
                         ? new Record(entryID, toRecordIDs(value.imageIDs()), userData)
                         : new Record(entryID, value.stringValue(), userData);
    record->setEnabled(enabled);
    // Both flags are set after construction, because the record constructors used here take only
    // the ID, the value and the user data.
    record->setExpanded(expanded);
    _data->adoptHolder(new __TreeEntryContainerID(record));
}

TreeEntry::TreeEntry(TreeEntry const& other) : _data(new __IntTreeEntry) { _data->share(*other._data); }

TreeEntry::~TreeEntry() { delete _data; }

TreeEntry& TreeEntry::operator=(TreeEntry const& other)
{
    if (&other != this)
        _data->assign(*other._data);
    return *this;
}

nuv::plugin::BaseTreeEntryData* TreeEntry::__impl() const
{
    // The cast makes a held record of any class other than Record read as null. Such an entry
    // counts as empty and every accessor skips it.
    return dynamic_cast<Record*>(_data ? _data->held() : nullptr);
}

bool TreeEntry::isEmpty() const { return __impl() == nullptr; }

std::string TreeEntry::entryID() const
{
    nuv::plugin::BaseTreeEntryData* r = __impl();
    return r ? r->entryID() : "";
}

void TreeEntry::setEntryID(std::string const& entryID)
{
    if (nuv::plugin::BaseTreeEntryData* r = __impl())
        r->setEntryID(entryID);
}

EntryValue TreeEntry::value() const
{
    nuv::plugin::BaseTreeEntryData* r = __impl();
    // An empty entry reads as an empty text.
    if (!r)
        return EntryValue("");
    nuv::plugin::HierarchicalImageIDs h = r->imageIDs();
    // A picture wins once any light or dark id is set, even if a text was set as well. After a
    // picture, setValue with a text still reads back the picture, because setValue leaves the ids
    // alone.
    if (h.hasImage())
        return EntryValue(ImageIDs(h.lightID, h.lightID_3to2x, h.lightID_2x, h.lightID_3x, h.lightID_4x, h.darkID,
                                   h.darkID_3to2x, h.darkID_2x, h.darkID_3x, h.darkID_4x));
    return EntryValue(r->value());
}

void TreeEntry::setValue(EntryValue const& value)
{
    nuv::plugin::BaseTreeEntryData* r = __impl();
    if (!r)
        return;
    // Values of any other kind change nothing.
    if (value.type() == EntryValue::StringValueType)
        r->setValue(value.stringValue());
    else if (value.type() == EntryValue::ImageIDsValueType)
        r->setImageIDs(toRecordIDs(value.imageIDs()));
}

bool TreeEntry::enabled() const
{
    nuv::plugin::BaseTreeEntryData* r = __impl();
    return r && r->enabled();
}

void TreeEntry::setEnabled(bool enabled)
{
    if (nuv::plugin::BaseTreeEntryData* r = __impl())
        r->setEnabled(enabled);
}

bool TreeEntry::expanded() const
{
    nuv::plugin::BaseTreeEntryData* r = __impl();
    return r && r->expanded();
}

void TreeEntry::setExpanded(bool expanded)
{
    if (nuv::plugin::BaseTreeEntryData* r = __impl())
        r->setExpanded(expanded);
}

void* TreeEntry::userData() const
{
    auto* r = dynamic_cast<Record*>(__impl());
    return r ? r->userData() : nullptr;
}

void TreeEntry::setUserData(void* userData)
{
    if (auto* r = dynamic_cast<Record*>(__impl()))
        r->setUserData(userData);
}

uint32_t TreeEntry::childCount() const
{
    // The container, not the record, holds the kids, so an empty entry has zero children.
    __TreeEntryContainerID* c = _data ? _data->holder() : nullptr;
    return c && c->kids ? uint32_t(c->kids->size()) : 0;
}

TreeEntry* TreeEntry::childAtIndex(uint32_t index) const
{
    __TreeEntryContainerID* c = _data ? _data->holder() : nullptr;
    if (!c || !c->kids || index >= c->kids->size() || !(*c->kids)[index])
        return nullptr;
    return new TreeEntry(*(*c->kids)[index]);
}

__TreeEntryContainerID* TreeEntry::__container() const { return _data ? _data->holder() : nullptr; }

bool TreeEntry::pushChild(TreeEntry const& entry)
{
    __TreeEntryContainerID* c = _data ? _data->holder() : nullptr;
    // Refuses entry when this container is entry's own or lies below it, so a push never closes a
    // loop. Pushing the same child twice is allowed and gives two slots sharing one record.
    if (!c || !c->kids || entry.isEmpty() || __containerInSubtree(c, entry.__container()))
        return false;
    c->kids->push_back(new TreeEntry(entry));
    return true;
}

bool TreeEntry::popChild(TreeEntry& entry)
{
    __TreeEntryContainerID* c = _data ? _data->holder() : nullptr;
    if (!c || !c->kids || c->kids->empty())
        return false;
    // The new handle on the last kid exists before the stored handle is deleted, so the kid's
    // container still has a holder in between.
    std::unique_ptr<TreeEntry> last(childAtIndex(uint32_t(c->kids->size() - 1)));
    if (!last)
        return false;
    delete c->kids->back();
    c->kids->pop_back();
    // last, not the stored handle that was just deleted, is used to reach the kid's record for
    // unlinking.
    __unlinkKidRecord(c->impl(), __accessImpl(*last));
    entry = *last;
    return true;
}

bool TreeEntry::operator==(TreeEntry const& other) const
{
    if (!_data || !other._data)
        return !_data && !other._data;
    __IntTreeEntry::Wrapper* a = _data->wrapper;
    __IntTreeEntry::Wrapper* b = other._data->wrapper;
    if (!a || !b)
        return !a && !b;
    if (!a->impl || !b->impl)
        return !a->impl && !b->impl;
    // Equality is by record number, so copies of one entry are equal and separately built entries
    // are not.
    return a->impl->idNum() == b->impl->idNum();
}

bool TreeEntry::operator!=(TreeEntry const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
