#pragma once
// The placed facet of a public Art: art that stands for a linked or embedded file. It points back
// at its art without owning it and lives as long as that art. Art that is empty, disposed or no
// longer valid reaches no host call: getters answer their defaults and setters do nothing.
#include <string>

#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/geometry/BoundsPinPointType.h"
#include "framework/core/geometry/TransformMatrix.h"

namespace nuv {
namespace core {

class Art;

class PlacedArt {
public:
    enum PlacedType : int { EPSPlacedType = 10, OtherPlacedType = 20 };

    enum PlaceMethod : int {
        AsIsPlaceMethod = 10,
        FillPlaceMethod = 20,
        FitPlaceMethod = 30,
        ConformPlaceMethod = 40,
        ReconformPlaceMethod = 50,
    };

    // How Create() places its file: as new art, replacing the reference art, or embedded.
    enum PlaceMode : int {
        QueryAndPlaceMode = 10,
        ForceReplaceMode = 20,
        QueryAndReplaceMode = 30,
        QueryAndEmbedMode = 50,
        ForceEmbedMode = 60,
    };

    explicit PlacedArt(Art* art);
    ~PlacedArt();

    // The art this facet belongs to.
    Art* art() const { return _art; }

    std::string filePath() const;
    // Only a path where a file or folder exists is set.
    void setFilePath(std::string const& path);
    TransformMatrix matrix() const;
    void setMatrix(TransformMatrix const& m);
    ArtboardRect bounds() const;
    void setBounds(ArtboardRect const& r);
    // 0 when the host's answer is unknown.
    PlacedType placedType() const;
    // False with the outputs untouched when the host's method is unknown; false after method is
    // written when its alignment is.
    bool options(PlaceMethod& method, BoundsPinPointType& alignment, bool& clip);
    // Nothing is sent when either value is outside its table.
    void setOptions(PlaceMethod method, BoundsPinPointType alignment, bool clip);

    // Places the file at path by mode (replacing reference when the mode says so); true with
    // result the new art.
    static bool Create(PlaceMode mode, std::string const& path, bool flag, Art* reference, Art& result);

private:
    PlacedArt(PlacedArt const&);
    PlacedArt& operator=(PlacedArt const&);

    Art* _art;
};

}  // namespace core
}  // namespace nuv
