#pragma once
// A set of widgets that a window adds or removes together.
#include <vector>

namespace nuv {
namespace core {

class Widget;

class WidgetGroup {
public:
    virtual ~WidgetGroup() {}
    // The members in order; null entries are allowed.
    virtual std::vector<Widget*> widgets() const = 0;
};

}  // namespace core
}  // namespace nuv
