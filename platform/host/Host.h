#pragma once
// The simulated host application: hands out suites through its basic suite, loads plug-ins and
// sends them messages. Tests and hostsim drive it; the plug-in only sees the suites.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/host/HostPanels.h"
#include "platform/host/LiveEffectList.h"
#include "platform/host/PreferenceStore.h"
#include "platform/host/model/DataTable.h"
#include "platform/host/model/LayerList.h"
#include "platform/sdk/AIDocumentSuite.h"
#include "platform/sdk/AIPluginMessages.h"
#include "platform/sdk/SPMessageData.h"

struct SPPlugin {
    std::string name;
    bool hasName = true;
    std::string filePath;
    int options = 0;
    bool started = false;  // between a granted "Startup" and "Shutdown"
    bool broken = false;
};

// Host-side records behind the handles the plug-in holds. Notifiers and timers, once added, live
// as long as the host: the plug-in can stop them but never remove them.
struct _t_AINotifierOpaque {
    std::string name;
    std::string type;
    bool active;
};

struct _t_AITimerOpaque {
    std::string name;
    int period;     // ticks of 1/60 second
    bool active;
    long lastFired; // tick of the last firing (or of the add)
};

struct _t_AIPluginGroupOpaque {
    std::string name;
    std::string description;
    int options;
};

namespace host {
class HostDocument;
}

// A document of the host: its file name, its file's full path ("" until it is saved) and its
// contents, which the host reads from and writes to that file; its model holds its art, layers
// and resources.
struct _t_AIDocumentOpaque {
    std::shared_ptr<host::HostDocument> model;
    std::string name;
    std::string path;
    bool modified = false;
    std::string content;
    short rulerUnits = 3;  // points
    short colorModel = 1;  // RGB
    int syncs = 0, redraws = 0, undos = 0, redos = 0;
    AIDocumentSetup setup = {612, 792, 1, 0, 800, 0, 1, 0, 0, 0};
    AIRealRect maxBounds = {-8191, 8191, 8191, -8191};
    // What "AI Document List Suite" was asked: the dialog status of New (-1 when the document did
    // not come from New), the settings it was given, and the prints with their last status.
    ASInt32 newDialogStatus = -1;
    ASInt32 rasterResolution = 0, transparencyGrid = 0, previewMode = 0;
    int prints = 0;
    ASInt32 printDialogStatus = -1;
    // The URL last handed out by "AI Document Suite".
    std::string url;
};

namespace host {

class HostDocument;

class Host {
public:
    struct SuiteEvent {
        enum Kind { Acquire, Release, Refused, BadRelease };
        Kind kind;
        std::string name;
        int version;
        bool operator==(SuiteEvent const& o) const { return kind == o.kind && name == o.name && version == o.version; }
    };

    Host();
    ~Host();
    Host(Host const&) = delete;
    Host& operator=(Host const&) = delete;

    // The host answering the basic suite right now (the most recently created one).
    static Host* current();

    // Suites ---------------------------------------------------------------------------------
    SPBasicSuite* basicSuite();
    // Makes a suite available under (name, version). The table must outlive the host.
    void provideSuite(const std::string& name, int version, const void* table);
    bool providesSuite(const std::string& name, int version) const;
    // Refuse every version of a suite from now on (or accept it again).
    void refuseSuite(const std::string& name, bool refuse = true);
    // Log of every acquire, release and refusal, in order.
    const std::vector<SuiteEvent>& suiteLog() const { return _suiteLog; }
    void clearSuiteLog() { _suiteLog.clear(); }
    // How many acquisitions of (name, version) are outstanding.
    int outstanding(const std::string& name, int version) const;
    int outstandingTotal() const;
    // The log as text lines ("acquire AI Art Suite 1016").
    std::string describeSuiteLog() const;

