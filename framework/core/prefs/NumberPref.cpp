/*
 * Wraps one stored number as a preference handle. The constructors build a new implementation
 * number from an integer or a floating value and bind it. Each accessor finds the implementation
 * again through a checked cast. An empty handle, or one bound to an implementation of another
 * kind, reads as zero and refuses every write.
 */
#include "framework/core/prefs/NumberPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"

namespace nuv {
namespace core {

namespace {

// dynamic_cast gives null both for an empty handle and for a non-number implementation, and every
// accessor below treats null as failure.
nuv::plugin::PersistentNumber* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentNumber*>(value.__impl());
}

}  // namespace

NumberPref::NumberPref() {}

NumberPref::NumberPref(long long value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentNumber(value, key);
    __bind(impl);
}

NumberPref::NumberPref(double value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentNumber(value, key);
    __bind(impl);
}

// Shares the other handle's implementation, because the base copy constructor binds nothing.
NumberPref::NumberPref(NumberPref const& other) : PrefData() { __share(other); }

NumberPref::~NumberPref() {}

PrefData* NumberPref::clone() const { return new NumberPref(*this); }

NumberPref& NumberPref::operator=(NumberPref const& other)
{
    __assign(other);
    return *this;
}

long long NumberPref::intValue() const
{
    nuv::plugin::PersistentNumber* impl = implOf(*this);
    // Returns 0 when there is no number to read, so a stored 0 and an empty handle read the same.
    return impl ? impl->intValue() : 0;
}

bool NumberPref::setIntValue(long long value)
{
    nuv::plugin::PersistentNumber* impl = implOf(*this);
    return impl ? impl->setIntValue(value) : false;
}

double NumberPref::floatValue() const
{
    nuv::plugin::PersistentNumber* impl = implOf(*this);
    return impl ? impl->doubleValue() : 0.0;
}

bool NumberPref::setFloatValue(double value)
{
    nuv::plugin::PersistentNumber* impl = implOf(*this);
    return impl ? impl->setDoubleValue(value) : false;
}

}  // namespace core
}  // namespace nuv
