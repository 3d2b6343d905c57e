/*
 * Constructors for a path style and its map of known fields.
 */
#include "framework/core/paint/PathStyle.h"

namespace nuv {
namespace core {

PathStyle::Map::Map(bool known)
    : useFill(known), fill(known), useStroke(known), stroke(known), evenOdd(known), resolution(known)
{
}

PathStyle::Map::~Map() {}

// Defaults: no fill, no stroke, fill rule not even-odd, resolution 800.
PathStyle::PathStyle() : useFill(false), fill(), useStroke(false), stroke(), evenOdd(false), resolution(800.0) {}

PathStyle::~PathStyle() {}

}  // namespace core
}  // namespace nuv
