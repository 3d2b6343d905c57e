/*
 * Routes every host message that reaches the plug-in. message() frees the previous record copy and
 * saves a private copy of the new record as the last message, and lets watchAnnotations decide
 * whether annotations must be redrawn. It then hands annotation, timer and notifier messages to
 * the Annotator, Timer or Notifier registered under the message's host handle. Any other caller
 * and selector pair goes to a registered callback, whose edits to the saved copy are then written
 * back into the host's record. The dispatcher deletes the objects and callbacks left in its
 * registries when it is destroyed, and the keypress and mouse monitor registries are guarded by
 * _monitorLock for their threads.
 */
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/dispatch/nuvpluginAnnotate.h"
#include "framework/Sources/dispatch/nuvpluginAnnotator.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/dispatch/nuvpluginMonitors.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/Sources/dispatch/nuvpluginTimer.h"
#include "framework/core/art/IntArtBeneath.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

// State carried from one message to the next: notify uses it to drop repeated document-changed and
// current-layer notices, and watchAnnotations uses it to notice that the view, tool or cursor
// moved.
AIDocumentHandle __prevCurrDoc = nullptr;
AILayerHandle __prevCurrLayer = nullptr;
ArtboardRect __prevCurrDocViewBounds;
ArtboardPoint __prevCurrCursorLoc(0, 0);
AIToolHandle __prevCurrTool = nullptr;
bool __annotationWatchOn = true;

namespace {

// Notifier types that notify still passes on while no document is current; notify drops every
// other type in that case.
const char* const kNoDocTypes[] = {
    "AI Current Language Changed Notifier", "AI UI Brightness Changed Notifier",
    "AI Application Activated Notifier", "AI Application Deactivated Notifier",
    "AI Art Symbol List Changed Notifier", "AI All Plug-ins Started Notifier",
    "AI Art Custom Color Changed Notifier", "AI Edit Transparency Notifier",
    "AI Art Symbol Set Changed Notifier", "AI Art Symbol Set Detailed Change Notifier",
    "AI Begin Import CompFont Notifier", "AI Begin Import Styles Notifier",
    "AI Color Calibration Changed Notifier", "AI Document Closed Notifier",
    "AI End Import CompFont Notifier", "AI End Import Styles Notifier",
    "AI Font List Changed Notifier", "AI Launch Project Bridge Notifier",
    "AI Menu Changed Notifier", "AI Metadata Sync Notifier",
    "AI Named Style List Changed Notifier", "AI Paint Style Fill Stroke Changed Notifier",
    "AI Paint Style Gradient Stop Changed Notifier", "AI All Plug-ins Stopping Notifier",
    "AI Preference Changed Notifier", "AI Swatch Library Changed Notifier",
    "AI Tool Selected Notifier", "AI Tool Deselected Notifier",
    "AI Tool Clear State Notifier", "AI Tool Title Changed Notifier",
    "AI Tool Tooltip Changed Notifier", "AI Tool Changed Notifier",
    "AI User Tool Changed Notifier",
};

// The four types whose notifiers __fixupAutomaticNotifiers puts back when one leaves the registry.
const char kDocChanged[] = "AI Document Changed Notifier";
const char kCurrentLayer[] = "AI Current Layer Notifier";
const char kDocClosing[] = kAIDocumentAboutToCloseNotifier;
const char kDocOpened[] = kAIDocumentOpenedNotifier;

// The application start and shut-down notifiers can be neither found nor removed by type, nor
// removed by name.
bool isProtected(const std::string& type)
{
    return type == kAIApplicationStartedNotifier || type == kAIApplicationShutdownNotifier;
}

// The host's current document, as the host application object keeps it, and its layer.
AIDocumentHandle currentDocument()
{
    CurrentDocument* doc = Illustrator::instance()->currentDocument();
    return doc ? doc->docHandle() : nullptr;
}

// Null when the suite or its GetCurrentLayer entry is missing, or when the call returns a nonzero
// result.
AILayerHandle currentLayer()
{
    AILayerSuite* suite = acquireSuite<AILayerSuite>();
    AILayerHandle layer = nullptr;
    if (suite && suite->GetCurrentLayer && !suite->GetCurrentLayer(&layer))
        return layer;
    return nullptr;
}

// Example: a plug-in file named "My Tool" gives "My_Tool", which becomes the suffix of the
// automatic notifier names.
std::string replaceBlanks(std::string s)
{
    for (char& c : s)
        if (c == ' ')
            c = '_';
    return s;
}

// Redraws the annotations when what they are drawn against moved: the current view's bounds by
// 0.1 or more, or, for tool messages, the tool, or the cursor by 0.001 or more.
void watchAnnotations(const std::string& caller, void* data)
{
    CurrentDocument* doc = Illustrator::instance()->currentDocument();
    // The current view is the first; a view of our own leaves the one the document keeps to
    // whoever holds it while this message is nested in theirs.
    std::unique_ptr<DocumentView> view(doc ? doc->viewAtIndex(0) : nullptr);
    // Example: a top left moving from (0, 0) to (0.05, 0) stays within 0.1 and redraws nothing; a
    // move to (0.2, 0) stores the new bounds and invalidates every annotation.
    if (view) {
        ArtboardRect bounds = view->bounds();
        if (!bounds.topLeft().closeTo(__prevCurrDocViewBounds.topLeft(), 0.1) ||
            !bounds.bottomRight().closeTo(__prevCurrDocViewBounds.bottomRight(), 0.1)) {
            __prevCurrDocViewBounds.origin = bounds.origin;
            __prevCurrDocViewBounds.size = bounds.size;
            annotate::invalidateAll();
        }
    }
    // Only tool messages carry a tool and a cursor; every other caller stops after the view check.
    if (caller != kAIToolCaller || !data)
        return;
    AIToolMessage* tool = static_cast<AIToolMessage*>(data);
    ArtboardPoint cursor(tool->cursor);
    // A tool change is enough to invalidate. The cursor is compared only while the tool stays the
    // same, so the cursor position on a tool change is not stored.
    if (tool->tool != __prevCurrTool) {
        __prevCurrTool = tool->tool;
        annotate::invalidateAll();
    } else if (!cursor.closeTo(__prevCurrCursorLoc, 0.001)) {
        __prevCurrCursorLoc = cursor;
        annotate::invalidateAll();
    }
}

bool diameterSelector(const std::string& selector)
{
    return selector == "AI Decrease Diameter" || selector == "AI Increase Diameter";
}

}  // namespace

