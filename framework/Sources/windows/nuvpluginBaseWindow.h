#pragma once
// Common base of the implementation window classes (panel, modal dialog, floating dialog, control
// bar, borderless panel), so that a window container can own any of them.

namespace nuv {
namespace plugin {

class BaseWindow {
public:
    virtual ~BaseWindow() {}
};

}  // namespace plugin
}  // namespace nuv
