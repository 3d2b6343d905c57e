#include "framework/core/prefs/PathStyleMapPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

nuv::plugin::PersistentDictionary* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentDictionary*>(value.__impl());
}

}  // namespace

PathStyleMapPref::PathStyleMapPref() {}

PathStyleMapPref::PathStyleMapPref(PathStyleMapPref const& other) : PrefData() { __share(other); }

PathStyleMapPref::PathStyleMapPref(PathStyle::Map const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writePathStyleMap(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

PathStyleMapPref::~PathStyleMapPref() {}

PrefData* PathStyleMapPref::clone() const { return new PathStyleMapPref(*this); }

PrefData::Type PathStyleMapPref::dataType() const { return PathStyleMapPrefType; }

PathStyleMapPref& PathStyleMapPref::operator=(PathStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

PathStyle::Map PathStyleMapPref::pathStyleMap() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readPathStyleMap(dict) : PathStyle::Map(false);
}

bool PathStyleMapPref::setPathStyleMap(PathStyle::Map const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writePathStyleMap(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
