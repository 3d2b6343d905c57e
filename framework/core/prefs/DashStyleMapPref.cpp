#include "framework/core/prefs/DashStyleMapPref.h"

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

DashStyleMapPref::DashStyleMapPref() {}

DashStyleMapPref::DashStyleMapPref(DashStyleMapPref const& other) : PrefData() { __share(other); }

DashStyleMapPref::DashStyleMapPref(nuv::plugin::PersistentDictionary*& dict)
{
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
}

DashStyleMapPref::DashStyleMapPref(DashStyle::Map const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writeDashStyleMap(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

DashStyleMapPref::~DashStyleMapPref() {}

PrefData* DashStyleMapPref::clone() const { return new DashStyleMapPref(*this); }

PrefData::Type DashStyleMapPref::dataType() const { return DashStyleMapPrefType; }

DashStyleMapPref& DashStyleMapPref::operator=(DashStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

DashStyle::Map DashStyleMapPref::dashStyleMap() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readDashStyleMap(dict) : DashStyle::Map(false);
}

bool DashStyleMapPref::setDashStyleMap(DashStyle::Map const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writeDashStyleMap(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
