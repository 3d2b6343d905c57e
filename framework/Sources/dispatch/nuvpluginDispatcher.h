#pragma once
// The implementation dispatcher: keeps a private copy of each host record and routes the message
// to the annotators, timers, notifiers or the callback registered for its (caller, selector).
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

#include "framework/Sources/dispatch/nuvpluginMessage.h"
#include "framework/Sources/dispatch/nuvpluginMouseButton.h"
#include "framework/Sources/dispatch/nuvpluginNotifyData.h"
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/utils/Callback.h"
#include "framework/utils/Map.h"
#include "framework/utils/Set.h"
#include "platform/sdk/AIPluginMessages.h"

namespace nuv {
namespace plugin {

class Annotator;
class Notifier;
class Timer;

// De-duplication of document and layer changes, shared by every notification.
extern AIDocumentHandle __prevCurrDoc;
extern AILayerHandle __prevCurrLayer;
// What the annotations were last drawn against: the current view's bounds, and the tool and
// cursor of the last tool message. A move redraws every annotation.
extern ArtboardRect __prevCurrDocViewBounds;
extern ArtboardPoint __prevCurrCursorLoc;
extern AIToolHandle __prevCurrTool;
// On unless a benchmark turns the watch off to measure what it costs.
extern bool __annotationWatchOn;

class Dispatcher {
public:
    typedef std::pair<std::string, std::string> CallerSelector;

    // Keys by their position on a US keyboard, as the HID keyboard page reports them.
    enum VirtualKey : int32_t {
        UnknownVirtualKey = 0,
        CommandVirtualKey = 10,
        OptionVirtualKey = 20,
        ControlVirtualKey = 30,
        ShiftVirtualKey = 40,
        CapitalLockVirtualKey = 50,
        TabVirtualKey = 100,
        SpaceVirtualKey = 110,
        EnterVirtualKey = 120,
        EscapeVirtualKey = 200,
        ClearVirtualKey = 210,
        DeleteVirtualKey = 220,
        ForwardDeleteVirtualKey = 230,
        UpArrowVirtualKey = 300,
        DownArrowVirtualKey = 310,
        LeftArrowVirtualKey = 320,
        RightArrowVirtualKey = 330,
        HomeVirtualKey = 400,
        EndVirtualKey = 410,
        PageUpVirtualKey = 420,
        PageDownVirtualKey = 430,
        HelpVirtualKey = 440,
        F1VirtualKey = 500,
        F2VirtualKey = 510,
        F3VirtualKey = 520,
        F4VirtualKey = 530,
        F5VirtualKey = 540,
        F6VirtualKey = 550,
        F7VirtualKey = 560,
        F8VirtualKey = 570,
        F9VirtualKey = 580,
        F10VirtualKey = 590,
        F11VirtualKey = 600,
        F12VirtualKey = 610,
        F13VirtualKey = 620,
        F14VirtualKey = 630,
        F15VirtualKey = 640,
        F16VirtualKey = 650,
        F17VirtualKey = 660,
        F18VirtualKey = 670,
        F19VirtualKey = 680,
        F20VirtualKey = 690,
        Keypad0VirtualKey = 800,
        Keypad1VirtualKey = 810,
        Keypad2VirtualKey = 820,
        Keypad3VirtualKey = 830,
        Keypad4VirtualKey = 840,
        Keypad5VirtualKey = 850,
        Keypad6VirtualKey = 860,
        Keypad7VirtualKey = 870,
        Keypad8VirtualKey = 880,
        Keypad9VirtualKey = 890,
        KeypadDecimalVirtualKey = 1000,
        KeypadPlusVirtualKey = 1010,
        KeypadMinusVirtualKey = 1020,
        KeypadMultiplyVirtualKey = 1030,
        KeypadDivideVirtualKey = 1040,
        Digit0VirtualKey = 2010,
        Digit1VirtualKey = 2020,
        Digit2VirtualKey = 2030,
        Digit3VirtualKey = 2040,
        Digit4VirtualKey = 2050,
        Digit5VirtualKey = 2060,
        Digit6VirtualKey = 2070,
        Digit7VirtualKey = 2080,
        Digit8VirtualKey = 2090,
        Digit9VirtualKey = 2100,
        AVirtualKey = 2110,
        BVirtualKey = 2120,
        CVirtualKey = 2130,
        DVirtualKey = 2140,
        EVirtualKey = 2150,
        FVirtualKey = 2160,
        GVirtualKey = 2170,
        HVirtualKey = 2180,
        IVirtualKey = 2190,
        JVirtualKey = 2200,
        KVirtualKey = 2210,
        LVirtualKey = 2220,
        MVirtualKey = 2230,
        NVirtualKey = 2240,
        OVirtualKey = 2250,
        PVirtualKey = 2260,
        QVirtualKey = 2270,
        RVirtualKey = 2280,
        SVirtualKey = 2290,
        TVirtualKey = 2300,
        UVirtualKey = 2310,
        VVirtualKey = 2320,
        WVirtualKey = 2330,
        XVirtualKey = 2340,
        YVirtualKey = 2350,
        ZVirtualKey = 2360,
        SlashVirtualKey = 2370,
        BackslashVirtualKey = 2380,
        CommaVirtualKey = 2390,
        PeriodVirtualKey = 2400,
        SemicolonVirtualKey = 2410,
        MinusVirtualKey = 2420,
        EqualsVirtualKey = 2430,
        LeftBracketVirtualKey = 2440,
        RightBracketVirtualKey = 2450,
        GraveVirtualKey = 2460,
        QuoteVirtualKey = 2470,
    };
    typedef std::pair<uint32_t, nuv::utils::Callback*> Monitor;

