#pragma once
// The abstract public base of window handles (panels, modal dialogs). Copies share one window
// container through the window registry; the last copy deletes it with its implementation.
// A window keeps a clone of every widget handle added to it, so its controls live as long as it.
//
// A subclass: its constructor calls Window(type) and stores its implementation with
// __container()->setImpl(impl); copy constructor _data->share(*other._data); operator=
// _data->assign(*other._data) (the base's does the same, for an assignment through a Window&);
// destroy() calls __destroy(its internal type); its operations reach the implementation with
// __implAs<Impl>(its internal type).
#include <vector>

#include "framework/core/windows/WindowType.h"

namespace nuv {
namespace plugin {
class BaseWindow;
}
namespace core {

class __IntWindowData;
class __WindowContainerID;
class TabOrder;
class Widget;
class WidgetGroup;

class Window {
public:
    virtual ~Window();
    virtual Window* clone() const = 0;
    virtual bool isEmpty() const;
    virtual WindowType windowType();
    virtual bool operator==(Window const& other) const;
    virtual bool operator!=(Window const& other) const;
    virtual bool visible() const = 0;
    virtual void show() = 0;
    // A new vector (the caller's) of the clones the window owns, in the order added.
    virtual std::vector<Widget*>* widgets() const;
    virtual bool addWidget(Widget const& widget);
    virtual bool removeWidget(Widget const& widget);
    virtual bool addWidgetGroup(WidgetGroup const& group);
    virtual bool removeWidgetGroup(WidgetGroup const& group);
    virtual TabOrder* tabOrder() const;
    virtual void update() const = 0;
    virtual double scalingFactor() const;
    virtual Window& operator=(Window const& other);

    // The internal type of a public window type: 10 gives 3, 20 gives 2, 30 gives 1, 40 gives 4,
    // anything else 0; and back (0 for anything unknown).
    static int __internalType(WindowType type);
    static WindowType __publicType(int internalType);

protected:
    Window();
    Window(Window const& other);
    explicit Window(WindowType type);

    __WindowContainerID* __container() const;
    // The implementation when the container is of the internal type and has one; else null.
    template <typename Impl>
    Impl* __implAs(int internalType) const
    {
        return dynamic_cast<Impl*>(__implOfType(internalType));
    }
    nuv::plugin::BaseWindow* __implOfType(int internalType) const;
    // Deletes the implementation and the container at once; every copy is empty from then on.
    void __destroy(int internalType);

    __IntWindowData* _data;
};

}  // namespace core
}  // namespace nuv
