#pragma once
// The ten picture ids of one column of a tree-column entry: light theme at scales 1, 1.5, 2, 3 and 4, then the same
// for the dark theme; 0 means no picture. It shows a picture when lightID or darkID is set.
#include <cstdint>

namespace nuv {
namespace plugin {

struct HierColumnImageIDs {
    int16_t lightID = 0, lightID_3to2x = 0, lightID_2x = 0, lightID_3x = 0, lightID_4x = 0;
    int16_t darkID = 0, darkID_3to2x = 0, darkID_2x = 0, darkID_3x = 0, darkID_4x = 0;

    bool hasImage() const { return lightID != 0 || darkID != 0; }
    bool operator==(HierColumnImageIDs const& o) const
    {
        return lightID == o.lightID && lightID_3to2x == o.lightID_3to2x && lightID_2x == o.lightID_2x &&
               lightID_3x == o.lightID_3x && lightID_4x == o.lightID_4x && darkID == o.darkID &&
               darkID_3to2x == o.darkID_3to2x && darkID_2x == o.darkID_2x && darkID_3x == o.darkID_3x &&
               darkID_4x == o.darkID_4x;
    }
    bool operator!=(HierColumnImageIDs const& o) const { return !(*this == o); }
};

}  // namespace plugin
}  // namespace nuv