    Dispatcher();
    ~Dispatcher();

    Message* lastMessage();
    AIToolMessage* lastToolMessage();
    NotifyData* lastNotifierData();
    void* annotationContext() const;

    // 0 handled (or dropped by its registry's rules), 1 nothing registered for it.
    int message(const std::string& caller, const std::string& selector, void* data);

    // Message callbacks: the dispatcher owns what it is given; unregistering hands it back.
    void registerMessageCallback(const std::string& caller, const std::string& selector,
                                 nuv::utils::Callback* callback);
    nuv::utils::Callback* unregisterMessageCallback(const std::string& caller, const std::string& selector);
    nuv::utils::Callback* __unregisterMessageCallback(const std::string& caller, const std::string& selector,
                                                      nuv::utils::Callback* callback);

    // Annotators, held by pointer under their host handles, at most one of a name.
    void registerAnnotator(Annotator* annotator);
    Annotator* unregisterAnnotator(const std::string& name);
    Annotator* annotator(const std::string& name) const;
    int annotate(AIAnnotatorMessage* message);

    // Notifiers, held by pointer under their host handles.
    void registerNotifier(Notifier* notifier);
    Notifier* unregisterNotifierByType(const std::string& type);
    Notifier* unregisterNotifierByName(const std::string& name);
    Notifier* notifierByType(const std::string& type) const;
    Notifier* notifierByName(const std::string& name) const;
    int notify(AINotifierMessage* message);
    // The closing document's dictionary and art end, after its about-to-close handling.
    void __endClosingDocument(AIDocumentHandle closing);
    void __fixupAutomaticNotifiers(const std::string& type, const std::string& name);

    // Timers, held by pointer under their host handles, at most one of a name.
    void registerTimer(Timer* timer);
    Timer* unregisterTimer(const std::string& name);
    Timer* timer(const std::string& name) const;
    int timerGo(AITimerMessage* message);

    // A notifier or timer that is being deleted leaves the registries (whoever deletes it).
    void __forgetNotifier(Notifier* notifier);
    void __forgetTimer(Timer* timer);
    void __forgetAnnotator(Annotator* annotator);

    // Key-press and mouse monitors: at most one per key or button; the dispatcher owns their
    // callbacks. Adding answers the new id, or 0 for a null callback or a key that has a monitor
    // (the callback is then not taken). The first monitor of a kind starts its HID thread,
    // removing the last stops it. Lookups hand out the monitor's own callback.
    uint32_t addKeypressMonitor(VirtualKey key, nuv::utils::Callback* callback);
    void removeKeypressMonitor(uint32_t id);
    bool getKeypressMonitor(VirtualKey key, uint32_t& id, nuv::utils::Callback*& callback) const;
    uint32_t addMouseMonitor(MouseButton button, nuv::utils::Callback* callback);
    void removeMouseMonitor(uint32_t id);
    bool getMouseMonitor(MouseButton button, uint32_t& id, nuv::utils::Callback*& callback) const;
    // For the HID threads: a clone of the monitor's callback, made under the registries' lock;
    // null when the key or button has none (or its id is 0).
    nuv::utils::Callback* __cloneKeypressMonitor(VirtualKey key) const;
    nuv::utils::Callback* __cloneMouseMonitor(MouseButton button) const;

    std::size_t notifierCount() const;
    std::size_t timerCount() const;
    std::size_t annotatorCount() const;
    std::size_t messageCallbackCount() const;

private:
    void* __copyMessageData(const std::string& caller, const std::string& selector, void* data);
    void __updateMessageData(const std::string& caller, const std::string& selector, void* data);
    void __cleanupLastMessageData();
    static std::size_t __recordSize(const std::string& caller, const std::string& selector);

    nuv::utils::Map<CallerSelector, nuv::utils::Callback*>* _messageCallbacks;
    nuv::utils::Map<AIAnnotatorHandle, Annotator*>* _annotators;
    nuv::utils::Map<AINotifierHandle, Notifier*>* _notifiers;
    nuv::utils::Map<AITimerHandle, Timer*>* _timers;
    nuv::utils::Map<VirtualKey, Monitor>* _keypressMonitors;
    nuv::utils::Map<MouseButton, Monitor>* _mouseMonitors;
    // Guards the two monitor maps: the main thread changes them while the HID threads look up.
    mutable std::mutex _monitorLock;
    Message _lastMessage;
    NotifyData _lastNotifierData;
    AIToolMessage _lastToolMessage;
    void* _annotationContext;
    nuv::utils::Set<std::string>* _noDocNotifierTypes;
};

}  // namespace plugin
}  // namespace nuv
