#pragma once
#include <cstdint>

namespace nuv {
namespace plugin {

// The 'PNGI' resource numbers of a cursor's images, 0 for none: the image at 1x, one that is
// carried along but never loaded, then the images at 2x, 3x and 4x.
struct CursorImageIDs {
    int16_t id1;
    int16_t id2;
    int16_t id3;
    int16_t id4;
    int16_t id5;
};

}  // namespace plugin
}  // namespace nuv
