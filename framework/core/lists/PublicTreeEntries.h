#pragma once
// What the public tree views (with and without columns) do alike with their entries: their own
// copies of the top-level entries plus a handle on every kid linked into the shown tree (a kid
// popped from its parent stays alive until a hand-over has replaced the rows that show it), the
// linking of the public kids into the records' children, the expanded flags carried back, and
// finding the public entry that holds a record. Included by .cpp files only.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/utils/Vector.h"

namespace nuv {
namespace core {

template <typename Entry>
class __PublicTreeCopies : public std::vector<Entry*> {
public:
    __PublicTreeCopies() {}
    virtual ~__PublicTreeCopies()
    {
        for (Entry* e : *this)
            delete e;
        for (Entry* e : shown)
            delete e;
    }

    std::vector<Entry*> shown;
    // Record to position (top-level copies first, then shown), checked at each use.
    mutable std::unordered_map<void const*, size_t> __positionOf;

private:
    __PublicTreeCopies(__PublicTreeCopies const&);
    __PublicTreeCopies& operator=(__PublicTreeCopies const&);
};

template <typename Entry>
void __deleteTreeEntries(std::vector<Entry*>& list)
{
    std::vector<Entry*> gone;
    gone.swap(list);
    for (Entry* e : gone)
        delete e;
}

// Links entry's kids under parent (a kid before its own kids). A kid whose ID a sibling record
// already has is skipped with its subtree, unless that record is its own: then only kids pushed
// since are added below it. The siblings' IDs are looked up in a set built once per parent. With
// shown, a handle on every linked kid goes there. A work list, not a recursion: chains run deeper
// than the stack.
template <typename Entry, typename Data>
void __linkTreeKids(Data* parent, Entry const& entry, std::vector<Entry*>* shown)
{
    typedef std::pair<Data*, std::unique_ptr<Entry>> Step;
    std::vector<Step> pending;
    auto linkLevel = [&pending, shown](Data* under, Entry const& of) {
        uint32_t count = of.childCount();
        if (!under || count == 0)
            return;
        std::unordered_map<std::string, Data*> present;
        for (Data* c : under->children)
            if (c)
                present.emplace(c->entryID(), c);
        std::vector<Step> level;
        for (uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<Entry> child(of.childAtIndex(i));
            Data* data = child ? __accessImpl(*child) : nullptr;
            if (!data)
                continue;
            auto found = present.emplace(data->entryID(), data);
            if (!found.second && found.first->second != data)
                continue;
            if (found.second)
                under->children.push_back(data);
            if (shown)
                shown->push_back(new Entry(*child));
            level.emplace_back(data, std::move(child));
        }
        // The first kid's subtree comes next.
        for (auto it = level.rbegin(); it != level.rend(); ++it)
            pending.push_back(std::move(*it));
    };
    linkLevel(parent, entry);
    while (!pending.empty()) {
        Step step = std::move(pending.back());
        pending.pop_back();
        linkLevel(step.first, *step.second);
    }
}

// The records of the non-empty entries, their kids linked.
template <typename Entry, typename Data>
nuv::utils::Vector<Data*> __treeRecords(std::vector<Entry const*> const& entries, std::vector<Entry*>* shown)
{
    nuv::utils::Vector<Data*> out;
    for (Entry const* e : entries) {
        Data* data = e ? __accessImpl(*e) : nullptr;
        if (!data)
            continue;
        out.push_back(data);
        __linkTreeKids(data, *e, shown);
    }
    return out;
}

template <typename Entry>
std::vector<Entry const*> __treePointers(std::vector<Entry> const& entries)
{
    std::vector<Entry const*> out;
    for (Entry const& e : entries)
        out.push_back(&e);
    return out;
}

template <typename Entry>
void __appendTreeCopies(std::vector<Entry*>& list, std::vector<Entry> const& entries)
{
    for (Entry const& e : entries)
        if (__accessImpl(e))
            list.push_back(new Entry(e));
}

// The public kids' expanded flags from the records, paired by position where the IDs agree (a
// work list: chains run deeper than the stack).
template <typename Entry, typename Data>
void __treeKidsExpState(Data* data, Entry* entry)
{
    if (!data || !entry)
        return;
    std::vector<std::pair<Data*, std::unique_ptr<Entry>>> pending;
    pending.emplace_back(data, std::unique_ptr<Entry>(new Entry(*entry)));
    while (!pending.empty()) {
        Data* d = pending.back().first;
        std::unique_ptr<Entry> e = std::move(pending.back().second);
        pending.pop_back();
        for (uint32_t i = 0; i < e->childCount() && i < d->children.size(); ++i) {
            std::unique_ptr<Entry> child(e->childAtIndex(i));
            Data* kid = d->children[i];
            if (!child || !kid || child->entryID() != kid->entryID())
                continue;
            child->setExpanded(kid->expanded());
            pending.emplace_back(kid, std::move(child));
        }
    }
}

// The same for the top level against the implementation's list.
template <typename Entry, typename Data>
void __treeExpState(std::vector<Entry*> const& copies, nuv::utils::Vector<Data*> const& records)
{
    for (size_t i = 0; i < copies.size() && i < records.size(); ++i) {
        Entry* copy = copies[i];
        Data* data = records[i];
        if (!copy || !data || copy->entryID() != data->entryID())
            continue;
        copy->setExpanded(data->expanded());
        __treeKidsExpState(data, copy);
    }
}

// A new handle on the shown entry whose record is data (the very record: with repeated IDs or
// popped kids a search by IDs may find another entry), or null. Answered from the copies' index of
// records; an answer the lists no longer bear out, or a miss, rebuilds the index once.
template <typename Entry, typename Data>
Entry* __treeEntryHolding(__PublicTreeCopies<Entry> const& copies, Data* data)
{
    if (!data)
        return nullptr;
    auto at = [&copies](size_t i) -> Entry* {
        return i < copies.size() ? copies[i] : i - copies.size() < copies.shown.size() ? copies.shown[i - copies.size()] : nullptr;
    };
    auto lookUp = [&copies, &at, data]() -> Entry* {
        auto found = copies.__positionOf.find(static_cast<void const*>(data));
        if (found == copies.__positionOf.end())
            return nullptr;
        Entry* e = at(found->second);
        return e && __accessImpl(*e) == data ? e : nullptr;
    };
    Entry* e = lookUp();
    if (!e) {
        copies.__positionOf.clear();
        size_t total = copies.size() + copies.shown.size();
        // The first entry holding a record wins, as a scan from the top-level copies would find it.
        for (size_t i = 0; i < total; ++i)
            if (Entry* x = at(i))
                if (void const* record = __accessImpl(*x))
                    copies.__positionOf.emplace(record, i);
        e = lookUp();
    }
    return e ? new Entry(*e) : nullptr;
}

}  // namespace core
}  // namespace nuv
