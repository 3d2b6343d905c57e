/*
 * Gives a column entry handle over a shared, counted record. The constructor turns the caller's
 * values into parallel lists of texts and picture IDs, builds the record and hands it to a holder
 * that counts it. Copies and assignment share that holder through _data, so every accessor works
 * on the one record. An entry whose _data holds no record answers with empty or false values and
 * ignores setters. Values are read back by pairing the two lists index by index.
 */
#include "framework/core/lists/ColumnEntry.h"

#include "framework/Sources/lists/nuvpluginColumnEntryData.h"
#include "framework/core/lists/IntColumnEntry.h"

namespace nuv {
namespace core {

namespace {

typedef nuv::plugin::ColumnImageIDs ColumnIDs;

// Texts and picture sets, one each per value of a known kind.
void convert(std::vector<EntryValue> const& values, std::vector<std::string>& texts, std::vector<ColumnIDs>& ids)
{
    // Both lists grow in step, one slot per string or picture. Values of any other kind add
    // nothing, so each later value moves up a slot.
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
            // The picture's text slot is left empty so that both lists keep the same index.
            texts.push_back("");
            ids.push_back(c);
        }
    }
}

}  // namespace

const char* const ColumnEntry::separatorValue = "-";

nuv::plugin::BaseColumnEntryData* __accessImpl(ColumnEntry const& entry) { return entry.__impl(); }

ColumnEntry::ColumnEntry() : _data(new __IntColumnEntry) {}

ColumnEntry::ColumnEntry(std::string const& entryID, std::vector<EntryValue> const& values,
                         std::vector<void*> const& userData, bool enabled)
    : _data(new __IntColumnEntry)
{
    // An empty ID leaves _data holding no record, so the entry is empty.
    if (entryID.empty())
        return;
    std::vector<std::string> texts;
    std::vector<ColumnIDs> ids;
    convert(values, texts, ids);
    nuv::plugin::ColumnEntryData* record = new nuv::plugin::ColumnEntryData(entryID, texts, ids, enabled, userData);
    record->setUserData(userData);
    record->setEnabled(enabled);
    _data->adoptHolder(new __ColumnEntryContainerID(record));
}

ColumnEntry::ColumnEntry(ColumnEntry const& other) : _data(new __IntColumnEntry) { _data->share(*other._data); }

ColumnEntry::~ColumnEntry() { delete _data; }

ColumnEntry& ColumnEntry::operator=(ColumnEntry const& other)
{
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::BaseColumnEntryData* ColumnEntry::__impl() const { return _data ? _data->held() : nullptr; }

bool ColumnEntry::isEmpty() const { return __impl() == nullptr; }

std::string ColumnEntry::entryID() const
{
    nuv::plugin::BaseColumnEntryData* r = __impl();
    return r ? r->entryID() : "";
}

void ColumnEntry::setEntryID(std::string const& entryID)
{
    if (nuv::plugin::BaseColumnEntryData* r = __impl())
        r->setEntryID(entryID);
}

std::vector<EntryValue> ColumnEntry::values() const
{
    std::vector<EntryValue> out;
    nuv::plugin::BaseColumnEntryData* r = __impl();
    if (!r)
        return out;
    std::vector<std::string> texts = r->values();
    std::vector<ColumnIDs> ids = r->imageIDs();
    // Runs to the end of the longer list so that neither list's tail is dropped. With texts {"a",
    // ""} and pictures {none, light 5}, the result is the text "a" followed by the picture.
    for (size_t i = 0; i < texts.size() || i < ids.size(); ++i) {
        // A picture whose light and dark IDs are both 0 reads back as its text slot, which convert
        // left empty.
        if (i < ids.size() && (ids[i].lightID != 0 || ids[i].darkID != 0)) {
            ColumnIDs const& c = ids[i];
            out.push_back(EntryValue(ImageIDs(c.lightID, c.lightID_3to2x, c.lightID_2x, c.lightID_3x, c.lightID_4x,
                                              c.darkID, c.darkID_3to2x, c.darkID_2x, c.darkID_3x, c.darkID_4x)));
        } else if (i < texts.size()) {
            out.push_back(EntryValue(texts[i]));
        }
    }
    return out;
}

void ColumnEntry::setValues(std::vector<EntryValue> const& values)
{
    nuv::plugin::BaseColumnEntryData* r = __impl();
    if (!r)
        return;
    std::vector<std::string> texts;
    std::vector<ColumnIDs> ids;
    convert(values, texts, ids);
    r->setValues(texts);
    r->setImageIDs(ids);
}

bool ColumnEntry::enabled() const
{
    nuv::plugin::BaseColumnEntryData* r = __impl();
    return r && r->enabled();
}

void ColumnEntry::setEnabled(bool enabled)
{
    if (nuv::plugin::BaseColumnEntryData* r = __impl())
        r->setEnabled(enabled);
}

std::vector<void*> ColumnEntry::userData() const
{
    // User data lives only on ColumnEntryData records; for any other record kind this returns an
    // empty list, and setUserData does nothing.
    auto* r = dynamic_cast<nuv::plugin::ColumnEntryData*>(__impl());
    return r ? r->userData() : std::vector<void*>();
}

void ColumnEntry::setUserData(std::vector<void*> const& userData)
{
    if (auto* r = dynamic_cast<nuv::plugin::ColumnEntryData*>(__impl()))
        r->setUserData(userData);
}

bool ColumnEntry::operator==(ColumnEntry const& other) const
{
    // A missing _data, holder or record matches only the same absence on the other side.
    if (!_data || !other._data)
        return !_data && !other._data;
    __IntColumnEntry::Wrapper* a = _data->wrapper;
    __IntColumnEntry::Wrapper* b = other._data->wrapper;
    if (!a || !b)
        return !a && !b;
    if (!a->impl || !b->impl)
        return !a->impl && !b->impl;
    // Compares the shared holders' numbers, so two entries built separately with the same ID and
    // values are unequal.
    return a->impl->idNum() == b->impl->idNum();
}

bool ColumnEntry::operator!=(ColumnEntry const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
