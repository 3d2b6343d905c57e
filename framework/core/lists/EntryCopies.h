#pragma once
// What every public entries control keeps of its entries: the handles entries() hands out, to
// which the plug-in may assign other entries, and in shown a handle on each record the
// implementation was handed. Rows and items hold their own records; the implementation's lists
// point at those records, and shown keeps each one alive for as long as they may, whatever has
// become of the handles handed out, and is replaced only once the implementation has taken the new
// records. shown also answers which public entry holds a record. A handle assigned another entry
// is shown as that entry at the next hand-over, like any change through a handle.
// Included by .cpp files only.
#include <vector>

namespace nuv {
namespace core {

template <typename Entry>
void __deleteEntries(std::vector<Entry*>& list)
{
    std::vector<Entry*> gone;
    gone.swap(list);
    for (Entry* e : gone)
        delete e;
}

template <typename Entry>
class __EntryCopies : public std::vector<Entry*> {
public:
    __EntryCopies() {}
    virtual ~__EntryCopies()
    {
        __deleteEntries<Entry>(*this);
        __deleteEntries(shown);
    }

    // Lets the implementation take the records of fresh (show), then holds fresh in place of what
    // was shown before, which goes: a record of both is held all the way.
    template <typename Show>
    void reshow(std::vector<Entry*>& fresh, Show show)
    {
        show();
        shown.swap(fresh);
        __deleteEntries(fresh);
    }

    // The implementation was made over the records of the handles: each is held as shown.
    void holdHandedOut()
    {
        for (Entry* e : *this)
            shown.push_back(new Entry(*e));
    }

    // A handle the plug-in emptied leaves its position, as an empty entry given is left out.
    void dropEmptied()
    {
        size_t kept = 0;
        for (Entry* e : *this) {
            if (e && !e->isEmpty())
                (*this)[kept++] = e;
            else
                delete e;
        }
        this->resize(kept);
    }

    // Lets every handle and every hold go.
    void deleteAll()
    {
        __deleteEntries<Entry>(*this);
        __deleteEntries(shown);
    }

    std::vector<Entry*> shown;

private:
    __EntryCopies(__EntryCopies const&);
    __EntryCopies& operator=(__EntryCopies const&);
};

// New handles on the entries that have a record, after those in list.
template <typename Entry>
void __appendCopies(std::vector<Entry*>& list, std::vector<Entry> const& entries)
{
    for (Entry const& e : entries)
        if (__accessImpl(e))
            list.push_back(new Entry(e));
}

// A new handle on the hold of the very record (IDs may repeat), or null.
template <typename Entry, typename Record>
Entry* __entryHolding(__EntryCopies<Entry> const& list, Record* record)
{
    if (record)
        for (Entry* e : list.shown)
            if (__accessImpl(*e) == record)
                return new Entry(*e);
    return nullptr;
}

// Hands the implementation the entries the handles stand for now, one hold on each in shown,
// position for position (constructors, setEntries, update).
template <typename Entry, typename Impl>
void __showHandedOut(__EntryCopies<Entry>& list, Impl* impl)
{
    list.dropEmptied();
    std::vector<Entry*> fresh;
    typename Impl::EntryList records;
    for (Entry* e : list) {
        fresh.push_back(new Entry(*e));
        records.push_back(__accessImpl(*e));
    }
    list.reshow(fresh, [impl, &records] { impl->setEntries(records, false); });
}

}  // namespace core
}  // namespace nuv
