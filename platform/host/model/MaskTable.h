#pragma once
// One document's opacity masks. A mask belongs to one art and draws with a group art of its own
// (free, outside the layers). GetMask hands out one count of the mask's reference and Release
// takes it back; the host counts what is outstanding. A mask deleted or whose art is disposed
// stays known while counts are out, but no longer belongs to art.
#include <cstddef>
#include <functional>
#include <map>
#include <utility>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIMaskSuite.h"

namespace host {

class ArtTree;

class MaskTable {
public:
    struct Mask {
        AIArtHandle owner;
        AIArtHandle art;
        bool linked;
        bool disabled;
        bool inverted;
        bool clipping;
        int count;
    };

    // disposeArt frees a mask's art with all the host keeps under it; copyArt makes a free copy of
    // it with all that (null when it cannot).
    MaskTable(ArtTree& tree, std::function<void(AIArtHandle)> disposeArt,
              std::function<AIArtHandle(AIArtHandle)> copyArt)
        : _tree(tree), _disposeArt(std::move(disposeArt)), _copyArt(std::move(copyArt))
    {
    }
    MaskTable(MaskTable const&) = delete;
    MaskTable& operator=(MaskTable const&) = delete;

    // The art's mask with one count for the caller; null when it has none or is unknown.
    AIMaskRef maskOf(AIArtHandle art);
    Mask* mask(AIMaskRef ref);
    // A new mask for art that has none (an empty group as its art); false otherwise.
    bool create(AIArtHandle art);
    // Takes the art's mask away and disposes its art; false when it has none.
    bool remove(AIArtHandle art);
    // Gives to a copy of from's mask (its flags, a copy of its art), in place of the mask it had;
    // false, and nothing changed, when from has none or the copy would hold to.
    bool copy(AIArtHandle from, AIArtHandle to);
    // Gives art a new mask with like's flags and maskArt (free, made for it) as its art, in place
    // of the mask it had; false, and maskArt disposed, when art is not there.
    bool install(AIArtHandle art, Mask like, AIArtHandle maskArt);
    // Counts; release answers the count left (-1 for an unknown reference).
    int addRef(AIMaskRef ref);
    int release(AIMaskRef ref);
    // The art is gone: so is its mask.
    void artDisposed(AIArtHandle art);

    // Counts handed out and not yet given back, over every mask.
    int outstanding() const;
    size_t liveMasks() const { return _masks.size(); }

private:
    void forget(AIMaskRef ref);

    ArtTree& _tree;
    std::function<void(AIArtHandle)> _disposeArt;
    std::function<AIArtHandle(AIArtHandle)> _copyArt;
    std::map<AIMaskRef, Mask> _masks;
};

}  // namespace host
