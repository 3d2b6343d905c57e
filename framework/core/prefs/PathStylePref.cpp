/*
 * Keeps a path style as a dictionary preference. The dictionary template, instantiated with the
 * path style read and write functions, does the construction, reading and writing. This class
 * fixes the type code and the copy rules.
 */
#include "framework/core/prefs/PathStylePref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<PathStyle, __readPathStyle, __writePathStyle>;

}  // namespace

PathStylePref::PathStylePref() {}

// Shares the other handle's implementation, because the base copy constructor binds nothing.
PathStylePref::PathStylePref(PathStylePref const& other) : PrefData() { __share(other); }

PathStylePref::PathStylePref(PathStyle const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

PathStylePref::~PathStylePref() {}

PrefData* PathStylePref::clone() const { return new PathStylePref(*this); }

// Fixed code rather than the base's lookup, which would give DictionaryPrefType for the stored
// dictionary.
PrefData::Type PathStylePref::dataType() const { return PathStylePrefType; }

PathStylePref& PathStylePref::operator=(PathStylePref const& other)
{
    __assign(other);
    return *this;
}

// A default PathStyle is returned when the handle is empty or cannot be read.
PathStyle PathStylePref::pathStyle() const { return Dict::read(*this, PathStyle()); }

bool PathStylePref::setPathStyle(PathStyle const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
