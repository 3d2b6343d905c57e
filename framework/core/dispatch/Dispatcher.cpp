/*
 * Routes host messages for the plug-in: each typed message is checked against the stack of running
 * types, wrapped by buildMessage in a message object kept as lastMsg, and then handed to the
 * implementation dispatcher. A notification instead gets one NotifyMessage per notifier in the
 * matching monolith's list. MessageScope brackets every call, so the re-entry stack, the outer
 * message and any delivery are restored or freed however the handler ends. Notifiers, timers and
 * annotators are kept as copies in __IntDispatcherData beside their registration with the
 * implementation. While any typed message runs, removed notifiers, monoliths, lists and replaced
 * tool messages are parked, and freed only when the outermost message ends.
 */
#include "framework/core/dispatch/Dispatcher.h"

#include "framework/Sources/dispatch/nuvpluginAnnotator.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/Sources/dispatch/nuvpluginTimer.h"
#include "framework/Sources/foundation/nuvpluginScheduleCallback.h"
#include "framework/core/dispatch/ActionMessage.h"
#include "framework/core/dispatch/AdapterMessage.h"
#include "framework/core/dispatch/AnnotatorMessage.h"
#include "framework/core/dispatch/ClipboardMessage.h"
#include "framework/core/dispatch/CustomArtMessage.h"
#include "framework/core/dispatch/CustomMessage.h"
#include "framework/core/dispatch/FileFormatMessage.h"
#include "framework/core/dispatch/FilterMessage.h"
#include "framework/core/dispatch/IntDispatcherData.h"
#include "framework/core/dispatch/LayerListMessage.h"
#include "framework/core/dispatch/LiveEffectAdjustColorsMessage.h"
#include "framework/core/dispatch/LiveEffectConvertColorSpaceMessage.h"
#include "framework/core/dispatch/LiveEffectEditParamsMessage.h"
#include "framework/core/dispatch/LiveEffectGetSVGFilterMessage.h"
#include "framework/core/dispatch/LiveEffectGoMessage.h"
#include "framework/core/dispatch/LiveEffectInputMessage.h"
#include "framework/core/dispatch/LiveEffectInterpolateMessage.h"
#include "framework/core/dispatch/LiveEffectIsCompatibleMessage.h"
#include "framework/core/dispatch/LiveEffectMergeMessage.h"
#include "framework/core/dispatch/LiveEffectScaleParamsMessage.h"
#include "framework/core/dispatch/MenuMessage.h"
#include "framework/core/dispatch/NotifierMonolith.h"
#include "framework/core/dispatch/NotifyMessage.h"
#include "framework/core/dispatch/ObjectSetMessage.h"
#include "framework/core/dispatch/PluginMessage.h"
#include "framework/core/dispatch/PreferencesMessage.h"
#include "framework/core/dispatch/PropertiesMessage.h"
#include "framework/core/dispatch/TimerMessage.h"
#include "framework/core/dispatch/ToolMessage.h"
#include "framework/core/dispatch/ToolboxMessage.h"
#include "framework/core/dispatch/TransformAgainMessage.h"
#include "framework/core/dispatch/WorkspaceMessage.h"
#include "framework/core/vocabulary/CallbackConversions.h"
#include "framework/core/vocabulary/MessageTypeConversions.h"
#include "framework/core/vocabulary/NotifierTypeConversions.h"
#include "framework/core/vocabulary/VirtualKeyConversions.h"

