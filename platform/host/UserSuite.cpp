#include "platform/host/UserSuite.h"

#include "platform/host/Host.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

AIErr alert(const char* kind, const char* text)
{
    Host* host = Host::current();
    if (!host || !text)
        return kSPBadParameterError;
    host->showAlert(kind, text);
    return kNoErr;
}

AIErr errorAlert(const char* text) { return alert("error", text); }
AIErr messageAlert(const char* text) { return alert("message", text); }

}  // namespace

void installUserSuite()
{
    AIUserSuite& s = suiteTable<AIUserSuite>();
    s.ErrorAlert = errorAlert;
    s.MessageAlert = messageAlert;
}

}  // namespace host
