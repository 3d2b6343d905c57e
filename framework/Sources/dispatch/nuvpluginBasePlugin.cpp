/*
 * Runs the plug-in's side of the host lifecycle. The constructor acquires the base suites. startup
 * takes the plug-in lock, names the plug-in, and registers the framework's notifiers and message
 * callbacks with a dispatcher made on first use. preShutdown and then shutdown tear down pop-ups,
 * menu items, tools, singletons and the dispatcher, and finally unlock and release the suites.
 * Tool messages arrive through the registered callbacks, which snap the cursor, undo the previous
 * drag's changes and forward the event to the current tool. Flags record which phase is running or
 * done, and lock and unlock keep a count so that only the outermost pair reaches the host.
 */
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"

#include <cstring>
#include <vector>

#include "framework/Sources/dispatch/nuvpluginBaseTool.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/dispatch/nuvpluginMenuItem.h"
#include "framework/Sources/dispatch/nuvpluginMonitors.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/Sources/foundation/nuvpluginLocalizer.h"
#include "framework/Sources/foundation/nuvpluginStrings.h"
#include "framework/Sources/foundation/nuvplugin__InternetRequestImpl.h"
#include "framework/Sources/windows/nuvpluginAlerts.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/Sources/windows/nuvpluginControlBar.h"
#include "framework/Sources/windows/nuvpluginFloatingDialog.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/cocoa/x3b1d7e42CocoaAppDelegate.h"
#include "framework/suites/SuiteAccess.h"
#include "framework/utils/Strings.h"
#include "platform/appkit/NSBundle.h"
#include "platform/appkit/NSLog.h"

