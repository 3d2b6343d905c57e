/*
 * Each tool event first runs the BaseTool behaviour and then the matching application callback
 * through __run, which executes a clone so the callback may replace itself or destroy the tool.
 * The destructor empties the public Tools that share this tool through the registry, then frees
 * every owned callback and dialog. editTool is the one method that reads members after its
 * callback: it first checks that the tool still exists, and only then shows a copy of the
 * preferences dialog.
 */
#include "framework/core/dispatch/IntToolSubclass.h"

#include "framework/core/dispatch/IntToolData.h"
#include "framework/core/windows/ModalDialog.h"

namespace nuv {
namespace core {

// All callbacks and dialogs start null. autoShowPrefsDialog starts true, so editTool shows a
// preferences dialog as soon as one is set.
__IntToolSubclass::__IntToolSubclass(short group, short toolSet, const std::string& title, const std::string& tip,
                                     short lightIconID, short darkIconID, AIToolOptions options)
    : nuv::plugin::BaseTool(group, toolSet, title, tip, lightIconID, darkIconID, options),
      selectionCallback(nullptr), reselectionCallback(nullptr), deselectionCallback(nullptr), trackCallback(nullptr),
      mouseDownCallback(nullptr), dragCallback(nullptr), mouseUpCallback(nullptr), decreaseDiameterCallback(nullptr),
      increaseDiameterCallback(nullptr), editCallback(nullptr), inputDialog(nullptr), prefsDialog(nullptr),
      autoShowPrefsDialog(true)
{
}

__IntToolSubclass::~__IntToolSubclass()
{
    // Deleted by the plug-in object's shut-down while public Tools still share it: they become
    // empty instead of holding a freed tool.
    typedef __IntToolData::Registry Registry;
    // A tool without a host handle has no registry entry to clear.
    if (toolHandle()) {
        Registry::Entry* e = Registry::entry(toolHandle());
        // The entry is cleared only while it still points at this tool, so a wrapper that already
        // holds another tool keeps it.
        if (e && e->first && e->first->impl == this)
            e->first->impl = nullptr;
    }
    delete selectionCallback;
    delete reselectionCallback;
    delete deselectionCallback;
    delete trackCallback;
    delete mouseDownCallback;
    delete dragCallback;
    delete mouseUpCallback;
    delete decreaseDiameterCallback;
    delete increaseDiameterCallback;
    delete editCallback;
    delete inputDialog;
    delete prefsDialog;
}

int32_t __IntToolSubclass::mouseDown()
{
    // The base result is taken before the callback runs, so the callback cannot change what the
    // host gets back.
    int32_t result = BaseTool::mouseDown();
    __run(mouseDownCallback);
    return result;
}

int32_t __IntToolSubclass::mouseDrag()
{
    int32_t result = BaseTool::mouseDrag();
    __run(dragCallback);
    return result;
}

int32_t __IntToolSubclass::mouseUp()
{
    int32_t result = BaseTool::mouseUp();
    __run(mouseUpCallback);
    return result;
}

int32_t __IntToolSubclass::trackCursor()
{
    int32_t result = BaseTool::trackCursor();
    __run(trackCallback);
    return result;
}

void __IntToolSubclass::increaseDiameter()
{
    BaseTool::increaseDiameter();
    __run(increaseDiameterCallback);
}

void __IntToolSubclass::decreaseDiameter()
{
    BaseTool::decreaseDiameter();
    __run(decreaseDiameterCallback);
}

void __IntToolSubclass::editTool()
{
    // The handle is read before the callback, because this object may be gone once the callback
    // returns.
    AIToolHandle handle = toolHandle();
    BaseTool::editTool();
    __run(editCallback);
    // The callback may have destroyed this tool; host handles are never handed out twice.
    BaseTool* still = nullptr;
    // The tool is looked up again by its handle, and it must still be this object before any
    // member is touched.
    if (!handle || !__tools.find(handle, still) || still != this)
        return;
    if (autoShowPrefsDialog && prefsDialog) {
        // A handle of our own: the dialog may be replaced while it is shown.
        ModalDialog shown(*prefsDialog);
        shown.show();
    }
}

void __IntToolSubclass::resetCursorLocs()
{
    BaseTool::resetCursorLocs();
    // The flag is cleared after the base reset, so the next gesture starts as not dragged.
    _wasDragged = false;
}

}  // namespace core
}  // namespace nuv
