/*
 * Implements Notifier as a holder of a shared __NotifierContainerID whose __NotifierImpl carries
 * the type, the callback and the active switch. Copying shares that holder, and equality compares
 * its id number. Every accessor goes through held(), so an empty notifier gives defaults.
 */
#include "framework/core/dispatch/Notifier.h"

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/core/dispatch/IntNotifier.h"

namespace nuv {
namespace core {

Notifier::Notifier() : _data(new __IntNotifier) {}

Notifier::Notifier(NotifierType type, Callback const& callback) : _data(new __IntNotifier)
{
    // With no plug-in instance, the notifier stays empty.
    if (!nuv::plugin::BasePlugin::instance())
        return;
    _data->adoptHolder(new __NotifierContainerID(new __NotifierImpl(type, callback.clone())));
}

Notifier::Notifier(Notifier const& other) : _data(new __IntNotifier) { _data->share(*other._data); }

Notifier::~Notifier() { delete _data; }

Notifier& Notifier::operator=(Notifier const& other)
{
    _data->assign(*other._data);
    return *this;
}

bool Notifier::operator==(Notifier const& other) const
{
    // Two empty notifiers are equal; an empty one and a filled one are not.
    if (!_data || !other._data)
        return !_data && !other._data;
    if (!_data->wrapper)
        return !other._data->wrapper;
    if (!other._data->wrapper)
        return false;
    __NotifierContainerID* a = _data->holder();
    __NotifierContainerID* b = other._data->holder();
    if (!a)
        return !b;
    if (!b)
        return false;
    return a->idNum() == b->idNum();
}

bool Notifier::operator!=(Notifier const& other) const { return !(*this == other); }

bool Notifier::isEmpty() const { return _data->isEmpty(); }

NotifierType Notifier::type() const
{
    __NotifierImpl* body = _data->held();
    return body ? body->type : UnknownNotifierType;
}

bool Notifier::active() const
{
    __NotifierImpl* body = _data->held();
    return body && body->active;
}

void Notifier::setActive(bool active)
{
    if (active)
        activate();
    else
        deactivate();
}

void Notifier::activate() const
{
    // Though the method is const, this changes the body that every copy shares.
    if (__NotifierImpl* body = _data->held())
        body->active = true;
}

void Notifier::deactivate() const
{
    if (__NotifierImpl* body = _data->held())
        body->active = false;
}

Callback* Notifier::callback() const
{
    __NotifierImpl* body = _data->held();
    return body ? body->callback : nullptr;
}

void Notifier::setCallback(Callback const& callback)
{
    __NotifierImpl* body = _data->held();
    if (!body)
        return;
    // The new callback is cloned before the old one is deleted, so passing this notifier's own
    // callback() still works.
    Callback* old = body->callback;
    body->callback = callback.clone();
    delete old;
}

}  // namespace core
}  // namespace nuv
