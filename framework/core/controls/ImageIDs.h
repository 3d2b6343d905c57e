#pragma once
// The picture ids of an image for the light and dark themes at scales 1, 1.5, 2, 3 and 4; 0 means
// no picture there.
#include <cstdint>

namespace nuv {
namespace core {

class ImageIDs {
public:
    ImageIDs();
    ImageIDs(int16_t light, int16_t dark);
    ImageIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t dark, int16_t dark3to2x, int16_t dark2x);
    ImageIDs(int16_t light, int16_t light3to2x, int16_t light2x, int16_t light3x, int16_t light4x, int16_t dark,
             int16_t dark3to2x, int16_t dark2x, int16_t dark3x, int16_t dark4x);
    ImageIDs(ImageIDs const& other);
    virtual ~ImageIDs();
    ImageIDs& operator=(ImageIDs const& other);
    bool operator==(ImageIDs const& other) const;
    bool operator!=(ImageIDs const& other) const;

    int16_t lightID, lightID_3to2x, lightID_2x, lightID_3x, lightID_4x;
    int16_t darkID, darkID_3to2x, darkID_2x, darkID_3x, darkID_4x;
};

}  // namespace core
}  // namespace nuv
