#pragma once
#include "framework/core/art/RulerUnits.h"
#include "platform/sdk/AIRulerUnits.h"

namespace nuv {
namespace core {

// Ruler units; 0 for a value without a counterpart, in both directions.
AIDocumentRulerUnitValue __pubRulerUnitsToIntRulerUnits(RulerUnits units);
RulerUnits __intRulerUnitsToPubRulerUnits(AIDocumentRulerUnitValue units);

}  // namespace core
}  // namespace nuv
