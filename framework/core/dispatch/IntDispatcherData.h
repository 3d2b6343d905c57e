#pragma once
#include <string>
#include <vector>

#include "framework/core/dispatch/Annotator.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/Timer.h"
#include "framework/core/vocabulary/NotifierType.h"
#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/geometry/nuvpluginArtboardRect.h"
#include "framework/utils/Map.h"
#include "framework/utils/Set.h"
#include "framework/utils/Vector.h"

namespace nuv {
namespace plugin {
class Artboard;
class Timer;
}
namespace core {

class Message;
class ToolMessage;

// The public dispatcher's registries and its current message.
class __IntDispatcherData {
public:
    class __NotifierMonolith;

    // One artboard as the artboard watcher last saw it.
    class __ArtboardStats {
    public:
        __ArtboardStats() : artboardID(-1) {}
        virtual ~__ArtboardStats() {}

        int artboardID;
        nuv::plugin::ArtboardRect bounds;
        nuv::plugin::ArtboardPoint rulerOrigin;
        std::string name;
    };

    __IntDispatcherData();
    virtual ~__IntDispatcherData();

    // The artboard watcher's pass, run by its host timer.
    void artboardTimerCB();

    // Frees what was unregistered during a delivery; only once no message is being handled.
    void __freeRetired();

    nuv::plugin::Timer* artboardTimer;
    AIDocumentHandle artboardDocument;
    int32_t currentArtboardID;
    nuv::utils::Map<int, __ArtboardStats> artboardStats;
    nuv::utils::Set<NotifierType> artboardTypes;
    nuv::utils::Map<NotifierType, nuv::utils::Vector<Notifier*>*> notifierLists;
    nuv::utils::Map<NotifierType, __NotifierMonolith*> monoliths;
    nuv::utils::Map<std::string, Annotator*> annotators;
    nuv::utils::Map<std::string, Timer*> timers;
    Message* lastMsg;
    ToolMessage* lastToolMsg;
    std::vector<__NotifierMonolith*> retiredMonoliths;
    std::vector<nuv::utils::Vector<Notifier*>*> retiredLists;
    std::vector<Notifier*> retiredNotifiers;
    std::vector<ToolMessage*> retiredToolMsgs;

private:
    void __recordArtboard(nuv::plugin::Artboard* artboard);
    void __fireArtboardType(NotifierType type);
};

}  // namespace core
}  // namespace nuv