Dispatcher::Dispatcher() : _annotationContext(nullptr)
{
    // A blank tool message is kept until the first tool message arrives, with its own event that
    // the dispatcher owns; the destructor deletes that event, and __copyMessageData replaces it.
    std::memset(&_lastToolMessage, 0, sizeof _lastToolMessage);
    _lastToolMessage.d.SPCheck = kSPValidSPMessageData;
    _lastToolMessage.d.self = BasePlugin::instance() ? BasePlugin::instance()->pluginRef() : nullptr;
    _lastToolMessage.d.basic = sSPBasic;
    _lastToolMessage.pressure = 127;
    _lastToolMessage.stylusWheel = 127;
    _lastToolMessage.event = new AIEvent();
    std::memset(_lastToolMessage.event, 0, sizeof(AIEvent));
    _lastToolMessage.event->when = (uint64_t)std::time(nullptr);

    _messageCallbacks = new nuv::utils::Map<CallerSelector, nuv::utils::Callback*>;
    _annotators = new nuv::utils::Map<AIAnnotatorHandle, Annotator*>;
    _notifiers = new nuv::utils::Map<AINotifierHandle, Notifier*>;
    _timers = new nuv::utils::Map<AITimerHandle, Timer*>;
    _keypressMonitors = new nuv::utils::Map<VirtualKey, Monitor>;
    _mouseMonitors = new nuv::utils::Map<MouseButton, Monitor>;
    __allowMonitorThreads();
    _noDocNotifierTypes = new nuv::utils::Set<std::string>;
    for (const char* type : kNoDocTypes)
        _noDocNotifierTypes->insert(type);
}

