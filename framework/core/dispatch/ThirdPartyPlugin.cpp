/*
 * A value handle on another plug-in, backed by shared data that wraps a
 * nuv::plugin::ThirdPartyPlugin keyed by its SPPluginRef. Copy construction and assignment share
 * the other handle's wrapper rather than copying the plug-in. Equality compares plug-in refs, and
 * every query degrades to empty, false or null when the handle holds no implementation.
 */
#include "framework/core/dispatch/ThirdPartyPlugin.h"

#include "framework/Sources/dispatch/nuvpluginThirdPartyPlugin.h"
#include "framework/core/foundation/IntSharedData.h"

namespace nuv {
namespace core {

class __Int3PPluginData : public __IntSharedData<SPPluginRef, nuv::plugin::ThirdPartyPlugin> {
public:
    virtual ~__Int3PPluginData() {}
};

// Builds a handle that adopts impl through the constructor taking an implementation pointer.
ThirdPartyPlugin __accessCtor(nuv::plugin::ThirdPartyPlugin*& impl) { return ThirdPartyPlugin(impl); }

ThirdPartyPlugin::Options operator|(ThirdPartyPlugin::Options a, ThirdPartyPlugin::Options b)
{
    return (ThirdPartyPlugin::Options)((int)a | (int)b);
}

ThirdPartyPlugin::Options& operator|=(ThirdPartyPlugin::Options& a, ThirdPartyPlugin::Options b)
{
    a = a | b;
    return a;
}

ThirdPartyPlugin::ThirdPartyPlugin() : _data(new __Int3PPluginData) {}

ThirdPartyPlugin::ThirdPartyPlugin(nuv::plugin::ThirdPartyPlugin*& impl) : _data(new __Int3PPluginData)
{
    // Hands impl to the shared data together with the member that yields its SPPluginRef.
    _data->adopt(impl, &nuv::plugin::ThirdPartyPlugin::pluginRef);
}

ThirdPartyPlugin::ThirdPartyPlugin(ThirdPartyPlugin const& other) : _data(new __Int3PPluginData)
{
    _data->share(*other._data);
}

ThirdPartyPlugin::~ThirdPartyPlugin() { delete _data; }

ThirdPartyPlugin& ThirdPartyPlugin::operator=(ThirdPartyPlugin const& other)
{
    _data->assign(*other._data);
    return *this;
}

// Two handles with no data, no wrapper or no implementation are equal only to each other;
// otherwise handles on separate wrappers of the same plug-in compare equal by ref.
bool ThirdPartyPlugin::operator==(ThirdPartyPlugin const& other) const
{
    if (!_data || !other._data)
        return !_data && !other._data;
    if (!_data->wrapper || !other._data->wrapper)
        return !_data->wrapper && !other._data->wrapper;
    nuv::plugin::ThirdPartyPlugin* a = _data->wrapper->impl;
    nuv::plugin::ThirdPartyPlugin* b = other._data->wrapper->impl;
    if (!a || !b)
        return !a && !b;
    return a->pluginRef() == b->pluginRef();
}

bool ThirdPartyPlugin::operator!=(ThirdPartyPlugin const& other) const { return !(*this == other); }

nuv::plugin::ThirdPartyPlugin* ThirdPartyPlugin::__impl() const { return _data->impl(); }

SPPluginRef ThirdPartyPlugin::spPluginRef() const { return __impl() ? __impl()->pluginRef() : nullptr; }

bool ThirdPartyPlugin::isEmpty() const { return __impl() == nullptr; }

std::string ThirdPartyPlugin::filePath() const { return __impl() ? __impl()->pluginFilePath() : std::string(); }

std::string ThirdPartyPlugin::fileName() const { return __impl() ? __impl()->pluginFileName() : std::string(); }

std::string ThirdPartyPlugin::name() const { return __impl() ? __impl()->pluginName() : std::string(); }

// Host bit 0x2 becomes AutoSelectsResultsOption and 0x4 RetainsPartialPathOption; host 6 gives
// both, and other bits are dropped.
ThirdPartyPlugin::Options ThirdPartyPlugin::options() const
{
    if (!__impl())
        return NoOptions;
    int32_t host = __impl()->options();
    Options out = NoOptions;
    if (host & 0x2)
        out |= AutoSelectsResultsOption;
    if (host & 0x4)
        out |= RetainsPartialPathOption;
    return out;
}

bool ThirdPartyPlugin::started() const { return __impl() && __impl()->started(); }

// An empty handle counts as broken, while started() reads false for it.
bool ThirdPartyPlugin::broken() const { return !__impl() || __impl()->broken(); }

bool ThirdPartyPlugin::prepMessageData(SPMessageData& data) { return __impl() && __impl()->prepMessageData(data); }

int32_t ThirdPartyPlugin::message(std::string const& caller, std::string const& selector, SPMessageData* message,
                                  int& result)
{
    // An empty handle answers a fixed error code and leaves result untouched.
    if (!__impl())
        return nuvFourCC("P!Fd");
    return __impl()->message(caller, selector, message, result);
}

// Like prepMessageData, false for an empty handle.
bool ThirdPartyPlugin::cleanMessageData(SPMessageData& data) { return __impl() && __impl()->cleanMessageData(data); }

}  // namespace core
}  // namespace nuv