    // Plug-ins -------------------------------------------------------------------------------
    // Loads a plug-in by its entry point; answers false when one is already loaded.
    bool loadPlugin(PluginMainFn entry, const std::string& name);
    // Loads a plug-in module (a shared object exporting PluginMain) with dlopen.
    bool loadModule(const std::string& path, const std::string& name, std::string* error = nullptr);
    void unloadPlugin();
    bool hasPlugin() const { return _entry != nullptr; }
    SPPluginRef pluginRef() { return &_plugin; }
    // Another plug-in loaded beside the first (by its entry point); the host lists the first
    // plug-in, then these in the order they were added. Null for a null entry.
    SPPluginRef addPlugin(PluginMainFn entry, const std::string& name);
    // Every loaded plug-in, in the host's list order.
    std::vector<SPPluginRef> pluginList();
    bool isPlugin(SPPluginRef plugin) const;
    // Sends to one plug-in of the list; the first plug-in's messages are logged as send() logs them.
    SPErr sendTo(SPPluginRef plugin, const char* caller, const char* selector, SPMessageData* record);
    SPErr startupPlugin(SPPluginRef plugin);
    SPErr shutdownPlugin(SPPluginRef plugin);
    // Holds a plug-in's access has on it (the first plug-in's own included).
    int accessHoldsOf(SPPluginRef plugin) const;
    // Sends a message: the record must begin with SPMessageData; the host fills its header.
    SPErr send(const char* caller, const char* selector, SPMessageData* record);
    // Sends a plain SPMessageData record.
    SPErr send(const char* caller, const char* selector);
    SPErr startup();
    SPErr shutdown();
    // The host's whole life around the plug-in (see HostEvents.md): launch sends start-up and then
    // the application-started notification; quit the shut-down notification and then shut-down.
    void launch();
    void quit();

    // Plug-in identity -----------------------------------------------------------------------
    // A plug-in without a name makes the host's get-name call answer none.
    void setPluginName(const std::string& name) { _plugin.name = name; _plugin.hasName = true; }
    void clearPluginName() { _plugin.hasName = false; }
    const std::string& pluginName() const { return _plugin.name; }
    void setPluginFilePath(const std::string& path) { _plugin.filePath = path; }
    int pluginOptions() const { return _plugin.options; }
    void setPluginOptions(int options) { _plugin.options = options; }
    // "SP Access Suite": the plug-in's hold on itself; failAccess makes both calls fail.
    int accessHolds() const { return _accessHolds; }
    void failAccess(bool fail) { _failAccess = fail; }
    void failSetPluginName(bool fail) { _failSetName = fail; }
    int accessCalls() const { return _accessCalls; }
    // "AI Undo Suite".
    int undoKind() const { return _undoKind; }
    int undoCalls() const { return _undoCalls; }
    int setUndoKindCalls() const { return _setUndoKindCalls; }
    // "AI Plugin Group Suite".
    const std::vector<std::unique_ptr<_t_AIPluginGroupOpaque>>& pluginGroups() const { return _groups; }
    // Resources of the plug-in file, by four-character type and id (and optionally name).
    void addResource(int type, int id, const std::string& name, const std::string& bytes);
    int resourceFiltersOpen() const { return _openFilters; }
    int resourceRequests() const { return _resourceRequests; }
    // The ids of every resource asked for by id (not by name), found or not, oldest first.
    std::vector<int> const& resourceIDsAsked() const { return _resourceIDsAsked; }
    void clearResourceIDsAsked() { _resourceIDsAsked.clear(); }

    // Notifiers ------------------------------------------------------------------------------
    const std::vector<std::unique_ptr<_t_AINotifierOpaque>>& notifiers() const { return _notifiers; }
    // The notifier of that name, or null.
    _t_AINotifierOpaque* notifierNamed(const std::string& name) const;
    int activeNotifiersOfType(const std::string& type) const;
    // Sends "AI Notifier" to every active notifier of the type, in the order they were added.
    // Answers how many were sent.
    int notify(const std::string& type, void* notifyData = nullptr);
    // Sends "AI Notifier" for one notifier, active or not (a test's way to reach a stopped one).
    SPErr sendNotifier(AINotifierHandle notifier, void* notifyData = nullptr);

