#include "framework/core/prefs/FillStyleMapPref.h"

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

FillStyleMapPref::FillStyleMapPref() {}

FillStyleMapPref::FillStyleMapPref(FillStyleMapPref const& other) : PrefData() { __share(other); }

FillStyleMapPref::FillStyleMapPref(nuv::plugin::PersistentDictionary*& dict)
{
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
}

FillStyleMapPref::FillStyleMapPref(FillStyle::Map const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writeFillStyleMap(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

FillStyleMapPref::~FillStyleMapPref() {}

PrefData* FillStyleMapPref::clone() const { return new FillStyleMapPref(*this); }

PrefData::Type FillStyleMapPref::dataType() const { return FillStyleMapPrefType; }

FillStyleMapPref& FillStyleMapPref::operator=(FillStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

FillStyle::Map FillStyleMapPref::fillStyleMap() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readFillStyleMap(dict) : FillStyle::Map(false);
}

bool FillStyleMapPref::setFillStyleMap(FillStyle::Map const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writeFillStyleMap(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
