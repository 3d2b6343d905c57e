#include "framework/core/prefs/FillStylePref.h"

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

FillStylePref::FillStylePref() {}

FillStylePref::FillStylePref(FillStylePref const& other) : PrefData() { __share(other); }

FillStylePref::FillStylePref(nuv::plugin::PersistentDictionary*& dict)
{
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
}

FillStylePref::FillStylePref(FillStyle const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writeFillStyle(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

FillStylePref::~FillStylePref() {}

PrefData* FillStylePref::clone() const { return new FillStylePref(*this); }

PrefData::Type FillStylePref::dataType() const { return FillStylePrefType; }

FillStylePref& FillStylePref::operator=(FillStylePref const& other)
{
    __assign(other);
    return *this;
}

FillStyle FillStylePref::fillStyle() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readFillStyle(dict) : FillStyle();
}

bool FillStylePref::setFillStyle(FillStyle const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writeFillStyle(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
