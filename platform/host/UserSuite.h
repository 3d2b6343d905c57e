#pragma once
// The host's "AI User Suite": its own error and message alert boxes and its folder, open and save
// dialogs. Each alert is recorded, then handed to the alert handler, which stands for the user
// reading and closing it (hostsim prints it and waits for Return; tests inspect the record).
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

// The host's folder, open and save dialogs are recorded the same way, then handed to the dialog
// handler, which stands for the user: it answers true with the chosen full path, or false for
// Cancel. Without a handler every dialog is cancelled, so nothing headless waits.
struct UserFileDialog {
    std::string kind;  // "folder", "open" or "save"
    std::string title;
    std::string defaultName;  // save dialogs only
};
const std::vector<UserFileDialog>& userFileDialogs();
void clearUserFileDialogs();
void setUserFileDialogHandler(std::function<bool(UserFileDialog const&, std::string& path)> handler);

}  // namespace host
