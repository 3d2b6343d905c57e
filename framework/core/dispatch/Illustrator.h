#pragma once
// The public face of the host application: versions, locale, user, theme, folders, memory blocks,
// fonts, menu groups, other plug-ins, the host's suite list, URLs and application contexts. One
// object, made on first use; it forwards to the implementation object, which the framework's
// shut-down deletes and the next call makes again.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/art/DocumentColorModel.h"
#include "framework/core/foundation/Locale.h"
#include "framework/core/paint/Color.h"

class NSApplication;

namespace nuv {
namespace core {

class __IntIllustratorData;
namespace ai {
class Preferences;
}
class CurrentDocument;
class Document;
class FileFormat;
class LiveEffect;
class Font;
class MenuGroup;
class ThirdPartyPlugin;

class Illustrator {
public:
    class SuiteInfo {
    public:
        SuiteInfo() : name(), version1(0), version2(0) {}
        SuiteInfo(std::string const& n, int32_t v1, int32_t v2) : name(n), version1(v1), version2(v2) {}
        virtual ~SuiteInfo() {}
        bool operator==(SuiteInfo const& o) const { return name == o.name && version1 == o.version1 && version2 == o.version2; }
        bool operator!=(SuiteInfo const& o) const { return !(*this == o); }

        std::string name;
        int32_t version1;  // the host's internal version
        int32_t version2;  // the API version
    };

    // Each value stands for the host folder type in its name; the host types 42, 76, 92 and 99
    // have none.
    enum FolderType {
        HostFolder0Type = 10,
        HostFolder1Type = 20,
        HostFolder2Type = 30,
        HostFolder3Type = 40,
        HostFolder4Type = 50,
        HostFolder5Type = 60,
        HostFolder6Type = 70,
        HostFolder7Type = 80,
        HostFolder8Type = 90,
        HostFolder9Type = 100,
        HostFolder10Type = 110,
        HostFolder11Type = 120,
        HostFolder12Type = 130,
        HostFolder13Type = 140,
        HostFolder14Type = 150,
        HostFolder15Type = 160,
        HostFolder16Type = 170,
        HostFolder17Type = 180,
        HostFolder18Type = 190,
        HostFolder19Type = 200,
        HostFolder20Type = 210,
        HostFolder21Type = 220,
        HostFolder22Type = 230,
        HostFolder23Type = 240,
        HostFolder24Type = 250,
        HostFolder25Type = 260,
        HostFolder26Type = 270,
        HostFolder27Type = 280,
        HostFolder28Type = 290,
        HostFolder29Type = 300,
        HostFolder30Type = 310,
        HostFolder31Type = 320,
        HostFolder32Type = 330,
        HostFolder33Type = 340,
        HostFolder34Type = 350,
        HostFolder35Type = 360,
        HostFolder36Type = 370,
        HostFolder37Type = 380,
        HostFolder38Type = 390,
        HostFolder39Type = 400,
        HostFolder40Type = 410,
        HostFolder41Type = 420,
        HostFolder43Type = 430,
        HostFolder44Type = 440,
        HostFolder45Type = 450,
        HostFolder46Type = 460,
        HostFolder47Type = 470,
        HostFolder48Type = 480,
        HostFolder49Type = 490,
        HostFolder50Type = 500,
        HostFolder51Type = 510,
        HostFolder52Type = 520,
        HostFolder53Type = 530,
        HostFolder54Type = 540,
        HostFolder55Type = 550,
        HostFolder56Type = 560,
        HostFolder57Type = 570,
        HostFolder58Type = 580,
        HostFolder59Type = 590,
        HostFolder60Type = 600,
        HostFolder61Type = 610,
        HostFolder62Type = 620,
        HostFolder63Type = 630,
        HostFolder64Type = 640,
        HostFolder65Type = 650,
        HostFolder66Type = 660,
        HostFolder67Type = 670,
        HostFolder68Type = 680,
        HostFolder69Type = 690,
        HostFolder70Type = 700,
        HostFolder71Type = 710,
        HostFolder72Type = 720,
        HostFolder73Type = 730,
        HostFolder74Type = 740,
        HostFolder75Type = 750,
        HostFolder77Type = 760,
        HostFolder78Type = 770,
        HostFolder79Type = 780,
        HostFolder80Type = 790,
        HostFolder81Type = 800,
        HostFolder82Type = 810,
        HostFolder83Type = 820,
        HostFolder84Type = 830,
        HostFolder85Type = 840,
        HostFolder86Type = 850,
        HostFolder87Type = 860,
        HostFolder88Type = 870,
        HostFolder89Type = 880,
        HostFolder90Type = 890,
        HostFolder91Type = 900,
        HostFolder93Type = 910,
        HostFolder94Type = 920,
        HostFolder95Type = 930,
        HostFolder96Type = 940,
        HostFolder97Type = 950,
        HostFolder98Type = 960,
        HostFolder100Type = 970,
        HostFolder101Type = 980,
        HostFolder102Type = 990,
        HostFolder103Type = 1000,
        HostFolder104Type = 1010,
        HostFolder105Type = 1020,
        HostFolder106Type = 1030,
        HostFolder107Type = 1040,
    };

