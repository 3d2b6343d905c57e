#include "framework/Sources/art/nuvpluginPathArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

PathArt::PathArt(Art* art) : _art(art)
{
    acquireSuite<AIPathSuite>();
    acquireSuite<AIPathStyleSuite>();
}

PathArt::~PathArt() {}

double PathArt::area() const
{
    AIPathSuite* s = acquireSuite<AIPathSuite>();
    AIReal area = 0;
    if (!_art || !s || !s->GetPathArea || s->GetPathArea(_art->artHandle(), &area))
        return 0.0;
    return area;
}

double PathArt::length() const
{
    AIPathSuite* s = acquireSuite<AIPathSuite>();
    AIReal length = 0;
    if (!_art || !s || !s->GetPathLength || s->GetPathLength(_art->artHandle(), &length, 0.01f))
        return 0.0;
    return length;
}

}  // namespace plugin
}  // namespace nuv
