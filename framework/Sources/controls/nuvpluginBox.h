#pragma once
// A group box (an etched outline with its title set into the top edge) or a dividing line. Both
// only draw; neither can be disabled, and the window keeps them beneath its other controls.
#include <string>

#include "framework/Sources/controls/nuvpluginWidget.h"

namespace nuv {
namespace plugin {

class Box : public Widget {
public:
    Box(Rect const& frame, std::string const& title);
    explicit Box(Rect const& frame);
    // A line 2 points thick; its direction never changes afterwards.
    Box(Point const& origin, double length, bool horizontal);
    // A new view in no window with the same shape, kind and title.
    Box(Box const& other);
    virtual ~Box();

    virtual Box* clone() const;
    virtual std::string text() const;
    virtual void setText(std::string const& text);
    // Always true; setEnabled is ignored.
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    // The title's font is chosen when the box draws.
    virtual void _setFont();
    virtual bool isLine() const;
    virtual bool horizontal() const;
    virtual bool vertical() const;

private:
    Box& operator=(Box const&);

    void __constructMac(Rect const& frame);

    bool _isLine;
    bool _horizontal;
};

}  // namespace plugin
}  // namespace nuv
