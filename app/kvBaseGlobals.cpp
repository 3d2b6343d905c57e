/*
 * Holds the shared working values and puts each group back to its starting state: dragging flags,
 * hit points and results, angles and path values. setDefaults runs all four resets in turn.
 * adj4vue turns a length into view units using the zoom of the current document's view.
 */
#include "app/kvBaseGlobals.h"

#include <cmath>
#include <memory>

#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/DocumentView.h"
#include "framework/core/dispatch/Illustrator.h"

// pathShorts and pathDoubles start as setPathDefaults leaves them, and pathScale starts at 2.0, a
// value that none of the resets changes.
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
    // Multiplying by 0.0 zeroes each point in place through the point's own scaling.
    for (nuv::core::ArtboardPoint& p : hitPoints)
        p *= 0.0;
    for (nuv::core::HitData& hit : hitData)
        hit = nuv::core::HitData();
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

double kvBaseGlobals::adj4vue(double value) const
{
    nuv::core::Illustrator* app = nuv::core::Illustrator::instance();
    nuv::core::CurrentDocument* doc = app ? app->currentDocument() : nullptr;
    std::unique_ptr<nuv::core::DocumentView> view = doc ? doc->currentView() : nullptr;
    // A value of 6 gives 3 at a zoom of 2 and 12 at a zoom of 0.5.
    double zoom = view ? view->zoom() : 1.0;
    // Dividing by a zoom of 0 (or by NaN) would make every tolerance infinite.
    if (!std::isfinite(zoom) || zoom <= 0)
        zoom = 1.0;
    return value / zoom;
}
