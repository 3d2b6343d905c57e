#pragma once
// The public face of message routing: refuses re-entry of a running message type, wraps each host
// record in a message object, fans notifications out to the registered notifiers and hands every
// message to the implementation dispatcher.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/dispatch/Annotator.h"
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Timer.h"
#include "framework/core/dispatch/ToolMessage.h"
#include "framework/core/foundation/Callback.h"
#include "framework/core/vocabulary/MessageType.h"
#include "framework/core/vocabulary/NotifierType.h"

namespace nuv {
namespace core {

class __IntDispatcherData;

// The re-entry guard: true while any typed message is handled, and one entry per running typed
// message, outermost first (the notifier type is set for notifications).
extern bool __messageMethodExecing;
extern std::vector<std::pair<MessageType, NotifierType>> __messageMethodTypesExecing;

class Dispatcher {
public:
    enum Result : int32_t {
        MessageHandled = 0,
        MessageNotHandled = 10,
        MessageTypeUnknown = 20,
        MessageReentered = 30,
    };

    // Keys by their position on a US keyboard (the key where a US keyboard has A is
    // AVirtualKey whatever it types); 0 names no key.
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

    Dispatcher();
    ~Dispatcher();

    Message* lastMessage() const;
    // The last tool message, kept until the next one.
    ToolMessage* lastToolMessage() const;

    int32_t message(MessageType type, void* record);
    int32_t message(const std::string& caller, const std::string& selector, void* record);

    bool registerMessageCallback(const std::string& caller, const std::string& selector, const Callback& cb);
    void unregisterMessageCallback(const std::string& caller, const std::string& selector);
    bool registerMessageCallback(MessageType type, const Callback& cb);
    void unregisterMessageCallback(MessageType type);

    void registerNotifier(const Notifier& n);
    bool unregisterNotifier(const Notifier& n);
    std::vector<Notifier*> registeredNotifiersOfType(NotifierType type) const;

    void registerTimer(const Timer& t);
    bool unregisterTimer(const Timer& t);

    void registerAnnotator(const Annotator& a);
    bool unregisterAnnotator(const Annotator& a);

    // Key-press monitors: the callback runs on the main thread whenever the key goes down while the
    // host application is active. Adding answers the monitor's id (ids are never reused), or 0
    // when the key has a monitor already or there is no plug-in. A lookup hands out a new copy of
    // the monitor's callback, owned by the caller; without a monitor it answers false and leaves
    // id and cb as they were.
    uint32_t addKeypressMonitor(VirtualKey key, const Callback& cb);
    void removeKeypressMonitor(uint32_t id);
    bool getKeypressMonitor(VirtualKey key, uint32_t& id, std::unique_ptr<Callback>& cb) const;

    // Runs a clone of cb once on the main run loop after `delay` seconds.
    void scheduleCallback(const Callback& cb, double delay);

private:
    Dispatcher(Dispatcher const&);
    Dispatcher& operator=(Dispatcher const&);

    __IntDispatcherData* _data;
};

}  // namespace core
}  // namespace nuv
