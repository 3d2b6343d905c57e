/*
 * Wraps a host art-style handle. Each method fetches AIArtStyleSuite through acquireSuite and
 * calls the host only while _valid holds and both the suite and the needed function are present.
 * Otherwise it answers a default (false, "" or 0) or does nothing. Copies share the handle but
 * keep separate validity flags.
 */
#include "framework/Sources/paint/nuvpluginArtStyle.h"

#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

ArtStyle::ArtStyle(_t_AIArtStyle* const& handle) : _valid(true), _handle(handle)
{
    acquireSuite<AIArtStyleSuite>();
    acquireSuite<AIUnicodeStringSuite>();
}

// The copy starts from the other's flag, but later valid() calls update only its own.
ArtStyle::ArtStyle(ArtStyle const& other) : _valid(other._valid), _handle(other._handle) {}

ArtStyle& ArtStyle::operator=(ArtStyle const& other)
{
    _valid = other._valid;
    _handle = other._handle;
    return *this;
}

ArtStyle::~ArtStyle() {}

_t_AIArtStyle* ArtStyle::styleHandle() const { return _handle; }

bool ArtStyle::valid()
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    if (!_valid || !s || !s->ValidateArtStyle)
        return false;
    _valid = s->ValidateArtStyle(_handle) != 0;
    return _valid;
}

std::string ArtStyle::name() const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    if (!_valid || !s || !s->GetArtStyleName)
        return "";
    HostString text("");
    // If the host leaves the flag untouched, the style counts as unnamed and the answer is empty.
    ASBoolean unnamed = true;
    s->GetArtStyleName(_handle, text.out(), &unnamed);
    return unnamed ? std::string() : text.str();
}

void ArtStyle::setName(std::string const& name)
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    if (!_valid || !s || !s->SetArtStyleName)
        return;
    HostString text(name);
    s->SetArtStyleName(_handle, text.ref());
}

int16_t ArtStyle::styleType() const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    ASInt16 type = 0;
    if (_valid && s && s->GetArtStyleType)
        s->GetArtStyleType(_handle, &type);
    return type;
}

uint32_t ArtStyle::attributes() const
{
    AIArtStyleSuite* s = acquireSuite<AIArtStyleSuite>();
    ASUInt32 bits = 0;
    // The mask with every bit set asks for all attribute bits at once.
    if (_valid && s && s->GetArtStyleAttributes)
        s->GetArtStyleAttributes(_handle, 0xFFFFFFFFu, &bits);
    return bits;
}

}  // namespace plugin
}  // namespace nuv
