/*
 * Maps mask references to records holding the owning art, the mask's own group art, its flags and
 * a count of references handed out. Art reaches its mask through the mask field of its node.
 * remove and install clear or replace that link, while the record lives on until its count drops
 * to zero, so a reference a caller still holds keeps answering. Mask art is disposed and copied
 * through the callbacks given at construction, and each mask art node gets its held flag set.
 */
#include "platform/host/model/MaskTable.h"

#include "platform/host/model/ArtTree.h"

namespace host {

AIMaskRef MaskTable::maskOf(AIArtHandle art)
{
    ArtNode* n = _tree.node(art);
    AIMaskRef ref = n ? static_cast<AIMaskRef>(n->mask) : nullptr;
    // Each call adds a count, which the caller gives back with release.
    if (ref)
        ++_masks[ref].count;
    return ref;
}

MaskTable::Mask* MaskTable::mask(AIMaskRef ref)
{
    auto it = _masks.find(ref);
    return it == _masks.end() ? nullptr : &it->second;
}

bool MaskTable::create(AIArtHandle art)
{
    ArtNode* n = _tree.node(art);
    // Art that already has a mask, or that is a layer group, gets none.
    if (!n || n->mask || n->layer)
        return false;
    AIMaskRef ref = reinterpret_cast<AIMaskRef>(ArtTree::newHandleValue());
    // The record starts linked and clipping, neither disabled nor inverted, with no counts out;
    // its reference value comes from the tree's handle counter.
    _masks[ref] = Mask{art, _tree.create(kArtTypeGroup), true, false, false, true, 0};
    _tree.node(_masks[ref].art)->held = true;
    n->mask = ref;
    return true;
}

bool MaskTable::remove(AIArtHandle art)
{
    ArtNode* n = _tree.node(art);
    AIMaskRef ref = n ? static_cast<AIMaskRef>(n->mask) : nullptr;
    if (!ref)
        return false;
    n->mask = nullptr;
    Mask& m = _masks[ref];
    m.owner = nullptr;
    AIArtHandle maskArt = m.art;
    m.art = nullptr;
    // With counts out, the record stays, ownerless and artless, until release forgets it; the art
    // is disposed only after the record is settled.
    if (m.count <= 0)
        forget(ref);
    if (maskArt)
        _disposeArt(maskArt);
    return true;
}

bool MaskTable::copy(AIArtHandle from, AIArtHandle to)
{
    ArtNode* src = _tree.node(from);
    ArtNode* dst = _tree.node(to);
    Mask* m = src ? mask(static_cast<AIMaskRef>(src->mask)) : nullptr;
    if (!m || !m->art || !dst || dst->layer || from == to)
        return false;
    // All the copy takes from the source, before anything goes: the destination's old mask may
    // take the source and its record with it.
    Mask like = *m;
    // The copy is made from the saved art value, not from the record, which may be gone once the
    // old mask is removed.
    AIArtHandle art = _copyArt(like.art);
    if (!art)
        return false;
    // The copy may hold the destination (through a symbol's definition): it would hold itself.
    if (_tree.holds(art, to)) {
        _disposeArt(art);
        return false;
    }
    return install(to, like, art);
}

bool MaskTable::install(AIArtHandle art, Mask like, AIArtHandle maskArt)
{
    // Removing the old mask may dispose the art itself, so the node is looked up only afterwards.
    remove(art);
    ArtNode* n = _tree.node(art);
    if (!n) {
        _disposeArt(maskArt);
        return false;
    }
    AIMaskRef ref = reinterpret_cast<AIMaskRef>(ArtTree::newHandleValue());
    like.owner = art;
    like.art = maskArt;
    // The new record has no counts out, whatever like carried.
    like.count = 0;
    _masks[ref] = like;
    _tree.node(maskArt)->held = true;
    n->mask = ref;
    return true;
}

int MaskTable::addRef(AIMaskRef ref)
{
    Mask* m = mask(ref);
    return m ? ++m->count : -1;
}

int MaskTable::release(AIMaskRef ref)
{
    Mask* m = mask(ref);
    if (!m)
        return -1;
    int left = --m->count;
    // A record that still has an owner stays at zero; an ownerless one goes when its last count
    // comes back. A negative count is reported as 0.
    if (left <= 0 && !m->owner)
        forget(ref);
    return left < 0 ? 0 : left;
}

void MaskTable::artDisposed(AIArtHandle art) { remove(art); }

int MaskTable::outstanding() const
{
    int n = 0;
    for (auto const& m : _masks)
        n += m.second.count > 0 ? m.second.count : 0;
    return n;
}

void MaskTable::forget(AIMaskRef ref) { _masks.erase(ref); }

}  // namespace host
