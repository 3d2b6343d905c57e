/*
 * Keeps the public dispatcher's registries of notifier lists, monoliths, annotators and timers,
 * tears them down, and runs the artboard watcher. The watcher's timer pass compares the current
 * document's artboards with the snapshot in artboardStats. For each artboard notifier type listed
 * in artboardTypes, it fires that type's notifier list when the snapshot no longer matches.
 * Objects unregistered during a delivery wait in the retired vectors until __freeRetired frees
 * them, and the destructor also calls it. The destructor unregisters each entry from the
 * implementation dispatcher when one exists; otherwise it only deletes the copies.
 */
#include "framework/core/dispatch/IntDispatcherData.h"

#include <memory>
#include <set>

#include "framework/Sources/art/nuvpluginArtboard.h"
#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/dispatch/nuvpluginTimer.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginNotifier.h"
#include "framework/core/dispatch/Message.h"
#include "framework/core/dispatch/NotifierMonolith.h"
#include "framework/core/dispatch/ToolMessage.h"

namespace nuv {
namespace core {

__IntDispatcherData::__IntDispatcherData()
    : artboardTimer(nullptr), artboardDocument(nullptr), currentArtboardID(0), lastMsg(nullptr), lastToolMsg(nullptr)
{
}

void __IntDispatcherData::__freeRetired()
{
    // Swapping into a local empties the member before any delete runs. Anything retired while
    // these deletes run lands in a fresh vector, so it is neither walked nor freed twice here and
    // waits for the next call.
    std::vector<__NotifierMonolith*> monolithsGone;
    monolithsGone.swap(retiredMonoliths);
    for (auto* m : monolithsGone)
        delete m;
    std::vector<nuv::utils::Vector<Notifier*>*> listsGone;
    listsGone.swap(retiredLists);
    // A retired list owns its notifiers, so they are deleted before the list itself.
    for (auto* l : listsGone) {
        for (auto* n : *l)
            delete n;
        delete l;
    }
    std::vector<Notifier*> notifiersGone;
    notifiersGone.swap(retiredNotifiers);
    for (auto* n : notifiersGone)
        delete n;
    std::vector<ToolMessage*> toolMsgsGone;
    toolMsgsGone.swap(retiredToolMsgs);
    for (auto* m : toolMsgsGone)
        delete m;
}

__IntDispatcherData::~__IntDispatcherData()
{
    nuv::plugin::BasePlugin* plugin = nuv::plugin::BasePlugin::instance();
    // When there is no plug-in instance, or it yields no dispatcher, impl stays null and the else
    // branch below only frees memory.
    nuv::plugin::Dispatcher* impl = plugin ? plugin->existingDispatcher() : nullptr;
    if (artboardTimer) {
        // Deactivating first also makes artboardTimerCB return at once, since it checks active()
        // before doing anything.
        artboardTimer->deactivate();
        if (impl)
            impl->unregisterTimer(artboardTimer->name());
        delete artboardTimer;
        artboardTimer = nullptr;
    }
    artboardTypes.clear();
    artboardStats.clear();
    if (impl) {
        for (auto& e : notifierLists) {
            for (auto* n : *e.second)
                delete n;
            e.second->clear();
            delete e.second;
        }
        notifierLists.clear();
        for (auto& e : monoliths) {
            // A monolith without a host notifier has nothing to unregister, so only its memory
            // goes.
            if (e.second->hostNotifier)
                impl->unregisterNotifierByType(e.second->hostNotifier->type());
            delete e.second;
        }
        monoliths.clear();
        for (auto& e : annotators) {
            // Annotators and timers are keyed by the name passed to the implementation, so the key
            // alone unregisters them.
            impl->unregisterAnnotator(e.first);
            delete e.second;
        }
        annotators.clear();
        for (auto& e : timers) {
            impl->unregisterTimer(e.first);
            delete e.second;
        }
        timers.clear();
    } else {
        // Without an implementation side nothing is registered anywhere; the copies still go.
        for (auto& e : notifierLists) {
            for (auto* n : *e.second)
                delete n;
            delete e.second;
        }
        for (auto& e : monoliths)
            delete e.second;
        for (auto& e : annotators)
            delete e.second;
        for (auto& e : timers)
            delete e.second;
    }
    __freeRetired();
    // The monolith class keeps one static dispatcher pointer. It is cleared only when it names
    // this instance, so another instance's pointer stays.
    if (__NotifierMonolith::dispatcher == this)
        __NotifierMonolith::dispatcher = nullptr;
    delete lastToolMsg;
    lastToolMsg = nullptr;
    delete lastMsg;
    lastMsg = nullptr;
}

namespace {

// Differences below this are the host's single precision, not a change.
const double kArtboardTolerance = 9.999999999999999e-05;

}  // namespace

// Snapshots name, ruler origin, bounds and ID under the ID. The changed pass erases the old entry
// before calling this again for the same ID.
void __IntDispatcherData::__recordArtboard(nuv::plugin::Artboard* artboard)
{
    __ArtboardStats stats;
    stats.name = artboard->name();
    stats.rulerOrigin = artboard->rulerOrigin();
    stats.bounds = artboard->bounds();
    stats.artboardID = artboard->artboardID();
    artboardStats.insert(stats.artboardID, stats);
}

void __IntDispatcherData::__fireArtboardType(NotifierType type)
{
    nuv::utils::Vector<Notifier*>* list = nullptr;
    // A type with no list, or a null list, fires nothing.
    if (!notifierLists.find(type, list) || !list)
        return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        Notifier* n = list->at(i);
        // Null, inactive or callback-less notifiers are skipped, not removed.
        if (!n || !n->active() || !n->callback())
            continue;
        n->callback()->execute();
    }
}

void __IntDispatcherData::artboardTimerCB()
{
    // The counter is static, so it is shared by every instance, and only every third active call
    // does work. Calls one and two raise it to 1 and 2 and return, and the third resets it to 0
    // and runs the pass. An inactive timer returns before counting.
    static int delayedCount = 0;
    if (!artboardTimer || !artboardTimer->active())
        return;
    if (delayedCount < 2) {
        ++delayedCount;
        return;
    }
    delayedCount = 0;

    nuv::plugin::Illustrator* app = nuv::plugin::Illustrator::instance();
    if (!app)
        return;
    nuv::plugin::CurrentDocument* doc = app->currentDocument();
    if (!doc) {
        // Clearing the snapshot and the document makes the next document count as new, so its pass
        // below only records.
        artboardDocument = nullptr;
        currentArtboardID = -1;
        artboardStats.clear();
        return;
    }

    // A newly seen document only gets its snapshot and current artboard, with nothing fired.
    // Opening a document with three artboards therefore reports no three additions.
    if (doc->docHandle() != artboardDocument) {
        artboardDocument = doc->docHandle();
        if (nuv::plugin::Artboard* current = doc->currentArtboard())
            currentArtboardID = current->artboardID();
        artboardStats.clear();
        int count = doc->artboardCount();
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<nuv::plugin::Artboard> board(doc->artboardAtIndex(i));
            if (board)
                __recordArtboard(board.get());
        }
        return;
    }