Dispatcher::~Dispatcher()
{
    // Frees the saved record copy and whatever it points to, then the dispatcher's own tool event.
    __cleanupLastMessageData();
    delete _lastToolMessage.event;
    _lastToolMessage.event = nullptr;

    // The callbacks belong to the registry and are deleted with it.
    for (auto& e : *_messageCallbacks)
        delete e.second;
    _messageCallbacks->clear();
    delete _messageCallbacks;

    // Taken out of the members first: the objects' destructors look for themselves here.
    auto* annotators = _annotators;
    _annotators = nullptr;
    for (auto& e : *annotators)
        delete e.second;
    annotators->clear();
    delete annotators;
    auto* notifiers = _notifiers;
    _notifiers = nullptr;
    for (auto& e : *notifiers)
        delete e.second;
    notifiers->clear();
    delete notifiers;
    auto* timers = _timers;
    _timers = nullptr;
    for (auto& e : *timers)
        delete e.second;
    timers->clear();
    delete timers;

    // Both kinds' threads go before their registries (the shut-down has stopped them already
    // unless the dispatcher goes some other way).
    __stopMonitorThreads();
    for (auto& e : *_keypressMonitors)
        delete e.second.second;
    _keypressMonitors->clear();
    delete _keypressMonitors;
    for (auto& e : *_mouseMonitors)
        delete e.second.second;
    _mouseMonitors->clear();
    delete _mouseMonitors;

    delete _noDocNotifierTypes;
}

Message* Dispatcher::lastMessage() { return &_lastMessage; }
AIToolMessage* Dispatcher::lastToolMessage() { return &_lastToolMessage; }
NotifyData* Dispatcher::lastNotifierData() { return &_lastNotifierData; }
void* Dispatcher::annotationContext() const { return _annotationContext; }

namespace {

// Process-wide id counters, one per kind; ids are never reused.
uint32_t __keypressMonitorCount = 0;
uint32_t __mouseMonitorCount = 0;

// Returns the new id, or 0 when the callback is null or the key already has a monitor; the
// registry takes the callback only on success. Ids start at 1, so 0 is never a valid id. Example:
// the first two monitors get ids 1 and 2; removing id 1 and adding again gives 3.
template <typename K>
uint32_t addMonitor(std::mutex& lock, nuv::utils::Map<K, Dispatcher::Monitor>& monitors, uint32_t& counter, K key,
                    nuv::utils::Callback* callback, bool (*startThread)())
{
    if (!callback)
        return 0;
    bool first;
    uint32_t id;
    {
        std::lock_guard<std::mutex> l(lock);
        if (monitors.contains(key))
            return 0;
        id = ++counter;
        monitors.insert(key, Dispatcher::Monitor(id, callback));
        // Only the first monitor of a kind starts that kind's thread; later additions start
        // nothing.
        first = monitors.size() == 1;
    }
    if (first) {
        // The thread reads the host application's state: it must exist before the thread looks.
        Illustrator::instance();
        startThread();
    }
    return id;
}

// An unknown id erases nothing, but the run loop is still stopped if that kind has no monitors
// left. The callback is deleted outside the lock.
template <typename K>
void removeMonitor(std::mutex& lock, nuv::utils::Map<K, Dispatcher::Monitor>& monitors, uint32_t id,
                   void (*stopRunLoop)())
{
    nuv::utils::Callback* gone = nullptr;
    bool empty;
    {
        std::lock_guard<std::mutex> l(lock);
        for (auto it = monitors.begin(); it != monitors.end(); ++it) {
            if (it->second.first == id) {
                gone = it->second.second;
                monitors.erase(it);
                break;
            }
        }
        empty = monitors.empty();
    }
    // No HID thread holds it: they clone under the lock.
    delete gone;
    if (empty)
        stopRunLoop();
}

// Hands out the stored callback itself, which the registry still owns; only cloneMonitor gives a
// caller a copy of its own.
template <typename K>
bool getMonitor(std::mutex& lock, nuv::utils::Map<K, Dispatcher::Monitor> const& monitors, K key, uint32_t& id,
                nuv::utils::Callback*& callback)
{
    std::lock_guard<std::mutex> l(lock);
    Dispatcher::Monitor m;
    if (!monitors.find(key, m))
        return false;
    id = m.first;
    callback = m.second;
    return true;
}

// The clone is made while the lock is held, so removeMonitor cannot delete the callback partway
// through; the caller owns the clone. Returns null for an unknown key, an id of 0 or a missing
// callback.
template <typename K>
nuv::utils::Callback* cloneMonitor(std::mutex& lock, nuv::utils::Map<K, Dispatcher::Monitor> const& monitors, K key)
{
    std::lock_guard<std::mutex> l(lock);
    Dispatcher::Monitor m;
    if (!monitors.find(key, m) || !m.first || !m.second)
        return nullptr;
    return m.second->clone();
}

}  // namespace

