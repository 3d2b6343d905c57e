#pragma once
#include <cstdint>

#include "framework/core/paint/ArtColor.h"
#include "framework/core/paint/DashStyle.h"

namespace nuv {
namespace core {

// How a path is stroked.
class StrokeStyle {
public:
    enum CapStyle : int32_t {
        ButtCapStyle = 100,
        RoundCapStyle = 110,
        ProjectingCapStyle = 120,
    };

    enum JoinStyle : int32_t {
        MiterJoinStyle = 100,
        RoundJoinStyle = 110,
        BevelJoinStyle = 120,
    };

    // Which fields of a stroke style are known.
    class Map {
    public:
        explicit Map(bool known);
        virtual ~Map();

        bool color;
        bool overprint;
        bool width;
        DashStyle::Map dash;
        bool cap;
        bool join;
        bool miterLimit;
    };

    StrokeStyle();
    virtual ~StrokeStyle();

    ArtColor color;  // kind none by default
    bool overprint;
    double width;
    DashStyle dash;
    CapStyle cap;
    JoinStyle join;
    double miterLimit;
};

}  // namespace core
}  // namespace nuv
