#include "framework/core/paint/ArtStyle.h"

#include "framework/core/paint/IntArtStyleData.h"

namespace nuv {
namespace core {

nuv::plugin::ArtStyle* __accessImpl(ArtStyle const& style) { return style.__impl(); }

ArtStyle __accessCtor(nuv::plugin::ArtStyle*& impl) { return ArtStyle(impl); }

ArtStyle::ArtStyle() : __data(new __IntArtStyleData) {}

ArtStyle::ArtStyle(_t_AIArtStyle* handle) : __data(new __IntArtStyleData)
{
    if (!handle)
        return;
    nuv::plugin::ArtStyle* impl = new nuv::plugin::ArtStyle(handle);
    __data->adoptAs(handle, impl);
}

ArtStyle::ArtStyle(nuv::plugin::ArtStyle*& impl) : __data(new __IntArtStyleData)
{
    __data->adopt(impl, &nuv::plugin::ArtStyle::styleHandle);
}

ArtStyle::ArtStyle(ArtStyle const& other) : __data(new __IntArtStyleData) { __data->share(*other.__data); }

ArtStyle::~ArtStyle() { delete __data; }

ArtStyle& ArtStyle::operator=(ArtStyle const& other)
{
    __data->assign(*other.__data);
    return *this;
}

bool ArtStyle::operator==(ArtStyle const& other) const
{
    return __IntArtStyleData::sameImpl(__data, other.__data);
}

bool ArtStyle::operator!=(ArtStyle const& other) const { return !operator==(other); }

_t_AIArtStyle* ArtStyle::aiArtStyleHandle() const
{
    nuv::plugin::ArtStyle* i = __impl();
    return i ? i->styleHandle() : nullptr;
}

bool ArtStyle::isEmpty() const { return __impl() == nullptr; }

nuv::plugin::ArtStyle* ArtStyle::__impl() const { return __data->impl(); }

}  // namespace core
}  // namespace nuv
