#include "app/kvBaseGlobals.h"

kvBaseGlobals::kvBaseGlobals() : pathValue0(0), pathScale(2.0), pathValue1(0)
{
    setDraggingDefaults();
    setAngleDefaults();
    for (double& d : pathDoubles)
        d = 0.0;
    pathShorts[0] = 0;
    pathShorts[1] = 3;
    pathShorts[2] = 0;
}

kvBaseGlobals::~kvBaseGlobals() {}

void kvBaseGlobals::setDefaults()
{
    setDraggingDefaults();
    setHitDefaults();
    setAngleDefaults();
    setPathDefaults();
}

void kvBaseGlobals::setDraggingDefaults()
{
    for (bool& flag : draggingFlags)
        flag = false;
}

void kvBaseGlobals::setHitDefaults()
{
    for (nuv::core::ArtboardPoint& p : hitPoints)
        p *= 0.0;
}

void kvBaseGlobals::setAngleDefaults()
{
    static const int order[6] = {0, 1, 2, 4, 3, 5};
    for (int i : order)
        angles[i] = nuv::core::Angle(0.0, nuv::core::Angle::Radians);
}

void kvBaseGlobals::setPathDefaults()
{
    pathValue0 = 0;
    for (double& d : pathDoubles)
        d = 0.0;
    pathShorts[0] = 0;
    pathShorts[1] = 3;
    pathShorts[2] = 0;
    pathValue1 = 0;
}
