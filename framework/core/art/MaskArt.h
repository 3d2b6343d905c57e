#pragma once
// The mask facet of a public Art: the opacity mask any art may carry. It points back at its art
// without owning it and lives as long as that art. Art that is empty, disposed or no longer valid
// reaches no host call: getters answer false or null and setters do nothing. Every host reference
// to a mask is given back before an operation returns.
namespace nuv {
namespace core {

class Art;

class MaskArt {
public:
    explicit MaskArt(Art* art);
    ~MaskArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

    bool exists() const;
    // True when the art has a mask afterwards (one it already had included).
    bool create();
    // True when the art has no mask afterwards.
    bool dispose();
    bool linked() const;
    void setLinked(bool linked);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool inverted() const;
    void setInverted(bool inverted);
    bool clipped() const;
    void setClipped(bool clipped);
    // Gives target a copy of this art's mask.
    bool copy(Art const& target) const;
    // A new Art for the mask's own art, owned by the caller; null when there is none.
    Art* maskArt() const;

private:
    MaskArt(MaskArt const&);
    MaskArt& operator=(MaskArt const&);

    Art* _art;
};

}  // namespace core
}  // namespace nuv
