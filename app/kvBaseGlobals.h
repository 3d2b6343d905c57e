#pragma once
// The maker's shared record of working values: points and hit results, dragging flags, angles and
// path values, with the operations that reset each group.
#include <cstdint>

#include "framework/core/art/HitData.h"
#include "framework/core/geometry/Angle.h"
#include "framework/core/geometry/ArtboardPoint.h"

class kvBaseGlobals {
public:
    kvBaseGlobals();
    kvBaseGlobals(kvBaseGlobals const& other) = default;
    kvBaseGlobals& operator=(kvBaseGlobals const& other) = default;
    virtual ~kvBaseGlobals();

    void setDefaults();
    void setDraggingDefaults();
    void setHitDefaults();
    void setAngleDefaults();
    void setPathDefaults();
    // value in view units: divided by the current view's zoom; unchanged without a view or with
    // a zoom that is not a positive number.
    double adj4vue(double value) const;

    nuv::core::ArtboardPoint hitPoints[5];
    nuv::core::HitData hitData[2];
    bool draggingFlags[14];
    nuv::core::Angle angles[9];
    int64_t pathValue0;
    double pathScale;  // starts at 2.0; setPathDefaults leaves it alone
    double pathDoubles[5];
    int16_t pathShorts[3];
    int64_t pathValue1;
};
