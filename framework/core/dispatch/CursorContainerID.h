#pragma once
// What all handles of one cursor share: its number, the implementation cursor and the hot spot
// it was made with. Cursors have no host object: two cursors from the same images are two.
#include "framework/Sources/dispatch/nuvpluginCursor.h"
#include "framework/core/foundation/ContainerID.h"
#include "framework/core/geometry/Point.h"

namespace nuv {
namespace core {

class __CursorContainerID : public __ContainerID<__CursorContainerID, nuv::plugin::Cursor> {
public:
    explicit __CursorContainerID(nuv::plugin::Cursor* cursor) : __ContainerID(cursor), hotSpot(0, 0) {}
    virtual ~__CursorContainerID() {}

    Point hotSpot;
};

}  // namespace core
}  // namespace nuv
