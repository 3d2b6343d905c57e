#pragma once
// The maker's shared record of working values: points, dragging flags, angles and path values,
// with the operations that reset each group.
#include <cstdint>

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

    nuv::core::ArtboardPoint hitPoints[5];
    bool draggingFlags[14];
    nuv::core::Angle angles[9];
    int64_t pathValue0;
    double pathScale;  // starts at 2.0; setPathDefaults leaves it alone
    double pathDoubles[5];
    int16_t pathShorts[3];
    int64_t pathValue1;
};