    enum ThemeWindowType {
        PanelThemeWindowType = 10,
        DialogThemeWindowType = 20,
    };

    enum ThemeComponentType {
        BackgroundThemeComponentType = 10,
        TextThemeComponentType = 20,
        DisabledTextThemeComponentType = 30,
        FieldTextThemeComponentType = 40,
        UnusedThemeComponentType = 50,
        FieldBackgroundThemeComponentType = 60,
        FrameThemeComponentType = 70,
        BorderThemeComponentType = 80,
        BoxThemeComponentType = 90,
    };

    static Illustrator* instance();
    ~Illustrator();

    int32_t majorVersion() const;
    int32_t minorVersion() const;
    int32_t revisionVersion() const;
    std::string versionString(bool withRevision) const;
    std::string versionDescription() const;
    int32_t bitness() const;
    bool uiShouldScale() const;
    int32_t visibleBuiltinToolboxes() const;
    Locale locale() const;
    std::string localeString() const;
    std::string userName() const;
    std::string userOrganization() const;
    NSApplication* platformApp() const;
    bool uiThemeDark() const;
    Color uiThemeColor(ThemeWindowType window, ThemeComponentType component) const;
    std::string folderPath(FolderType folder) const;
    bool checkFolderForFile(FolderType folder, std::string const& name) const;
    bool existsInPluginsFolder(std::string const& name) const;
    bool existsInToolsFolder(std::string const& name) const;
    void* alloc(int size) const;
    void* realloc(void* block, int size) const;
    void free(void* block) const;
    uint32_t documentCount() const;
    // New handles owned by the caller; empty when the host has no such document or opens none.
    std::unique_ptr<Document> documentAtIndex(uint32_t index) const;
    // showDialogs lets the host ask the user; flag passes to the host as it is.
    std::unique_ptr<Document> openDocument(std::string const& path, DocumentColorModel colorModel, bool showDialogs,
                                           bool flag) const;
    // The one current document while the host has a document open, else null.
    CurrentDocument* currentDocument() const;
    uint32_t fontCount() const;
    std::unique_ptr<Font> fontAtIndex(uint32_t index) const;
    std::vector<Font*> allFonts() const;
    std::unique_ptr<Font> fontWithName(std::string const& name) const;
    void cacheFonts();
    void clearFontCache();
    uint32_t menuGroupCount() const;
    std::unique_ptr<MenuGroup> menuGroupAtIndex(uint32_t index) const;
    uint32_t liveEffectCount() const;
    std::unique_ptr<LiveEffect> liveEffectAtIndex(uint32_t index) const;
    uint32_t fileFormatCount() const;
    std::unique_ptr<FileFormat> fileFormatAtIndex(uint32_t index) const;
    // Adds a format awaiting registration to the host; on success the argument becomes a handle
    // of the new host format. The extensions, joined with ",", fit in 31 characters, none longer
    // than 5; the title is at most 255 bytes.
    bool registerFileFormat(FileFormat& format);
    std::map<std::string, ThirdPartyPlugin*> allPlugins() const;
    std::unique_ptr<ThirdPartyPlugin> pluginWithName(std::string const& name) const;
    std::map<std::string, SuiteInfo> allSuites() const;
    void pushContext();
    void popContext();
    void suspendExistingContext();
    void resumeSuspendedContext();
    bool openURL(std::string const& url) const;
    // The host application's own preferences, made with this object.
    ai::Preferences* preferences() const;
    // The host's folder, open and save dialogs. True when the user chose: path then holds the
    // full path; otherwise path is left as it was.
    bool folderPrompt(std::string const& title, std::string& path) const;
    bool fileSavePrompt(std::string const& title, std::string const& defaultName, std::string& path) const;
    bool fileOpenPrompt(std::string const& title, std::string& path) const;

    // The host folder type a public value stands for; -1 for a value outside the list.
    static int32_t __folderTypeToHost(FolderType folder);

private:
    Illustrator();
    Illustrator(Illustrator const&);
    Illustrator& operator=(Illustrator const&);

    __IntIllustratorData* _data;
    static Illustrator* __instance;
};

}  // namespace core
}  // namespace nuv