namespace nuv {
namespace plugin {

// Read through instance(). The destructor clears it only while it still points at the object being
// destroyed.
BasePlugin* BasePlugin::_instance = nullptr;

namespace {

// The pop-up's destructor takes it out of the list; a null entry is taken out here, so that the
// caller's loop always ends.
void deleteFirstBorderlessPanel()
{
    BorderlessPanel* first = BorderlessPanel::__borderlessPanels.front();
    if (first)
        delete first;
    else
        BorderlessPanel::__borderlessPanels.pop_front();
}

// Only spaces are replaced, e.g. "My Tool.aip" becomes "My_Tool.aip". startup uses the result as
// the suffix of its notifier names.
std::string replaceBlanks(std::string s)
{
    for (char& c : s)
        if (c == ' ')
            c = '_';
    return s;
}

// Wraps a member function of p in a framework callback and registers it for one caller and
// selector pair.
template <typename T>
void registerCallback(Dispatcher* d, const char* caller, const char* selector, BasePlugin* p, void (T::*m)())
{
    d->registerMessageCallback(caller, selector, new nuv::utils::__Callback<T>(p, m));
}

}  // namespace

BasePlugin::BasePlugin(SPPluginRef plugin, std::string name)
    : snapToArt(false), snapToArtBounds(false), snapToArtboard(false), snapToGrids(false),
      _preferences(nullptr), _plugin(nullptr), _startingUp(false), _hasStartedUp(false),
      _postStartingUp(false), _hasPostStartedUp(false), _preShuttingDown(false), _hasPreShutdown(false),
      _shuttingDown(false), _hasShutdown(false), _dispatcher(nullptr), _currentTool(nullptr), lockCount(0),
      accessRef(nullptr), dragCount(0)
{
    // The results are not kept here. Later methods test each suite pointer and function before
    // calling it.
    acquireSuite<SPAccessSuite>();
    acquireSuite<SPBlocksSuite>();
    acquireSuite<SPPluginsSuite>();
    acquireSuite<SPSuitesSuite>();
    acquireSuite<AICursorSnapSuite>();
    acquireSuite<AIDataFilterSuite>();
    acquireSuite<AIDocumentViewSuite>();
    acquireSuite<AIFoldersSuite>();
    acquireSuite<AIMenuSuite>();
    acquireSuite<AIPluginSuite>();
    acquireSuite<AIUndoSuite>();
    acquireSuite<AIUserSuite>();
    acquireSuite<AIUnicodeStringSuite>();
    acquireSuite<AIFilePathSuite>();
    _plugin = plugin;
    _name = name;
    // The switches start false in the initializer list and are all turned on once the suites are
    // acquired. __commonSetCursorLoc reads them on every tool event.
    snapToArt = snapToArtBounds = snapToArtboard = snapToGrids = true;
    Localizer::instance(ai::Locale::ID(3));
}

BasePlugin::~BasePlugin()
{
    // The bars and panels stay their owners'; they are only no longer re-themed from here.
    ControlBar::__controlBars.clear();
    // A dialog that outlives the plug-in object is the application's mistake; it is reported and
    // the plug-in still goes, rather than taking the host down with it.
    if (!ModalDialog::__modals.empty())
        NSLog("%s", ("WARNING: " + _name + " - Not all ModalDialog instances have been destructed; " +
                     "this can cause crashing on quit under certain circumstances!")
                        .c_str());
    ModalDialog::__modals.clear();
    // Pop-ups left after pre-shut-down are the plug-in's own; each destructor leaves the list.
    while (!BorderlessPanel::__borderlessPanels.empty())
        deleteFirstBorderlessPanel();
    BorderlessPanel::__deleteRetiredCopies();
    Panel::__panels.clear();
    // A different object that has become the instance is left in place.
    if (_instance == this)
        _instance = nullptr;
}

BasePlugin* BasePlugin::instance() { return _instance; }

SPPluginRef BasePlugin::pluginRef() const { return _plugin; }

std::string BasePlugin::pluginFilePath() const
{
    SPPluginsSuite* suite = __nuvplugin_sSPPlugins;
    SPPlatformFileReference file;
    // Zeroed so that a failed call leaves an empty path. strnlen caps the length at the buffer
    // size even when no terminator is present.
    std::memset(&file, 0, sizeof file);
    if (suite && suite->GetPluginFileSpecification && !suite->GetPluginFileSpecification(_plugin, &file))
        return std::string(file.path, strnlen(file.path, sizeof file.path));
    return std::string();
}

std::string BasePlugin::pluginFileName() const
{
    std::string path = pluginFilePath();
    // For example, "/Plug-ins/Shapes.aip" gives "Shapes.aip". A path with no slash is returned
    // whole, and an empty path stays empty.
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

NSBundle* BasePlugin::platformPlugin() const
{
    std::string path = pluginFilePath();
    return NSBundle::bundleWithPath(stdStringToNSString(path));
}

std::vector<std::string> BasePlugin::__showAvailableSuites() const
{
    std::vector<std::string> lines;
    SPSuitesSuite* suites = __nuvplugin_sSPSuites;
    SPSuiteListIteratorRef iter = nullptr;
    // When no iterator can be made, the list is empty.
    if (!suites || suites->NewSuiteListIterator(nullptr, &iter) || !iter)
        return lines;
    for (;;) {
        SPSuiteRef suite = nullptr;
        // Stops at the first error or null suite. The iterator is deleted after the loop in either
        // case.
        if (suites->NextSuite(iter, &suite) || !suite)
            break;
        const char* name = nullptr;
        ASInt32 api = 0, internal = 0;
        suites->GetSuiteName(suite, &name);
        suites->GetSuiteAPIVersion(suite, &api);
        suites->GetSuiteInternalVersion(suite, &internal);
        // Each line has the form "Name,3,1". A null name gives a line that starts with ",".
        lines.push_back(std::string(name ? name : "") + "," + nuv::utils::ltoa(api) + "," + nuv::utils::ltoa(internal));
    }
    suites->DeleteSuiteListIterator(iter);
    return lines;
}

std::string BasePlugin::pluginName() const { return _name; }

void BasePlugin::setPluginName(const std::string& name)
{
    _name = name;
    SPPluginsSuite* suite = __nuvplugin_sSPPlugins;
    // The stored name changes even when the host suite or its function is missing.
    if (suite && suite->SetPluginName)
        suite->SetPluginName(_plugin, name.c_str());
}

int32_t BasePlugin::options() const
{
    AIPluginSuite* suite = __nuvplugin_sAIPlugin;
    AIPluginOptions options = 0;
    // A missing suite leaves 0. The error of the call itself is not checked.
    if (suite && suite->GetPluginOptions)
        suite->GetPluginOptions(_plugin, &options);
    return options;
}

int32_t BasePlugin::setOptions(int32_t options)
{
    AIPluginSuite* suite = __nuvplugin_sAIPlugin;
    // Answers kSPSuiteNotFoundError when the suite or function is missing, and the host's result
    // otherwise.
    if (!suite || !suite->SetPluginOptions)
        return kSPSuiteNotFoundError;
    return suite->SetPluginOptions(_plugin, options);
}

Dispatcher* BasePlugin::dispatcher()
{
    // Made on first use and kept until shutdown deletes it. existingDispatcher reads the member
    // without making one.
    if (!_dispatcher)
        _dispatcher = new Dispatcher;
    return _dispatcher;
}

void* BasePlugin::preferences() const { return _preferences; }

int32_t BasePlugin::startup()
{
    // Every exit ends the starting-up phase, so hasStartedUp becomes true even after a failure.
    // Callers tell the outcomes apart by the return code.
    _startingUp = true;
    // Requests start before the lock is taken, so this runs even when the lock then fails.
    __InternetRequestImpl::__startupRequests();
    // 1000 means the host did not acquire the plug-in.
    if (!lock()) {
        _startingUp = false;
        _hasStartedUp = true;
        return 1000;
    }
    // An empty name skips the renaming. A missing suite or a failing SetPluginName returns 1001,
    // and the lock count stays at 1.
    if (!_name.empty()) {
        SPPluginsSuite* suite = __nuvplugin_sSPPlugins;
        if (!suite || !suite->SetPluginName || suite->SetPluginName(_plugin, _name.c_str())) {
            _startingUp = false;
            _hasStartedUp = true;
            return 1001;
        }
    }
    // Every notifier name ends in the plug-in file name with blanks made underscores, e.g.
    // "NUVAppStartedNotifier" followed by "My_Tool.aip".
    std::string suffix = replaceBlanks(pluginFileName());
    Dispatcher* d = dispatcher();
    // Notifiers registered with a null callback run nothing of their own from here.
    d->registerNotifier(new Notifier("NUVAppStartedNotifier" + suffix, kAIApplicationStartedNotifier, nullptr));
    d->registerNotifier(new Notifier("NUVAppShutdownNotifier" + suffix, kAIApplicationShutdownNotifier, nullptr));
    // "AI Go" and "About" both reach menuItemGo, which acts only on messages whose caller is "AI
    // Menu".
    registerCallback(d, "AI Menu", "AI Go", this, &BasePlugin::menuItemGo);
    registerCallback(d, "SP Interface", "About", this, &BasePlugin::menuItemGo);
    registerCallback(d, "AI Menu", "AI Update", this, &BasePlugin::updateMenuItems);
    d->registerNotifier(new Notifier("NUVUIThemeChangedNotifier" + suffix, "AI UI Brightness Changed Notifier",
                                     new nuv::utils::__Callback<BasePlugin>(this, &BasePlugin::__brightnessChanged)));
    // Each tool selector goes to a handler that forwards to the current tool and does nothing when
    // there is none.
    registerCallback(d, "AI Tool", "AI Edit Options", this, &BasePlugin::_editTool);
    registerCallback(d, "AI Tool", "AI Track Cursor", this, &BasePlugin::_trackToolCursor);
    registerCallback(d, "AI Tool", "AI Mouse Down", this, &BasePlugin::_toolMouseDown);
    registerCallback(d, "AI Tool", "AI Mouse Drag", this, &BasePlugin::_toolMouseDrag);
    registerCallback(d, "AI Tool", "AI Mouse Up", this, &BasePlugin::_toolMouseUp);
    registerCallback(d, "AI Tool", "AI Select", this, &BasePlugin::_selectTool);
    registerCallback(d, "AI Tool", "AI Deselect", this, &BasePlugin::_deselectTool);
    registerCallback(d, "AI Tool", "AI Reselect", this, &BasePlugin::_reselectTool);
    registerCallback(d, "AI Tool", "AI Increase Diameter", this, &BasePlugin::_increaseDiameter);
    registerCallback(d, "AI Tool", "AI Decrease Diameter", this, &BasePlugin::_decreaseDiameter);
    d->registerNotifier(new Notifier("NUVDocChangedNotifier" + suffix, "AI Document Changed Notifier", nullptr));
    d->registerNotifier(new Notifier("NUVCurrentLayerNotifier" + suffix, "AI Current Layer Notifier", nullptr));
    d->registerNotifier(
        new Notifier("NUVDocClosingNotifier" + suffix, "AI Document About To Close Notifier", nullptr));
    // The framework's own: a new document's art is new as its notice arrives.
    d->registerNotifier(new Notifier("NUVDocOpenedNotifier" + suffix, kAIDocumentOpenedNotifier, nullptr));
    // The Cocoa app delegate is made last and is released in shutdown.
    __appDelegate = static_cast<x3b1d7e42CocoaAppDelegate*>(alloc<x3b1d7e42CocoaAppDelegate>()->init());
    _startingUp = false;
    _hasStartedUp = true;
    return 0;
}

int32_t BasePlugin::postStartup()
{
    // Only records that the phase is done.
    _postStartingUp = false;
    _hasPostStartedUp = true;
    return 0;
}

int32_t BasePlugin::preShutdown()
{
    _preShuttingDown = true;
    // All pop-ups are hidden before any is deleted.
    BorderlessPanel::allHide();
    while (!BorderlessPanel::__borderlessPanels.empty())
        deleteFirstBorderlessPanel();
    BorderlessPanel::__borderlessPanels.clear();
    _preShuttingDown = false;
    _hasPreShutdown = true;
    return 0;
}

int32_t BasePlugin::shutdown()
{
    _shuttingDown = true;
    __InternetRequestImpl::__shutdownRequests();
    // No monitor thread may reach the dispatcher or this object once they go.
    __stopMonitorThreads();
    // The items go from the host's menus as well: left there, choosing one would run nothing.
    // Each destructor takes its own entry out, so the list is copied first.
    std::vector<MenuItem*> items;
    for (auto const& e : MenuItem::__menuItems)
        if (e.second)
            items.push_back(e.second);
    for (MenuItem* item : items) {
        item->remove();
        delete item;
    }
    MenuItem::__menuItems.clear();
    // Likewise the tools: each destructor takes itself out of the list.
    std::vector<BaseTool*> tools;
    for (auto const& e : BaseTool::__tools)
        if (e.second)
            tools.push_back(e.second);
    for (BaseTool* tool : tools)
        delete tool;
    BaseTool::__tools.clear();
    // The pointer is dropped, not freed here.
    _preferences = nullptr;
    // The localizer and application singletons go before the dispatcher.
    delete Localizer::existing();
    delete Illustrator::existing();
    // Out of the member first: the registered objects look for the dispatcher as they go.
    Dispatcher* d = _dispatcher;
    _dispatcher = nullptr;
    delete d;
    if (__appDelegate) {
        __appDelegate->release();
        __appDelegate = nullptr;
    }
    // The closing unlock. When it fails, 4000 is returned and the suites stay acquired.
    if (!unlock()) {
        _shuttingDown = false;
        _hasShutdown = true;
        return 4000;
    }
    // Suites are released only after everything above that calls them is gone.
    Suite::releaseAll();
    _shuttingDown = false;
    _hasShutdown = true;
    return 0;
}

bool BasePlugin::startingUp() const { return _startingUp; }
bool BasePlugin::hasStartedUp() const { return _hasStartedUp; }
bool BasePlugin::postStartingUp() const { return _postStartingUp; }
bool BasePlugin::hasPostStartedUp() const { return _hasPostStartedUp; }
bool BasePlugin::preShuttingDown() const { return _preShuttingDown; }
bool BasePlugin::hasPreShutdown() const { return _hasPreShutdown; }
bool BasePlugin::shuttingDown() const { return _shuttingDown; }
bool BasePlugin::hasShutdown() const { return _hasShutdown; }

bool BasePlugin::lock()
{
    // Only the first lock reaches the host. At count 0 the count becomes 1 and AcquirePlugin runs;
    // a second lock only raises the count to 2 and returns true. The count rises even when the
    // acquisition fails.
    if (lockCount++ != 0)
        return true;
    SPAccessSuite* suite = __nuvplugin_sSPAccess;
    if (!suite || !suite->AcquirePlugin)
        return false;
    return suite->AcquirePlugin(_plugin, &accessRef) == kNoErr;
}

bool BasePlugin::unlock()
{
    // Only the unlock that brings the count to 0 reaches the host. Going from 2 to 1 returns true
    // without a host call; going from 1 to 0 releases accessRef and clears it.
    if (--lockCount != 0)
        return true;
    SPAccessSuite* suite = __nuvplugin_sSPAccess;
    SPErr err = suite && suite->ReleasePlugin ? suite->ReleasePlugin(accessRef) : kSPSuiteNotFoundError;
    accessRef = nullptr;
    return err == kNoErr;
}

void BasePlugin::menuItemGo()
{
    // The item comes from the AIMenuMessage in the last message. Other callers, a missing payload
    // or an unlisted item do nothing.
    Message* last = dispatcher()->lastMessage();
    if (!last || last->caller != "AI Menu" || !last->data)
        return;
    MenuItem* item = nullptr;
    if (MenuItem::__menuItems.find(static_cast<AIMenuMessage*>(last->data)->menuItem, item) && item)
        item->go();
}

void BasePlugin::updateMenuItems() {}

void BasePlugin::addLocalizedStrings()
{
    // Uses the same locale ID that the constructor passes.
    Localizer* localizer = Localizer::instance(ai::Locale::ID(3));
    if (!localizer)
        return;
    static const int order[] = {12, 34, 26, 21, 5,  22, 28, 3,  4,  13, 25, 6,  14, 35, 27, 7,  8, 11,
                                23, 20, 24, 19, 17, 18, 30, 29, 15, 16, 32, 31, 36, 33, 10, 9,  37, 38};
    struct Key {
        const char* key;
        const char* text;
        const char* at8;
        const char* at9;
        const char* at10;
        int last;
    };
    static const Key keys[] = {
        {"YesBtnTextKey", "Yes", "はい", "是", "是", 38},
        {"NoBtnTextKey", "No", "なし", "否", "否", 38},
        {"OKBtnTextKey", "OK", "OK", "确定", "OK", 38},
        {"CancelBtnTextKey", "Cancel", "キャンセル", "取消", "取消", 38},
        {"DontShowAgainBtnTextKey", "Don't show again", "次から非表示", "不再显示", "Don't show again", 37},
    };
    // Each key is added for the locale IDs in the order shown, skipping IDs above its last. IDs 8,
    // 9 and 10 take their own column, and every other ID takes the first text. The first four keys
    // reach all 36 listed IDs. "DontShowAgainBtnTextKey" stops at 37, so ID 38 gets no entry for
    // it.
    for (auto const& k : keys) {
        for (int locale : order) {
            if (locale > k.last)
                continue;
            const char* text = locale == 8 ? k.at8 : locale == 9 ? k.at9 : locale == 10 ? k.at10 : k.text;
            localizer->addString(k.key, ai::Locale::ID(locale), text);
        }
    }
}

// Each window class re-themes its live windows: control bars, modal dialogs, floating dialogs,
// panels, then borderless panels (only the modal dialogs exist so far).
void BasePlugin::adjustBrightness()
{
    ControlBar::__allAdjustBrightness();
    ModalDialog::__allAdjustBrightness();
    FloatingDialog::__allAdjustBrightness();
    Panel::__allAdjustBrightness();
    BorderlessPanel::__allAdjustBrightness();
}

BaseTool* BasePlugin::currentTool() const { return _currentTool; }

int32_t BasePlugin::undo() const
{
    AIUndoSuite* suite = __nuvplugin_sAIUndo;
    // Answers kSPSuiteNotFoundError when undo is unavailable.
    return suite && suite->UndoChanges ? suite->UndoChanges() : kSPSuiteNotFoundError;
}

bool BasePlugin::resourceData(int type, short id, char*& data, uint32_t& size) const
{
    // Type 0 or ID 0 is refused. This overload passes an empty name to the shared reader, and the
    // name overload passes ID 0.
    if (type == 0 || id == 0)
        return false;
    return __resourceData(type, id, "", data, size);
}

bool BasePlugin::resourceData(int type, const std::string& name, char*& data, uint32_t& size) const
{
    if (type == 0 || name.empty())
        return false;
    return __resourceData(type, 0, name, data, size);
}

bool BasePlugin::__resourceData(int type, short id, const std::string& name, char*& data, uint32_t& size) const
{
    // The outputs are cleared first, so every false return leaves data null and size 0.
    data = nullptr;
    size = 0;
    AIDataFilterSuite* suite = __nuvplugin_sAIDataFilter;
    if (!suite || !suite->NewResourceDataFilter || !suite->SeekDataFilter || !suite->ReadDataFilter ||
        !suite->UnlinkDataFilter)
        return false;
    AIDataFilter* filter = nullptr;
    if (suite->NewResourceDataFilter(_plugin, type, (int32_t)id, name.c_str(), &filter) || !filter)
        return false;
    // The size is probed by seeking ahead in steps of 4096 bytes. largest keeps the furthest
    // position any seek left, and probing stops at an error or past the limit.
    const int32_t limit = 0x9FFFFF;
    int32_t largest = 0;
    int32_t position = 4096;
    // For example, if the seeks leave 4096, then 8192, then 12288 with an error, largest is 12288
    // and the read asks for 16384 bytes.
    for (;;) {
        AIErr err = suite->SeekDataFilter(filter, &position);
        if (position > largest)
            largest = position;
        position += 4096;
        if (err || position > limit)
            break;
    }
    int32_t zero = 0;
    // Rewinds to the start before the single read.
    bool ok = suite->SeekDataFilter(filter, &zero) == kNoErr;
    char* buffer = nullptr;
    size_t count = 0;
    if (ok) {
        count = (size_t)largest + 4096;
        buffer = new char[count + 1];
        // count goes in as the buffer size and comes back as the number of bytes read. The
        // terminator lands after the data on success, and at index 0 on failure.
        ok = suite->ReadDataFilter(filter, buffer, &count) == kNoErr;
        buffer[ok ? count : 0] = '\0';
    }
    // Unlinks each filter in the chain until one reports an error or there is no next filter.
    while (filter) {
        AIDataFilter* next = nullptr;
        if (suite->UnlinkDataFilter(filter, &next))
            break;
        filter = next;
    }
    if (!ok) {
        delete[] buffer;
        return false;
    }
    // The caller owns data and frees it with delete[].
    data = buffer;
    size = (uint32_t)count;
    return true;
}

// Tool events go to the current tool, the framework tool that the last "AI Select" named.
// A tool change hides every pop-up first.
void BasePlugin::_selectTool()
{
    BorderlessPanel::allHide();
    // Cleared before the lookup, so a tool handle that is not in the map leaves no current tool.
    _currentTool = nullptr;
    AIToolMessage* last = dispatcher()->lastToolMessage();
    BaseTool* found = nullptr;
    if (last && BaseTool::__tools.find(last->tool, found) && found)
        _currentTool = found;
}

void BasePlugin::_deselectTool()
{
    BorderlessPanel::allHide();
    // The tool's recorded down and up locations are dropped on deselect.
    if (_currentTool)
        _currentTool->resetCursorLocs();
    _currentTool = nullptr;
}

void BasePlugin::_reselectTool() {}

void BasePlugin::_toolMouseUp()
{
    if (!_currentTool)
        return;
    // Undoes the host's last changes before the tool handles the release, whether or not a drag
    // happened, and then resets the drag count.
    undo();
    __commonSetCursorLoc();
    _currentTool->mouseUp();
    dragCount = 0;
}

void BasePlugin::_toolMouseDown()
{
    if (!_currentTool)
        return;
    __commonSetCursorLoc();
    _currentTool->mouseDown();
}

void BasePlugin::_toolMouseDrag()
{
    if (!_currentTool)
        return;
    // The first drag works on the document as it stands, and each later drag first undoes the
    // previous one. For down, drag, drag, up, undo runs at the second drag and at the up, and the
    // count goes 0, 1, 2, 0.
    if (dragCount > 0)
        undo();
    __commonSetCursorLoc();
    _currentTool->mouseDrag();
    ++dragCount;
}

void BasePlugin::_trackToolCursor()
{
    if (!_currentTool)
        return;
    __commonSetCursorLoc();
    _currentTool->trackCursor();
}

void BasePlugin::_increaseDiameter()
{
    if (_currentTool)
        _currentTool->increaseDiameter();
}

void BasePlugin::_decreaseDiameter()
{
    if (_currentTool)
        _currentTool->decreaseDiameter();
}

void BasePlugin::_editTool()
{
    if (_currentTool)
        _currentTool->editTool();
}

// The cursor of the last tool message, snapped in the current view as the tool-snap switches ask;
// without a view the location stays as it was.
void BasePlugin::__commonSetCursorLoc()
{
    AIDocumentViewSuite* views = acquireSuite<AIDocumentViewSuite>();
    AICursorSnapSuite* snapper = acquireSuite<AICursorSnapSuite>();
    AIDocumentViewHandle view = nullptr;
    // Only the first document view is used.
    if (!_currentTool || !views || !views->GetNthDocumentView || views->GetNthDocumentView(0, &view) || !view)
        return;
    bool snap = snapper && snapper->SnapsInView && snapper->SnapsInView(view);
    std::string request;
    // With snapping in the view and every switch on, the request is "AFGLPM v i o". Without
    // snapping in the view, it is "G" or empty.
    if (snap && snapToArt)
        request += "AF";
    if (snapToGrids)
        request += "G";
    if (snap) {
        if (snapToArtBounds)
            request += "L";
        if (snapToArtboard)
            request += "PM";
        request += " v i o";
    }
    AIToolMessage* last = dispatcher()->lastToolMessage();
    // Stays (0, 0) when Track is missing or there is no tool message, and the tool then receives
    // that point.
    AIRealPoint result = {0, 0};
    if (snapper && snapper->Track && last)
        snapper->Track(view, &last->cursor, last->event, request.c_str(), &result);
    _currentTool->setCursorLoc(ArtboardPoint(result));
}

void BasePlugin::__forgetTool(BaseTool* tool)
{
    // The tool destructor calls this, so the current tool never points at a deleted tool.
    if (_currentTool == tool)
        _currentTool = nullptr;
}

void BasePlugin::__brightnessChanged() { adjustBrightness(); }

// Static, so it works without a plug-in object.
void BasePlugin::genericError(int code) { showErrorDialog("General error: " + std::to_string(code)); }

}  // namespace plugin
}  // namespace nuv
