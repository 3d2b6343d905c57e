#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The sixteen blend modes; each value is 10 times the host's code plus one.
enum BlendMode : int32_t {
    NormalBlendMode = 10,
    MultiplyBlendMode = 20,
    ScreenBlendMode = 30,
    OverlayBlendMode = 40,
    SoftLightBlendMode = 50,
    HardLightBlendMode = 60,
    ColorDodgeBlendMode = 70,
    ColorBurnBlendMode = 80,
    DarkenBlendMode = 90,
    LightenBlendMode = 100,
    DifferenceBlendMode = 110,
    ExclusionBlendMode = 120,
    HueBlendMode = 130,
    SaturationBlendMode = 140,
    ColorBlendMode = 150,
    LuminosityBlendMode = 160,
};

}  // namespace core
}  // namespace nuv
