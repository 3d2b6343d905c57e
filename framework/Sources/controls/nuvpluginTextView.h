#pragma once
// The multi-line text control: a bordered, vertically scrolling area of wrapped text. Value
// changing after every change the user makes, value changed when editing ends; during the value
// changing callback lastCharTyped() holds the text that change inserted ("\n" for Return and
// Enter, "" for a deletion). A linked label focuses it when clicked.
#include <string>

#include "framework/Sources/controls/nuvpluginTextWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangedWidget.h"
#include "framework/Sources/controls/nuvpluginValueChangingWidget.h"

class __x3b1d7e42CocoaTextView;

namespace nuv {
namespace plugin {

class Label;

class TextView : public TextWidget, public ValueChangedWidget, public ValueChangingWidget {
public:
    TextView(Rect const& frame, std::string const& text, bool editable);
    // Plain, left-aligned, enabled, in no window, without label; the same text, editable flag and
    // clones of both callbacks.
    TextView(TextView const& other);
    virtual ~TextView();

    virtual void setAlignment(AlignmentType alignment);
    virtual void _setFont();
    virtual TextView* clone() const;
    virtual void valueChanging();
    virtual void valueChanged();
    virtual bool editable() const;
    virtual std::string text() const;
    // Runs no callback.
    virtual void setText(std::string const& text);
    virtual std::string lastCharTyped() const;
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool hasFocus() const;
    virtual void focus() const;
    virtual Label* linkedLabel() const;
    virtual void setLinkedLabel(Label* label);
    virtual bool selectionRange(unsigned int& location, unsigned int& length) const;
    // Focuses the text view; a range past the end of the text selects to the end.
    virtual void setSelectionRange(unsigned int location, unsigned int length);
    virtual void _adjustBrightness();
    virtual void _constructMac(Rect const& frame);
    virtual void _setupValueChangingCallback();
    virtual void _setupValueChangedCallback();
    // Leaving the window ends the focus timer.
    virtual void _removeFromWindow(Window* window);

    // The scroll view's record of a change.
    void __setLastCharTyped(std::string const& text) { _lastCharTyped = text; }
    // The label's side of a link: only the pointer.
    void __setLinkedLabelPointer(Label* label) { _linkedLabel = label; }
    __x3b1d7e42CocoaTextView* __innerView() const;

private:
    TextView& operator=(TextView const&);
    using TextWidget::_constructMac;

    void __constructCommon(std::string const& text);

    Label* _linkedLabel;
    bool _editable;
    std::string _lastCharTyped;
};

}  // namespace plugin
}  // namespace nuv
