#pragma once
// One host art style, shared by every public ArtStyle made for its handle. Built as far as the
// art's style and setStyle use it.
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {

class ArtStyle {
public:
    explicit ArtStyle(_t_AIArtStyle* const& handle);
    ArtStyle(ArtStyle const& other);
    ArtStyle& operator=(ArtStyle const& other);
    virtual ~ArtStyle();

    virtual _t_AIArtStyle* styleHandle() const;

private:
    bool _valid;
    _t_AIArtStyle* _handle;
};

}  // namespace plugin
}  // namespace nuv