namespace nuv {
namespace core {

// Set by each typed MessageScope and put back to its saved value on exit, so it stays true until
// the outermost typed message ends.
bool __messageMethodExecing = false;
// Pushed and popped only by MessageScope for typed messages; elsewhere in this file, empty means
// no typed message is running, and a size above 1 means the current one is nested.
std::vector<std::pair<MessageType, NotifierType>> __messageMethodTypesExecing;

typedef __IntDispatcherData::__NotifierMonolith Monolith;

namespace {

nuv::plugin::Dispatcher* implDispatcher()
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    return plugin ? plugin->dispatcher() : nullptr;
}

NotifierType recordNotifierType(void* record)
{
    const char* name = static_cast<AINotifierMessage*>(record)->type;
    // A record with a null type name is looked up as the empty name.
    return __intNotifierTypeToPubNotifierType(name ? name : "");
}

// The message object of a typed message; null for a notification, and for a timer or annotator
// message when no registered timer or annotator has the record's handle.
Message* buildMessage(__IntDispatcherData* data, MessageType type, void* record)
{
    // Types are matched by fixed values and inclusive bands; a value outside all of them, such as
    // 290 or 535, falls through to the final null.
    int t = (int)type;
    if (t == 10)
        return new ActionMessage(type, record);
    if (t == 20 || t == 30) {
        AIAnnotatorHandle handle = static_cast<AIAnnotatorMessage*>(record)->annotator;
        // The record's handle is compared with each registered copy's implementation handle;
        // entries with a null copy or no implementation are skipped.
        for (auto const& e : data->annotators) {
            nuv::plugin::Annotator* impl = e.second ? __accessImpl(*e.second) : nullptr;
            if (impl && impl->annotatorHandle() == handle)
                return new AnnotatorMessage(*e.second, type, record);
        }
        return nullptr;
    }
    if (t >= 40 && t <= 70)
        return new ClipboardMessage(type, record);
    if (t >= 80 && t <= 110)
        return new FileFormatMessage(type, record);
    if (t >= 120 && t <= 130)
        return new FilterMessage(type, record);
    if (t >= 140 && t <= 160)
        return new LayerListMessage(type, record);
    switch (t) {
    case 170: return new LiveEffectEditParamsMessage(type, record);
    case 180: return new LiveEffectGoMessage(type, record);
    case 190: return new LiveEffectInterpolateMessage(type, record);
    case 200: return new LiveEffectInputMessage(type, record);
    case 210: return new LiveEffectConvertColorSpaceMessage(type, record);
    case 220: return new LiveEffectScaleParamsMessage(type, record);
    case 230: return new LiveEffectMergeMessage(type, record);
    case 240: return new LiveEffectGetSVGFilterMessage(type, record);
    case 250: return new LiveEffectAdjustColorsMessage(type, record);
    case 260: return new LiveEffectIsCompatibleMessage(type, record);
    default: break;
    }
    if (t == 270 || t == 280)
        return new MenuMessage(__accessCtor(static_cast<AIMenuMessage*>(record)->menuItem), type, record);
    if (t >= 300 && t <= 380)
        return new ObjectSetMessage(type, record);
    // The band includes 440 and 490, for which CustomArtMessage leaves its art null.
    if (t >= 390 && t <= 490)
        return new CustomArtMessage(type, record);
    if (t >= 500 && t <= 530)
        return new PreferencesMessage(type, record);
    if (t == 540) {
        AITimerHandle handle = static_cast<AITimerMessage*>(record)->timer;
        // As with annotators, the timer is matched by handle against the registered copies, so a
        // timer unknown to this dispatcher yields no message.
        for (auto const& e : data->timers) {
            nuv::plugin::Timer* impl = e.second ? __accessImpl(*e.second) : nullptr;
            if (impl && impl->timerHandle() == handle)
                return new TimerMessage(*e.second, type, record);
        }
        return nullptr;
    }
    if (t >= 550 && t <= 670) {
        Tool tool = __accessCtorTool(static_cast<AIToolMessage*>(record)->tool);
        return new ToolMessage(tool, type, record);
    }
    if (t >= 680 && t <= 790)
        return new ToolboxMessage(type, record);
    if (t == 800)
        return new TransformAgainMessage(type, record);
    if (t >= 810 && t <= 830)
        return new WorkspaceMessage(type, record);
    if (t >= 840 && t <= 860)
        return new PluginMessage(type, record);
    if (t >= 870 && t <= 940)
        return new AdapterMessage(type, record);
    if (t >= 950 && t <= 960)
        return new PropertiesMessage(type, record);
    return nullptr;
}

// Everything a message marks while it is handled, undone however it ends (a handler may throw).
// A message inside another keeps the outer one's message object and gives it back when done;
// only a message at the top level lets go of the previous one.
class MessageScope {
public:
    // nested is judged before the push, so it is true only when a typed message is already
    // running. A top-level scope deletes the previous lastMsg here, which is why a top-level
    // message's object stays readable after it returns, until the next top-level message begins.
    MessageScope(__IntDispatcherData* data, bool typed, MessageType type)
        : _data(data), _typed(typed), _nested(!__messageMethodTypesExecing.empty()), _savedExecing(__messageMethodExecing),
          _outer(nullptr), _delivery(nullptr)
    {
        if (_typed) {
            __messageMethodExecing = true;
            __messageMethodTypesExecing.push_back(std::make_pair(type, (NotifierType)0));
        }
        if (_nested) {
            _outer = _data->lastMsg;
        } else {
            delete _data->lastMsg;
        }
        // lastMsg starts null, so a message that builds no object, such as a notification, never
        // shows the previous one.
        _data->lastMsg = nullptr;
    }

