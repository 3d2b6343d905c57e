#pragma once
#include "framework/core/foundation/Callback.h"
#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

// The body every copy of one notifier shares: type, callback and the active switch.
class __NotifierImpl {
public:
    __NotifierImpl(NotifierType t, Callback* cb) : type(t), callback(cb), active(true) {}
    virtual ~__NotifierImpl() { delete callback; }

    NotifierType type;
    Callback* callback;
    bool active;

private:
    __NotifierImpl(__NotifierImpl const&);
    __NotifierImpl& operator=(__NotifierImpl const&);
};

}  // namespace core
}  // namespace nuv
