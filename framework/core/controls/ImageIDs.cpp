/*
 * Every constructor delegates to the ten-id one, so any scale not given is 0. Equality compares
 * all ten ids.
 */
#include "framework/core/controls/ImageIDs.h"

namespace nuv {
namespace core {

ImageIDs::ImageIDs() : ImageIDs(0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {}

// ImageIDs(5, 6) gives lightID 5 and darkID 6, with the eight scaled ids 0.
ImageIDs::ImageIDs(int16_t light, int16_t dark) : ImageIDs(light, 0, 0, 0, 0, dark, 0, 0, 0, 0) {}

// Fills scales 1, 1.5 and 2 for each theme; the 3x and 4x ids stay 0.
ImageIDs::ImageIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t dark, int16_t dark3to2x, int16_t dark2x)
    : ImageIDs(light, light3to2x, light2x, 0, 0, dark, dark3to2x, dark2x, 0, 0)
{
}

ImageIDs::ImageIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t light3x, int16_t light4x, int16_t dark,
                   int16_t dark3to2x, int16_t dark2x, int16_t dark3x, int16_t dark4x)
    : lightID(light),
      lightID_3to2x(light3to2x),
      lightID_2x(light2x),
      lightID_3x(light3x),
      lightID_4x(light4x),
      darkID(dark),
      darkID_3to2x(dark3to2x),
      darkID_2x(dark2x),
      darkID_3x(dark3x),
      darkID_4x(dark4x)
{
}

ImageIDs::ImageIDs(ImageIDs const& other) = default;

ImageIDs::~ImageIDs() {}

ImageIDs& ImageIDs::operator=(ImageIDs const& other) = default;

// Compares field by field over both themes, so two sets that differ only in one scaled id are
// unequal.
bool ImageIDs::operator==(ImageIDs const& o) const
{
    return lightID == o.lightID && lightID_3to2x == o.lightID_3to2x && lightID_2x == o.lightID_2x &&
           lightID_3x == o.lightID_3x && lightID_4x == o.lightID_4x && darkID == o.darkID &&
           darkID_3to2x == o.darkID_3to2x && darkID_2x == o.darkID_2x && darkID_3x == o.darkID_3x &&
           darkID_4x == o.darkID_4x;
}

// Defined through ==, so the two operators never disagree.
bool ImageIDs::operator!=(ImageIDs const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
