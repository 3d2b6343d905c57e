/*
 * Implements the public host object as a single instance, made on first use. It forwards most
 * queries to the implementation object and calls some host suites directly. The constructor
 * acquires the suites later calls use and makes the preferences; the current-document wrapper is
 * made on first request, and both die with the instance. Documents, fonts, menu groups, effects,
 * formats and plug-ins come back as newly made public wrappers. Public enum values are mapped to
 * host values here, and values outside their lists fall back to zero, -1 or empty strings.
 */
#include "framework/core/dispatch/Illustrator.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/art/CurrentDocument.h"
#include "framework/core/art/Document.h"
#include "framework/Sources/art/nuvpluginDocument.h"
#include "framework/Sources/foundation/nuvpluginAdoptNew.h"
#include "framework/Sources/dispatch/nuvpluginThirdPartyPlugin.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/core/dispatch/FileFormat.h"
#include "framework/core/dispatch/MenuGroup.h"
#include "framework/core/dispatch/LiveEffect.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/prefs/ai/Preferences.h"
#include "framework/core/vocabulary/FileFormatOptionConversions.h"
#include "framework/utils/Strings.h"
#include "framework/core/dispatch/ThirdPartyPlugin.h"
#include "framework/core/text/Font.h"
#include "framework/core/vocabulary/LocaleConversions.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/FilePath.h"

namespace nuv {
namespace core {

// Owns the lazily made current-document wrapper and the preferences built by the constructor; both
// are deleted with the instance.
class __IntIllustratorData {
public:
    __IntIllustratorData() : currentDocument(nullptr), preferences(nullptr) {}
    virtual ~__IntIllustratorData()
    {
        delete currentDocument;
        delete preferences;
    }

