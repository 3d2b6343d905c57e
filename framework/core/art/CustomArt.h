#pragma once
// The plug-in group facet of a public Art: dirty and clean marks, a silenced update, the
// clipping-mask permission and the two groups of plug-in art, the one the user edits and the one
// the host draws. It points back at its art without owning it and lives as long as that art.
// Without a live host art (empty, disposed or invalid) every operation calls nothing and answers
// false or an empty pointer.
#include <memory>

struct ArtObject;

namespace nuv {
namespace core {

class Art;

class CustomArt {
public:
    explicit CustomArt(Art* art);
    ~CustomArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

    void markDirty();
    void markClean();
    void silenceNextUpdate();
    bool canBeClipMask() const;
    void setCanBeClipMask(bool canBe);
    // New public arts over the host's groups, owned by the caller; empty when the host has none.
    std::unique_ptr<Art> editableArt() const;
    std::unique_ptr<Art> viewableArt() const;

private:
    CustomArt(CustomArt const&);
    CustomArt& operator=(CustomArt const&);

    // The art's host handle while it is alive and valid, else null.
    ArtObject* _handle() const;

    Art* _art;
};

}  // namespace core
}  // namespace nuv
