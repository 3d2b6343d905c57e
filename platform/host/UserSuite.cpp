#include "platform/host/UserSuite.h"

#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

void alert(const char* kind, AIUnicodeStringRef text)
{
    Host* host = Host::current();
    std::string utf8;
    if (!host || !readHostString(text, utf8))
        return;
    host->showAlert(kind, utf8);
}

void errorAlert(AIUnicodeStringRef text) { alert("error", text); }
void messageAlert(AIUnicodeStringRef text) { alert("message", text); }

}  // namespace

void Host::showAlert(const std::string& kind, const std::string& text)
{
    _alerts.push_back({kind, text});
    if (_alertHandler)
        _alertHandler(_alerts.back());
}

void installUserSuite()
{
    AIUserSuite& s = suiteTable<AIUserSuite>();
    s.ErrorAlert = errorAlert;
    s.MessageAlert = messageAlert;
}

}  // namespace host
