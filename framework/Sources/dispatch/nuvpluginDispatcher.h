#pragma once
// The implementation dispatcher: keeps a private copy of each host record and routes the message
// to the annotators, timers, notifiers or the callback registered for its (caller, selector).
#include <string>
#include <utility>

#include "framework/Sources/dispatch/nuvpluginMessage.h"
#include "framework/Sources/dispatch/nuvpluginNotifyData.h"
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

class Dispatcher {
public:
    typedef std::pair<std::string, std::string> CallerSelector;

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
    Message _lastMessage;
    NotifyData _lastNotifierData;
    AIToolMessage _lastToolMessage;
    void* _annotationContext;
    nuv::utils::Set<std::string>* _noDocNotifierTypes;
};

}  // namespace plugin
}  // namespace nuv
