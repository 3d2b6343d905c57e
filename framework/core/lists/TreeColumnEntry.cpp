/*
 * Implements the tree-column entry handle. Each TreeColumnEntry owns an __IntTreeColumnEntry,
 * which shares one __TreeColumnEntryContainerID with every copy of the entry; that container holds
 * the record and the kids' handles. The constructor turns the caller's EntryValues into parallel
 * text and picture-id vectors for the record, and values() rebuilds EntryValues from them. While
 * no record is held, getters return a default and setters do nothing. Child operations work on the
 * container's kids vector and use the TreeKids.h helpers for the cycle test, for unlinking a
 * popped kid's record and for freeing the handles.
 */
#include "framework/core/lists/TreeColumnEntry.h"

#include <memory>

#include "framework/Sources/lists/nuvpluginTreeColumnEntryData.h"
#include "framework/core/lists/IntTreeColumnEntry.h"
#include "framework/core/lists/TreeKids.h"

namespace nuv {
namespace core {

namespace {

typedef nuv::plugin::HierColumnImageIDs ColumnIDs;

// Texts and picture sets, one each per value of a known kind.
void convert(std::vector<EntryValue> const& values, std::vector<std::string>& texts, std::vector<ColumnIDs>& ids)
{
    // A value of any other kind is dropped, so the columns after it move up by one. A text gets an
    // empty picture set and a picture gets an empty text, which keeps texts[i] and ids[i] on the
    // same column: [text "a", picture P] gives texts ["a", ""] and ids [{}, P].
    for (EntryValue const& v : values) {
        if (v.type() == EntryValue::StringValueType) {
            texts.push_back(v.stringValue());
            ids.push_back(ColumnIDs());
        } else if (v.type() == EntryValue::ImageIDsValueType) {
            ImageIDs i = v.imageIDs();
            ColumnIDs c;
            c.lightID = i.lightID;
            c.lightID_3to2x = i.lightID_3to2x;
            c.lightID_2x = i.lightID_2x;
            c.lightID_3x = i.lightID_3x;
            c.lightID_4x = i.lightID_4x;
            c.darkID = i.darkID;
            c.darkID_3to2x = i.darkID_3to2x;
            c.darkID_2x = i.darkID_2x;
            c.darkID_3x = i.darkID_3x;
            c.darkID_4x = i.darkID_4x;
            texts.push_back("");
            ids.push_back(c);
        }
    }
}

}  // namespace

__TreeColumnEntryContainerID::__TreeColumnEntryContainerID(nuv::plugin::BaseTreeColumnEntryData* record)
    : __ContainerID(record), kids(new std::vector<TreeColumnEntry*>)
{
    // Counted from here on, so that rows hold it too.
    nuv::plugin::HeldRecord::count(record);
}

__TreeColumnEntryContainerID::~__TreeColumnEntryContainerID()
{
    // The record's children are the kids' records: they are not the record's to let go of. A row
    // that still holds the record keeps it, childless.
    nuv::plugin::BaseTreeColumnEntryData* record = takeImpl();
    if (record)
        record->children.clear();
    std::vector<TreeColumnEntry*>* gone = kids;
    // kids is nulled before the drain starts. A childCount, childAtIndex or subtree walk that
    // reaches this container while its handles are being deleted then sees no kids instead of a
    // vector that has been freed.
    kids = nullptr;
    __deleteKids(gone);
    nuv::plugin::HeldRecord::letGo(record);
}

const char* const TreeColumnEntry::separatorValue = "-";

nuv::plugin::BaseTreeColumnEntryData* __accessImpl(TreeColumnEntry const& entry) { return entry.__impl(); }

TreeColumnEntry::TreeColumnEntry() : _data(new __IntTreeColumnEntry) {}

TreeColumnEntry::TreeColumnEntry(std::string const& entryID, std::vector<EntryValue> const& values,
                                 std::vector<void*> const& userData, bool enabled, bool expanded)
    : _data(new __IntTreeColumnEntry)
{
    // No holder is adopted, so __impl() and __container() stay null: getters return their
    // defaults, and setters and pushChild do nothing.
    if (entryID.empty())
        return;
    std::vector<std::string> texts;
    std::vector<ColumnIDs> ids;
    convert(values, texts, ids);
    auto* record = new nuv::plugin::TreeColumnEntryData(entryID, texts, ids, enabled, expanded, userData);
    record->setEnabled(enabled);
    _data->adoptHolder(new __TreeColumnEntryContainerID(record));
}

TreeColumnEntry::TreeColumnEntry(TreeColumnEntry const& other) : _data(new __IntTreeColumnEntry)
{
    // Shares rather than copies: both handles reach one container, so a setter or a pushChild
    // through either one is seen through both.
    _data->share(*other._data);
}

TreeColumnEntry::~TreeColumnEntry() { delete _data; }

TreeColumnEntry& TreeColumnEntry::operator=(TreeColumnEntry const& other)
{
    if (&other != this)
        _data->assign(*other._data);
    return *this;
}

// Null for an entry built with an empty ID; every accessor below tests this first.
nuv::plugin::BaseTreeColumnEntryData* TreeColumnEntry::__impl() const { return _data ? _data->held() : nullptr; }

__TreeColumnEntryContainerID* TreeColumnEntry::__container() const { return _data ? _data->holder() : nullptr; }

bool TreeColumnEntry::isEmpty() const { return __impl() == nullptr; }

std::string TreeColumnEntry::entryID() const
{
    nuv::plugin::BaseTreeColumnEntryData* r = __impl();
    return r ? r->entryID() : "";
}

void TreeColumnEntry::setEntryID(std::string const& entryID)
{
    if (nuv::plugin::BaseTreeColumnEntryData* r = __impl())
        r->setEntryID(entryID);
}

std::vector<EntryValue> TreeColumnEntry::values() const
{
    std::vector<EntryValue> out;
    nuv::plugin::BaseTreeColumnEntryData* r = __impl();
    if (!r)
        return out;
    std::vector<std::string> texts = r->values();
    std::vector<ColumnIDs> ids = r->imageIDs();
    // Runs to the longer of the two vectors. Index i yields a picture when ids[i] has an image,
    // else texts[i], else nothing: texts ["a", "b"] with ids [{}, P] gives [text "a", picture P].
    for (size_t i = 0; i < texts.size() || i < ids.size(); ++i) {
        if (i < ids.size() && ids[i].hasImage()) {
            ColumnIDs const& c = ids[i];
            out.push_back(EntryValue(ImageIDs(c.lightID, c.lightID_3to2x, c.lightID_2x, c.lightID_3x, c.lightID_4x,
                                              c.darkID, c.darkID_3to2x, c.darkID_2x, c.darkID_3x, c.darkID_4x)));
        } else if (i < texts.size()) {
            out.push_back(EntryValue(texts[i]));
        }
    }
    return out;
}

void TreeColumnEntry::setValues(std::vector<EntryValue> const& values)
{
    nuv::plugin::BaseTreeColumnEntryData* r = __impl();
    if (!r)
        return;
    std::vector<std::string> texts;
    std::vector<ColumnIDs> ids;
    convert(values, texts, ids);
    r->setValues(texts);
    r->setImageIDs(ids);
}

bool TreeColumnEntry::enabled() const
{
    nuv::plugin::BaseTreeColumnEntryData* r = __impl();
    return r && r->enabled();
}

void TreeColumnEntry::setEnabled(bool enabled)
{
    if (nuv::plugin::BaseTreeColumnEntryData* r = __impl())
        r->setEnabled(enabled);
}

bool TreeColumnEntry::expanded() const
{
    nuv::plugin::BaseTreeColumnEntryData* r = __impl();
    return r && r->expanded();
}

void TreeColumnEntry::setExpanded(bool expanded)
{
    if (nuv::plugin::BaseTreeColumnEntryData* r = __impl())
        r->setExpanded(expanded);
}

std::vector<void*> TreeColumnEntry::userData() const
{
    // Only a TreeColumnEntryData record carries user data. Any other record kind reads as an empty
    // vector here and ignores setUserData.
    auto* r = dynamic_cast<nuv::plugin::TreeColumnEntryData*>(__impl());
    return r ? r->userData() : std::vector<void*>();
}

void TreeColumnEntry::setUserData(std::vector<void*> const& userData)
{
    if (auto* r = dynamic_cast<nuv::plugin::TreeColumnEntryData*>(__impl()))
        r->setUserData(userData);
}

uint32_t TreeColumnEntry::childCount() const
{
    __TreeColumnEntryContainerID* c = __container();
    return c && c->kids ? uint32_t(c->kids->size()) : 0;
}

TreeColumnEntry* TreeColumnEntry::childAtIndex(uint32_t index) const
{
    __TreeColumnEntryContainerID* c = __container();
    // A null slot reads the same as an index past the end.
    if (!c || !c->kids || index >= c->kids->size() || !(*c->kids)[index])
        return nullptr;
    return new TreeColumnEntry(*(*c->kids)[index]);
}

bool TreeColumnEntry::pushChild(TreeColumnEntry const& entry)
{
    __TreeColumnEntryContainerID* c = __container();
    // __containerInSubtree is true when this container is entry's own or lies below it among
    // entry's kids, so accepting the push would make the tree hold itself. The same entry may
    // still be pushed twice; both slots then share one record.
    if (!c || !c->kids || entry.isEmpty() || __containerInSubtree(c, entry.__container()))
        return false;
    c->kids->push_back(new TreeColumnEntry(entry));
    return true;
}

bool TreeColumnEntry::popChild(TreeColumnEntry& entry)
{
    __TreeColumnEntryContainerID* c = __container();
    if (!c || !c->kids || c->kids->empty())
        return false;
    // The last kid is copied into a new handle before its stored handle is deleted. A handle on
    // the kid's container therefore still exists while the stored one goes.
    std::unique_ptr<TreeColumnEntry> last(childAtIndex(uint32_t(c->kids->size() - 1)));
    if (!last)
        return false;
    delete c->kids->back();
    c->kids->pop_back();
    __unlinkKidRecord(c->impl(), __accessImpl(*last));
    entry = *last;
    return true;
}

bool TreeColumnEntry::operator==(TreeColumnEntry const& other) const
{
    if (!_data || !other._data)
        return !_data && !other._data;
    __IntTreeColumnEntry::Wrapper* a = _data->wrapper;
    __IntTreeColumnEntry::Wrapper* b = other._data->wrapper;
    if (!a || !b)
        return !a && !b;
    // Compares the held records' idNum, not their contents: two entries built from identical
    // arguments are unequal, while copies of one entry are equal.
    if (!a->impl || !b->impl)
        return !a->impl && !b->impl;
    return a->impl->idNum() == b->impl->idNum();
}

bool TreeColumnEntry::operator!=(TreeColumnEntry const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
