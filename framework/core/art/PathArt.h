#pragma once
// A facet of a public Art: the operations of one kind of art. It points back at its art without
// owning it and lives as long as that art; the operations come with the kind's own classes.
namespace nuv {
namespace core {

class Art;

class PathArt {
public:
    explicit PathArt(Art* art);
    ~PathArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

private:
    PathArt(PathArt const&);
    PathArt& operator=(PathArt const&);

    Art* _art;
};

}  // namespace core
}  // namespace nuv