    ~MessageScope()
    {
        // Delivery messages are freed and the delivery is taken out of the shared deliveries list
        // before the stack is popped.
        if (_delivery) {
            for (auto* m : _delivery->messages)
                delete m;
            auto& all = Monolith::deliveries;
            for (auto it = all.begin(); it != all.end(); ++it) {
                if (*it == _delivery) {
                    all.erase(it);
                    break;
                }
            }
            delete _delivery;
        }
        if (_typed) {
            // Restoring the saved flag, rather than clearing it, keeps it true when this was a
            // nested typed message.
            __messageMethodExecing = _savedExecing;
            if (!__messageMethodTypesExecing.empty())
                __messageMethodTypesExecing.pop_back();
        }
        if (_nested) {
            // The inner message's object is freed, and the outer handler gets back the very object
            // it was reading.
            delete _data->lastMsg;
            _data->lastMsg = _outer;
        }
        // Checked after the pop, so the outermost scope's exit is the one that frees everything
        // parked while messages ran.
        if (__messageMethodTypesExecing.empty())
            _data->__freeRetired();
    }

    void setDelivery(Monolith::__Delivery* delivery)
    {
        // From here the scope owns the delivery, which stays listed in Monolith::deliveries until
        // the destructor removes it.
        _delivery = delivery;
        Monolith::deliveries.push_back(delivery);
    }

private:
    __IntDispatcherData* _data;
    bool _typed;
    bool _nested;
    bool _savedExecing;
    Message* _outer;
    Monolith::__Delivery* _delivery;
};

}  // namespace

Dispatcher::Dispatcher() : _data(new __IntDispatcherData) {}

Dispatcher::~Dispatcher() { delete _data; }

// Owned by the dispatcher; inside a nested message it is the inner message's object, and the outer
// one's comes back when the inner ends.
Message* Dispatcher::lastMessage() const { return _data ? _data->lastMsg : nullptr; }

// A replaced one is deleted at once at top level, or parked until the outermost message ends when
// nested.
ToolMessage* Dispatcher::lastToolMessage() const { return _data ? _data->lastToolMsg : nullptr; }

int32_t Dispatcher::message(MessageType type, void* record)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    // Without a plug-in or private data the message is answered as handled without doing anything.
    if (!impl || !_data)
        return MessageHandled;
    if (!record)
        return MessageTypeUnknown;
    std::string caller, selector;
    if (!__pubMessageTypeToIntMessageType(type, caller, selector))
        return MessageTypeUnknown;

    // Only stack entries of the same type refuse the call: any repeat of a running
    // non-notification type, or a notification whose notifier type equals that of a running one.
    // Example: during an ArtboardAdded notification, a nested notification of another notifier
    // type passes, while a nested ArtboardAdded one answers MessageReentered.
    if (__messageMethodExecing) {
        for (auto const& entry : __messageMethodTypesExecing) {
            if (entry.first != type)
                continue;
            if (type != NotifierNotifyMessageType || recordNotifierType(record) == entry.second)
                return MessageReentered;
        }
    }

