#pragma once
// The working record of one trim or extend: the hit being cut away and copies of the nearest
// crossings before and after it along the path. Lives for one call.
namespace nuv {
namespace plugin {

class Art;
class HitData;

class __TrimData {
public:
    // Keeps hit without owning it; no crossings yet.
    explicit __TrimData(HitData* hit);
    virtual ~__TrimData();

    // Splits the hit's path at the bounding crossings and, when remove is true, takes away the
    // stretch that holds the hit. When that stretch lies inside the path, the part before it
    // moves to a new art above the path, handed out through piece (owned by the caller).
    void deleteOrAddPoints(bool remove, Art*& piece);

    HitData* hit;
    HitData* before;
    HitData* after;

private:
    __TrimData(__TrimData const&);
    __TrimData& operator=(__TrimData const&);
};

}  // namespace plugin
}  // namespace nuv