uint32_t Dispatcher::addKeypressMonitor(VirtualKey key, nuv::utils::Callback* callback)
{
    return addMonitor(_monitorLock, *_keypressMonitors, __keypressMonitorCount, key, callback,
                      __startKeypressMonitorThread);
}

void Dispatcher::removeKeypressMonitor(uint32_t id)
{
    removeMonitor(_monitorLock, *_keypressMonitors, id, __stopKeypressMonitorRunLoop);
}

bool Dispatcher::getKeypressMonitor(VirtualKey key, uint32_t& id, nuv::utils::Callback*& callback) const
{
    return getMonitor(_monitorLock, *_keypressMonitors, key, id, callback);
}

uint32_t Dispatcher::addMouseMonitor(MouseButton button, nuv::utils::Callback* callback)
{
    return addMonitor(_monitorLock, *_mouseMonitors, __mouseMonitorCount, button, callback, __startMouseMonitorThread);
}

void Dispatcher::removeMouseMonitor(uint32_t id)
{
    removeMonitor(_monitorLock, *_mouseMonitors, id, __stopMouseMonitorRunLoop);
}

bool Dispatcher::getMouseMonitor(MouseButton button, uint32_t& id, nuv::utils::Callback*& callback) const
{
    return getMonitor(_monitorLock, *_mouseMonitors, button, id, callback);
}

nuv::utils::Callback* Dispatcher::__cloneKeypressMonitor(VirtualKey key) const
{
    return cloneMonitor(_monitorLock, *_keypressMonitors, key);
}

nuv::utils::Callback* Dispatcher::__cloneMouseMonitor(MouseButton button) const
{
    return cloneMonitor(_monitorLock, *_mouseMonitors, button);
}

// The destructor nulls _notifiers, _timers and _annotators while it tears them down, so these
// counts read 0 from then on.
std::size_t Dispatcher::notifierCount() const { return _notifiers ? _notifiers->size() : 0; }
std::size_t Dispatcher::timerCount() const { return _timers ? _timers->size() : 0; }
std::size_t Dispatcher::annotatorCount() const { return _annotators ? _annotators->size() : 0; }
std::size_t Dispatcher::messageCallbackCount() const { return _messageCallbacks->size(); }

// Annotation, timer and notifier messages return what their handler returns. Any other message
// returns 0 after a callback ran and 1 when no callback is registered. Because the copy from the
// previous message is freed first, lastMessage() describes only the message in progress.
int Dispatcher::message(const std::string& caller, const std::string& selector, void* data)
{
    __cleanupLastMessageData();
    _lastMessage.caller = caller;
    _lastMessage.selector = selector;
    _lastMessage.data = __copyMessageData(caller, selector, data);
    if (__annotationWatchOn)
        watchAnnotations(caller, data);

    // Messages handled in these three branches never reach the callback map, and no edits to their
    // copies are written back.
    if (caller == "AI Annotation")
        return annotate(static_cast<AIAnnotatorMessage*>(data));
    if (caller == kAITimerCaller && selector == kAITimerGoSelector)
        return timerGo(static_cast<AITimerMessage*>(data));
    if (caller == kAINotifierCaller)
        return notify(static_cast<AINotifierMessage*>(data));

    nuv::utils::Callback* callback = nullptr;
    // A key found with a null callback counts as unregistered.
    if (_messageCallbacks->find(CallerSelector(caller, selector), callback) && callback) {
        callback->execute();
        __updateMessageData(caller, selector, data);
        return 0;
    }
    return 1;
}

// Replaces any callback already registered for the pair and deletes the old one. The old one is
// kept when it is the same object being registered again, since it is inserted again right after.
void Dispatcher::registerMessageCallback(const std::string& caller, const std::string& selector,
                                         nuv::utils::Callback* callback)
{
    nuv::utils::Callback* old = __unregisterMessageCallback(caller, selector, callback);
    if (old != callback)
        delete old;
    _messageCallbacks->insert(CallerSelector(caller, selector), callback);
}

// The caller takes ownership of the returned callback; returns null when none was registered.
nuv::utils::Callback* Dispatcher::unregisterMessageCallback(const std::string& caller, const std::string& selector)
{
    return __unregisterMessageCallback(caller, selector, nullptr);
}

