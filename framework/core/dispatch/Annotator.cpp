/*
 * Forwards each call of the public annotator handle to the implementation annotator that
 * __IntAnnotatorData holds, answering null, an empty name, false or NoOptions when none is held.
 * The named constructor creates the implementation and keeps it only when the host gave it an
 * annotator handle. Copying, assignment and equality go through the data object's share, assign
 * and sameImpl. Option values pass through a mask in both directions.
 */
#include "framework/core/dispatch/Annotator.h"

#include "framework/core/dispatch/IntAnnotatorData.h"
#include "framework/core/vocabulary/CallbackConversions.h"

namespace nuv {
namespace core {

namespace {
// Only bits 1, 2 and 4 cross between host and handle; a host value of 13 (8|4|1) reads back as 5.
const uint32_t kOptionBits = 1 | 2 | 4;
}

nuv::plugin::Annotator* __accessImpl(Annotator const& annotator) { return annotator.__impl(); }

Annotator::Annotator() : _data(new __IntAnnotatorData) {}

Annotator::Annotator(std::string const& name, Callback const& callback) : _data(new __IntAnnotatorData)
{
    nuv::plugin::Annotator* impl = new nuv::plugin::Annotator(name, __pubCallbackToIntCallback(callback));
    // Without a host handle the implementation is deleted and this handle stays empty, so isEmpty
    // answers true.
    if (!impl->annotatorHandle()) {
        delete impl;
        return;
    }
    _data->adopt(impl, &nuv::plugin::Annotator::annotatorHandle);
}

Annotator::Annotator(Annotator const& other) : _data(new __IntAnnotatorData) { _data->share(*other._data); }

Annotator::~Annotator() { delete _data; }

Annotator& Annotator::operator=(Annotator const& other)
{
    _data->assign(*other._data);
    return *this;
}

bool Annotator::operator==(Annotator const& other) const
{
    return __IntAnnotatorData::sameImpl(_data, other._data);
}

bool Annotator::operator!=(Annotator const& other) const { return !(*this == other); }

nuv::plugin::Annotator* Annotator::__impl() const { return _data->impl(); }

bool Annotator::isEmpty() const { return __impl() == nullptr; }

void Annotator::destroy()
{
    // Nulls the wrapper's pointer before deactivating and deleting, so a second destroy stops at
    // this check instead of deleting again.
    if (!_data->wrapper || !_data->wrapper->impl)
        return;
    nuv::plugin::Annotator* impl = _data->wrapper->impl;
    _data->wrapper->impl = nullptr;
    impl->deactivate();
    // The implementation's destructor also takes it out of the dispatcher's registry, so a
    // destroyed annotator that is still registered is never called again.
    delete impl;
}

AIAnnotatorHandle Annotator::aiAnnotatorHandle() const
{
    nuv::plugin::Annotator* impl = __impl();
    return impl ? impl->annotatorHandle() : nullptr;
}

std::string Annotator::name() const
{
    nuv::plugin::Annotator* impl = __impl();
    return impl ? impl->name() : std::string();
}

bool Annotator::active() const
{
    nuv::plugin::Annotator* impl = __impl();
    return impl && impl->active();
}

void Annotator::setActive(bool active)
{
    if (active)
        activate();
    else
        deactivate();
}

void Annotator::activate()
{
    if (nuv::plugin::Annotator* impl = __impl())
        impl->activate();
}

void Annotator::deactivate()
{
    if (nuv::plugin::Annotator* impl = __impl())
        impl->deactivate();
}

Annotator::Options Annotator::options() const
{
    nuv::plugin::Annotator* impl = __impl();
    // An empty handle answers NoOptions rather than reading any bits.
    return impl ? Options((uint32_t)impl->options() & kOptionBits) : NoOptions;
}

void Annotator::setOptions(Options options)
{
    if (nuv::plugin::Annotator* impl = __impl())
        impl->setOptions((int32_t)((uint32_t)options & kOptionBits));
}

Callback* Annotator::callback() const
{
    nuv::plugin::Annotator* impl = __impl();
    // Answers null when the implementation's callback is not a public Callback, because
    // dynamic_cast fails.
    return impl ? dynamic_cast<Callback*>(impl->callback()) : nullptr;
}

void Annotator::setCallback(Callback const& callback)
{
    if (nuv::plugin::Annotator* impl = __impl())
        impl->setCallback(__pubCallbackToIntCallback(callback));
}

}  // namespace core
}  // namespace nuv
