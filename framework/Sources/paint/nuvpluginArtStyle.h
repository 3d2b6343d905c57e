#pragma once
// One host art style, shared by every public ArtStyle made for its handle. Once the host reports
// the handle invalid the object calls the host no more.
#include <cstdint>
#include <string>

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
    // Whether the host still knows the style; false for good once it does not.
    virtual bool valid();
    // "" for an unnamed style.
    virtual std::string name() const;
    virtual void setName(std::string const& name);

    // The host's style type code (0 when unknown).
    int16_t styleType() const;
    // The host's attribute bits.
    uint32_t attributes() const;

private:
    bool _valid;
    _t_AIArtStyle* _handle;
};

}  // namespace plugin
}  // namespace nuv
