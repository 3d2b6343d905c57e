#include "framework/core/prefs/PathStylePref.h"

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

PathStylePref::PathStylePref() {}

PathStylePref::PathStylePref(PathStylePref const& other) : PrefData() { __share(other); }

PathStylePref::PathStylePref(PathStyle const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writePathStyle(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

PathStylePref::~PathStylePref() {}

PrefData* PathStylePref::clone() const { return new PathStylePref(*this); }

PrefData::Type PathStylePref::dataType() const { return PathStylePrefType; }

PathStylePref& PathStylePref::operator=(PathStylePref const& other)
{
    __assign(other);
    return *this;
}

PathStyle PathStylePref::pathStyle() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readPathStyle(dict) : PathStyle();
}

bool PathStylePref::setPathStyle(PathStyle const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writePathStyle(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
