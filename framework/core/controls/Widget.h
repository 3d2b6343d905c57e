#pragma once
// The public base of every control handle. Copies of a handle share one implementation through
// the widget registry; the last one to let go deletes it with its Cocoa view.
//
// A control class follows one pattern: its constructors create the implementation and call
// _data->registerNew(impl); its copy constructor calls _data->share(*other._data) and its
// operator= _data->assign(*other._data); clone() answers a copy, duplicate() answers
// __duplicate<Class>(copy of the implementation); and the class gives the handle lookup a maker
// with __setHandleMaker(implementation type code, maker).
#include <string>

#include "framework/core/controls/WidgetType.h"
#include "framework/core/geometry/Point.h"
#include "framework/core/geometry/Rect.h"
#include "framework/core/geometry/Size.h"

class NSView;

namespace nuv {
namespace plugin {
class Widget;
}
namespace core {

class __IntWidgetData;
class Widget;
class Window;
nuv::plugin::Widget* __accessImpl(Widget const& widget);

class Widget {
public:
    virtual ~Widget();
    virtual Widget* clone() const = 0;
    virtual Widget* duplicate() const = 0;
    virtual NSView* platformWidget() const;
    virtual bool isEmpty() const;
    virtual bool operator==(Widget const& other) const;
    virtual bool operator!=(Widget const& other) const;
    virtual WidgetType type() const;
    virtual Window* window() const;
    virtual Rect frame() const;
    virtual void setFrame(Rect const& frame);
    virtual void offset(double dx, double dy);
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool enabled();
    virtual void setEnabled(bool enabled);
    virtual bool visible();
    virtual void setVisible(bool visible);
    virtual void setOrigin(Point const& origin);
    virtual void setSize(Size const& size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual void blur() const;
    virtual std::string tooltip() const;
    virtual void setTooltip(std::string const& tooltip);
    virtual void update();
    virtual Widget& operator=(Widget const& other);

    nuv::plugin::Widget* _impl() const;

    static bool isCoreWidget(NSView* view);
    // New handles owned by the caller, or null.
    static Widget* lastClickedWidget();
    static Widget* lastValueChangedWidget();
    static Widget* lastValueChangingWidget();

    // The public code of an implementation type code; 0 when it has none.
    static WidgetType __publicType(int implType);
    // Makes a new, empty handle of the public class for an implementation of the type code.
    typedef Widget* (*HandleMaker)(nuv::plugin::Widget* impl);
    static void __setHandleMaker(int implType, HandleMaker maker);
    static HandleMaker __handleMaker(int implType);
    // The handle lookup: a new handle (owned by the caller) on an existing implementation, or null.
    static Widget* __lookup(nuv::plugin::Widget* impl);

protected:
    Widget();
    Widget(Widget const& other);

    // A new handle of Class on copy, registered under its own id; null for a null copy.
    template <typename Class>
    static Class* __duplicate(nuv::plugin::Widget* copy)
    {
        if (!copy)
            return nullptr;
        Class* handle = new Class();
        static_cast<Widget*>(handle)->__adopt(copy);
        return handle;
    }
    // duplicate() of a control handle whose implementation (or null) is impl.
    template <typename Class, typename Impl>
    static Class* __duplicateOf(Impl* impl)
    {
        return impl ? __duplicate<Class>(impl->clone()) : nullptr;
    }
    void __adopt(nuv::plugin::Widget* impl);
    // The shared part of a control handle's copy constructor and operator=.
    void __share(Widget const& other);
    void __assign(Widget const& other);

    __IntWidgetData* _data;

    friend bool __pubWidgetFromIntWidget(nuv::plugin::Widget* impl, Widget*& handle, void*& wrapper);
    friend class Window;
    friend class TabOrder;
    friend class __WindowContainerID;
};

// A new handle of an existing implementation's public class, holding that implementation's
// registry entry (registered under its id when it had none); wrapper is the entry's, borrowed.
bool __pubWidgetFromIntWidget(nuv::plugin::Widget* impl, Widget*& handle, void*& wrapper);

}  // namespace core
}  // namespace nuv