    CurrentDocument* currentDocument;
    ai::Preferences* preferences;
};

namespace {

nuv::plugin::Illustrator* impl() { return nuv::plugin::Illustrator::instance(); }

}  // namespace

Illustrator* Illustrator::__instance = nullptr;

// Made on the first call and kept until the destructor clears the pointer, after which the next
// call makes a new one.
Illustrator* Illustrator::instance()
{
    if (!__instance)
        __instance = new Illustrator;
    return __instance;
}

Illustrator::Illustrator() : _data(new __IntIllustratorData)
{
    nuv::plugin::acquireSuite<SPPluginsSuite>();
    nuv::plugin::acquireSuite<SPSuitesSuite>();
    nuv::plugin::acquireSuite<AIFileFormatSuite>();
    nuv::plugin::acquireSuite<AILiveEffectSuite>();
    nuv::plugin::acquireSuite<AIMenuSuite>();
    nuv::plugin::acquireSuite<AIUserSuite>();
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    nuv::plugin::acquireSuite<AIFilePathSuite>();
    // Makes sure the implementation object exists before the preferences are built.
    impl();
    _data->preferences = new ai::Preferences;
}

Illustrator::~Illustrator()
{
    delete _data;
    _data = nullptr;
    // Clears the static pointer only when it still refers to this object, so instance() then makes
    // a fresh one.
    if (__instance == this)
        __instance = nullptr;
}

int32_t Illustrator::majorVersion() const { return impl()->majorVersion(); }
int32_t Illustrator::minorVersion() const { return impl()->minorVersion(); }
int32_t Illustrator::revisionVersion() const { return impl()->revisionVersion(); }
std::string Illustrator::versionString(bool withRevision) const { return impl()->versionString(withRevision); }

std::string Illustrator::versionDescription() const
{
    static const char* const names[] = {"CS6", "CC 2013", "CC 2014", "CC 2015", "CC 2015.3", "CC 2017", "CC 2018", "CC 2019"};
    int32_t major = majorVersion();
    // Major versions 16 to 23 map to the eight names in order, so 16 gives the first and 23 the
    // last; any other gives "".
    return major >= 16 && major <= 23 ? names[major - 16] : "";
}

int32_t Illustrator::bitness() const { return 64; }
bool Illustrator::uiShouldScale() const { return true; }
int32_t Illustrator::visibleBuiltinToolboxes() const { return 2; }

Locale Illustrator::locale() const { return __intLocaleToPubLocale(impl()->locale()); }

std::string Illustrator::localeString() const
{
    static const char* const codes[] = {
        "ARA_AE", "BUL_BG", "CES_CZ", "DAN_DK", "DEU_CH", "DEU_DE", "ELL_GR", "ENG_AE", "ENG_CA", "ENG_GB",
        "ENG_IL", "ENG_US", "FAS_IR", "FIN_FI", "FRA_CA", "FRA_FR", "FRA_MA", "HEB_IL", "HUN_HU", "ITA_IT",
        "JPN_JP", "KOR_KR", "NLD_NL", "NNO_NO", "NOR_NO", "POL_PL", "POR_BR", "POR_PT", "RON_RO", "RUS_RU",
        "SPA_ES", "SPA_MX", "SWE_SE", "THA_TH", "TUR_TR", "UKR_UA", "VIE_VN", "ZHO_CN", "ZHO_TW",
    };
    int32_t value = (int32_t)locale();
    // Locales step by 10 from 100, so 100 gives the first code, 110 the second and 480 the 39th
    // and last; values off that grid or outside the range give "".
    if (value < 100 || value > 480 || value % 10 != 0)
        return "";
    return codes[(value - 100) / 10];
}

std::string Illustrator::userName() const { return impl()->userName(); }
std::string Illustrator::userOrganization() const { return impl()->userOrganization(); }
NSApplication* Illustrator::platformApp() const { return impl()->platformApp(); }
bool Illustrator::uiThemeDark() const { return impl()->uiThemeDark(); }

Color Illustrator::uiThemeColor(ThemeWindowType window, ThemeComponentType component) const
{
    // A window other than the two known values, and a component that is not a multiple of 10 from
    // 10 to 90, are passed to the host as 0.
    int w = window == 10 || window == 20 ? (int)window : 0;
    int c = component >= 10 && component <= 90 && component % 10 == 0 ? (int)component : 0;
    return Color(impl()->uiThemeColor((nuv::plugin::Illustrator::ThemeWindowType)w,
                                      (nuv::plugin::Illustrator::ThemeComponentType)c));
}

// Public values step by 10 while the host types skip 42, 76, 92 and 99, so each gap adds one to
// the offset. So 10 gives 0, 420 gives 41, 430 gives 43, 760 gives 77, 910 gives 93 and 970 gives
// 100. Values off the grid or outside 10 to 1040 give -1.
int32_t Illustrator::__folderTypeToHost(FolderType folder)
{
    int32_t v = (int32_t)folder;
    if (v < 10 || v > 1040 || v % 10 != 0)
        return -1;
    int32_t k = v / 10;
    if (v <= 420)
        return k - 1;
    if (v <= 750)
        return k;
    if (v <= 900)
        return k + 1;
    if (v <= 960)
        return k + 2;
    return k + 3;
}

std::string Illustrator::folderPath(FolderType folder) const { return impl()->folderPath(__folderTypeToHost(folder)); }

bool Illustrator::checkFolderForFile(FolderType folder, std::string const& name) const
{
    return impl()->checkFolderForFile(__folderTypeToHost(folder), name);
}

bool Illustrator::existsInPluginsFolder(std::string const& name) const { return impl()->existsInPluginsFolder(name); }
bool Illustrator::existsInToolsFolder(std::string const& name) const { return impl()->existsInToolsFolder(name); }

// A negative size is refused here: widened it would ask the host for an impossible block.
void* Illustrator::alloc(int size) const
{
    void* block = nullptr;
    if (size < 0 || !sSPBasic || sSPBasic->AllocateBlock((size_t)size, &block))
        return nullptr;
    return block;
}

void* Illustrator::realloc(void* block, int size) const
{
    void* out = nullptr;
    // A negative size or a missing basic suite returns null without the host being called, leaving
    // block untouched; a host error also returns null.
    if (size < 0 || !sSPBasic || sSPBasic->ReallocateBlock(block, (size_t)size, &out))
        return nullptr;
    return out;
}

void Illustrator::free(void* block) const
{
    if (block && sSPBasic)
        sSPBasic->FreeBlock(block);
}

uint32_t Illustrator::documentCount() const { return (uint32_t)impl()->documentCount(); }

namespace {

// A public handle over a new implementation document, empty when there is none.
std::unique_ptr<Document> adoptDocument(nuv::plugin::Document* impl)
{
    return nuv::plugin::adoptNew<Document>(impl, __accessCtor);
}

}  // namespace

std::unique_ptr<Document> Illustrator::documentAtIndex(uint32_t index) const
{
    return adoptDocument(impl()->documentAtIndex(index));
}

std::unique_ptr<Document> Illustrator::openDocument(std::string const& path, DocumentColorModel colorModel,
                                                    bool showDialogs, bool flag) const
{
    // Gray passes 0, RGB 1 and any other model 2; showDialogs passes 1, otherwise 3.
    AIColorModel model = colorModel == GrayColorModel ? 0 : colorModel == RGBColorModel ? 1 : 2;
    return adoptDocument(impl()->openDocument(path, model, showDialogs ? 1 : 3, flag));
}

ai::Preferences* Illustrator::preferences() const { return _data->preferences; }

// Returns null while the host has no current document but keeps any wrapper made earlier; the
// wrapper is made once and then reused.
CurrentDocument* Illustrator::currentDocument() const
{
    if (!impl()->currentDocument())
        return nullptr;
    if (!_data->currentDocument)
        _data->currentDocument = new CurrentDocument;
    return _data->currentDocument;
}

uint32_t Illustrator::fontCount() const { return (uint32_t)impl()->fontCount(); }

std::unique_ptr<Font> Illustrator::fontAtIndex(uint32_t index) const
{
    nuv::plugin::Font* font = impl()->fontAtIndex(index);
    if (!font)
        return std::unique_ptr<Font>();
    // The public font is built from the implementation font, which is then released.
    std::unique_ptr<Font> out(new Font(*font));
    font->release();
    return out;
}

std::vector<Font*> Illustrator::allFonts() const
{
    std::vector<Font*> out;
    // The list from the implementation is deleted here after each non-null font in it has been
    // wrapped and released.
    nuv::utils::Vector<nuv::plugin::Font*>* fonts = impl()->allFonts();
    for (nuv::plugin::Font* font : *fonts) {
        if (!font)
            continue;
        out.push_back(new Font(*font));
        font->release();
    }
    delete fonts;
    return out;
}

std::unique_ptr<Font> Illustrator::fontWithName(std::string const& name) const
{
    nuv::plugin::Font* font = impl()->fontWithName(name);
    if (!font)
        return std::unique_ptr<Font>();
    std::unique_ptr<Font> out(new Font(*font));
    font->release();
    return out;
}

void Illustrator::cacheFonts() { impl()->cacheFonts(); }
void Illustrator::clearFontCache() { impl()->clearFontCache(); }

uint32_t Illustrator::menuGroupCount() const
{
    AIMenuSuite* menus = nuv::plugin::acquireSuite<AIMenuSuite>();
    ASInt32 count = 0;
    // A host error or a negative count gives 0.
    if (!menus || menus->CountMenuGroups(&count) || count < 0)
        return 0;
    return (uint32_t)count;
}

std::unique_ptr<MenuGroup> Illustrator::menuGroupAtIndex(uint32_t index) const
{
    AIMenuSuite* menus = nuv::plugin::acquireSuite<AIMenuSuite>();
    AIMenuGroup group = nullptr;
    if (!menus || menus->GetNthMenuGroup((ASInt32)index, &group) || !group)
        return std::unique_ptr<MenuGroup>();
    return std::unique_ptr<MenuGroup>(new MenuGroup(group, nullptr));
}

uint32_t Illustrator::liveEffectCount() const
{
    AILiveEffectSuite* effects = nuv::plugin::acquireSuite<AILiveEffectSuite>();
    if (!effects || !effects->CountLiveEffects)
        return 0;
    ASInt32 count = effects->CountLiveEffects();
    return count < 0 ? 0 : (uint32_t)count;
}

std::unique_ptr<LiveEffect> Illustrator::liveEffectAtIndex(uint32_t index) const
{
    AILiveEffectSuite* effects = nuv::plugin::acquireSuite<AILiveEffectSuite>();
    AILiveEffectHandle effect = nullptr;
    if (!effects || !effects->GetNthLiveEffect || effects->GetNthLiveEffect((ASInt32)index, &effect) || !effect)
        return std::unique_ptr<LiveEffect>();
    return std::unique_ptr<LiveEffect>(new LiveEffect(effect));
}

uint32_t Illustrator::fileFormatCount() const
{
    AIFileFormatSuite* formats = nuv::plugin::acquireSuite<AIFileFormatSuite>();
    ASInt32 count = 0;
    if (!formats || !formats->CountFileFormats || formats->CountFileFormats(&count) || count < 0)
        return 0;
    return (uint32_t)count;
}

std::unique_ptr<FileFormat> Illustrator::fileFormatAtIndex(uint32_t index) const
{
    AIFileFormatSuite* formats = nuv::plugin::acquireSuite<AIFileFormatSuite>();
    AIFileFormatHandle format = nullptr;
    if (!formats || !formats->GetNthFileFormat || formats->GetNthFileFormat((ASInt32)index, &format) || !format)
        return std::unique_ptr<FileFormat>();
    return std::unique_ptr<FileFormat>(new FileFormat(format));
}

bool Illustrator::registerFileFormat(FileFormat& format)
{
    // Registration needs both plug-in objects, since the host call takes this plug-in's reference.
    if (!Plugin::instance() || !nuv::plugin::BasePlugin::instance())
        return false;
    std::string name;
    FileFormat::AddData data;
    FileFormat::Options options = FileFormat::Options(0);
    FileFormat::ExtendedOptions extended = FileFormat::NoExtendedOptions;
    // Only a complete pending format passes; a format that already has a handle is refused.
    if (!format.__add(name, data, options, extended))
        return false;

    // The host keeps the list in 32 bytes, its terminating zero included.
    std::string extensions;
    for (size_t i = 0; i < data.extensions.size(); ++i) {
        std::string const& e = data.extensions[i];
        // Each extension has at most 5 characters and the joined text at most 31. "ai" then "eps"
        // joins to "ai,eps", checked as 2 + 1 + 3 = 6. Any extension that breaks a limit fails the
        // registration before the host is called.
        if (e.size() > 5 || extensions.size() + (i ? 1 : 0) + e.size() > 31)
            return false;
        extensions += (i ? "," : "") + e;
    }
    unsigned char* title = nullptr;
    // The title is converted with stdStringToPString into a buffer freed with delete[] after the
    // host call; a failed conversion stops before the host is called.
    if (!nuv::utils::stdStringToPString(data.title, title))
        return false;

    AIFileFormatSuite* formats = nuv::plugin::acquireSuite<AIFileFormatSuite>();
    AIFileFormatHandle handle = nullptr;
    AIErr err = kSPBadParameterError;
    if (formats && formats->AddFileFormat) {
        PlatformAddFileFormatData record = {data.macType, title, (ASInt32)data.titleOrder, extensions.c_str()};
        // Only the lowest bit of the extended options reaches the host.
        err = formats->AddFileFormat(nuv::plugin::BasePlugin::instance()->pluginRef(), name.c_str(), &record,
                                     __pubFileFormatOptToIntFileFormatOpt(options), &handle,
                                     (ASUInt32)extended & 0x1);
    }
    delete[] title;
    if (err || !handle)
        return false;
    // The pending name and registration data are dropped; the format becomes a handle-form format
    // answered by the host.
    format = FileFormat(handle);
    return true;
}

std::map<std::string, ThirdPartyPlugin*> Illustrator::allPlugins() const
{
    std::map<std::string, ThirdPartyPlugin*> out;
    nuv::utils::Map<std::string, nuv::plugin::ThirdPartyPlugin*>* plugins = impl()->allPlugins();
    // Keys the result by pluginName, not the map's own key; when two entries share a name the
    // first is wrapped and later ones are deleted.
    for (auto& e : *plugins) {
        nuv::plugin::ThirdPartyPlugin* p = e.second;
        if (!p)
            continue;
        std::string name = p->pluginName();
        if (out.count(name)) {
            delete p;
            continue;
        }
        out[name] = new ThirdPartyPlugin(p);
    }
    delete plugins;
    return out;
}

std::unique_ptr<ThirdPartyPlugin> Illustrator::pluginWithName(std::string const& name) const
{
    std::unique_ptr<ThirdPartyPlugin> found;
    nuv::utils::Map<std::string, nuv::plugin::ThirdPartyPlugin*>* plugins = impl()->allPlugins();
    for (auto& e : *plugins) {
        nuv::plugin::ThirdPartyPlugin* p = e.second;
        if (!p)
            continue;
        // Matches on the map key, not pluginName; the first match is wrapped and every other
        // implementation plug-in is deleted.
        if (!found && e.first == name)
            found.reset(new ThirdPartyPlugin(p));
        else
            delete p;
    }
    delete plugins;
    return found;
}

std::map<std::string, Illustrator::SuiteInfo> Illustrator::allSuites() const
{
    std::map<std::string, SuiteInfo> out;
    SPSuitesSuite* suites = nuv::plugin::acquireSuite<SPSuitesSuite>();
    SPSuiteListIteratorRef iter = nullptr;
    // A failed iterator call or a null iterator gives an empty map.
    if (!suites || suites->NewSuiteListIterator(nullptr, &iter) || !iter)
        return out;
    for (;;) {
        SPSuiteRef suite = nullptr;
        if (suites->NextSuite(iter, &suite) || !suite)
            break;
        const char* name = nullptr;
        ASInt32 internal = 0, api = 0;
        // A suite whose name or versions cannot be read is skipped; insert keeps the first entry
        // when two suites share a name.
        if (suites->GetSuiteName(suite, &name) || !name || suites->GetSuiteInternalVersion(suite, &internal) ||
            suites->GetSuiteAPIVersion(suite, &api))
            continue;
        out.insert(std::make_pair(std::string(name), SuiteInfo(name, internal, api)));
    }
    suites->DeleteSuiteListIterator(iter);
    return out;
}

void Illustrator::pushContext() { impl()->pushContext(); }
void Illustrator::popContext() { impl()->popContext(); }
void Illustrator::suspendExistingContext() { impl()->suspendExistingContext(); }
void Illustrator::resumeSuspendedContext() { impl()->resumeSuspendedContext(); }
bool Illustrator::openURL(std::string const& url) const { return impl()->openURL(url); }

namespace {

enum PromptKind { FolderPrompt, OpenPrompt, SavePrompt };

// Shared by the three prompts. It picks the host dialog for kind, converts title and default name
// to host strings, and copies the chosen full path into path only when the dialog reports no
// error. A missing suite or dialog function returns false with path unchanged.
bool prompt(PromptKind kind, std::string const& title, std::string const& defaultName, std::string& path)
{
    AIUserSuite* user = nuv::plugin::acquireSuite<AIUserSuite>();
    if (!user)
        return false;
    nuv::plugin::HostString hostTitle(title);
    ::ai::FilePath chosen;
    // Stays an error when the dialog function for kind is missing.
    AIErr err = kSPUnimplementedError;
    if (kind == FolderPrompt && user->FolderDialog) {
        err = user->FolderDialog(hostTitle.ref(), chosen);
    } else if (kind == OpenPrompt && user->OpenFileDialog) {
        err = user->OpenFileDialog(hostTitle.ref(), nullptr, chosen);
    } else if (kind == SavePrompt && user->SaveFileDialog) {
        nuv::plugin::HostString hostName(defaultName);
        err = user->SaveFileDialog(hostTitle.ref(), nullptr, hostName.ref(), chosen);
    }
    if (err != kNoErr)
        return false;
    path = nuv::plugin::uStringToStdString(chosen.GetFullPath(false));
    return true;
}

}  // namespace

bool Illustrator::folderPrompt(std::string const& title, std::string& path) const
{
    return prompt(FolderPrompt, title, std::string(), path);
}

bool Illustrator::fileSavePrompt(std::string const& title, std::string const& defaultName, std::string& path) const
{
    return prompt(SavePrompt, title, defaultName, path);
}

bool Illustrator::fileOpenPrompt(std::string const& title, std::string& path) const
{
    return prompt(OpenPrompt, title, std::string(), path);
}

}  // namespace core
}  // namespace nuv
