#pragma once
// The path facet of an implementation art: the path's operations through the host's path
// suite. Built as far as the art's area and perimeter use it.
namespace nuv {
namespace plugin {

class Art;

class PathArt {
public:
    // Keeps the art without owning it.
    explicit PathArt(Art* art);
    ~PathArt();

    // The host's signed area (its sign says the winding); 0 when the host fails.
    double area() const;
    // The host's outline length with flatness 0.01; 0 when the host fails.
    double length() const;

private:
    PathArt(PathArt const&);
    PathArt& operator=(PathArt const&);

    Art* _art;
};

}  // namespace plugin
}  // namespace nuv
