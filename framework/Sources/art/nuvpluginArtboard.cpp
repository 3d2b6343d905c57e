#include "framework/Sources/art/nuvpluginArtboard.h"

#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

Artboard::Artboard(int artboardID) : _id(artboardID) { acquireSuite<AIArtboardSuite>(); }

Artboard::~Artboard() {}

int Artboard::artboardID() const { return _id; }

bool Artboard::valid() const
{
    AIArtboardSuite* suite = __nuvplugin_sAIArtboard;
    ASInt32 count = 0;
    return _id >= 0 && suite && suite->GetArtboardCount && !suite->GetArtboardCount(&count) && _id < count;
}

ArtboardRect Artboard::bounds() const
{
    AIArtboardSuite* suite = __nuvplugin_sAIArtboard;
    AIRealRect r = {0, 0, 0, 0};
    if (valid() && suite->GetArtboardBounds && !suite->GetArtboardBounds(_id, &r))
        return ArtboardRect(r);
    return ArtboardRect();
}

ArtboardPoint Artboard::rulerOrigin() const
{
    AIArtboardSuite* suite = __nuvplugin_sAIArtboard;
    AIRealPoint p = {0, 0};
    if (valid() && suite->GetArtboardRulerOrigin && !suite->GetArtboardRulerOrigin(_id, &p))
        return ArtboardPoint(p);
    return ArtboardPoint(0, 0);
}

std::string Artboard::name() const
{
    AIArtboardSuite* suite = __nuvplugin_sAIArtboard;
    const char* name = nullptr;
    if (valid() && suite->GetArtboardName && !suite->GetArtboardName(_id, &name) && name)
        return name;
    return std::string();
}

}  // namespace plugin
}  // namespace nuv
