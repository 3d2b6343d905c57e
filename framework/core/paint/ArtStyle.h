#pragma once
// The public handle on one art style of the host, shared through the style registry. Built as
// far as art reads and applies its style.
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {
class ArtStyle;
}
namespace core {

class ArtStyle;
class __IntArtStyleData;
nuv::plugin::ArtStyle* __accessImpl(ArtStyle const& style);
ArtStyle __accessCtor(nuv::plugin::ArtStyle*& impl);

class ArtStyle {
public:
    // Empty.
    ArtStyle();
    // The style of a host handle; null gives an empty object.
    explicit ArtStyle(_t_AIArtStyle* handle);
    ArtStyle(ArtStyle const& other);
    virtual ~ArtStyle();

    virtual ArtStyle& operator=(ArtStyle const& other);
    virtual bool operator==(ArtStyle const& other) const;
    virtual bool operator!=(ArtStyle const& other) const;
    virtual _t_AIArtStyle* aiArtStyleHandle() const;
    virtual bool isEmpty() const;

    // The shared implementation, or null when empty.
    nuv::plugin::ArtStyle* __impl() const;

private:
    friend ArtStyle __accessCtor(nuv::plugin::ArtStyle*& impl);
    explicit ArtStyle(nuv::plugin::ArtStyle*& impl);

    __IntArtStyleData* __data;
};

}  // namespace core
}  // namespace nuv
