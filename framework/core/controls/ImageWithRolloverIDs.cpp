/*
 * Every constructor funnels into the twenty-id one, which passes the first ten ids to ImageIDs and
 * keeps the ten rollover ids itself. Positions a shorter form leaves out are 0. Equality checks
 * the base ids first, then the rollover ones.
 */
#include "framework/core/controls/ImageWithRolloverIDs.h"

namespace nuv {
namespace core {

ImageWithRolloverIDs::ImageWithRolloverIDs()
    : ImageWithRolloverIDs(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
{
}

// This order differs from the fields' order: ImageWithRolloverIDs(1, 2, 3, 4) gives lightID 1,
// lightOverID 2, darkID 3 and darkOverID 4, with every scaled id 0.
ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t light, int16_t lightOver, int16_t dark, int16_t darkOver)
    : ImageWithRolloverIDs(light, 0, 0, 0, 0, dark, 0, 0, 0, 0, lightOver, 0, 0, 0, 0, darkOver, 0, 0, 0, 0)
{
}

// All ten rollover ids are 0 here, so this set has no rollover pictures.
ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t l, int16_t l15, int16_t l2, int16_t d, int16_t d15, int16_t d2)
    : ImageWithRolloverIDs(l, l15, l2, 0, 0, d, d15, d2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
{
}

// Takes all five scales for each theme but, like the six-id form, sets no rollover ids.
ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t l, int16_t l15, int16_t l2, int16_t l3, int16_t l4, int16_t d,
                                           int16_t d15, int16_t d2, int16_t d3, int16_t d4)
    : ImageWithRolloverIDs(l, l15, l2, l3, l4, d, d15, d2, d3, d4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
{
}

// The 3x and 4x slots of all four groups stay 0. For example, lo lands at lightOverID and dO at
// darkOverID, positions 11 and 16 of the full form.
ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t l, int16_t l15, int16_t l2, int16_t d, int16_t d15, int16_t d2,
                                           int16_t lo, int16_t lo15, int16_t lo2, int16_t dO, int16_t do15,
                                           int16_t do2)
    : ImageWithRolloverIDs(l, l15, l2, 0, 0, d, d15, d2, 0, 0, lo, lo15, lo2, 0, 0, dO, do15, do2, 0, 0)
{
}

ImageWithRolloverIDs::ImageWithRolloverIDs(int16_t l, int16_t l15, int16_t l2, int16_t l3, int16_t l4, int16_t d,
                                           int16_t d15, int16_t d2, int16_t d3, int16_t d4, int16_t lo, int16_t lo15,
                                           int16_t lo2, int16_t lo3, int16_t lo4, int16_t dO, int16_t do15,
                                           int16_t do2, int16_t do3, int16_t do4)
    : ImageIDs(l, l15, l2, l3, l4, d, d15, d2, d3, d4),
      lightOverID(lo),
      lightOverID_3to2x(lo15),
      lightOverID_2x(lo2),
      lightOverID_3x(lo3),
      lightOverID_4x(lo4),
      darkOverID(dO),
      darkOverID_3to2x(do15),
      darkOverID_2x(do2),
      darkOverID_3x(do3),
      darkOverID_4x(do4)
{
}

ImageWithRolloverIDs::ImageWithRolloverIDs(ImageWithRolloverIDs const& other) = default;

ImageWithRolloverIDs::~ImageWithRolloverIDs() {}

ImageWithRolloverIDs& ImageWithRolloverIDs::operator=(ImageWithRolloverIDs const& other) = default;

bool ImageWithRolloverIDs::operator==(ImageWithRolloverIDs const& o) const
{
    // The base comparison covers the ten plain ids, so a set whose rollover ids differ still
    // compares unequal.
    return ImageIDs::operator==(o) && lightOverID == o.lightOverID && lightOverID_3to2x == o.lightOverID_3to2x &&
           lightOverID_2x == o.lightOverID_2x && lightOverID_3x == o.lightOverID_3x &&
           lightOverID_4x == o.lightOverID_4x && darkOverID == o.darkOverID &&
           darkOverID_3to2x == o.darkOverID_3to2x && darkOverID_2x == o.darkOverID_2x &&
           darkOverID_3x == o.darkOverID_3x && darkOverID_4x == o.darkOverID_4x;
}

bool ImageWithRolloverIDs::operator!=(ImageWithRolloverIDs const& other) const { return !(*this == other); }

}  // namespace core
}  // namespace nuv