nuv::utils::Callback* Dispatcher::__unregisterMessageCallback(const std::string& caller, const std::string& selector,
                                                              nuv::utils::Callback*)
{
    nuv::utils::Callback* callback = nullptr;
    CallerSelector key(caller, selector);
    if (!_messageCallbacks->find(key, callback))
        return nullptr;
    _messageCallbacks->erase(key);
    return callback;
}

// Annotators --------------------------------------------------------------------------------

void Dispatcher::registerAnnotator(Annotator* annotator)
{
    // Keeps annotator names unique: one already registered under this name is taken out of the
    // registry first.
    if (!annotator || !_annotators)
        return;
    unregisterAnnotator(annotator->name());
    _annotators->insert(annotator->annotatorHandle(), annotator);
}

Annotator* Dispatcher::annotator(const std::string& name) const
{
    if (!_annotators)
        return nullptr;
    for (auto const& e : *_annotators)
        if (e.second && e.second->name() == name)
            return e.second;
    return nullptr;
}

Annotator* Dispatcher::unregisterAnnotator(const std::string& name)
{
    Annotator* found = annotator(name);
    if (found)
        _annotators->erase(found->annotatorHandle());
    return found;
}

// Matches by pointer rather than by name or handle; does nothing once the destructor has taken the
// registry away.
void Dispatcher::__forgetAnnotator(Annotator* annotator)
{
    if (!_annotators)
        return;
    for (auto it = _annotators->begin(); it != _annotators->end(); ++it) {
        if (it->second == annotator) {
            _annotators->erase(it);
            return;
        }
    }
}

// Returns 0 when no document is current or there is nothing to draw, and 1 only for an annotator
// the registry does not know. A message that is not a draw call invalidates every annotation
// instead of drawing.
int Dispatcher::annotate(AIAnnotatorMessage* message)
{
    if (!message || !currentDocument())
        return 0;
    // A draw call with no invalidation rectangles has nothing to repaint.
    if (message->draw && message->numInvalidationRects <= 0)
        return 0;
    Annotator* annotator = nullptr;
    if (!_annotators || !_annotators->find(message->annotator, annotator) || !annotator)
        return 1;
    if (!message->draw) {
        annotate::invalidateAll();
        return 0;
    }
    AIAnnotatorDrawerSuite* drawer = acquireSuite<AIAnnotatorDrawerSuite>();
    // With no view or draw context there is nowhere to draw, yet the message still counts as
    // handled.
    if (!message->view || !message->drawContext)
        return 0;
    auto* context = static_cast<AIAnnotatorDrawer*>(message->drawContext);

    // The context is this pass's only: it goes however the callback ends.
    struct ContextScope {
        void*& slot;
        ContextScope(void*& s, void* context) : slot(s) { slot = context; }
        ~ContextScope() { slot = nullptr; }
    } scope(_annotationContext, context);
    // Each annotator starts from the same state, whatever the one before it left.
    annotate::setFontType(annotate::FontType(0));
    annotate::setColor(Color::black());
    if (drawer && drawer->SetLineWidth)
        drawer->SetLineWidth(context, 1.0f);
    annotator->go();
    // The width is reset again afterwards, so the drawer is left at 1 whatever width the annotator
    // set.
    if (drawer && drawer->SetLineWidth)
        drawer->SetLineWidth(context, 1.0f);
    return 0;
}

// Notifiers ---------------------------------------------------------------------------------

void Dispatcher::registerNotifier(Notifier* notifier)
{
    if (!notifier || !_notifiers)
        return;
    // A displaced notifier without a callback is one of the framework's own, held by nobody but
    // this registry: left active it would take deliveries (and the de-duplication values) from
    // the notifier that displaced it, and left alone it would leak.
    Notifier* displaced[2] = {unregisterNotifierByName(notifier->name()), nullptr};
    displaced[1] = unregisterNotifierByType(notifier->type());
    for (Notifier* d : displaced) {
        if (d && d != notifier && !d->callback()) {
            d->deactivate();
            delete d;
        }
    }
    // The key is the host handle, which is what notify looks messages up by.
    _notifiers->insert(notifier->notifierHandle(), notifier);
}

Notifier* Dispatcher::notifierByType(const std::string& type) const
{
    if (isProtected(type) || !_notifiers)
        return nullptr;
    for (auto const& e : *_notifiers)
        if (e.second && e.second->type() == type)
            return e.second;
    return nullptr;
}

