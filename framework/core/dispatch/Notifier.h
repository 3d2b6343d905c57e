#pragma once
// A copyable interest in one kind of host notification: a type, a callback and an active switch,
// shared by every copy. Registered with the dispatcher to be run.
#include "framework/core/foundation/Callback.h"
#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

class __IntNotifier;

class Notifier {
public:
    Notifier();
    Notifier(NotifierType type, Callback const& callback);
    Notifier(Notifier const& other);
    virtual ~Notifier();

    virtual Notifier& operator=(Notifier const& other);
    virtual bool operator==(Notifier const& other) const;
    virtual bool operator!=(Notifier const& other) const;
    virtual bool isEmpty() const;
    virtual NotifierType type() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate() const;
    virtual void deactivate() const;
    virtual Callback* callback() const;
    virtual void setCallback(Callback const& callback);

private:
    __IntNotifier* _data;
};

}  // namespace core
}  // namespace nuv
