#include "framework/core/prefs/StrokeStyleMapPref.h"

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

StrokeStyleMapPref::StrokeStyleMapPref() {}

StrokeStyleMapPref::StrokeStyleMapPref(StrokeStyleMapPref const& other) : PrefData() { __share(other); }

StrokeStyleMapPref::StrokeStyleMapPref(nuv::plugin::PersistentDictionary*& dict)
{
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
}

StrokeStyleMapPref::StrokeStyleMapPref(StrokeStyle::Map const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writeStrokeStyleMap(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

StrokeStyleMapPref::~StrokeStyleMapPref() {}

PrefData* StrokeStyleMapPref::clone() const { return new StrokeStyleMapPref(*this); }

PrefData::Type StrokeStyleMapPref::dataType() const { return StrokeStyleMapPrefType; }

StrokeStyleMapPref& StrokeStyleMapPref::operator=(StrokeStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

StrokeStyle::Map StrokeStyleMapPref::strokeStyleMap() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readStrokeStyleMap(dict) : StrokeStyle::Map(false);
}

bool StrokeStyleMapPref::setStrokeStyleMap(StrokeStyle::Map const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writeStrokeStyleMap(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