Notifier* Dispatcher::notifierByName(const std::string& name) const
{
    if (!_notifiers)
        return nullptr;
    for (auto const& e : *_notifiers)
        if (e.second && e.second->name() == name)
            return e.second;
    return nullptr;
}

// The caller owns the returned notifier. Removing a notifier of one of the four automatic types
// puts a framework notifier back in its place.
Notifier* Dispatcher::unregisterNotifierByType(const std::string& type)
{
    if (isProtected(type))
        return nullptr;
    Notifier* notifier = notifierByType(type);
    if (!notifier)
        return nullptr;
    std::string name = notifier->name();
    _notifiers->erase(notifier->notifierHandle());
    __fixupAutomaticNotifiers(type, name);
    return notifier;
}

// The protected check comes after the lookup, because only the notifier found tells the type.
Notifier* Dispatcher::unregisterNotifierByName(const std::string& name)
{
    Notifier* notifier = notifierByName(name);
    if (!notifier)
        return nullptr;
    std::string type = notifier->type();
    if (isProtected(type))
        return nullptr;
    _notifiers->erase(notifier->notifierHandle());
    __fixupAutomaticNotifiers(type, name);
    return notifier;
}

// When any other notifier of the four automatic types leaves the registry, this registers one
// without a callback, named after the type and the plug-in file. Example: removing a user's
// document-changed notifier from the plug-in file "My Tool" registers
// "NUVDocChangedNotifierMy_Tool". Removing that automatic notifier registers nothing. Registering
// it does not recurse, because no notifier of that type is left.
void Dispatcher::__fixupAutomaticNotifiers(const std::string& type, const std::string& name)
{
    BasePlugin* plugin = BasePlugin::instance();
    if (!plugin || (type != kDocChanged && type != kCurrentLayer && type != kDocClosing && type != kDocOpened))
        return;
    std::string suffix = replaceBlanks(plugin->pluginFileName());
    std::string automatic = (type == kDocChanged     ? "NUVDocChangedNotifier"
                             : type == kCurrentLayer ? "NUVCurrentLayerNotifier"
                             : type == kDocClosing   ? "NUVDocClosingNotifier"
                                                     : "NUVDocOpenedNotifier") +
                            suffix;
    if (name != automatic)
        registerNotifier(new Notifier(automatic, type, nullptr));
}

void Dispatcher::__forgetNotifier(Notifier* notifier)
{
    if (!_notifiers)
        return;
    for (auto it = _notifiers->begin(); it != _notifiers->end(); ++it) {
        if (it->second == notifier) {
            _notifiers->erase(it);
            return;
        }
    }
}

// Records the notice in lastNotifierData, then filters. With no current document, only types in
// kNoDocTypes go on. Repeated document-changed and current-layer notices for the same document or
// layer are dropped. View-changed notices need a current view, and layer-options notices need a
// current layer. Returns 1 only when no notifier is registered for the handle.
int Dispatcher::notify(AINotifierMessage* message)
{
    if (!message)
        return 0;
    std::string type = message->type ? message->type : "";
    _lastNotifierData.notifier = message->notifier;
    _lastNotifierData.type = type;
    _lastNotifierData.data = nullptr;

    AIDocumentHandle doc = currentDocument();
    if (!doc && !_noDocNotifierTypes->contains(type)) {
        // Clearing the stored document lets the next document-changed notice through, whatever
        // document it names.
        __prevCurrDoc = nullptr;
        return 0;
    }
    // Example: with nothing stored, a notice for document A stores A and is delivered; a second
    // notice for A returns 0; a notice for B stores B and is delivered.
    if (type == kDocChanged) {
        if (!__prevCurrDoc) {
            __prevCurrDoc = doc;
        } else if (doc) {
            if (doc == __prevCurrDoc)
                return 0;
            __prevCurrDoc = doc;
        }
    }
    if (type == kCurrentLayer) {
        AILayerHandle layer = doc ? currentLayer() : nullptr;
        if (!layer)
            return 0;
        // A layer is compared only once one has been stored, so the first layer seen is delivered.
        if (__prevCurrLayer && __prevCurrLayer == layer)
            return 0;
        __prevCurrLayer = layer;
    }

    Notifier* notifier = nullptr;
    if (!_notifiers || !_notifiers->find(message->notifier, notifier) || !notifier)
        return 1;
    if (type == "AI Document View Changed Notifier") {
        CurrentDocument* current = doc ? Illustrator::instance()->currentDocument() : nullptr;
        if (!current || current->viewCount() == 0 || !current->currentView())
            return 0;
    }
    if (type == "AI Layer Options Notifier" && (!doc || !currentLayer()))
        return 0;
    if (type != kDocClosing) {
        notifier->go();
        return 0;
    }
    // After the plug-in's own handling, which may still read it: the host frees the document's
    // dictionary and art with the document, and may then hand their values out again: every
    // object of that art, a hit's too, learns that it ended. The closing document is the one
    // current as the notice came; a handler may have made another current, closed one, or thrown.
    try {
        notifier->go();
    } catch (...) {
        __endClosingDocument(doc);
        // The cleanup runs on both paths, and the exception still reaches the caller.
        throw;
    }
    __endClosingDocument(doc);
    return 0;
}

