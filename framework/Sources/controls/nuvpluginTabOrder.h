#pragma once
// The keyboard focus order of a window's controls: Tab walks forwards, Shift-Tab backwards,
// skipping disabled and hidden widgets and wrapping at either end.
#include "framework/utils/List.h"

namespace nuv {
namespace plugin {

class Widget;

class TabOrder {
public:
    TabOrder();
    // Clears the back-reference of every widget still held.
    virtual ~TabOrder();

    bool hasWidget(Widget* widget) const;
    // The order's own list, front to back.
    nuv::utils::List<Widget*>* widgets() const;
    // The caller makes sure the order is not empty.
    Widget* front() const;
    Widget* back() const;
    // Null, a widget already held, or one held by another order: nothing.
    void pushFront(Widget* widget);
    void pushBack(Widget* widget);
    // The caller makes sure the order is not empty.
    Widget* popFront();
    Widget* popBack();
    void focusNext(Widget* current);
    void focusPrevious(Widget* current);

    // How a text field reached through the order gets the focus with its whole text selected:
    // the text field sets it (a widget of another kind, or none set, gets focus()).
    static void (*__selectWholeText)(Widget* textField);

private:
    TabOrder(TabOrder const&);
    TabOrder& operator=(TabOrder const&);

    bool refuses(Widget* widget) const;
    static bool eligible(Widget* widget);
    static void giveFocus(Widget* widget);

    nuv::utils::List<Widget*>* _widgets;
};

}  // namespace plugin
}  // namespace nuv
