/*
 * Binds a bool preference to a persistent bool node and forwards reads and writes to it. The node
 * is recovered by dynamic_cast on each call. Without a matching node, reads give false and writes
 * fail.
 */
#include "framework/core/prefs/BoolPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentBool.h"

namespace nuv {
namespace core {

namespace {

// Gives null when no node is bound or the node is not a bool.
nuv::plugin::PersistentBool* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentBool*>(value.__impl());
}

}  // namespace

BoolPref::BoolPref() {}

BoolPref::BoolPref(bool value, std::string const& key)
{
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentBool(value, key);
    __bind(impl);
}

BoolPref::BoolPref(BoolPref const& other) : PrefData() { __share(other); }

BoolPref::~BoolPref() {}

PrefData* BoolPref::clone() const { return new BoolPref(*this); }

BoolPref& BoolPref::operator=(BoolPref const& other)
{
    __assign(other);
    return *this;
}

bool BoolPref::boolValue() const
{
    nuv::plugin::PersistentBool* impl = implOf(*this);
    // An unbound preference also reads false, so this value alone cannot separate a stored false
    // from a missing node.
    return impl ? impl->boolValue() : false;
}

bool BoolPref::setBoolValue(bool value)
{
    nuv::plugin::PersistentBool* impl = implOf(*this);
    // Returns false when there is no bool node, even though nothing was attempted.
    return impl ? impl->setBoolValue(value) : false;
}

}  // namespace core
}  // namespace nuv
