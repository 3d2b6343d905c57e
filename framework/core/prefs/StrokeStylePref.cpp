#include "framework/core/prefs/StrokeStylePref.h"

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

StrokeStylePref::StrokeStylePref() {}

StrokeStylePref::StrokeStylePref(StrokeStylePref const& other) : PrefData() { __share(other); }

StrokeStylePref::StrokeStylePref(nuv::plugin::PersistentDictionary*& dict)
{
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
}

StrokeStylePref::StrokeStylePref(StrokeStyle const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writeStrokeStyle(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

StrokeStylePref::~StrokeStylePref() {}

PrefData* StrokeStylePref::clone() const { return new StrokeStylePref(*this); }

PrefData::Type StrokeStylePref::dataType() const { return StrokeStylePrefType; }

StrokeStylePref& StrokeStylePref::operator=(StrokeStylePref const& other)
{
    __assign(other);
    return *this;
}

StrokeStyle StrokeStylePref::strokeStyle() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readStrokeStyle(dict) : StrokeStyle();
}

bool StrokeStylePref::setStrokeStyle(StrokeStyle const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writeStrokeStyle(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