    // From here every return, or a throw from a handler, unwinds the scope.
    MessageScope scope(_data, true, type);
    if (type == MenuGoMessageType) {
        // Menu items run their own callbacks; the implementation dispatcher is not asked.
        _data->lastMsg = buildMessage(_data, type, record);
        MenuMessage* menu = static_cast<MenuMessage*>(_data->lastMsg);
        // A build that yields null leaves no item; then neither path runs, yet the message still
        // counts as handled.
        MenuItem* item = menu ? menu->menuItem() : nullptr;
        // An item that no public handle added belongs to framework code at the implementation
        // level: the plug-in object's menu callback runs it.
        if (item && !item->callback())
            impl->message(caller, selector, record);
        else if (item)
            __runMenuItem(*item);
        return MessageHandled;
    }
    if (type == NotifierNotifyMessageType) {
        // Written after the guard has run, so from now on nested notifications of this notifier
        // type are refused.
        __messageMethodTypesExecing.back().second = recordNotifierType(record);
        AINotifierHandle handle = static_cast<AINotifierMessage*>(record)->notifier;
        // Only the first monolith whose host notifier has the record's handle is used; lastMsg
        // stays null for notifications.
        for (auto const& e : _data->monoliths) {
            Monolith* m = e.second;
            if (!m || !m->hostNotifier || m->hostNotifier->notifierHandle() != handle)
                continue;
            if (m->notifierList) {
                auto* delivery = new Monolith::__Delivery{m, {}};
                scope.setDelivery(delivery);
                for (auto* n : *m->notifierList)
                    delivery->messages.push_back(n ? new NotifyMessage(*n, type, record) : nullptr);
            }
            break;
        }
    } else {
        _data->lastMsg = buildMessage(_data, type, record);
        // Tool-band messages also get a second, separate ToolMessage as lastToolMsg, so deleting
        // lastMsg at the end of a nested scope does not touch it.
        if ((int)type >= 550 && (int)type <= 670) {
            // Inside another message the replaced one may still be read by the outer handler: it
            // goes when the outermost message ends.
            if (__messageMethodTypesExecing.size() > 1 && _data->lastToolMsg)
                _data->retiredToolMsgs.push_back(_data->lastToolMsg);
            else
                delete _data->lastToolMsg;
            // Cleared before the rebuild so that, if building throws, lastToolMsg does not point
            // at the object just freed or parked.
            _data->lastToolMsg = nullptr;
            _data->lastToolMsg = static_cast<ToolMessage*>(buildMessage(_data, type, record));
        }
    }
    // Every path except the menu one ends here; the implementation's 1 becomes MessageNotHandled
    // and any other value MessageHandled.
    int result = impl->message(caller, selector, record);
    return result == 1 ? MessageNotHandled : MessageHandled;
}

int32_t Dispatcher::message(const std::string& caller, const std::string& selector, void* record)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    if (!impl || !_data)
        return MessageHandled;
    // No re-entry guard and no stack entry: the scope only saves or frees lastMsg, so at top level
    // the CustomMessage stays readable through lastMessage until the next top-level message.
    MessageScope scope(_data, false, CustomMessageType);
    // Built with CustomMessageType, so its record is valid even when the pair names a known
    // message type.
    _data->lastMsg = new CustomMessage(caller, selector, CustomMessageType, record);
    int result = impl->message(caller, selector, record);
    return result == 1 ? MessageNotHandled : MessageHandled;
}

bool Dispatcher::registerMessageCallback(const std::string& caller, const std::string& selector, const Callback& cb)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    MessageType type = (MessageType)0;
    // A pair that maps to a public message type is refused; such callbacks go through the
    // MessageType overload.
    if (!impl || !_data || __intMessageTypeToPubMessageType(caller, selector, type))
        return false;
    impl->registerMessageCallback(caller, selector, __pubCallbackToIntCallback(cb));
    return true;
}

void Dispatcher::unregisterMessageCallback(const std::string& caller, const std::string& selector)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    MessageType type = (MessageType)0;
    if (!impl || !_data || __intMessageTypeToPubMessageType(caller, selector, type))
        return;
    // The implementation hands back the callback it held, which is deleted here; a null answer
    // makes the delete a no-op.
    delete impl->unregisterMessageCallback(caller, selector);
}

bool Dispatcher::registerMessageCallback(MessageType type, const Callback& cb)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    std::string caller, selector;
    if (!impl || !_data || !__pubMessageTypeToIntMessageType(type, caller, selector))
        return false;
    impl->registerMessageCallback(caller, selector, __pubCallbackToIntCallback(cb));
    return true;
}

void Dispatcher::unregisterMessageCallback(MessageType type)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    std::string caller, selector;
    if (!impl || !_data || !__pubMessageTypeToIntMessageType(type, caller, selector))
        return;
    delete impl->unregisterMessageCallback(caller, selector);
}

