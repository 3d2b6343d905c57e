#pragma once
// The host's "AI Runtime Suite": its version and the user it runs for, set by tests.
#include <string>

namespace host {

void installRuntimeSuite();
// Defaults: 22.1.0, user "Host User", organisation "".
void setAppVersion(int major, int minor, int revision);
void setUserName(const std::string& name);
void setUserOrganization(const std::string& organization);

}  // namespace host