    // Timers and the clock -------------------------------------------------------------------
    const std::vector<std::unique_ptr<_t_AITimerOpaque>>& timers() const { return _timers; }
    _t_AITimerOpaque* timerNamed(const std::string& name) const;
    // Moves the clock on by whole ticks (seconds rounded to 1/60 s); after each tick every active
    // timer whose period has passed gets "AI Timer"/"AI Go" (a period of 0 fires every tick).
    void advance(double seconds);
    // The real clock (hostsim): advance() then also waits out each tick.
    void useRealClock(bool real);
    long ticks() const { return _ticks; }
    SPErr sendTimer(AITimerHandle timer);

    // Documents (only what the plug-in asks so far) ------------------------------------------
    AIDocumentHandle newDocument(const std::string& name);
    void setCurrentDocument(AIDocumentHandle document) { _currentDocument = document; }
    AIDocumentHandle currentDocument() const { return _currentDocument; }
    // Layers of the current document: a new one on top of the others; the current one (null
    // without a document).
    AILayerHandle newLayer(const std::string& name);
    void setCurrentLayer(AILayerHandle layer);
    AILayerHandle currentLayer() const;
    const std::vector<std::unique_ptr<_t_AIDocumentOpaque>>& documents() const { return _documents; }
    // Calls that no document answers, counted (plain counts: every message makes some).
    struct Calls {
        long getDocument = 0;
        long count = 0;
        long nthDocument = 0;
    };
    Calls& calls() { return _calls; }
    // The document list answers an error for that document's place (null: for none), as a host
    // may while it is busy with it.
    void failListing(AIDocumentHandle document) { _failListing = document; }
    AIDocumentHandle failsListing() const { return _failListing; }
    // The list's count, and the current document, answer an error while on.
    void failCount(bool on) { _failCount = on; }
    bool failsCount() const { return _failCount; }
    void failCurrent(bool on) { _failCurrent = on; }
    bool failsCurrent() const { return _failCurrent; }

    // The user's document actions, each with the notifications HostEvents.md lists. Failures
    // answer null or false and say why in error.
    // Opens the file at path (made absolute and resolved); an open file is made current again.
    AIDocumentHandle openDocument(const std::string& path, std::string* error = nullptr);
    // A new, never saved document.
    AIDocumentHandle createDocument(const std::string& name);
    // A change to the current document's art.
    bool editDocument(std::string* error = nullptr);
    // Writes the document to its file; a document never saved has none.
    bool saveDocument(AIDocumentHandle document, std::string* error = nullptr);
    // Writes the current document to path, which becomes its file.
    bool saveDocumentAs(const std::string& path, std::string* error = nullptr);
    // Writes the current document's contents to path (a format's write); the document keeps its
    // own file, name and modified flag, and nothing is announced.
    bool writeDocumentTo(const std::string& path, std::string* error = nullptr);
    // Makes the document at index current.
    bool switchDocument(size_t index, std::string* error = nullptr);
    // Closes without saving; the record stays (handles are never reused).
    bool closeDocument(AIDocumentHandle document, std::string* error = nullptr);
    bool isOpenDocument(AIDocumentHandle document) const;
    // The open document whose file is at full (absolute and resolved); null for none.
    AIDocumentHandle documentWithFile(const std::string& full) const;

    // Panels, their flyout menus and control bars: the user's actions (HostEvents.md). Each
    // answers false, doing nothing, for a handle the host does not know.
    bool showPanel(AIPanelRef panel);
    bool hidePanel(AIPanelRef panel);
    // Only a resizable panel; the size is kept within its maximum size.
    bool resizePanel(AIPanelRef panel, AISize size);
    // The panel's flyout menu is about to open: its showing notifier runs. False without a menu.
    bool openFlyoutMenu(AIPanelRef panel);
    // The user picks the item of that id: the selection notifier runs. False (nothing sent) for
    // a separator, a disabled item, an id the menu lacks or a panel without a menu.
    bool chooseFlyoutItem(AIPanelRef panel, ASUInt32 itemID);
    // The items of the panel's flyout menu in menu order; none without a menu.
    std::vector<FlyoutMenuItem> flyoutItems(AIPanelRef panel) const;
    bool showControlBar(AIControlBarRef bar);
    bool hideControlBar(AIControlBarRef bar);
    bool resizeControlBar(AIControlBarRef bar, ASReal width);

