#pragma once
// One host notifier and the callback that runs when the host sends its notification.
#include <string>

#include "framework/utils/Callback.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Notifier {
public:
    // Takes over callback (may be null). The host adds the notifier; whether it starts active is
    // the host's matter.
    Notifier(const std::string& name, const std::string& type, nuv::utils::Callback* callback);
    Notifier(Notifier const& other);
    Notifier& operator=(Notifier const& other);
    virtual ~Notifier();

    virtual AINotifierHandle notifierHandle() const;
    virtual void go();
    virtual std::string name() const;
    virtual std::string type() const;
    virtual bool active() const;
    virtual void setActive(bool active);
    virtual void activate() const;
    virtual void deactivate() const;
    virtual nuv::utils::Callback* callback() const;
    virtual void setCallback(nuv::utils::Callback* callback);

private:
    AINotifierHandle _handle;
    nuv::utils::Callback* _callback;
};

}  // namespace plugin
}  // namespace nuv
