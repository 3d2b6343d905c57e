#include "platform/host/UserSuite.h"

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

std::vector<UserAlert>& alerts()
{
    static std::vector<UserAlert> shown;
    return shown;
}

std::function<void(UserAlert const&)>& handler()
{
    static std::function<void(UserAlert const&)> h;
    return h;
}

void show(const char* kind, AIUnicodeStringRef text)
{
    UserAlert alert{kind, std::string()};
    readHostString(text, alert.text);
    alerts().push_back(alert);
    if (handler())
        handler()(alert);
}

void errorAlert(AIUnicodeStringRef text) { show("error", text); }
void messageAlert(AIUnicodeStringRef text) { show("message", text); }

}  // namespace

void installUserSuite()
{
    AIUserSuite& s = suiteTable<AIUserSuite>();
    s.ErrorAlert = errorAlert;
    s.MessageAlert = messageAlert;
    alerts().clear();
}

const std::vector<UserAlert>& userAlerts() { return alerts(); }

void clearUserAlerts() { alerts().clear(); }

void setUserAlertHandler(std::function<void(UserAlert const&)> h) { handler() = std::move(h); }

}  // namespace host
