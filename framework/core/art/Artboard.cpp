#include "framework/core/art/Artboard.h"

#include "framework/core/art/IntArtboardData.h"

namespace nuv {
namespace core {

nuv::plugin::Artboard* __accessImpl(Artboard const& artboard) { return artboard.__impl(); }

Artboard __accessCtor(nuv::plugin::Artboard*& impl) { return Artboard(impl); }

Artboard::Artboard() : _data(new __IntArtboardData) {}

Artboard::Artboard(Artboard const& other) : _data(new __IntArtboardData) { _data->share(*other._data); }

Artboard::Artboard(nuv::plugin::Artboard*& impl) : _data(new __IntArtboardData)
{
    _data->adopt(impl, &nuv::plugin::Artboard::artboardID);
}

Artboard::~Artboard() { delete _data; }

Artboard& Artboard::operator=(Artboard const& other)
{
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::Artboard* Artboard::__impl() const { return _data->impl(); }

bool Artboard::isEmpty() const { return __impl() == nullptr; }

ArtboardRect Artboard::bounds() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl ? ArtboardRect(impl->bounds()) : ArtboardRect();
}

std::string Artboard::name() const
{
    nuv::plugin::Artboard* impl = __impl();
    return impl ? impl->name() : std::string();
}

bool Artboard::operator==(Artboard const& other) const { return __impl() == other.__impl(); }

bool Artboard::operator!=(Artboard const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