void Dispatcher::registerNotifier(const Notifier& n)
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    if (!plugin || !_data)
        return;
    nuv::plugin::Dispatcher* impl = plugin->dispatcher();
    NotifierType type = n.type();
    std::string hostName = __pubNotifierTypeToIntNotifierType(type);
    if (hostName.empty())
        hostName = "__NUV_CORE_CUSTOM_NOTIFIER_" + std::to_string((int)type);

    nuv::utils::Vector<Notifier*>* list = nullptr;
    // A notifier equal to one already in the list is ignored, so registering the same one twice
    // keeps one entry.
    if (_data->notifierLists.find(type, list) && list) {
        for (auto* element : *list)
            if (element && *element == n)
                return;
    } else {
        list = new nuv::utils::Vector<Notifier*>;
        // Erased first because find may have hit an entry holding a null list.
        _data->notifierLists.erase(type);
        _data->notifierLists.insert(type, list);
        // Static: each new monolith reaches the dispatcher data through this one pointer, set
        // again for every new type.
        Monolith::dispatcher = _data;
        Monolith* monolith = new Monolith;
        // One host notifier per type, whose callback runs executeAll on the monolith that owns the
        // type's list.
        monolith->hostNotifier = new nuv::plugin::Notifier(
            plugin->pluginName() + " Notifier " + std::to_string((int)type), hostName,
            new nuv::utils::__Callback<Monolith>(monolith, &Monolith::executeAll));
        monolith->hostNotifier->activate();
        monolith->notifierList = list;
        impl->registerNotifier(monolith->hostNotifier);
        _data->monoliths.insert(type, monolith);
    }
    list->push_back(new Notifier(n));

    // Artboard types share one timer, created inactive only once and activated when a type joins
    // artboardTypes.
    if ((int)type >= ArtboardAddedNotifierType && (int)type <= CurrentArtboardChangedNotifierType) {
        if (!_data->artboardTimer) {
            _data->artboardTimer = new nuv::plugin::Timer(
                plugin->pluginName() + " __NUV_CORE_ARTBOARD_TIMER", 0.02,
                new nuv::utils::__Callback<__IntDispatcherData>(_data, &__IntDispatcherData::artboardTimerCB));
            _data->artboardTimer->deactivate();
            impl->registerTimer(_data->artboardTimer);
        }
        // insert answers true only for a new type, so a second notifier of a watched type changes
        // nothing.
        if (_data->artboardTypes.insert(type))
            _data->artboardTimer->activate();
    }
}

bool Dispatcher::unregisterNotifier(const Notifier& n)
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    if (!plugin || !_data)
        return false;
    NotifierType type = n.type();
    nuv::utils::Vector<Notifier*>* list = nullptr;
    if (!_data->notifierLists.find(type, list) || !list)
        return false;
    // At most one equal notifier is removed; with a list present the method answers true even when
    // none matched, and false only when the type has no list.
    for (std::size_t i = 0; i < list->size(); ++i) {
        Notifier* element = list->at(i);
        if (element && !(*element != n)) {
            list->erase(i);
            // A delivery may be walking the list: the notifier stays until the outermost message
            // ends, so that no new one takes its address meanwhile.
            if (!__messageMethodTypesExecing.empty())
                _data->retiredNotifiers.push_back(element);
            else
                delete element;
            break;
        }
    }
    Monolith* monolith = nullptr;
    // Only when the type's last notifier leaves are its host notifier, monolith and list taken
    // down.
    if (list->empty() && _data->monoliths.find(type, monolith) && monolith && monolith->hostNotifier) {
        // Unregistered by the host notifier's type name, the same name it was created with.
        plugin->dispatcher()->unregisterNotifierByType(monolith->hostNotifier->type());
        _data->monoliths.erase(type);
        _data->notifierLists.erase(type);
        if (!__messageMethodTypesExecing.empty()) {
            // A delivery may be running over this list: both stay until the outermost message ends.
            monolith->retired = true;
            monolith->hostNotifier->deactivate();
            _data->retiredMonoliths.push_back(monolith);
            _data->retiredLists.push_back(list);
        } else {
            delete monolith;
            delete list;
        }
        // The type stops being watched only with its last notifier: the others still listen.
        if ((int)type >= ArtboardAddedNotifierType && (int)type <= CurrentArtboardChangedNotifierType) {
            _data->artboardTypes.erase(type);
            // The shared timer stops only when no artboard type is left.
            if (_data->artboardTypes.empty() && _data->artboardTimer)
                _data->artboardTimer->deactivate();
        }
    }
    return true;
}

std::vector<Notifier*> Dispatcher::registeredNotifiersOfType(NotifierType type) const
{
    std::vector<Notifier*> out;
    nuv::utils::Vector<Notifier*>* list = nullptr;
    // Each returned Notifier is a new copy the caller must delete; an unknown type gives an empty
    // vector.
    if (_data && _data->notifierLists.find(type, list) && list)
        for (auto* element : *list)
            if (element)
                out.push_back(new Notifier(*element));
    return out;
}

