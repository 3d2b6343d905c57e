#pragma once
// The framework tool as the public Tool builds it: runs the application's callbacks after each
// base operation.
#include <memory>
#include <string>

#include "framework/Sources/dispatch/nuvpluginBaseTool.h"
#include "framework/core/foundation/Callback.h"

namespace nuv {
namespace core {

class ModalDialog;

class __IntToolSubclass : public nuv::plugin::BaseTool {
public:
    __IntToolSubclass(short group, short toolSet, const std::string& title, const std::string& tip,
                      short lightIconID, short darkIconID, AIToolOptions options);
    virtual ~__IntToolSubclass();

    virtual int32_t mouseDown();
    virtual int32_t mouseDrag();
    virtual int32_t mouseUp();
    virtual int32_t trackCursor();
    virtual void increaseDiameter();
    virtual void decreaseDiameter();
    virtual void editTool();
    virtual void resetCursorLocs();

    // Owned clones; the public Tool replaces them.
    Callback* selectionCallback;
    Callback* reselectionCallback;
    Callback* deselectionCallback;
    Callback* trackCallback;
    Callback* mouseDownCallback;
    Callback* dragCallback;
    Callback* mouseUpCallback;
    Callback* decreaseDiameterCallback;
    Callback* increaseDiameterCallback;
    Callback* editCallback;
    // Owned copies; the public Tool replaces them.
    ModalDialog* inputDialog;
    ModalDialog* prefsDialog;
    bool autoShowPrefsDialog;

    // A clone runs, so that the callback may destroy the tool or replace its own callback.
    static void __run(Callback* cb)
    {
        if (cb) {
            std::unique_ptr<Callback> running(cb->clone());
            running->execute();
        }
    }
};

}  // namespace core
}  // namespace nuv
