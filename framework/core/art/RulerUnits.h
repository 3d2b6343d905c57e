#pragma once
#include <cstdint>

namespace nuv {
namespace core {

// The units of a document's rulers; 0 for a host unit without a public value.
enum RulerUnits : int32_t {
    InchesRulerUnits = 10,
    CentimetersRulerUnits = 20,
    MillimetersRulerUnits = 30,
    PicasRulerUnits = 40,
    PointsRulerUnits = 50,
    PixelsRulerUnits = 60,
    QRulerUnits = 1000,
};

}  // namespace core
}  // namespace nuv
