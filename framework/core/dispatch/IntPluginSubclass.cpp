/*
 * Extends the base plug-in so that host events also run user callbacks held in slots generated by
 * NUV_PLUGIN_CALLBACKS. Menu and brightness events run the base handler and then one callback,
 * while tool events run a pre callback, the base handler and a post callback. Tool selection
 * stores currentToolHandle so that deselection and reselection can run that framework tool's own
 * callbacks. Mouse-down records the point the drag filter measures from, and the lifecycle queries
 * combine the subclass's own flags with the base state.
 */
#include "framework/core/dispatch/IntPluginSubclass.h"

#include <cmath>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/art/nuvpluginDocumentView.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/core/dispatch/IntToolSubclass.h"

namespace nuv {
namespace core {

typedef nuv::plugin::BasePlugin Base;

__IntPluginSubclass::__IntPluginSubclass(SPPluginRef plugin, const std::string& name)
    : Base(plugin, name),
#define NUV_SLOT(get, set) get(nullptr),
      NUV_PLUGIN_CALLBACKS(NUV_SLOT)
#undef NUV_SLOT
      startingUpFlag(false), hasStartedUpFlag(false), postStartingUpFlag(false), hasPostStartedUpFlag(false),
      preShuttingDownFlag(false), hasPreShutdownFlag(false), shuttingDownFlag(false), hasShutdownFlag(false)
{
}

__IntPluginSubclass::~__IntPluginSubclass()
{
#define NUV_SLOT(get, set) delete get;
    // The same list deletes every slot; an empty slot is null, and deleting it does nothing.
    NUV_PLUGIN_CALLBACKS(NUV_SLOT)
#undef NUV_SLOT
}

int32_t __IntPluginSubclass::startup()
{
    // Localized strings are added before the base startup runs.
    addLocalizedStrings();
    return Base::startup();
}

int32_t __IntPluginSubclass::postStartup() { return Base::postStartup(); }
int32_t __IntPluginSubclass::preShutdown() { return Base::preShutdown(); }
int32_t __IntPluginSubclass::shutdown() { return Base::shutdown(); }

// The in-progress queries are true when either side says so, while the finished queries need both.
// For example, hasStartedUpFlag set while the base has not started up still gives false.
bool __IntPluginSubclass::startingUp() const { return startingUpFlag || Base::startingUp(); }
bool __IntPluginSubclass::hasStartedUp() const { return hasStartedUpFlag && Base::hasStartedUp(); }
bool __IntPluginSubclass::postStartingUp() const { return postStartingUpFlag || Base::postStartingUp(); }
bool __IntPluginSubclass::hasPostStartedUp() const { return hasPostStartedUpFlag && Base::hasPostStartedUp(); }
bool __IntPluginSubclass::preShuttingDown() const { return preShuttingDownFlag || Base::preShuttingDown(); }
bool __IntPluginSubclass::hasPreShutdown() const { return hasPreShutdownFlag && Base::hasPreShutdown(); }
bool __IntPluginSubclass::shuttingDown() const { return shuttingDownFlag || Base::shuttingDown(); }
bool __IntPluginSubclass::hasShutdown() const { return hasShutdownFlag && Base::hasShutdown(); }

void __IntPluginSubclass::menuItemGo()
{
    Base::menuItemGo();
    __run(menuItemSelectedCallback);
}

void __IntPluginSubclass::updateMenuItems()
{
    Base::updateMenuItems();
    __run(menuItemsUpdateCallback);
}

void __IntPluginSubclass::adjustBrightness()
{
    Base::adjustBrightness();
    __run(brightnessAdjustedCallback);
}

// Pre callbacks see the state before the base handler runs, and post callbacks see the state after
// it.
#define NUV_TOOL_EVENT(event, pre, post) \
    void __IntPluginSubclass::event()    \
    {                                    \
        __run(pre);                      \
        Base::event();                   \
        __run(post);                     \
    }
NUV_TOOL_EVENT(_toolMouseUp, toolPreMouseUpCallback, toolPostMouseUpCallback)
NUV_TOOL_EVENT(_trackToolCursor, toolPreTrackedCallback, toolPostTrackedCallback)
NUV_TOOL_EVENT(_increaseDiameter, toolPreDiameterIncreasedCallback, toolPostDiameterIncreasedCallback)
NUV_TOOL_EVENT(_decreaseDiameter, toolPreDiameterDecreasedCallback, toolPostDiameterDecreasedCallback)
NUV_TOOL_EVENT(_editTool, toolPreEditedCallback, toolPostEditedCallback)
#undef NUV_TOOL_EVENT

void __IntPluginSubclass::_selectTool()
{
    __run(toolPreSelectedCallback);
    Base::_selectTool();
    // A tool that is not one of the framework's keeps the previous handle.
    if (nuv::plugin::BaseTool* found = Base::currentTool()) {
        // The host's tool handle is mapped to a framework Tool. When that tool has no framework
        // implementation, __accessImpl yields null and no selection callback runs.
        currentToolHandle = __accessCtorTool(found->toolHandle());
        if (__IntToolSubclass* tool = __accessImpl(currentToolHandle))
            __IntToolSubclass::__run(tool->selectionCallback);
    }
    __run(toolPostSelectedCallback);
}

void __IntPluginSubclass::_deselectTool()
{
    __run(toolPreDeselectedCallback);
    Base::_deselectTool();
    // The deselection callback uses the handle stored at selection, and the handle is then
    // emptied, so a reselect with no select before it finds no tool.
    if (__IntToolSubclass* tool = __accessImpl(currentToolHandle))
        __IntToolSubclass::__run(tool->deselectionCallback);
    currentToolHandle = Tool();
    __run(toolPostDeselectedCallback);
}

void __IntPluginSubclass::_reselectTool()
{
    __run(toolPreReselectedCallback);
    Base::_reselectTool();
    if (__IntToolSubclass* tool = __accessImpl(currentToolHandle))
        __IntToolSubclass::__run(tool->reselectionCallback);
    __run(toolPostReselectedCallback);
}

void __IntPluginSubclass::_toolMouseDown()
{
    // Stored for _toolMouseDrag. Without a last tool message, the previous point stays.
    if (AIToolMessage* last = dispatcher()->lastToolMessage())
        mouseDownPoint = nuv::plugin::ArtboardPoint(last->cursor);
    __run(toolPreMouseDownCallback);
    Base::_toolMouseDown();
    __run(toolPostMouseDownCallback);
}

// A drag counts only once the cursor has left the mouse-down point by two pixels of the current
// view; without a document or a view there is nothing to measure in, and the drag is dropped.
void __IntPluginSubclass::_toolMouseDrag()
{
    AIToolMessage* last = dispatcher()->lastToolMessage();
    nuv::plugin::CurrentDocument* doc = nuv::plugin::Illustrator::instance()->currentDocument();
    nuv::plugin::DocumentView* view = doc ? doc->currentView() : nullptr;
    double zoom = view ? view->zoom() : 0.0;
    // The negated test also rejects a NaN zoom.
    if (!last || !(zoom > 0.0))
        return;
    // The tolerance is two screen pixels in document units. At zoom 2, it is 1: a move of 0.5 on
    // both axes is dropped, while 1.5 on either axis passes.
    double tolerance = 2.0 / zoom;
    nuv::plugin::ArtboardPoint cursor(last->cursor);
    if (std::fabs(cursor.x - mouseDownPoint.x) < tolerance && std::fabs(cursor.y - mouseDownPoint.y) < tolerance)
        return;
    __run(toolPreDraggedCallback);
    Base::_toolMouseDrag();
    __run(toolPostDraggedCallback);
}

}  // namespace core
}  // namespace nuv
