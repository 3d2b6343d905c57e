#pragma once
// Another plug-in the host has loaded: held accessible while this object lives, with its name,
// file, options and state, and a way to send it a message through the host.
#include <string>

#include "platform/sdk/SPAccessSuite.h"
#include "platform/sdk/SPMessageData.h"

namespace nuv {
namespace plugin {

class ThirdPartyPlugin {
public:
    explicit ThirdPartyPlugin(SPPluginRef plugin);
    virtual ~ThirdPartyPlugin();

    virtual SPPluginRef pluginRef() const;
    virtual std::string pluginFilePath() const;
    virtual std::string pluginFileName() const;
    virtual std::string pluginName() const;
    virtual int32_t options() const;
    virtual bool started() const;
    virtual bool broken() const;
    virtual bool prepMessageData(SPMessageData& data);
    // The host's error code of the send; 'P!Fd' without a plug-in, 'Parm' for an empty caller or
    // selector (nothing is sent then).
    virtual int32_t message(std::string const& caller, std::string const& selector, SPMessageData* message,
                            int& result);
    virtual bool cleanMessageData(SPMessageData& data);

private:
    ThirdPartyPlugin(ThirdPartyPlugin const&);
    ThirdPartyPlugin& operator=(ThirdPartyPlugin const&);

    SPPluginRef _plugin;
    SPAccessRef _access;
};

}  // namespace plugin
}  // namespace nuv
