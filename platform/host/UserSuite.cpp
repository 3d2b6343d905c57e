/*
 * Stands in for the user. Every alert and file dialog is recorded in a list, then passed to a
 * handler a test can set. A dialog answers cancelled when there is no handler, the handler
 * declines, or it gives an empty path. Installing clears both lists but keeps the handlers.
 */
#include "platform/host/UserSuite.h"

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/FilePath.h"

namespace host {

namespace {

std::vector<UserAlert>& alerts()
{
    // Allocated once and never deleted, so the list outlives static destruction.
    static auto* shown = new std::vector<UserAlert>;
    return *shown;
}

std::function<void(UserAlert const&)>& handler()
{
    static auto* h = new std::function<void(UserAlert const&)>;
    return *h;
}

void show(const char* kind, AIUnicodeStringRef text)
{
    UserAlert alert{kind, std::string()};
    readHostString(text, alert.text);
    // The alert is recorded before the handler runs, so the handler already sees it in the list.
    alerts().push_back(alert);
    if (handler())
        handler()(alert);
}

void errorAlert(AIUnicodeStringRef text) { show("error", text); }
void messageAlert(AIUnicodeStringRef text) { show("message", text); }

std::vector<UserFileDialog>& fileDialogs()
{
    static auto* shown = new std::vector<UserFileDialog>;
    return *shown;
}

std::function<bool(UserFileDialog const&, std::string&)>& fileDialogHandler()
{
    static auto* h = new std::function<bool(UserFileDialog const&, std::string&)>;
    return *h;
}

AIErr ask(const char* kind, AIUnicodeStringRef title, AIUnicodeStringRef defaultName, ai::FilePath& path)
{
    UserFileDialog dialog{kind, std::string(), std::string()};
    readHostString(title, dialog.title);
    // Only save dialogs pass a default name. Folder and open dialogs keep it empty.
    if (defaultName)
        readHostString(defaultName, dialog.defaultName);
    fileDialogs().push_back(dialog);
    std::string chosen;
    // Each of these cases answers cancelled, and the path is left untouched.
    if (!fileDialogHandler() || !fileDialogHandler()(dialog, chosen) || chosen.empty())
        return kAIUserDialogCanceledErr;
    path.__assign(chosen);
    return kNoErr;
}

AIErr folderDialog(AIUnicodeStringRef title, ai::FilePath& path) { return ask("folder", title, nullptr, path); }

AIErr openFileDialog(AIUnicodeStringRef title, const AIFileDialogFilters*, ai::FilePath& path)
{
    return ask("open", title, nullptr, path);
}

AIErr saveFileDialog(AIUnicodeStringRef title, const AIFileDialogFilters*, AIUnicodeStringRef defaultName,
                     ai::FilePath& path)
{
    return ask("save", title, defaultName, path);
}

}  // namespace

void installUserSuite()
{
    AIUserSuite& s = suiteTable<AIUserSuite>();
    s.ErrorAlert = errorAlert;
    s.MessageAlert = messageAlert;
    s.FolderDialog = folderDialog;
    s.OpenFileDialog = openFileDialog;
    s.SaveFileDialog = saveFileDialog;
    alerts().clear();
    fileDialogs().clear();
}

const std::vector<UserAlert>& userAlerts() { return alerts(); }

void clearUserAlerts() { alerts().clear(); }

void setUserAlertHandler(std::function<void(UserAlert const&)> h) { handler() = std::move(h); }

const std::vector<UserFileDialog>& userFileDialogs() { return fileDialogs(); }

void clearUserFileDialogs() { fileDialogs().clear(); }

void setUserFileDialogHandler(std::function<bool(UserFileDialog const&, std::string& path)> h)
{
    fileDialogHandler() = std::move(h);
}

}  // namespace host
