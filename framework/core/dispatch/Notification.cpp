/*
 * Base for notification views. Subclasses set _data; type() reports UnknownNotifierType until
 * _data is set and valid.
 */
#include "framework/core/dispatch/Notification.h"

#include "framework/core/dispatch/IntNotifData.h"

namespace nuv {
namespace core {

Notification::Notification() : _data(nullptr) {}
Notification::~Notification() {}

NotifierType Notification::type() const { return _data && _data->valid ? _data->type : UnknownNotifierType; }

}  // namespace core
}  // namespace nuv
