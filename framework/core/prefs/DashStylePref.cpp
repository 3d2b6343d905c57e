/*
 * Implements the dash-style preference by instantiating the shared style-dictionary helper with
 * the dash style's read and write functions. Binding, reading and writing all go through that
 * helper. This file adds only the fixed type code and the default DashStyle returned when no style
 * can be read.
 */
#include "framework/core/prefs/DashStylePref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<DashStyle, __readDashStyle, __writeDashStyle>;

}  // namespace

DashStylePref::DashStylePref() {}

DashStylePref::DashStylePref(DashStylePref const& other) : PrefData() { __share(other); }

// Passed by reference so the helper can replace the caller's dict.
DashStylePref::DashStylePref(nuv::plugin::PersistentDictionary*& dict) { Dict::bindDict(*this, dict); }

DashStylePref::DashStylePref(DashStyle const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

DashStylePref::~DashStylePref() {}

PrefData* DashStylePref::clone() const { return new DashStylePref(*this); }

// This fixed code lets typed dictionary lookups distinguish a dash style from other
// dictionary-backed values.
PrefData::Type DashStylePref::dataType() const { return DashStylePrefType; }

DashStylePref& DashStylePref::operator=(DashStylePref const& other)
{
    __assign(other);
    return *this;
}

// A default-built DashStyle is the result whenever the helper finds nothing to read.
DashStyle DashStylePref::dashStyle() const { return Dict::read(*this, DashStyle()); }

bool DashStylePref::setDashStyle(DashStyle const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