void Dispatcher::registerTimer(const Timer& t)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    if (!impl || !_data)
        return;
    std::string name = t.name();
    // Timers are keyed by name: a second timer with a name already stored is ignored without
    // notice.
    if (_data->timers.contains(name))
        return;
    // The stored copy is what buildMessage later matches by handle to build a TimerMessage.
    _data->timers.insert(name, new Timer(t));
    impl->registerTimer(__accessImpl(t));
}

bool Dispatcher::unregisterTimer(const Timer& t)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    if (!impl || !_data)
        return false;
    std::string name = t.name();
    Timer* stored = nullptr;
    if (!_data->timers.find(name, stored))
        return false;
    // The registry lets go first: dropping the copy may take the last share of the timer.
    bool had = impl->unregisterTimer(name) != nullptr;
    _data->timers.erase(name);
    delete stored;
    // False when the implementation no longer held the timer, though the stored copy is dropped
    // either way.
    return had;
}

namespace {

// Copies whose annotator was destroyed while registered: they can no longer be found by name and
// would keep the name from being registered again.
void dropDestroyedAnnotators(__IntDispatcherData* data)
{
    // Names are collected first and erased afterwards, so the map is not changed while it is
    // walked.
    std::vector<std::string> gone;
    for (auto const& e : data->annotators)
        if (!e.second || e.second->isEmpty())
            gone.push_back(e.first);
    for (auto const& name : gone) {
        Annotator* stored = nullptr;
        data->annotators.find(name, stored);
        data->annotators.erase(name);
        delete stored;
    }
}

}  // namespace

void Dispatcher::registerAnnotator(const Annotator& a)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    if (!impl || !_data)
        return;
    // Run before each lookup so that a destroyed annotator cannot block its name.
    dropDestroyedAnnotators(_data);
    std::string name = a.name();
    // An empty annotator, or one whose name is already stored, is ignored.
    if (a.isEmpty() || _data->annotators.contains(name))
        return;
    _data->annotators.insert(name, new Annotator(a));
    impl->registerAnnotator(__accessImpl(a));
}

bool Dispatcher::unregisterAnnotator(const Annotator& a)
{
    nuv::plugin::Dispatcher* impl = implDispatcher();
    if (!impl || !_data)
        return false;
    dropDestroyedAnnotators(_data);
    std::string name = a.name();
    Annotator* stored = nullptr;
    if (!_data->annotators.find(name, stored))
        return false;
    // The registry lets go first: dropping the copy may take the last share of the annotator.
    bool had = impl->unregisterAnnotator(name) != nullptr;
    _data->annotators.erase(name);
    delete stored;
    return had;
}

uint32_t Dispatcher::addKeypressMonitor(VirtualKey key, const Callback& cb)
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    if (!plugin)
        return 0;
    nuv::utils::Callback* copy = __pubCallbackToIntCallback(cb);
    // The implementation takes over copy only when it answers a nonzero id.
    uint32_t id = plugin->dispatcher()->addKeypressMonitor(__pubVKToIntVK(key), copy);
    // A refused copy is not taken over.
    if (!id)
        delete copy;
    return id;
}

void Dispatcher::removeKeypressMonitor(uint32_t id)
{
    if (nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance())
        plugin->dispatcher()->removeKeypressMonitor(id);
}

bool Dispatcher::getKeypressMonitor(VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& cb) const
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    if (!plugin)
        return false;
    uint32_t found = 0;
    nuv::utils::Callback* own = nullptr;
    // The implementation's own callback is never handed out: it is cloned, and a clone that is not
    // a public Callback is deleted and the lookup fails.
    if (!plugin->dispatcher()->getKeypressMonitor(__pubVKToIntVK(key), found, own) || !own)
        return false;
    nuv::utils::Callback* clone = own->clone();
    Callback* copy = dynamic_cast<Callback*>(clone);
    if (!copy) {
        delete clone;
        return false;
    }
    // id and cb are written only on success.
    id = found;
    cb.reset(copy);
    return true;
}

void Dispatcher::scheduleCallback(const Callback& cb, double delay)
{
    // Needs no plug-in object: the run loop owns the clone until its one call.
    nuv::plugin::scheduleCallback(__pubCallbackToIntCallback(cb), delay);
}

}  // namespace core
}  // namespace nuv
