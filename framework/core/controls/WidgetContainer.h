#pragma once
// What all handles of one control share through the widget registry.
#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace core {

class Window;

class __WidgetContainer {
public:
    explicit __WidgetContainer(nuv::plugin::Widget* w) : widget(w), window(nullptr), entriesData(nullptr) {}
    // Deletes the implementation (and so its Cocoa view); entriesData is the handle classes'.
    virtual ~__WidgetContainer()
    {
        nuv::plugin::Widget* gone = widget;
        widget = nullptr;
        window = nullptr;
        delete gone;
    }

    nuv::plugin::Widget* widget;
    Window* window;
    void* entriesData;

private:
    __WidgetContainer(__WidgetContainer const&);
    __WidgetContainer& operator=(__WidgetContainer const&);
};

}  // namespace core
}  // namespace nuv
