#pragma once
#include "framework/core/dispatch/CursorContainerID.h"
#include "framework/core/foundation/IntContainerData.h"

namespace nuv {
namespace core {

// The private record of a Cursor: its hold on the shared number, cursor and hot spot.
class __IntCursor : public __IntContainerData<__CursorContainerID> {
public:
    virtual ~__IntCursor() {}
};

}  // namespace core
}  // namespace nuv