    // Every message sent, as "caller/selector" or "AI Notifier/<type>", in order.
    const std::vector<std::string>& messageLog() const { return _messageLog; }
    void clearMessageLog() { _messageLog.clear(); }

    // Called by the suite functions.
    SPErr acquireAccess(SPPluginRef plugin, void** access);
    SPErr releaseAccess(void* access);
    SPErr setPluginNameFromPlugin(const char* name);
    SPErr setPluginNameOf(SPPluginRef plugin, const char* name);
    void recordUndoKind(int kind) { _undoKind = kind; ++_setUndoKindCalls; }
    void recordUndo() { ++_undoCalls; }
    _t_AIPluginGroupOpaque* addPluginGroup(const std::string& name, const std::string& desc, int options);
    _t_AINotifierOpaque* addNotifier(const std::string& name, const std::string& type);
    _t_AITimerOpaque* addTimer(const std::string& name, int period);
    bool findResource(int type, int id, const std::string& name, std::string& bytes);
    void filterOpened() { ++_openFilters; ++_resourceRequests; }
    void noteResourceAsked(int id) { _resourceIDsAsked.push_back(id); }
    void filterClosed() { --_openFilters; }

    // The current document's contents (gradients, patterns, symbols, named colours, art,
    // layers); null without a current document.
    HostDocument* documentModel() const;

    // Host-wide data: dictionaries, arrays, entries and iterators (a closing document frees its
    // own), the application's preferences and its live effects.
    DataTable& data() { return *_data; }
    PreferenceStore& preferences() { return _preferences; }
    LiveEffectList& liveEffects() { return _liveEffects; }

    // Every (name, version) the host offers, in its list order.
    std::vector<std::pair<std::string, int>> suiteList() const;

    // Called by the basic suite's functions.
    SPErr acquireSuite(const char* name, int version, const void** suite);
    SPErr releaseSuite(const char* name, int version);

private:
    std::map<std::pair<std::string, int>, const void*> _suites;
    std::map<std::pair<std::string, int>, int> _outstanding;
    std::set<std::string> _refused;
    std::vector<SuiteEvent> _suiteLog;
    struct Resource {
        int type;
        int id;
        std::string name;
        std::string bytes;
    };

    SPPlugin _plugin;
    int _accessHolds = 0;
    int _accessCalls = 0;
    bool _failAccess = false;
    bool _failSetName = false;
    int _undoKind = 0;
    int _undoCalls = 0;
    int _setUndoKindCalls = 0;
    std::vector<std::unique_ptr<_t_AIPluginGroupOpaque>> _groups;
    std::vector<Resource> _resources;
    int _openFilters = 0;
    int _resourceRequests = 0;
    std::vector<int> _resourceIDsAsked;
    std::vector<std::unique_ptr<_t_AINotifierOpaque>> _notifiers;
    std::vector<std::unique_ptr<_t_AITimerOpaque>> _timers;
    long _ticks = 0;
    bool _realClock = false;
    std::vector<std::unique_ptr<_t_AIDocumentOpaque>> _documents;
    // The handles in _documents: asking whether a document is open does not walk the list.
    std::unordered_set<AIDocumentHandle> _open;
    std::vector<std::unique_ptr<_t_AIDocumentOpaque>> _closedDocuments;
    AIDocumentHandle _currentDocument = nullptr;
    AIDocumentHandle _failListing = nullptr;
    bool _failCount = false;
    bool _failCurrent = false;
    Calls _calls;
    std::vector<std::string> _messageLog;
    struct Other {
        SPPlugin plugin;
        PluginMainFn entry;
        void* globals;
        int accessHolds;
    };
    Other* other(SPPluginRef plugin) const;
    std::vector<std::unique_ptr<Other>> _others;
    PluginMainFn _entry;
    void* _module;
    void* _globals;
    Host* _previous;
    std::unique_ptr<DataTable> _data;
    PreferenceStore _preferences;
    LiveEffectList _liveEffects;
};

}  // namespace host
