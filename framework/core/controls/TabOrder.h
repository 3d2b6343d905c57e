#pragma once
// The order in which Tab and Shift-Tab move the keyboard focus through a window's widgets.
// Copies share one order; the order keeps clones of the widget handles given to it.
#include <memory>

#include "framework/utils/List.h"

namespace nuv {
namespace core {

class __IntTabOrderData;
class Widget;

class TabOrder {
public:
    TabOrder();
    TabOrder(TabOrder const& other);
    virtual bool operator==(TabOrder const& other) const;
    virtual bool operator!=(TabOrder const& other) const;
    virtual bool hasWidget(Widget const& widget) const;
    // The held clones, front to back; the order keeps owning them.
    virtual nuv::utils::List<Widget*> widgets() const;
    virtual Widget* front() const;
    virtual void pushFront(Widget const& widget);
    virtual bool popFront(std::unique_ptr<Widget>& widget);
    virtual Widget* back() const;
    virtual void pushBack(Widget const& widget);
    virtual bool popBack(std::unique_ptr<Widget>& widget);
    virtual void focusNext(Widget const& current);
    virtual void focusPrevious(Widget const& current);
    virtual ~TabOrder();
    virtual TabOrder& operator=(TabOrder const& other);

private:
    bool pop(bool front, std::unique_ptr<Widget>& widget);
    void push(bool front, Widget const& widget);

    __IntTabOrderData* _data;
};

}  // namespace core
}  // namespace nuv
