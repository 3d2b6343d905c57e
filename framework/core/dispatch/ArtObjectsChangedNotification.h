#pragma once
#include <string>
#include <vector>

#include "framework/core/dispatch/Notification.h"

namespace nuv {
namespace core {

// The shape of a notification about changed art; nothing fills it.
class ArtObjectsChangedNotification : public Notification {
public:
    ArtObjectsChangedNotification(NotifierType type, void* data);
    virtual ~ArtObjectsChangedNotification();

    const std::vector<std::string>* addedArt() const;
    const std::vector<std::string>* removedArt() const;
    const std::vector<std::string>* changedArt() const;
};

}  // namespace core
}  // namespace nuv