// The dictionary is given back only while the closing document is still current; the art objects
// are placed and retired in either case.
void Dispatcher::__endClosingDocument(AIDocumentHandle closing)
{
    Illustrator* app = Illustrator::existing();
    CurrentDocument* current = app ? app->currentDocument() : nullptr;
    if (current && current->docHandle() == closing)
        current->__giveBackDictionary();
    // Objects made from a handle in the handlers, if the closing document stayed current.
    nuv::core::__IntArtBeneath::__placeInCurrentDocument(closing);
    nuv::core::__IntArtBeneath::retireDocument(closing);
}

// Timers ------------------------------------------------------------------------------------

void Dispatcher::registerTimer(Timer* timer)
{
    // Keeps timer names unique: one registered under the same name is taken out first.
    if (!timer || !_timers)
        return;
    unregisterTimer(timer->name());
    _timers->insert(timer->timerHandle(), timer);
}

Timer* Dispatcher::timer(const std::string& name) const
{
    if (!_timers)
        return nullptr;
    for (auto const& e : *_timers)
        if (e.second && e.second->name() == name)
            return e.second;
    return nullptr;
}

Timer* Dispatcher::unregisterTimer(const std::string& name)
{
    Timer* found = timer(name);
    if (found)
        _timers->erase(found->timerHandle());
    return found;
}

void Dispatcher::__forgetTimer(Timer* timer)
{
    if (!_timers)
        return;
    for (auto it = _timers->begin(); it != _timers->end(); ++it) {
        if (it->second == timer) {
            _timers->erase(it);
            return;
        }
    }
}

int Dispatcher::timerGo(AITimerMessage* message)
{
    if (!message)
        return 0;
    Timer* timer = nullptr;
    if (!_timers || !_timers->find(message->timer, timer) || !timer)
        return 1;
    // An inactive timer counts as unhandled and returns 1, the same as an unknown handle.
    if (!timer->active())
        return 1;
    timer->go();
    return 0;
}

// Record copies -----------------------------------------------------------------------------

std::size_t Dispatcher::__recordSize(const std::string& caller, const std::string& selector)
{
    static const struct {
        const char* caller;
        std::size_t size;
    } plain[] = {
        {"AI Annotation", 112}, {"AI Clipboard", 56}, {"Plugin Command Manager", 64}, {"AI Filter", 48},
        {"AI Layer List", 48},  {"AI Menu", 40},      {"AI Notifier", 56},            {"AI Object Set", 96},
        {"AI Plugin Group", 184}, {"AI Timer", 40},   {"AI Tool", 72},                {"AI Toolbox", 88},
        {"AI Transform Again", 32}, {"Workspace Manager", 56},
    };
    static const struct {
        const char* selector;
        std::size_t size;
    } liveEffect[] = {
        {"AI Live Effect Go Live", 64},           {"AI Live Effect Edit Parameters", 64},
        {"AI Live Effect Interpolate Parameters", 72}, {"AI Live Effect Input Type", 64},
        {"AI Live Effect Convert Color Space", 56}, {"AI Live Effect Adjust Colors", 80},
        {"AI Live Effect Scale Parameters", 56},  {"AI Live Effect Handle Merge", 64},
        {"AI Live Effect Get SVG Filter", 56},    {"AI Live Effect Is Compatible", 64},
    };
    if (caller == "AI Live Effect") {
        for (auto const& e : liveEffect)
            if (selector == e.selector)
                return e.size;
        return 0;
    }
    for (auto const& e : plain)
        if (caller == e.caller)
            return e.size;
    return 0;
}

