#pragma once
// Common base of the implementation window classes (panel, modal dialog, floating dialog, control
// bar, borderless panel), so that a window container can own any of them. A window's own callbacks
// may delete it, as a control's may: each holds a Liveness, and code that goes on after it called
// out (to a callback, or to the host or AppKit, which may report back into one) keeps a Watch.
#include "framework/Sources/controls/nuvpluginLiveness.h"

namespace nuv {
namespace plugin {

class BaseWindow {
public:
    virtual ~BaseWindow() {}

    // Whether this window still lives, for code that called out and for what links to it.
    Liveness const& __liveness() const { return _liveness; }

private:
    Liveness _liveness;
};

}  // namespace plugin
}  // namespace nuv
