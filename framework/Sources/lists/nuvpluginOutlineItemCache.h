#pragma once
// The outline items of a list-like view by id path ("/" and the entry's ID), so that the outline
// view sees one object per entry across its requests. The cache holds the one reference each
// item's creation gave.
//
// Each row has an item of its own: when a second entry (or the same entry again) carries the ID of
// an entry still shown elsewhere, its item is kept under the id path followed by "\x1f" and the
// record's address (the item holds the record, so no other record takes that address while it
// lives), so that it is found again wherever rows inserted or removed have moved it (a position kept
// in the key would go stale). The same record at a third row and on has its position added to that
// key: finding a row's item costs the same however often one entry repeats. A cached item whose
// entry is no longer at its position (the entry was removed) and that no record of the ID has
// replaced is retired, and a new item made for the entry now asked for, so that no item ever names a
// record other than its row's and a selection never moves to another entry.
//
// Replacing the entries retires the items: they stay alive until the outline view has reloaded
// from the new ones, then each is released once.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/lists/nuvpluginTreeKeys.h"
#include "framework/utils/Map.h"
#include "platform/appkit/NSIndexPath.h"

namespace nuv {
namespace plugin {

template <typename Item>
class OutlineItemCache : public nuv::utils::Map<std::string, Item*> {
public:
    typedef typename Item::RecordType Record;
    typedef Item ItemType;
    typedef nuv::utils::Map<std::string, Item*> Base;

    OutlineItemCache() {}
    virtual ~OutlineItemCache() { releaseAll(); }

    // "/" followed by the ID.
    static std::string idPath(std::string const& entryID) { return "/" + entryID; }

    // The item of the record at index of a flat list (null for a null slot or outside the list).
    template <typename List>
    Item* listItemAt(List const& list, std::size_t index, bool create)
    {
        Record* record = index < list.size() ? list[index] : nullptr;
        auto recordAt = [&list](NSUInteger i) { return i < list.size() ? list[i] : nullptr; };
        return record ? itemFor(idPath(record->entryID()), record, NSUInteger(index), recordAt, create) : nullptr;
    }

    // The item of the record shown at index, whose id path is key; recordAt(i) answers the
    // record at position i of the list (null outside it). Without create a missing item answers
    // null.
    template <typename RecordAt>
    Item* itemFor(std::string const& key, Record* record, NSUInteger index, RecordAt recordAt, bool create)
    {
        return __itemFor(key, record, index, recordAt, create, 0);
    }

private:
    // itemFor at a depth of keys: 0 the id path, 1 the record's own key, 2 the record's key at its
    // position (the same record at a third row and on), where the search ends.
    template <typename RecordAt>
    Item* __itemFor(std::string const& key, Record* record, NSUInteger index, RecordAt recordAt, bool create,
                    int depth)
    {
        Item* item = nullptr;
        if (Base::find(key, item) && item) {
            NSIndexPath* path = item->indexPath();
            NSUInteger at = path ? path->indexAtPosition(0) : NSNotFound;
            bool elsewhere = at != index && at != NSNotFound && recordAt(at) == item->entry();
            if (depth < 2) {
                std::string own = depth == 0 ? repeated(key, record) : positional(key, index);
                if (elsewhere || (item->entry() != record && Base::contains(own)))
                    return __itemFor(own, record, index, recordAt, create, depth + 1);
            }
            if (item->entry() != record || elsewhere)
                item = __retire(key, item);
        }
        if (!item) {
            if (!create)
                return nullptr;
            item = static_cast<Item*>(alloc<Item>()->initWithEntry(record));
            item->setIdPath(stdStringToNSString(key));
            Base::insert(key, item);
        }
        NSIndexPath* path = item->indexPath();
        if (!path || path->length() != 1 || path->indexAtPosition(0) != index)
            item->setIndexPath(NSIndexPath::indexPathWithIndex(index));
        return item;
    }

public:
    // A tree item: its id path is step (pathStep of its ID) below the node parent of the keys (the
    // top for a top-level entry), indexPath its position from the top; recordAt(path) answers the
    // record at an index path, null when there is none. A second entry under a key still shown
    // elsewhere gets a key of its own, as in itemFor.
    template <typename RecordAtPath>
    Item* treeItemFor(uint32_t parent, std::string const& step, Record* record, NSIndexPath* indexPath,
                      RecordAtPath recordAt, bool create)
    {
        return __treeItemFor(parent, step, record, indexPath, recordAt, create, 0);
    }

private:
    // treeItemFor at a depth of keys, as __itemFor.
    template <typename RecordAtPath>
    Item* __treeItemFor(uint32_t parent, std::string const& step, Record* record, NSIndexPath* indexPath,
                        RecordAtPath recordAt, bool create, int depth)
    {
        uint32_t node = __keys->child(parent, step, create);
        if (node == TreeKeys::top)
            return nullptr;
        std::string key = std::to_string(node);
        Item* item = nullptr;
        if (Base::find(key, item) && item) {
            NSIndexPath* path = item->indexPath();
            bool elsewhere = path && !path->isEqual(indexPath) && recordAt(path) == item->entry();
            if (depth < 2) {
                NSUInteger length = indexPath ? indexPath->length() : 0;
                NSUInteger last = length ? indexPath->indexAtPosition(length - 1) : 0;
                std::string own = depth == 0 ? repeated(step, record) : positional(step, last);
                uint32_t ownNode =
                    elsewhere || item->entry() == record ? TreeKeys::top : __keys->child(parent, own, false);
                if (elsewhere || (ownNode != TreeKeys::top && Base::contains(std::to_string(ownNode))))
                    return __treeItemFor(parent, own, record, indexPath, recordAt, create, depth + 1);
            }
            if (item->entry() != record || elsewhere)
                item = __retire(key, item);
        }
        if (!item) {
            if (!create)
                return nullptr;
            item = static_cast<Item*>(alloc<Item>()->initWithEntry(record));
            item->__setKeyNode(__keys, node);
            Base::insert(key, item);
        }
        if (!item->indexPath() || !item->indexPath()->isEqual(indexPath))
            item->setIndexPath(indexPath);
        return item;
    }

public:
    // The node of an item's id path in the keys now in use (an item made before the entries were
    // replaced names a node of the keys of its time); the top when there is none and not create.
    uint32_t nodeOf(Item* item, bool create)
    {
        if (!item || item->__keys() == __keys.get())
            return item ? item->__keyNode() : TreeKeys::top;
        uint32_t node = TreeKeys::top;
        if (item->__keys())
            for (std::string const& step : item->__keys()->steps(item->__keyNode()))
                if ((node = __keys->child(node, step, create)) == TreeKeys::top)
                    return TreeKeys::top;
        return node;
    }

