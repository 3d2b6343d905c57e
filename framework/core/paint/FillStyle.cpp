/*
 * Sets up a fill style with the default colour and overprint off. Its map marks both fields with
 * one flag.
 */
#include "framework/core/paint/FillStyle.h"

namespace nuv {
namespace core {

FillStyle::Map::Map(bool known) : color(known), overprint(known) {}

FillStyle::Map::~Map() {}

FillStyle::FillStyle() : color(), overprint(false) {}

FillStyle::~FillStyle() {}

}  // namespace core
}  // namespace nuv
