/*
 * Keeps a path style map as a dictionary preference. Construction, reading and writing all go
 * through the shared dictionary template, instantiated with the path style map's read and write
 * functions, so this class only adds its type code and its copy rules.
 */
#include "framework/core/prefs/PathStyleMapPref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<PathStyle::Map, __readPathStyleMap, __writePathStyleMap>;

}  // namespace

PathStyleMapPref::PathStyleMapPref() {}

// Shares the other handle's implementation, because the base copy constructor binds nothing.
PathStyleMapPref::PathStyleMapPref(PathStyleMapPref const& other) : PrefData() { __share(other); }

PathStyleMapPref::PathStyleMapPref(PathStyle::Map const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

PathStyleMapPref::~PathStyleMapPref() {}

PrefData* PathStyleMapPref::clone() const { return new PathStyleMapPref(*this); }

// Overrides the base, which would report a stored dictionary as DictionaryPrefType.
PrefData::Type PathStyleMapPref::dataType() const { return PathStyleMapPrefType; }

PathStyleMapPref& PathStyleMapPref::operator=(PathStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

// PathStyle::Map(false) is what an empty or unreadable handle yields.
PathStyle::Map PathStyleMapPref::pathStyleMap() const { return Dict::read(*this, PathStyle::Map(false)); }

bool PathStyleMapPref::setPathStyleMap(PathStyle::Map const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
