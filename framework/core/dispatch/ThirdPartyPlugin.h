#pragma once
// A copyable handle on another plug-in the host has loaded. Handles of one plug-in share one
// implementation object, which keeps the plug-in accessible while any handle holds it.
#include <string>

#include "platform/sdk/SPMessageData.h"

namespace nuv {
namespace plugin {
class ThirdPartyPlugin;
}
namespace core {

class __Int3PPluginData;
class ThirdPartyPlugin;

// Takes impl (which may be turned into the one already registered for its plug-in).
ThirdPartyPlugin __accessCtor(nuv::plugin::ThirdPartyPlugin*& impl);

class ThirdPartyPlugin {
public:
    enum Options {
        NoOptions = 0,
        AutoSelectsResultsOption = 1,
        RetainsPartialPathOption = 2,
    };

    ThirdPartyPlugin();
    explicit ThirdPartyPlugin(nuv::plugin::ThirdPartyPlugin*& impl);
    ThirdPartyPlugin(ThirdPartyPlugin const& other);
    virtual ~ThirdPartyPlugin();

    virtual ThirdPartyPlugin& operator=(ThirdPartyPlugin const& other);
    virtual bool operator==(ThirdPartyPlugin const& other) const;
    virtual bool operator!=(ThirdPartyPlugin const& other) const;
    virtual SPPluginRef spPluginRef() const;
    virtual bool isEmpty() const;
    virtual std::string filePath() const;
    virtual std::string fileName() const;
    virtual std::string name() const;
    virtual Options options() const;
    virtual bool started() const;
    virtual bool broken() const;
    virtual bool prepMessageData(SPMessageData& data);
    virtual int32_t message(std::string const& caller, std::string const& selector, SPMessageData* message,
                            int& result);
    virtual bool cleanMessageData(SPMessageData& data);

    nuv::plugin::ThirdPartyPlugin* __impl() const;

private:
    __Int3PPluginData* _data;
};

ThirdPartyPlugin::Options operator|(ThirdPartyPlugin::Options a, ThirdPartyPlugin::Options b);
ThirdPartyPlugin::Options& operator|=(ThirdPartyPlugin::Options& a, ThirdPartyPlugin::Options b);

}  // namespace core
}  // namespace nuv
