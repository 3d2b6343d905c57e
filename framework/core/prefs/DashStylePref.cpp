#include "framework/core/prefs/DashStylePref.h"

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

DashStylePref::DashStylePref() {}

DashStylePref::DashStylePref(DashStylePref const& other) : PrefData() { __share(other); }

DashStylePref::DashStylePref(nuv::plugin::PersistentDictionary*& dict)
{
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    dict = dynamic_cast<nuv::plugin::PersistentDictionary*>(impl);
}

DashStylePref::DashStylePref(DashStyle const& value, std::string const& key)
{
    nuv::plugin::PersistentDictionary* dict = new nuv::plugin::PersistentDictionary(nullptr, key);
    __writeDashStyle(dict, value);
    nuv::plugin::PersistentData* impl = dict;
    __bind(impl);
    if (isEmpty())
        delete impl;
}

DashStylePref::~DashStylePref() {}

PrefData* DashStylePref::clone() const { return new DashStylePref(*this); }

PrefData::Type DashStylePref::dataType() const { return DashStylePrefType; }

DashStylePref& DashStylePref::operator=(DashStylePref const& other)
{
    __assign(other);
    return *this;
}

DashStyle DashStylePref::dashStyle() const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __readDashStyle(dict) : DashStyle();
}

bool DashStylePref::setDashStyle(DashStyle const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    return dict ? __writeDashStyle(dict, value) : false;
}

}  // namespace core
}  // namespace nuv
