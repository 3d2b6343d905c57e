#pragma once
// The public group box: an etched outline with a title, drawn behind the controls it groups.
// It cannot be disabled. Copies share one box.
#include <string>

#include "framework/core/controls/Widget.h"

namespace nuv {
namespace plugin {
class Box;
}
namespace core {

class Box : public Widget {
public:
    Box();
    Box(Box const& other);
    Box(Rect const& frame, std::string const& title);
    virtual ~Box();

    virtual Box* clone() const;
    virtual Box* duplicate() const;
    // Always the box kind, also for an empty handle.
    virtual WidgetType type() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    virtual bool enabled();
    virtual void setEnabled(bool enabled);
    virtual Box& operator=(Box const& other);

    // Lets the handle lookup make boxes and dividers (a line answers a Divider).
    static void __registerHandleMaker();

private:
    nuv::plugin::Box* __box() const;
};

}  // namespace core
}  // namespace nuv
