#pragma once
// Which notifier fired last, and its host type name.
#include <string>

#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class NotifyData {
public:
    NotifyData() : notifier(nullptr), data(nullptr) {}
    virtual ~NotifyData() {}

    AINotifierHandle notifier;
    std::string type;
    void* data;
};

}  // namespace plugin
}  // namespace nuv
