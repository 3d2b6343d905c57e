/*
 * Keeps art identifiers and references to them in two counted tables; each node's uid field links
 * the art to its identifier. uidOfArt gives a new identifier one count for the art plus one for
 * the caller, so it comes back at 2. release and artDisposed take counts back and erase the entry
 * at zero. A reference stores an identifier value with its own separate count.
 */
#include "platform/host/model/UidTable.h"

#include "platform/host/model/ArtTree.h"

namespace host {

AIUIDRef UidTable::uidOfArt(AIArtHandle art, bool create)
{
    ArtNode* n = _tree.node(art);
    if (!n)
        return nullptr;
    AIUIDRef uid = static_cast<AIUIDRef>(n->uid);
    if (!uid) {
        if (!create)
            return nullptr;
        uid = reinterpret_cast<AIUIDRef>(ArtTree::newHandleValue());
        // Count 1 is the art's own; the increment below adds the caller's.
        _uids[uid] = Uid{art, 1, ""};
        n->uid = uid;
    }
    ++_uids[uid].count;
    return uid;
}

int UidTable::addRef(AIUIDRef uid)
{
    auto it = _uids.find(uid);
    return it == _uids.end() ? -1 : ++it->second.count;
}

int UidTable::release(AIUIDRef uid)
{
    auto it = _uids.find(uid);
    if (it == _uids.end())
        return -1;
    int left = --it->second.count;
    // At zero the art loses its link too, so a later uidOfArt with create makes a fresh
    // identifier.
    if (left <= 0) {
        if (ArtNode* n = _tree.node(it->second.art))
            n->uid = nullptr;
        _uids.erase(it);
    }
    return left;
}

AIArtHandle UidTable::artOf(AIUIDRef uid) const
{
    auto it = _uids.find(uid);
    return it == _uids.end() ? nullptr : it->second.art;
}

void UidTable::move(AIArtHandle from, AIArtHandle to)
{
    ArtNode* a = _tree.node(from);
    ArtNode* b = _tree.node(to);
    if (!a || !b || !a->uid)
        return;
    AIUIDRef uid = static_cast<AIUIDRef>(a->uid);
    // The target's old identifier loses the count its art held, which may erase it.
    if (b->uid)
        release(static_cast<AIUIDRef>(b->uid));
    a->uid = nullptr;
    b->uid = uid;
    // The count is unchanged: the art's count moves along with the identifier.
    _uids[uid].art = to;
}

void UidTable::artDisposed(AIArtHandle art)
{
    // The art knows its identifier: one look-up, however many identifiers the document has.
    ArtNode* n = _tree.node(art);
    auto it = n && n->uid ? _uids.find(static_cast<AIUIDRef>(n->uid)) : _uids.end();
    // An identifier already moved to another art is left alone.
    if (it == _uids.end() || it->second.art != art)
        return;
    n->uid = nullptr;
    it->second.art = nullptr;
    // Only the art's count goes; while callers still hold counts, the identifier stays known but
    // names no art.
    if (--it->second.count <= 0)
        _uids.erase(it);
}

std::string* UidTable::name(AIUIDRef uid)
{
    auto it = _uids.find(uid);
    return it == _uids.end() ? nullptr : &it->second.name;
}

AIUIDREFRef UidTable::newRef(AIUIDRef uid)
{
    if (!known(uid))
        return nullptr;
    AIUIDREFRef ref = reinterpret_cast<AIUIDREFRef>(ArtTree::newHandleValue());
    // The reference starts with the caller's one count and adds none to the identifier.
    _refs[ref] = Ref{uid, 1};
    return ref;
}

AIUIDRef UidTable::uidOfRef(AIUIDREFRef ref)
{
    auto it = _refs.find(ref);
    // A reference whose identifier has been erased answers null.
    if (it == _refs.end() || addRef(it->second.uid) < 0)
        return nullptr;
    return it->second.uid;
}

int UidTable::releaseRef(AIUIDREFRef ref)
{
    auto it = _refs.find(ref);
    if (it == _refs.end())
        return -1;
    int left = --it->second.count;
    if (left <= 0)
        _refs.erase(it);
    return left;
}

int UidTable::addRefRef(AIUIDREFRef ref)
{
    auto it = _refs.find(ref);
    return it == _refs.end() ? -1 : ++it->second.count;
}

AIUIDRef UidTable::named(std::string const& name) const
{
    // Linear scan; when several identifiers share a name, which one is found depends on the hash
    // map's order.
    for (auto const& u : _uids)
        if (u.second.name == name)
            return u.first;
    return nullptr;
}

}  // namespace host
