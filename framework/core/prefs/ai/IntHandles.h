#pragma once
// What the array and dictionary handles share: one counted wrapper per host object, and the
// implementation's gets, which hand the caller a count (or the object) of its own.

namespace nuv {
namespace core {
namespace ai {

// Points slot at other's wrapper, counted, letting go of the one held.
template <typename Impl>
void __shareImpl(Impl*& slot, Impl* other)
{
    Impl* next = Impl::acquire(other);
    if (slot)
        slot->release();
    slot = next;
}

// A counted result (or null) made into value by make, the caller's count given back; false for null.
template <typename Counted, typename Value, typename Make>
bool __takeCounted(Counted* counted, Value& value, Make make)
{
    if (!counted)
        return false;
    value = make(*counted);
    counted->release();
    return true;
}

template <typename Counted, typename Value>
bool __takeCounted(Counted* counted, Value& value)
{
    return __takeCounted(counted, value, [](Counted const& c) { return Value(c); });
}

// An owned result (or null) handed to a public value, which takes it over unless it is empty.
template <typename Owned, typename Value>
bool __takeOwned(Owned* owned, Value& value)
{
    if (!owned)
        return false;
    Value v(owned);
    if (v.isEmpty()) {
        delete owned;
        return false;
    }
    value = v;
    return true;
}

}  // namespace ai
}  // namespace core
}  // namespace nuv
