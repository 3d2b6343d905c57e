#pragma once
// The host's "AI User Suite": its own error and message alert boxes. Each alert is recorded, then
// handed to the alert handler, which stands for the user reading and closing it (hostsim prints
// it and waits for Return; tests inspect the record).
#include <functional>
#include <string>
#include <vector>

namespace host {

struct UserAlert {
    std::string kind;  // "error" or "message"
    std::string text;
};

void installUserSuite();
// Alerts shown since the last clear, oldest first.
const std::vector<UserAlert>& userAlerts();
void clearUserAlerts();
// Called with each alert as it is shown; none by default.
void setUserAlertHandler(std::function<void(UserAlert const&)> handler);

}  // namespace host
