#pragma once
#include "framework/core/paint/FillStyle.h"
#include "framework/core/paint/StrokeStyle.h"

namespace nuv {
namespace core {

// How the host paints a path.
class PathStyle {
public:
    // Which fields of a path style are known.
    class Map {
    public:
        explicit Map(bool known);
        virtual ~Map();

        bool useFill;
        FillStyle::Map fill;
        bool useStroke;
        StrokeStyle::Map stroke;
        bool evenOdd;
        bool resolution;
    };

    PathStyle();
    virtual ~PathStyle();

    bool useFill;
    FillStyle fill;
    bool useStroke;
    StrokeStyle stroke;
    bool evenOdd;  // even-odd fill rule
    double resolution;
};

}  // namespace core
}  // namespace nuv
