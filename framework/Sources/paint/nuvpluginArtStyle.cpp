#include "framework/Sources/paint/nuvpluginArtStyle.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

ArtStyle::ArtStyle(_t_AIArtStyle* const& handle) : _valid(true), _handle(handle)
{
    acquireSuite<AIArtStyleSuite>();
    acquireSuite<AIUnicodeStringSuite>();
}

ArtStyle::ArtStyle(ArtStyle const& other) : _valid(other._valid), _handle(other._handle) {}

ArtStyle& ArtStyle::operator=(ArtStyle const& other)
{
    _valid = other._valid;
    _handle = other._handle;
    return *this;
}

ArtStyle::~ArtStyle() {}

_t_AIArtStyle* ArtStyle::styleHandle() const { return _handle; }

}  // namespace plugin
}  // namespace nuv