    // A callback may close or switch the document, which deletes the object the pass holds: after
    // each firing the pass asks again and stops when the document is no longer the one pictured.
    auto stillSame = [&]() {
        doc = app->currentDocument();
        return doc && doc->docHandle() == artboardDocument;
    };
    // Each kind is checked only while a notifier of that type is watched. If additions are not
    // watched, new artboards never enter the snapshot, and the changed pass below skips them
    // because their ID is not found.
    if (artboardTypes.contains(ArtboardAddedNotifierType)) {
        bool added = false;
        int count = doc->artboardCount();
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<nuv::plugin::Artboard> board(doc->artboardAtIndex(i));
            // Only IDs missing from the snapshot count, and one firing covers any number of
            // additions.
            if (board && !artboardStats.contains(board->artboardID())) {
                __recordArtboard(board.get());
                added = true;
            }
        }
        if (added) {
            __fireArtboardType(ArtboardAddedNotifierType);
            if (!stillSame())
                return;
        }
    }

    if (artboardTypes.contains(ArtboardRemovedNotifierType)) {
        // The identifiers there are, taken in one walk: a search of every index for each record
        // would make the pass quadratic in the number of artboards.
        std::set<int> present;
        int count = doc->artboardCount();
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<nuv::plugin::Artboard> board(doc->artboardAtIndex(i));
            if (board)
                present.insert(board->artboardID());
        }
        // IDs are gathered first and erased afterwards, so the map is never changed while it is
        // walked.
        std::vector<int> gone;
        for (auto const& e : artboardStats)
            if (!present.count(e.first))
                gone.push_back(e.first);
        for (int id : gone)
            artboardStats.erase(id);
        if (!gone.empty()) {
            __fireArtboardType(ArtboardRemovedNotifierType);
            if (!stillSame())
                return;
        }
    }

    if (artboardTypes.contains(ArtboardChangedNotifierType)) {
        bool changed = false;
        int count = doc->artboardCount();
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<nuv::plugin::Artboard> board(doc->artboardAtIndex(i));
            __ArtboardStats stats;
            if (!board || !artboardStats.find(board->artboardID(), stats))
                continue;
            // Bounds and ruler origin are compared within kArtboardTolerance, so a difference
            // below it counts as the same, while the name must match exactly.
            bool same = board->bounds().equalWithinTol(stats.bounds, kArtboardTolerance) &&
                        board->rulerOrigin().closeTo(stats.rulerOrigin, kArtboardTolerance) &&
                        board->name() == stats.name;
            if (!same) {
                artboardStats.erase(board->artboardID());
                __recordArtboard(board.get());
                changed = true;
            }
        }
        if (changed) {
            __fireArtboardType(ArtboardChangedNotifierType);
            if (!stillSame())
                return;
        }
    }

    if (artboardTypes.contains(CurrentArtboardChangedNotifierType)) {
        // A null current artboard leaves the stored ID as it was. This is the last check, so no
        // stillSame test follows the firing.
        if (nuv::plugin::Artboard* current = doc->currentArtboard()) {
            int32_t before = currentArtboardID;
            currentArtboardID = current->artboardID();
            if (currentArtboardID != before)
                __fireArtboardType(CurrentArtboardChangedNotifierType);
        }
    }
}

}  // namespace core
}  // namespace nuv
