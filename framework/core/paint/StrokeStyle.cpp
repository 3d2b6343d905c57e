/*
 * Constructors for a stroke style and its map of known fields.
 */
#include "framework/core/paint/StrokeStyle.h"

namespace nuv {
namespace core {

StrokeStyle::Map::Map(bool known)
    : color(known), overprint(known), width(known), dash(known), cap(known), join(known), miterLimit(known)
{
}

StrokeStyle::Map::~Map() {}

// Defaults: zero width and miter limit, butt caps, miter joins, no overprint.
StrokeStyle::StrokeStyle()
    : color(), overprint(false), width(0.0), dash(), cap(ButtCapStyle), join(MiterJoinStyle), miterLimit(0.0)
{
}

StrokeStyle::~StrokeStyle() {}

}  // namespace core
}  // namespace nuv
