#pragma once
// The resource ids of a panel's icon in the host's panel tab, in the order of the public image ids.
#include <cstdint>

namespace nuv {
namespace plugin {

class PanelImageIDs {
public:
    PanelImageIDs()
        : lightID(0), lightID_3to2x(0), lightID_2x(0), lightID_3x(0), lightID_4x(0), darkID(0), darkID_3to2x(0),
          darkID_2x(0), darkID_3x(0), darkID_4x(0)
    {
    }
    virtual ~PanelImageIDs() {}

    int16_t lightID, lightID_3to2x, lightID_2x, lightID_3x, lightID_4x;
    int16_t darkID, darkID_3to2x, darkID_2x, darkID_3x, darkID_4x;
};

}  // namespace plugin
}  // namespace nuv
