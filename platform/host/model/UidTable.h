#pragma once
// One document's unique art identifiers and the references to them, each a counted host
// object. An art holds one count of its identifier; GetArtUID, GetUID and AddRef hand out one
// more to the caller, Release takes one back. An identifier or reference is gone at count 0.
#include <unordered_map>
#include <string>

#include "platform/sdk/AIArtTypes.h"
#include "platform/sdk/AIUIDSuite.h"

namespace host {

class ArtTree;

class UidTable {
public:
    explicit UidTable(ArtTree& tree) : _tree(tree) {}
    UidTable(UidTable const&) = delete;
    UidTable& operator=(UidTable const&) = delete;

    // The art's identifier with one count for the caller; made when create is true and the art
    // has none. Null for unknown art.
    AIUIDRef uidOfArt(AIArtHandle art, bool create);
    bool known(AIUIDRef uid) const { return _uids.count(uid) > 0; }
    // Counts; release answers the count left (-1 for an unknown identifier).
    int addRef(AIUIDRef uid);
    int release(AIUIDRef uid);
    // The art that carries the identifier, or null.
    AIArtHandle artOf(AIUIDRef uid) const;
    // Moves the identifier (and the art's count) from one art to another.
    void move(AIArtHandle from, AIArtHandle to);
    // The art is gone: its identifier no longer names art, and the art's count goes.
    void artDisposed(AIArtHandle art);
    std::string* name(AIUIDRef uid);
    // The identifier that has the name, or null.
    AIUIDRef named(std::string const& name) const;

    AIUIDREFRef newRef(AIUIDRef uid);
    bool knownRef(AIUIDREFRef ref) const { return _refs.count(ref) > 0; }
    // The identifier a reference points at, with one count for the caller.
    AIUIDRef uidOfRef(AIUIDREFRef ref);
    int releaseRef(AIUIDREFRef ref);
    // One count more on a reference (an entry or a dictionary that keeps it); -1 when unknown.
    int addRefRef(AIUIDREFRef ref);

    size_t liveUids() const { return _uids.size(); }
    size_t liveRefs() const { return _refs.size(); }

private:
    struct Uid {
        AIArtHandle art;
        int count;
        std::string name;
    };
    struct Ref {
        AIUIDRef uid;
        int count;
    };
    ArtTree& _tree;
    // Hashed: a look-up costs the same however many there are.
    std::unordered_map<AIUIDRef, Uid> _uids;
    std::unordered_map<AIUIDREFRef, Ref> _refs;
};

}  // namespace host
