#include "framework/Sources/art/nuvpluginArt.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

void Art::__constructCommon()
{
    acquireSuite<AIArtSuite>();
    acquireSuite<AIArtStyleSuite>();
    acquireSuite<AIExpandSuite>();
    acquireSuite<AIGroupSuite>();
    acquireSuite<AIIsolationModeSuite>();
    acquireSuite<AIMatchingArtSuite>();
    acquireSuite<AIMdMemorySuite>();
    acquireSuite<AIPatternSuite>();
    acquireSuite<AIPluginGroupSuite>();
    acquireSuite<AISymbolSuite>();
    acquireSuite<AITransformArtSuite>();
    _handle = nullptr;
    _valid = true;
}

Art::Art(ArtObject* const& handle) : _valid(false), _handle(nullptr)
{
    __constructCommon();
    _handle = handle;
}

Art::Art(Art const& other) : _valid(false), _handle(nullptr)
{
    __constructCommon();
    _valid = other._valid;
    _handle = other._handle;
}

Art& Art::operator=(Art const& other)
{
    if (this != &other) {
        _valid = other._valid;
        _handle = other._handle;
    }
    return *this;
}

Art::~Art() {}

ArtObject* Art::artHandle() const { return _handle; }

Art* Art::clone() const { return new Art(*this); }

bool Art::dispose()
{
    if (!_valid)
        return false;
    // Gone for the framework whatever the host answers: the handle is not to be used again.
    _valid = false;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    return s && s->DisposeArt(_handle) == kNoErr;
}

bool Art::valid()
{
    if (!_valid)
        return false;
    AIArtSuite* s = acquireSuite<AIArtSuite>();
    if (!s)
        return false;
    _valid = s->ValidArt(_handle, true) != 0;
    return _valid;
}

bool Art::sameAs(Art* other) const { return _valid && other && _handle == other->_handle; }

}  // namespace plugin
}  // namespace nuv
