#pragma once
// The public dividing line, horizontal or vertical, between parts of a panel or dialog. It cannot
// be disabled. Copies share one line.
#include <string>

#include "framework/core/controls/Widget.h"

namespace nuv {
namespace plugin {
class Box;
}
namespace core {

class Divider : public Widget {
public:
    enum Direction {
        HorizontalDirection = 10,
        VerticalDirection = 20,
    };

    Divider();
    Divider(Divider const& other);
    // Horizontal unless direction is VerticalDirection.
    Divider(Point const& origin, double length, Direction direction);
    virtual ~Divider();

    virtual Divider* clone() const;
    virtual Divider* duplicate() const;
    // Always the divider kind, also for an empty handle.
    virtual WidgetType type() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool enabled();
    virtual void setEnabled(bool enabled);
    virtual Divider& operator=(Divider const& other);
    // 0 for an empty handle.
    virtual Direction direction() const;

private:
    nuv::plugin::Box* __line() const;
};

}  // namespace core
}  // namespace nuv
