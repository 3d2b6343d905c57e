#pragma once
// Picture ids with a second set shown while the mouse is over the control.
#include "framework/core/controls/ImageIDs.h"

namespace nuv {
namespace core {

class ImageWithRolloverIDs : public ImageIDs {
public:
    ImageWithRolloverIDs();
    // Note the order: light, light rollover, dark, dark rollover.
    ImageWithRolloverIDs(int16_t light, int16_t lightOver, int16_t dark, int16_t darkOver);
    ImageWithRolloverIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t dark, int16_t dark3to2x,
                         int16_t dark2x);
    ImageWithRolloverIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t light3x, int16_t light4x,
                         int16_t dark, int16_t dark3to2x, int16_t dark2x, int16_t dark3x, int16_t dark4x);
    // The six-id form, then the same six positions of the rollover ids.
    ImageWithRolloverIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t dark, int16_t dark3to2x,
                         int16_t dark2x, int16_t lightOver, int16_t lightOver3to2x, int16_t lightOver2x,
                         int16_t darkOver, int16_t darkOver3to2x, int16_t darkOver2x);
    ImageWithRolloverIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t light3x, int16_t light4x,
                         int16_t dark, int16_t dark3to2x, int16_t dark2x, int16_t dark3x, int16_t dark4x,
                         int16_t lightOver, int16_t lightOver3to2x, int16_t lightOver2x, int16_t lightOver3x,
                         int16_t lightOver4x, int16_t darkOver, int16_t darkOver3to2x, int16_t darkOver2x,
                         int16_t darkOver3x, int16_t darkOver4x);
    ImageWithRolloverIDs(ImageWithRolloverIDs const& other);
    ~ImageWithRolloverIDs() override;
    ImageWithRolloverIDs& operator=(ImageWithRolloverIDs const& other);
    bool operator==(ImageWithRolloverIDs const& other) const;
    bool operator!=(ImageWithRolloverIDs const& other) const;

    int16_t lightOverID, lightOverID_3to2x, lightOverID_2x, lightOverID_3x, lightOverID_4x;
    int16_t darkOverID, darkOverID_3to2x, darkOverID_2x, darkOverID_3x, darkOverID_4x;
};

}  // namespace core
}  // namespace nuv