// Copies the leading bytes of the record into a malloc block that _lastMessage owns, then cuts the
// pointers the copy must not share. An annotation copy gets its own invalidation rectangles and no
// drag-scroll pointer, a notifier copy loses notifyData, and a tool copy gets its own event.
void* Dispatcher::__copyMessageData(const std::string& caller, const std::string& selector, void* data)
{
    std::size_t size = data ? __recordSize(caller, selector) : 0;
    if (!size)
        return nullptr;
    void* copy = std::malloc(size);
    std::memcpy(copy, data, size);

    if (caller == "AI Annotation") {
        auto* host = static_cast<AIAnnotatorMessage*>(data);
        auto* mine = static_cast<AIAnnotatorMessage*>(copy);
        mine->dragScroll = nullptr;
        mine->invalidationRects = nullptr;
        // Example: 3 rectangles are copied into a new array of 3, which __cleanupLastMessageData
        // later frees with delete[].
        if (host->numInvalidationRects > 0 && host->invalidationRects) {
            mine->invalidationRects = new AIRect32[host->numInvalidationRects];
            std::memcpy(mine->invalidationRects, host->invalidationRects,
                        sizeof(AIRect32) * (std::size_t)host->numInvalidationRects);
        } else {
            mine->numInvalidationRects = host->numInvalidationRects;
        }
    } else if (caller == kAINotifierCaller) {
        static_cast<AINotifierMessage*>(copy)->notifyData = nullptr;
    } else if (caller == "AI Tool") {
        auto* host = static_cast<AIToolMessage*>(data);
        auto* mine = static_cast<AIToolMessage*>(copy);
        // A tool message also refreshes lastToolMessage from the host's values, with an event copy
        // separate from the record copy's; the old event is deleted first.
        AIEvent* ownEvent = _lastToolMessage.event;
        delete ownEvent;
        _lastToolMessage = *host;
        _lastToolMessage.event = nullptr;
        mine->event = nullptr;
        // For the diameter selectors, neither copy keeps an event.
        if (host->event && !diameterSelector(selector)) {
            mine->event = new AIEvent(*host->event);
            _lastToolMessage.event = new AIEvent(*host->event);
        }
    }
    return copy;
}

// Writes the copy back into the host's record after a callback ran, so the callback's changes to
// the last message data reach the host. It does this only while the saved copy still names the
// same caller and selector.
void Dispatcher::__updateMessageData(const std::string& caller, const std::string& selector, void* data)
{
    void* copy = _lastMessage.data;
    if (!data || !copy || caller != _lastMessage.caller || selector != _lastMessage.selector)
        return;
    std::size_t size = __recordSize(caller, selector);
    if (!size)
        return;
    if (caller == "AI Annotation") {
        auto* host = static_cast<AIAnnotatorMessage*>(data);
        // The host's own pointers and rectangle count are put back, so the host never receives the
        // copy's array, which is freed with the copy.
        AIAnnotatorMessage keep = *host;
        std::memcpy(data, copy, size);
        host->dragScroll = keep.dragScroll;
        host->invalidationRects = keep.invalidationRects;
        host->numInvalidationRects = keep.numInvalidationRects;
    } else if (caller == "AI Tool") {
        auto* host = static_cast<AIToolMessage*>(data);
        auto* mine = static_cast<AIToolMessage*>(copy);
        // The host keeps its own event object and only its contents take the copy's event, so the
        // host never points at memory the dispatcher frees.
        AIEvent* hostEvent = host->event;
        std::memcpy(data, copy, size);
        host->event = hostEvent;
        if (hostEvent && mine->event && !diameterSelector(selector))
            *hostEvent = *mine->event;
    } else {
        std::memcpy(data, copy, size);
    }
}

// Frees what __copyMessageData allocated, according to the caller it was made for. It runs at the
// start of every message and in the destructor, so a copy lives until the next message.
void Dispatcher::__cleanupLastMessageData()
{
    void* copy = _lastMessage.data;
    if (!copy)
        return;
    if (_lastMessage.caller == "AI Annotation")
        delete[] static_cast<AIAnnotatorMessage*>(copy)->invalidationRects;
    else if (_lastMessage.caller == "AI Tool")
        delete static_cast<AIToolMessage*>(copy)->event;
    std::free(copy);
    _lastMessage.data = nullptr;
}

}  // namespace plugin
}  // namespace nuv
