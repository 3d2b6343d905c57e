#pragma once
// The mesh facet of a public Art: gradient mesh art. It points back at its art without owning it
// and lives as long as that art. Art that is empty, disposed or no longer valid reaches no host
// call: getters answer false or 0 and setters do nothing.
namespace nuv {
namespace core {

class Art;

class MeshArt {
public:
    enum MeshType : int { CartesianMeshType = 10, PolarMeshType = 20 };

    explicit MeshArt(Art* art);
    ~MeshArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

    // Makes the art a cartesian mesh of i by j patches.
    bool createCartesian(int i, int j);
    // 0 when the host's kind is unknown.
    MeshType meshType() const;
    // Only for a cartesian mesh; i and j are left alone otherwise.
    bool cartesianSize(int& i, int& j) const;

private:
    MeshArt(MeshArt const&);
    MeshArt& operator=(MeshArt const&);

    Art* _art;
};

}  // namespace core
}  // namespace nuv
