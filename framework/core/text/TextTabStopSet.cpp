/*
 * Public tab-stop set handles share one reference-counted plugin object through __TextHandle. The
 * Iterator owns an SDK tab-stops iterator wrapper, made fresh by each begin(), and steps and reads
 * through it. Each stop it yields is acquired from the host reference into its own TextTabStop
 * handle. Every set operation first checks for a null implementation; if there is none, it does
 * nothing, answers -1 or gives a null stop.
 */
#include "framework/core/text/TextTabStopSet.h"

#include "framework/Sources/text/nuvpluginTextTabStop.h"
#include "framework/Sources/text/nuvpluginTextTabStopSet.h"
#include "framework/core/text/TextHandle.h"
#include "framework/core/text/TextTabStop.h"

namespace nuv {
namespace core {

namespace {

// A new host iterator over the set, forward; null when its suite is missing.
ATE::ITabStopsIterator* newIterator(nuv::plugin::TextTabStopSet* set)
{
    if (!set || !__nuvplugin_sTabStopsIterator)
        return nullptr;
    return new ATE::ITabStopsIterator(set->iTabStops(), ATE::kForward);
}

}  // namespace

TextTabStopSet::Iterator::Iterator(TextTabStopSet const& set) : _it(nullptr)
{
    if (nuv::plugin::TextTabStopSet* impl = __accessImpl(set)) {
        _it = newIterator(impl);
        return;
    }
    // No host set to walk: walk a new, empty one, which the host iterator keeps.
    TextTabStopSet fresh;
    // If the fresh handle is also empty, newIterator gets null and this iterator holds no host
    // iterator, so atEnd() holds at once.
    _it = newIterator(__accessImpl(fresh));
}

// A source with no host iterator yields a copy with none, which is also at its end.
TextTabStopSet::Iterator::Iterator(Iterator const& other)
    : _it(other._it ? new ATE::ITabStopsIterator(*other._it) : nullptr)
{
}

TextTabStopSet::Iterator& TextTabStopSet::Iterator::operator=(Iterator const& other)
{
    if (&other != this) {
        // The copy is made before the old wrapper is deleted, so a failed allocation leaves this
        // iterator as it was.
        ATE::ITabStopsIterator* copy = other._it ? new ATE::ITabStopsIterator(*other._it) : nullptr;
        delete _it;
        _it = copy;
    }
    return *this;
}

TextTabStopSet::Iterator::~Iterator() { delete _it; }

bool TextTabStopSet::Iterator::operator==(Iterator const& other) const
{
    // Compares which host iterator each side holds, not where it stands; two iterators that hold
    // none compare equal.
    ATE::TabStopsIteratorRef mine = _it ? _it->GetRef() : nullptr;
    ATE::TabStopsIteratorRef theirs = other._it ? other._it->GetRef() : nullptr;
    return mine == theirs;
}

bool TextTabStopSet::Iterator::operator!=(Iterator const& other) const { return !(*this == other); }

TextTabStopSet::Iterator& TextTabStopSet::Iterator::operator++()
{
    // Without a host iterator, stepping does nothing, so the iterator stays at its end.
    if (_it)
        _it->Next();
    return *this;
}

TextTabStopSet::Iterator TextTabStopSet::Iterator::operator++(int)
{
    Iterator copy(*this);
    ++*this;
    return copy;
}

bool TextTabStopSet::Iterator::atEnd() const { return !_it || _it->IsDone(); }

std::unique_ptr<TextTabStop> TextTabStopSet::Iterator::tabStop() const
{
    // Checking atEnd first keeps Item() from being called on a missing or finished host iterator.
    if (atEnd())
        return std::unique_ptr<TextTabStop>();
    ATE::ITabStop stop = _it->Item();
    if (stop.IsNull())
        return std::unique_ptr<TextTabStop>();
    // Each call acquires the host stop's reference into a new plugin object and wraps it in a
    // separate handle.
    return __TextHandle::single<TextTabStop>(nuv::plugin::TextTabStop::acquire(stop.GetRef()));
}

TextTabStopSet::TextTabStopSet() : _impl(nuv::plugin::TextTabStopSet::__makeDefault()) {}

TextTabStopSet::TextTabStopSet(nuv::plugin::TextTabStopSet const& impl)
    : _impl(nuv::plugin::TextTabStopSet::acquire(impl.ref()))
{
}

TextTabStopSet::TextTabStopSet(TextTabStopSet const& other) : _impl(nuv::plugin::TextTabStopSet::acquire(other._impl)) {}

TextTabStopSet::~TextTabStopSet() { __TextHandle::drop(_impl); }

TextTabStopSet& TextTabStopSet::operator=(TextTabStopSet const& other)
{
    if (&other != this)
        __TextHandle::assign(_impl, other._impl);
    return *this;
}

bool TextTabStopSet::operator==(TextTabStopSet const& other) const { return _impl == other._impl; }

bool TextTabStopSet::operator!=(TextTabStopSet const& other) const { return !(*this == other); }

std::unique_ptr<ATE::ITabStops> TextTabStopSet::ateTabStopSet() const
{
    return __TextHandle::wrapper<ATE::ITabStops>(_impl);
}

bool TextTabStopSet::isEmpty() const { return _impl == nullptr; }

// -1 keeps an empty handle apart from any count the implementation gives.
int TextTabStopSet::size() const { return _impl ? _impl->size() : -1; }

TextTabStopSet::Iterator TextTabStopSet::begin() const { return Iterator(*this); }

void TextTabStopSet::replaceOrAdd(TextTabStop const& stop)
{
    if (_impl)
        _impl->replaceOrAdd(__accessImpl(stop));
}

std::unique_ptr<TextTabStop> TextTabStopSet::tabStop(int index) const
{
    return _impl ? __TextHandle::single<TextTabStop>(_impl->tabStop(index)) : std::unique_ptr<TextTabStop>();
}

void TextTabStopSet::remove(int index)
{
    if (_impl)
        _impl->remove(index);
}

void TextTabStopSet::removeAll()
{
    if (_impl)
        _impl->removeAll();
}

nuv::plugin::TextTabStopSet* __accessImpl(TextTabStopSet const& handle) { return handle._impl; }

TextTabStopSet __accessCtor(nuv::plugin::TextTabStopSet const& impl) { return TextTabStopSet(impl); }

}  // namespace core
}  // namespace nuv
