#pragma once
// What the public tree views (with and without columns) do alike with their entries: their own
// copies of the top-level entries plus, in shown, one handle on every record linked into the shown
// tree at the last hand-over (the implementation's top-level list stays valid until a hand-over has
// replaced it, and a record's public entry is found there), the linking of the public kids into
// the records' children, the expanded flags carried back, and finding the public entry that holds
// a record. A row holds its own record: a record another view linked, or one popped since, lives as
// long as a row shows it. Included by .cpp files only.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/lists/EntryCopies.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace core {

template <typename Entry>
class __PublicTreeCopies : public __EntryCopies<Entry> {
public:
    // Record to position in shown, checked at each use.
    mutable std::unordered_map<void const*, size_t> __positionOf;
};

// Links entry's kids under parent (a kid before its own kids). A kid already linked there, found by
// its record whatever its ID is now, is taken again with its subtree, where kids pushed since are
// added. A kid not linked yet whose ID a sibling record already has is skipped with its subtree.
// seen holds the records taken in this hand-over: a record shared by several parents (or given
// twice) has its kids linked once, and with shown, one handle on it goes there. A work list, not a
// recursion: chains run deeper than the stack.
template <typename Entry, typename Data>
void __linkTreeKids(Data* parent, Entry const& entry, std::vector<Entry*>* shown, std::unordered_set<Data*>& seen)
{
    typedef std::pair<Data*, std::unique_ptr<Entry>> Step;
    std::vector<Step> pending;
    auto linkLevel = [&pending, &seen, shown](Data* under, Entry const& of) {
        uint32_t count = of.childCount();
        if (!under || count == 0)
            return;
        std::unordered_set<Data*> linked;
        std::unordered_set<std::string> ids;
        for (Data* c : under->children) {
            if (c) {
                linked.insert(c);
                ids.insert(c->entryID());
            }
        }
        std::unordered_set<Data*> taken;
        std::vector<Step> level;
        for (uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<Entry> child(of.childAtIndex(i));
            Data* data = child ? __accessImpl(*child) : nullptr;
            if (!data || !taken.insert(data).second)
                continue;
            if (!linked.count(data)) {
                if (!ids.insert(data->entryID()).second)
                    continue;
                under->children.push_back(data);
            }
            if (!seen.insert(data).second)
                continue;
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

// The records of the non-empty entries, their kids linked; with shown, a handle on each record
// linked, top-level ones included, once however many paths lead to it.
template <typename Entry, typename Data>
nuv::utils::Vector<Data*> __treeRecords(std::vector<Entry const*> const& entries, std::vector<Entry*>* shown)
{
    nuv::utils::Vector<Data*> out;
    std::unordered_set<Data*> seen;
    for (Entry const* e : entries) {
        Data* data = e ? __accessImpl(*e) : nullptr;
        if (!data)
            continue;
        out.push_back(data);
        if (!seen.insert(data).second)
            continue;
        if (shown)
            shown->push_back(new Entry(*e));
        __linkTreeKids(data, *e, shown, seen);
    }
    return out;
}

// Hands the implementation the tree the handles stand for now: a top-level handle the plug-in
// emptied leaves its position; what the rows showed before is held until they show the new tree.
template <typename Entry, typename Data, typename Impl>
void __handTreeOver(__PublicTreeCopies<Entry>& copies, Impl* impl)
{
    copies.dropEmptied();
    std::vector<Entry*> shown;
    std::vector<Entry const*> top(copies.begin(), copies.end());
    nuv::utils::Vector<Data*> records = __treeRecords<Entry, Data>(top, &shown);
    copies.reshow(shown, [impl, &records] { impl->setEntries(records, false); });
}

template <typename Entry>
std::vector<Entry const*> __treePointers(std::vector<Entry> const& entries)
{
    std::vector<Entry const*> out;
    for (Entry const& e : entries)
        out.push_back(&e);
    return out;
}

// The public kids' expanded flags from the records, paired by position where the IDs agree, each
// record's kids once (a work list: chains run deeper than the stack).
template <typename Entry, typename Data>
void __treeKidsExpState(Data* data, Entry* entry)
{
    if (!data || !entry)
        return;
    std::vector<std::pair<Data*, std::unique_ptr<Entry>>> pending;
    std::unordered_set<Data*> seen{data};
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
            // A record shared by several parents is walked below once.
            if (seen.insert(kid).second)
                pending.emplace_back(kid, std::move(child));
        }
    }
}

// The same for the top level against the implementation's list, a record given twice once.
template <typename Entry, typename Data>
void __treeExpState(std::vector<Entry*> const& copies, nuv::utils::Vector<Data*> const& records)
{
    std::unordered_set<Data*> done;
    for (size_t i = 0; i < copies.size() && i < records.size(); ++i) {
        Entry* copy = copies[i];
        Data* data = records[i];
        if (!copy || !data || copy->entryID() != data->entryID() || !done.insert(data).second)
            continue;
        copy->setExpanded(data->expanded());
        __treeKidsExpState(data, copy);
    }
}

// A new handle on the shown entry whose record is data (the very record: with repeated IDs or
// popped kids a search by IDs may find another entry), or null. Answered from the copies' index of
// records; an answer the list no longer bears out, or a miss, rebuilds the index once.
template <typename Entry, typename Data>
Entry* __treeEntryHolding(__PublicTreeCopies<Entry> const& copies, Data* data)
{
    if (!data)
        return nullptr;
    auto at = [&copies](size_t i) -> Entry* { return i < copies.shown.size() ? copies.shown[i] : nullptr; };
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
        size_t total = copies.shown.size();
        // The first entry holding a record wins, as a scan from the top level would find it.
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
