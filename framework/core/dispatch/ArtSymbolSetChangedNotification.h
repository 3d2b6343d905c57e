#pragma once
#include <cstdint>
#include <vector>

#include "framework/core/dispatch/Notification.h"

namespace nuv {
namespace core {

// Which symbol definitions were added (0), removed (1), renamed (2) or changed (3).
class ArtSymbolSetChangedNotification : public Notification {
public:
    ArtSymbolSetChangedNotification(NotifierType type, void* data);
    virtual ~ArtSymbolSetChangedNotification();

    // The host symbol handles with change code `code`, in entry order. The public symbol lists
    // are made from these once symbols exist.
    std::vector<void*> __symbolHandles(int32_t code) const;
};

}  // namespace core
}  // namespace nuv
