#pragma once
#include "framework/core/paint/ArtColor.h"

namespace nuv {
namespace core {

// How a path is filled.
class FillStyle {
public:
    // Which fields of a fill style are known.
    class Map {
    public:
        explicit Map(bool known);
        virtual ~Map();

        bool color;
        bool overprint;
    };

    FillStyle();
    virtual ~FillStyle();

    ArtColor color;  // kind none by default
    bool overprint;
};

}  // namespace core
}  // namespace nuv
