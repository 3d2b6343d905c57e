/*
 * Wraps the host application as a singleton created on first use. The constructor acquires the
 * host suites, and most queries acquire their suite again, answering 0, an empty string, null or
 * false when the suite is missing or the host call returns an error. Documents, fonts and plug-ins
 * are handed out as new wrapper objects, but one CurrentDocument is kept and replaced when the
 * host's current document changes. Fonts can be cached under lower-cased names, and fontWithName
 * then answers from that cache alone. Application contexts go on a stack so each pop undoes its
 * matching push, and one suspended context is held until it is resumed.
 */
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocument.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginThirdPartyPlugin.h"
#include "framework/Sources/foundation/nuvpluginPlatform.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/core/art/IntArtMade.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Files.h"
#include "framework/utils/Strings.h"
#include "platform/sdk/UnicodeString.h"

namespace nuv {
namespace plugin {

Illustrator* Illustrator::__instance = nullptr;

// existing() answers the same pointer without creating it, so it is null before the first call
// here or after the destructor has run.
Illustrator* Illustrator::instance()
{
    if (!__instance)
        __instance = new Illustrator;
    return __instance;
}

Illustrator* Illustrator::existing() { return __instance; }

Illustrator::Illustrator()
    : _platformApp(nullptr), _suspendedDocument(nullptr), _suspendedContext(nullptr), _currentDocument(nullptr)
{
    // The accessors below acquire again and still treat a null suite as absent, so nothing relies
    // on these calls having succeeded.
    acquireSuite<SPPluginsSuite>();
    acquireSuite<AIAppContextSuite>();
    acquireSuite<AIDocumentSuite>();
    acquireSuite<AIDocumentListSuite>();
    acquireSuite<AIFoldersSuite>();
    acquireSuite<AIFontSuite>();
    acquireSuite<AIPreferenceSuite>();
    acquireSuite<AIRuntimeSuite>();
    acquireSuite<AIStringFormatUtilsSuite>();  // ai::Locale asks it
    acquireSuite<AIToolboxSuite>();
    acquireSuite<AIURLSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    acquireSuite<AIFilePathSuite>();
    acquireSuite<AIUIThemeSuite>();
    _platformApp = NSApplication::sharedApplication();
}

// Recorded contexts are not popped and cached fonts not released: the host ends both with the
// plug-in, and the application empties the cache before shut-down.
Illustrator::~Illustrator()
{
    // __instance is cleared only when it points at this object, so deleting some other Illustrator
    // leaves the singleton in place.
    delete _currentDocument;
    _currentDocument = nullptr;
    if (__instance == this)
        __instance = nullptr;
}

int32_t Illustrator::majorVersion() const
{
    AIRuntimeSuite* runtime = acquireSuite<AIRuntimeSuite>();
    // A missing runtime suite answers 0, so versionString then reads "0.0".
    return runtime ? runtime->GetAppMajorVersion() : 0;
}

int32_t Illustrator::minorVersion() const
{
    AIRuntimeSuite* runtime = acquireSuite<AIRuntimeSuite>();
    return runtime ? runtime->GetAppMinorVersion() : 0;
}

int32_t Illustrator::revisionVersion() const
{
    AIRuntimeSuite* runtime = acquireSuite<AIRuntimeSuite>();
    return runtime ? runtime->GetAppRevisionVersion() : 0;
}

// Example: major 27, minor 1, revision 2 gives "27.1", or "27.1.2" when withRevision is true.
std::string Illustrator::versionString(bool withRevision) const
{
    std::string minor = nuv::utils::ltoa(minorVersion());
    std::string text = nuv::utils::ltoa(majorVersion()) + "." + minor;
    if (withRevision)
        text += "." + nuv::utils::ltoa(revisionVersion());
    return text;
}

NSApplication* Illustrator::platformApp() const { return _platformApp; }

ai::Locale::ID Illustrator::locale() const
{
    // Loaded before ai::Locale is used; the returned suite pointer itself is not needed.
    acquireSuite<AIStringFormatUtilsSuite>();
    return ai::Locale::getApplicationLocaleID();
}

std::string Illustrator::localeString() const { return std::string(ai::Locale::getLocale(locale())); }

std::string Illustrator::userName() const
{
    AIRuntimeSuite* runtime = acquireSuite<AIRuntimeSuite>();
    HostString name;
    // Without the runtime suite the untouched HostString yields an empty string.
    if (runtime)
        runtime->GetUserName(name.out());
    return name.str();
}

std::string Illustrator::userOrganization() const
{
    AIRuntimeSuite* runtime = acquireSuite<AIRuntimeSuite>();
    HostString organization;
    if (runtime)
        runtime->GetUserOrganization(organization.out());
    return organization.str();
}

std::string Illustrator::folderPath(AIFolderType type) const
{
    AIFoldersSuite* folders = acquireSuite<AIFoldersSuite>();
    HostString path;
    // A nonzero FindFolder result is an error and gives an empty path, the same as a missing
    // suite.
    if (!folders || folders->FindFolder(type, false, path.out()))
        return "";
    return path.str();
}

bool Illustrator::checkFolderForFile(AIFolderType type, std::string const& name) const
{
    std::string path = folderPath(type) + name;
    // An empty folder path leaves path equal to name, so a failed lookup answers false instead of
    // testing the bare name.
    if (path == name)
        return false;
    return nuv::utils::fileExists(path);
}

bool Illustrator::existsInToolsFolder(std::string const& name) const { return checkFolderForFile(106, name); }

bool Illustrator::existsInPluginsFolder(std::string const& name) const
{
    // The folder types are tried in this order, stopping at the first that holds the file.
    for (AIFolderType type : {1, 84, 19, 7})
        if (checkFolderForFile(type, name))
            return true;
    return false;
}

int32_t Illustrator::documentCount() const
{
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    ASInt32 count = 0;
    // An error from Count answers 0, the same as an empty list.
    if (!list || list->Count(&count))
        return 0;
    return count;
}

Document* Illustrator::documentAtIndex(unsigned index) const
{
    AIDocumentListSuite* list = acquireSuite<AIDocumentListSuite>();
    AIDocumentHandle document = nullptr;
    // An out-of-range index or host error gives null; otherwise the caller owns the new Document.
    if (!list || list->GetNthDocument(&document, (ASInt32)index) || !document)
        return nullptr;
    return new Document(document);
}

Document* Illustrator::openDocument(std::string const& path, AIColorModel colorModel,
                                    ActionDialogStatus dialogStatus, bool flag) const
{
    AIDocumentHandle document = nullptr;
    // The flag reaches the host as 1 or 0; an error code or a null handle gives null.
    if (nuv::core::__IntArtMade::openDocument(path.c_str(), colorModel, dialogStatus, flag ? 1 : 0, &document) ||
        !document)
        return nullptr;
    return new Document(document);
}

CurrentDocument* Illustrator::currentDocument()
{
    AIDocumentSuite* documents = acquireSuite<AIDocumentSuite>();
    // Runs at most twice. With a cache for document A and the host now on B, the first pass
    // deletes the cache and the second pass, finding none, creates a new one for B. The result
    // stays owned here and is deleted on such a change, so callers must not keep it.
    for (;;) {
        AIDocumentHandle host = nullptr;
        bool ok = documents && documents->GetDocument && !documents->GetDocument(&host);
        if (!_currentDocument) {
            if (!ok || !host)
                return nullptr;
            _currentDocument = new CurrentDocument;
            return _currentDocument;
        }
        if (ok && _currentDocument->docHandle() == host)
            return _currentDocument;
        delete _currentDocument;
        _currentDocument = nullptr;
        // An error or no open document drops the cache and answers null.
        if (!ok || !host)
            return nullptr;
    }
}

int32_t Illustrator::fontCount() const
{
    AIFontSuite* fonts = acquireSuite<AIFontSuite>();
    ASInt32 count = 0;
    if (!fonts || fonts->CountFonts(&count))
        return 0;
    return count;
}

Font* Illustrator::fontAtIndex(unsigned index) const
{
    AIFontSuite* fonts = acquireSuite<AIFontSuite>();
    AIFontKey key = nullptr;
    if (!fonts || fonts->IndexFontList((ASInt32)index, &key) || !key)
        return nullptr;
    // Each returned Font carries a reference that the caller must release.
    return Font::acquire(key);
}

nuv::utils::Vector<Font*>* Illustrator::allFonts() const
{
    auto* fonts = new nuv::utils::Vector<Font*>;
    int32_t count = fontCount();
    for (int32_t i = 0; i < count; ++i)
        fonts->push_back(fontAtIndex((unsigned)i));
    return fonts;
}

void Illustrator::cacheFonts()
{
    // Recaching releases the old entries first, so no reference is held twice.
    if (!_fontCache.empty())
        clearFontCache();
    int32_t count = fontCount();
    for (int32_t i = 0; i < count; ++i) {
        Font* font = fontAtIndex((unsigned)i);
        if (!font)
            continue;
        // When a lower-cased name is already cached, the later font is released and the first one
        // of that name is kept.
        if (!_fontCache.insert(nuv::utils::stringLower(font->name()), font))
            font->release();
    }
}

void Illustrator::clearFontCache()
{
    if (_fontCache.empty())
        return;
    for (auto& e : _fontCache)
        if (e.second)
            e.second->release();
    _fontCache.clear();
}

Font* Illustrator::fontWithName(std::string const& name) const
{
    std::string wanted = nuv::utils::stringLower(name);
    // Once the cache is filled it is the only source: a name it lacks answers null without asking
    // the host.
    if (!_fontCache.empty()) {
        Font* font = nullptr;
        // Acquiring again gives the caller its own reference, while the cache keeps the one it
        // holds.
        if (_fontCache.find(wanted, font) && font)
            return Font::acquire(font);
        return nullptr;
    }
    int32_t count = fontCount();
    for (int32_t i = 0; i < count; ++i) {
        Font* font = fontAtIndex((unsigned)i);
        if (!font)
            continue;
        // Case-insensitive match: the matching font keeps its reference for the caller, and every
        // font that fails to match is released.
        if (nuv::utils::stringLower(font->name()) == wanted)
            return font;
        font->release();
    }
    return nullptr;
}

nuv::utils::Map<std::string, ThirdPartyPlugin*>* Illustrator::allPlugins() const
{
    auto* plugins = new nuv::utils::Map<std::string, ThirdPartyPlugin*>;
    SPPluginsSuite* suite = acquireSuite<SPPluginsSuite>();
    SPPluginListIteratorRef iter = nullptr;
    // The caller owns the map and its plug-ins; if no iterator can be made, the map comes back
    // empty.
    if (!suite || !suite->NewPluginListIterator || suite->NewPluginListIterator(nullptr, &iter) || !iter)
        return plugins;
    for (;;) {
        SPPluginRef ref = nullptr;
        if (suite->NextPlugin(iter, &ref) || !ref)
            break;
        ThirdPartyPlugin* plugin = new ThirdPartyPlugin(ref);
        // Plug-ins with a duplicate name are deleted, so the first one listed wins.
        if (!plugins->insert(plugin->pluginName(), plugin))
            delete plugin;
    }
    suite->DeletePluginListIterator(iter);
    return plugins;
}

bool Illustrator::openURL(std::string const& url) const
{
    // Answers false without calling the host when browserAvailable says no.
    if (!browserAvailable())
        return false;
    AIURLSuite* urls = acquireSuite<AIURLSuite>();
    if (!urls || !urls->OpenURL)
        return false;
    // The host's platform encoding is UTF-8.
    std::string text = ai::UnicodeString::FromUTF8(url).getInStdString(kAIUTF8CharacterEncoding);
    return urls->OpenURL(text.c_str()) != 0;
}

bool Illustrator::uiThemeDark() const
{
    AIUIThemeSuite* theme = acquireSuite<AIUIThemeSuite>();
    return theme && theme->IsUIThemeDark && theme->IsUIThemeDark() != 0;
}

Color Illustrator::uiThemeColor(ThemeWindowType window, ThemeComponentType component) const
{
    bool dark = uiThemeDark();
    auto grey = [](double g) { return Color(g, g, g, 1.0); };
    int index = -1;
    switch (component) {
    case BackgroundThemeComponent: index = 0; break;
    case TextThemeComponent: return dark ? grey(0.835) : Color::black();
    case DisabledTextThemeComponent: return grey(dark ? 0.443 : 0.584);
    case FieldTextThemeComponent: index = 3; break;
    case FieldBackgroundThemeComponent: index = 4; break;
    case FrameThemeComponent: index = 2; break;
    case BorderThemeComponent: return grey(dark ? 0.1 : 0.388);
    case BoxThemeComponent: return grey(dark ? 0.25 : 0.886);
    default: break;
    }
    AIUIThemeColor color = {1.0f, 0.0f, 0.0f, 0.0f};
    AIUIThemeSuite* theme = acquireSuite<AIUIThemeSuite>();
    // If the suite or its function is missing, the initial AIUIThemeColor is converted unchanged.
    if (theme && theme->GetUIThemeColor)
        theme->GetUIThemeColor(window == PanelThemeWindow ? 1 : 0, index, &color);
    return Color(color);
}

void Illustrator::pushContext()
{
    AIAppContextSuite* suite = acquireSuite<AIAppContextSuite>();
    BasePlugin* plugin = BasePlugin::instance();
    AIAppContextHandle context = nullptr;
    // A refused push is recorded as null, so that its pop ends nothing rather than the push of
    // whoever is further out.
    if (!suite || !plugin || suite->PushAppContext(plugin->pluginRef(), &context))
        context = nullptr;
    // One entry per call, even a failed one, keeps the stack depth equal to the number of
    // pushContext calls.
    _contexts.push_back(context);
}

void Illustrator::popContext()
{
    // A pop with nothing pushed does nothing.
    if (_contexts.empty())
        return;
    AIAppContextHandle context = _contexts.back();
    _contexts.pop_back();
    AIAppContextSuite* suite = acquireSuite<AIAppContextSuite>();
    if (context && suite)
        suite->PopAppContext(context);
}

void Illustrator::suspendExistingContext()
{
    // Only one suspension is held at a time, and it needs a current document, whose handle is
    // saved for the resume.
    if (_suspendedContext)
        return;
    CurrentDocument* document = currentDocument();
    AIAppContextSuite* suite = acquireSuite<AIAppContextSuite>();
    if (!document || !suite || !suite->SuspendAppContext)
        return;
    if (suite->SuspendAppContext(&_suspendedContext) == kNoErr)
        _suspendedDocument = document->docHandle();
    else
        _suspendedContext = nullptr;
}

void Illustrator::resumeSuspendedContext()
{
    if (!_suspendedContext || !_suspendedDocument)
        return;
    AIAppContextSuite* suite = acquireSuite<AIAppContextSuite>();
    if (suite && suite->ResumeAppContext)
        suite->ResumeAppContext(_suspendedContext, _suspendedDocument);
    // Both fields are cleared even when the suite is missing, so the next suspend is not blocked.
    _suspendedContext = nullptr;
    _suspendedDocument = nullptr;
}

}  // namespace plugin
}  // namespace nuv
