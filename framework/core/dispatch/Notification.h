#pragma once
// The typed copy of what a host notification says changed.
#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

class __IntNotifData;

class Notification {
public:
    virtual ~Notification();
    // The type when the notification is valid, else 0.
    virtual NotifierType type() const;

protected:
    Notification();
    __IntNotifData* _data;

private:
    Notification(Notification const&);
    Notification& operator=(Notification const&);
};

}  // namespace core
}  // namespace nuv