    // The node of step below parent, or the top when there is none.
    uint32_t nodeOf(uint32_t parent, std::string const& step) { return __keys->child(parent, step, false); }

    // An ID as one step of an id path: "/" and the escape character are escaped, so that distinct
    // entries never share a path (a top-level "a/b" and the child b of a); plain IDs stay as they are.
    static std::string pathStep(std::string const& entryID)
    {
        std::string out;
        for (char c : entryID) {
            if (c == '/' || c == '\\')
                out.push_back('\\');
            out.push_back(c);
        }
        return out;
    }
    static std::string pathText(NSIndexPath* path)
    {
        std::string out;
        for (NSUInteger i = 0; path && i < path->length(); ++i)
            out += (i ? "." : "") + std::to_string(path->indexAtPosition(i));
        return out;
    }

    // Empties the cache; the items live on until releaseRetired, with the keys of their time.
    void retire()
    {
        __keys = std::make_shared<TreeKeys>();
        for (auto it = Base::begin(); it != Base::end(); ++it)
            if (it->second)
                __retired.push_back(it->second);
        Base::clear();
    }
    // item, a flat list's item whose row went (its id path is its key), leaves the cache or the
    // retired items and is released; no other item is.
    void releaseListItem(Item* item)
    {
        Item* held = nullptr;
        std::string key = nsStringToStdString(item->idPath());
        if (Base::find(key, held) && held == item)
            Base::erase(key);
        __retired.erase(std::remove(__retired.begin(), __retired.end(), item), __retired.end());
        item->release();
    }
    void releaseRetired()
    {
        std::vector<Item*> gone;
        gone.swap(__retired);
        for (Item* item : gone)
            item->release();
    }
    void releaseAll()
    {
        retire();
        releaseRetired();
    }

private:
    // The key or step of a record whose ID another record's item holds: the record itself names it.
    static std::string repeated(std::string const& key, Record* record)
    {
        return key + "\x1f" + std::to_string(reinterpret_cast<std::uintptr_t>(record));
    }
    // The record's key at a row of its own: the same record shown at a third row and on, found in
    // one step however often it repeats.
    static std::string positional(std::string const& own, NSUInteger index)
    {
        return own + "\x1e" + std::to_string(index);
    }

    // The outline view may still hold item (selected or expanded) until its reload is over: it
    // lives on until releaseRetired.
    Item* __retire(std::string const& key, Item* item)
    {
        Base::erase(key);
        __retired.push_back(item);
        return nullptr;
    }

    OutlineItemCache(OutlineItemCache const&);
    OutlineItemCache& operator=(OutlineItemCache const&);

    std::vector<Item*> __retired;
    std::shared_ptr<TreeKeys> __keys = std::make_shared<TreeKeys>();
};

}  // namespace plugin
}  // namespace nuv
