#pragma once
// The implementation's one object for the host application: versions, locale, user, folders,
// documents and the current document, fonts with an optional cache by name, the other plug-ins,
// URLs, theme colours, and the stack of application contexts pushed around callbacks that run
// outside a host message.
#include <string>

#include "framework/Sources/paint/nuvpluginColor.h"
#include "framework/utils/Map.h"
#include "framework/utils/Vector.h"
#include "platform/appkit/NSApplication.h"
#include "platform/sdk/AIAppContextSuite.h"
#include "platform/sdk/AIDocumentListSuite.h"
#include "platform/sdk/AIFoldersSuite.h"
#include "platform/sdk/AILocale.h"

namespace nuv {
namespace plugin {

class CurrentDocument;
class Document;
class Font;
class ThirdPartyPlugin;

class Illustrator {
public:
    enum ThemeWindowType {
        PanelThemeWindow = 10,
        DialogThemeWindow = 20,
    };
    enum ThemeComponentType {
        BackgroundThemeComponent = 10,
        TextThemeComponent = 20,
        DisabledTextThemeComponent = 30,
        FieldTextThemeComponent = 40,
        UnusedThemeComponent = 50,
        FieldBackgroundThemeComponent = 60,
        FrameThemeComponent = 70,
        BorderThemeComponent = 80,
        BoxThemeComponent = 90,
    };

    // Built on the first call; the framework's shut-down deletes it.
    static Illustrator* instance();
    // The object when one was made, else null; makes none.
    static Illustrator* existing();
    ~Illustrator();

    int32_t majorVersion() const;
    int32_t minorVersion() const;
    int32_t revisionVersion() const;
    std::string versionString(bool withRevision) const;
    NSApplication* platformApp() const;
    // Asked of the host at every call.
    ai::Locale::ID locale() const;
    // The host's code of locale() ("ENG_US"), "" for a locale it has no code for.
    std::string localeString() const;
    std::string userName() const;
    std::string userOrganization() const;
    std::string folderPath(AIFolderType type) const;
    // name is appended to the folder's path as it is (callers begin it with "/").
    bool checkFolderForFile(AIFolderType type, std::string const& name) const;
    bool existsInToolsFolder(std::string const& name) const;
    bool existsInPluginsFolder(std::string const& name) const;
    int32_t documentCount() const;
    // New objects owned by the caller, or null.
    Document* documentAtIndex(unsigned index) const;
    Document* openDocument(std::string const& path, AIColorModel colorModel, ActionDialogStatus dialogStatus,
                           bool flag) const;
    // Kept here while the host's current document stays the same; null without one.
    CurrentDocument* currentDocument();
    int32_t fontCount() const;
    // One share for the caller, given back with release().
    Font* fontAtIndex(unsigned index) const;
    nuv::utils::Vector<Font*>* allFonts() const;
    void cacheFonts();
    void clearFontCache();
    Font* fontWithName(std::string const& name) const;
    // A new map of new objects, owned by the caller.
    nuv::utils::Map<std::string, ThirdPartyPlugin*>* allPlugins() const;
    bool openURL(std::string const& url) const;
    bool uiThemeDark() const;
    Color uiThemeColor(ThemeWindowType window, ThemeComponentType component) const;
    // Each pop ends the newest push; a push the host refused is popped without ending anything.
    void pushContext();
    void popContext();
    void suspendExistingContext();
    void resumeSuspendedContext();

private:
    Illustrator();
    Illustrator(Illustrator const&);
    Illustrator& operator=(Illustrator const&);

    NSApplication* _platformApp;
    AIDocumentHandle _suspendedDocument;
    AIAppContextHandle _suspendedContext;
    nuv::utils::Vector<AIAppContextHandle> _contexts;
    CurrentDocument* _currentDocument;
    nuv::utils::Map<std::string, Font*> _fontCache;

    static Illustrator* __instance;
};

}  // namespace plugin
}  // namespace nuv
