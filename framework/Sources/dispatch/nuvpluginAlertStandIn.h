#pragma once
// Until the alert dialogs exist, an alert's text goes to the system log and is kept here, so that
// callers and tests see what the user would have been shown.
#include <string>
#include <vector>

namespace nuv {
namespace plugin {

void __alertStandIn(const std::string& text);
const std::vector<std::string>& __alertStandInTexts();
void __clearAlertStandInTexts();

}  // namespace plugin
}  // namespace nuv
